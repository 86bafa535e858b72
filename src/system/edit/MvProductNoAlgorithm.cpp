/*
 * Gives numbers during a top-down walk, after Run has gathered the product numbers already in use
 * where that is asked for. Two maps carry the state: the number of each key, and the last number
 * of each series. They are not emptied between runs, so later runs continue from them.
 */
#include "system/edit/MvProductNoAlgorithm.h"

#include "object/MvClassFamily.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/equipment/VCoil.h"
#include "products/equipment/VRadiator.h"
#include "products/equipment/VStartSymbol.h"
#include "system/edit/MvNumberingKey.h"

void MvProductNoAlgorithm::Run(MvProduct* start, int joint) {
  startProduct = start;
  startJoint = joint;
  if (productNumbers && !ignoreExisting) CollectExistingNumbers();
  if (start != nullptr) TraverseTopDown(start, joint);
}

void MvProductNoAlgorithm::CollectExistingNumbers() {
  std::string key;
  std::string series;
  if (numberedTable != nullptr) {
    for (const MvProductId& id : numberedTable->IdsInOrder()) {
      MvProduct* product = numberedTable->GetProduct(id);
      if (product == nullptr || product->productNumber == 0 || product->designStatus != 0) continue;
      NumberingKey(keyKind, product, key, series);
      if (const auto known = numberByKey.find(key); known != numberByKey.end()) {
        // The first product in table order decides: equal keys numbered 4 and 7 both end at 4, and
        // the 7 does not count towards the highest number below.
        product->productNumber = static_cast<std::uint32_t>(known->second);
      } else {
        numberByKey[key] = static_cast<int>(product->productNumber);
      }
      const auto last = lastNumberBySeries.find(series);
      const std::uint32_t highest = last == lastNumberBySeries.end() ? 0 : static_cast<std::uint32_t>(last->second);
      lastNumberBySeries[series] = static_cast<int>(highest > product->productNumber ? highest : product->productNumber);
    }
  }
  // With nextNumber 10 the unnamed series is raised to 9, so its next new number is 10; if it
  // already stands at 12, it goes on with 13.
  const int before = nextNumber - 1;
  if (before < 0) return;
  const auto unnamed = lastNumberBySeries.find("");
  if (unnamed == lastNumberBySeries.end()) {
    lastNumberBySeries[""] = before;
  } else if (unnamed->second < before) {
    unnamed->second = before;
  }
}

bool MvProductNoAlgorithm::Eligible(MvProduct* product) const {
  // Also lets through products that are none of the four sorts; once one switch is off, those are
  // refused.
  if (numberAirDevices && numberCircular && numberRectangular && numberFlatOval) return true;
  if (product->IsAirDevice()) return numberAirDevices;
  if (product->IsCircular()) return numberCircular;
  if (product->IsRectangular()) return numberRectangular;
  if (product->IsFlatOval()) return numberFlatOval;
  return false;
}

void MvProductNoAlgorithm::ProcessProduct(MvProduct* product, Children, int) {
  using MvClassFamily::IsOfRegisteredClass;
  // Must come before NumberingKey, since the higher key kinds include the system class.
  if (!IsOfRegisteredClass<VRadiator>(product) && !IsOfRegisteredClass<VCoil>(product) &&
      !IsOfRegisteredClass<VStartSymbol>(product) && startProduct != nullptr)
    product->systemClass = startProduct->systemClass;
  if (!productNumbers) {
    product->calculationNumber = static_cast<std::uint32_t>(nextNumber++);
    return;
  }
  if (product->designStatus != 0) return;
  std::string key;
  std::string series;
  NumberingKey(keyKind, product, key, series);
  if (!Eligible(product)) return;
  // A known key wins over a number the product already has, even without renumber.
  if (const auto known = numberByKey.find(key); known != numberByKey.end()) {
    product->productNumber = static_cast<std::uint32_t>(known->second);
    return;
  }
  if (product->productNumber != 0 && !renumber) return;
  const auto last = lastNumberBySeries.find(series);
  // A series not met before starts at 1.
  const int number = last == lastNumberBySeries.end() ? 1 : last->second + 1;
  product->productNumber = static_cast<std::uint32_t>(number);
  lastNumberBySeries[series] = number;
  numberByKey[key] = number;
}
