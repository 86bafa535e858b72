/*
 * Settles the numbers of visited products against the caller's map of keys, so that no number met
 * on the walk is added under two keys.
 */
#include "system/edit/MvProductNoCollectAlgorithm.h"

#include <algorithm>
#include <cstdint>

#include "product/MvProduct.h"
#include "system/edit/MvNumberingKey.h"

void MvProductNoCollectAlgorithm::ProcessProduct(MvProduct* product, Children, int) {
  if (product->designStatus != 0 || product->productNumber == 0) return;
  std::string key;
  std::string series;
  NumberingKey(keyKind, product, key, series);
  const int number = static_cast<int>(product->productNumber);
  if (const auto known = numberByKey->find(key); known != numberByKey->end()) {
    product->productNumber = static_cast<std::uint32_t>(known->second);
  } else if (std::any_of(numberByKey->begin(), numberByKey->end(),
                         [number](const auto& entry) { return entry.second == number; })) {
    // Another key has that number: the product gets a number of its own later.
    product->productNumber = 0;
    return;
  } else {
    (*numberByKey)[key] = number;
  }
  // Compared after any replacement: if key A holds 3, a product of key A numbered 5 becomes 3 and
  // only 3 counts here.
  if (product->productNumber > static_cast<std::uint32_t>(highestNumber))
    highestNumber = static_cast<int>(product->productNumber);
}
