// The fixture of the tests that repair or join the products of a table: the test
// workspace, a table, products of the workspace's selector added to it, and the number
// of products it holds.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "selector/MvSelector.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "support/SystemWorkspace.h"

namespace aerodux::test {

class SystemTableTest : public ::testing::Test {
 protected:
  // A product of the workspace's selector, added to the table (null, a failure, when the
  // selector makes none). The selector's current series stays as it was: a request in
  // a series of its own would make that one current.
  MvProduct* Make(const std::string& className, std::map<std::string, double> measures, const std::string& range = "",
                  const std::string& jointGroup = "") {
    const std::string current = workspace.Selector()->GetCurrent();
    std::unique_ptr<MvProduct> made = workspace.NewProduct(className, std::move(measures), range, jointGroup);
    workspace.Selector()->SetCurrent(current);
    EXPECT_NE(made, nullptr) << className;
    return Add(made.release());
  }
  // The table takes the product; null stays null.
  MvProduct* Add(MvProduct* product) {
    if (product != nullptr) table.AddProduct(product);
    return product;
  }
  int Count() const {
    int count = 0;
    for (MvProductTableIterator it(&table); !it.Done(); it.Next()) ++count;
    return count;
  }

  SystemWorkspace workspace;
  MvProductTable table;
};

}  // namespace aerodux::test
