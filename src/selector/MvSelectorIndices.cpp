// Filling the selection index from the catalogue, looking sizes up in it, and the checks
// of whether a range offers a class.
#include <cstdint>
#include <set>

#include "selector/MvProductBuilder.h"
#include "selector/MvSelector.h"
#include "selector/MvSelectorJointGroup.h"
#include "object/MvClassFamily.h"
#include "object/MvObjectClass.h"
#include "product/VProduct.h"
#include "util/MvUtil.h"
#include "win/WinCrt.h"

namespace {
// The range under which every concrete product class has an entry without joint group.
constexpr char kPipingRange[] = "Piping";
}  // namespace

// Takes the first code of the joint group as its representative and returns that code's product
// group. It only reads the index, so a combination that was not filled before gives an empty name.
std::string MvSelector::getProductGroupName(MvObjectClass* productClass, const std::string& range,
                                            const std::string& jointGroupName, const std::string& /*text*/) const {
  if (productClass == nullptr || pBuilder == nullptr) return std::string();
  const MvSelectorJointGroup* group = getSelectorJointGroup(range, productClass->GetName(), jointGroupName);
  return group != nullptr ? pBuilder->GetProductGroupName(group->firstCode()) : std::string();
}

// Fills the index for the measures of a request that it lacks. The products of all joint groups of
// the range are entered, not only those of the requested one.
void MvSelector::InitializeIndices(MvObjectClass* productClass, std::map<std::string, double>& measures,
                                   std::string range, std::string jointGroupName) {
  if (productClass == nullptr || pBuilder == nullptr) return;
  const std::string& className = productClass->GetName();
  const MvSelectorJointGroup* indexed = getSelectorJointGroup(range, className, jointGroupName);
  // Only missing measures are entered, because the index's value lists keep a repeated pair as a
  // second entry.
  std::set<std::string> wanted;
  for (const auto& [measure, value] : measures)
    if (indexed == nullptr || !indexed->hasMeasure(measure)) wanted.insert(measure);
  if (wanted.empty()) return;
  std::vector<std::string> names;
  // The names run parallel to the parameters of a size: the name at position i belongs to the
  // value at position i.
  if (!pBuilder->GetMeasureNames(className, names)) return;

  // The class's priority products of the range by joint group, each group's products by
  // priority and then product id: the order in which equal sizes are offered.
  std::map<std::string, std::set<std::pair<std::int32_t, std::string>>> byJointGroup;
  // A priority of zero or less keeps a product out of the index.
  for (const auto& [productId, record] : pBuilder->groupInfos)
    if (record.setName == range && record.className == className && record.priority > 0)
      byJointGroup[record.jointGroupName].emplace(record.priority, productId);

  for (const auto& [jointGroup, products] : byJointGroup) {
    for (const auto& [priority, productId] : products) {
      const auto [first, last] = pBuilder->productDimensions.equal_range(productId);
      for (auto link = first; link != last; ++link) {
        const std::vector<double>* params = pBuilder->GetParams(link->second);
        if (params == nullptr) continue;
        // The shorter of the two lists sets the limit. With names angle and diameter1, parameters
        // 90 and 200 and only diameter1 wanted, just 200 is entered under this dimension id.
        for (std::size_t i = 0; i < params->size() && i < names.size(); ++i)
          if (wanted.contains(names[i]))
            addMeasure(range, className, jointGroup, names[i], (*params)[i], link->second);
      }
    }
  }
}

void MvSelector::InitializeIndices(std::vector<Key>& keys) { Clear(std::set<Key>(keys.begin(), keys.end())); }

void MvSelector::InitializeIndices(std::set<Key>& /*keys*/) {}

// Enters the pipe classes ahead of requests; duct sizes are entered later, when NewDuctProduct
// asks for them.
void MvSelector::InitializeIndices() {
  std::set<Key> none;
  InitializeIndices(none);
  InitializePipingIndices();
}

// Walks the classes below VProduct and enters those whose prototype is a concrete VProduct, with
// an empty joint group and no index content. Classes without such a prototype are passed over.
void MvSelector::InitializePipingIndices() {
  MvObjectClass* base = MvObjectClass::Get("VProduct");
  if (base == nullptr) return;
  std::set<MvObjectClass*> classes;
  base->GetSubSequentChildren(classes);
  for (MvObjectClass* productClass : classes) {
    VProduct* prototype = MvClassFamily::Cast<VProduct>(productClass->GetPrototype());
    if (prototype != nullptr && prototype->IsConcrete())
      addMvSelectorJointGroup(kPipingRange, productClass->GetName(), std::string(), nullptr);
  }
}

// Searches by the measure that sorts first and narrows the result by the others. For angle 90 and
// diameter1 210 without exactOnly, bends of 90/200, 90/250 and 45/250 first leave the two of 90;
// 210 then has 250 as its next larger value, so 90/250 remains. The codes should be empty on
// entry, since findCodes appends.
void MvSelector::FindProductCodes(std::map<std::string, double>& measures, const MvSelectorMeasureIndex* index,
                                  bool exactOnly, std::vector<std::string>& codes) const {
  if (index == nullptr || measures.empty()) return;
  auto measure = measures.begin();
  index->findCodes(measure->first, measure->second, exactOnly, codes);
  // With one code or none there is nothing left to choose from, and the remaining measures are not
  // compared.
  if (codes.size() <= 1) return;
  for (++measure; measure != measures.end(); ++measure)
    index->narrowCodes(measure->first, measure->second, exactOnly, codes);
}

// Tells whether the range offers the class in the joint group, and names a range that does. The
// caller passes foundRange empty, because a leftover text would read as a find. Without a joint
// group, or when no range has the class in it, the class's own list decides.
bool RangeFitsJointGroup(const MvProductBuilder& catalogue, const std::string& className, const std::string& range,
                         const std::string& jointGroupName, std::string& foundRange) {
  if (!jointGroupName.empty()) {
    for (const auto& [productId, record] : catalogue.groupInfos) {
      if (record.className != className || record.jointGroupName != jointGroupName) continue;
      // Overwritten by each match until the requested range turns up, so after a miss it holds the
      // last matching record's range.
      foundRange = record.setName;
      if (foundRange == range) return true;
    }
    // Offered in this joint group, but in other ranges only.
    if (!foundRange.empty()) return false;
  }
  return RangeFitsClass(catalogue.prioritySets, className, range, foundRange);
}

bool RangeFitsClass(const std::multimap<std::string, std::string>& rangesPerClass, const std::string& className,
                    const std::string& range, std::string& foundRange) {
  const auto [first, last] = rangesPerClass.equal_range(className);
  // The first listed range is offered as the substitute and is set even when the requested range
  // fits; a class without a list leaves foundRange untouched.
  if (first != last) foundRange = first->second;
  for (auto entry = first; entry != last; ++entry)
    if (entry->second == range) return true;
  // Flat oval classes also fit the two double-wall series without being listed; _stricmp returns 0
  // for equal texts and ignores case.
  return className.starts_with("VFlatOval") &&
         (!_stricmp(range.c_str(), MvSeriesFlatOvalDoubleWall1) || !_stricmp(range.c_str(), MvSeriesFlatOvalDoubleWall2));
}
