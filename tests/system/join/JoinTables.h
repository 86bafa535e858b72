// What the joining tests read of a working table after a try: the ids it holds, the
// products a try added, and the messages the running command collected.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "util/MvErrorHandler.h"

namespace aerodux::test {

inline std::set<MvProductId> IdsOf(const MvProductTable& table) {
  std::set<MvProductId> ids;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) ids.insert(it.GetCurrentProduct()->GetId());
  return ids;
}

// A product present in the table, not in before, of the class; null for none.
inline MvProduct* AddedOf(const MvProductTable& table, const std::set<MvProductId>& before,
                          const std::string& className) {
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (!product->deleted && before.count(product->GetId()) == 0 && product->GetClassName() == className)
      return product;
  }
  return nullptr;
}

// What the running command collected, as the command line shows it.
inline std::string CommandErrorText() {
  ::testing::internal::CaptureStdout();
  ReportCommandErrors(false);
  return ::testing::internal::GetCapturedStdout();
}

}  // namespace aerodux::test
