/*
 * Checks that turning a whole catalogue into a product table gives one product for each code, of
 * its record's class, and that nothing is added without a catalogue.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CatalogueTestProducts.h"
#include "selector/MvDbProducts.h"
#include "product/MvProductTable.h"

namespace {

TEST_F(CatalogueProductTest, EveryCodeOfTheSampleGivesOneProductOfItsClass) {
  ASSERT_EQ(builder.ReadFile(std::string(AERODUX_DATA_DIR) + "/Db/SE/products.qpd"), MvDef::eOk);
  MvProductTable table;
  mvacGetDbProducts(&builder, table);
  std::map<std::string, int> madePerCode;
  MvProductTableIterator it(&table);
  for (it.First(); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    ++madePerCode[product->productSizeName];
    EXPECT_EQ(product->IsA()->GetName(), builder.groupInfos.at(product->model).className)
        << product->productSizeName;
    std::string stored;
    product->GetExtendedDataValue("AERODUX", "SEL_MODEL", stored);
    EXPECT_EQ(stored, product->model);
  }
  // A code without a product is counted as 0 here and fails. Since every code then has an entry,
  // the size check below finds products whose names are no code.
  for (const auto& [code, values] : builder.dimensionParams) EXPECT_EQ(madePerCode[code], 1) << code;
  EXPECT_EQ(madePerCode.size(), builder.dimensionParams.size());
}

TEST_F(CatalogueProductTest, AnEmptyCatalogueLeavesTheTableAsItWas) {
  MvProductTable table;
  mvacGetDbProducts(&builder, table);
  // A null builder is accepted and, like the empty one, adds nothing.
  mvacGetDbProducts(nullptr, table);
  MvProductTableIterator it(&table);
  it.First();
  EXPECT_TRUE(it.Done());
}

}  // namespace
