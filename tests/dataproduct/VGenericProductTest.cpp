// The flat representation of a generic product: what its clones carry and which symbol
// drawings its definitions find.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dataproduct/VGenericProduct.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "support/TestSupport.h"

namespace {

class GenericProduct : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvBuildAllClasses();
    MvObjectClass::BuildHierarchy();
  }
  GenericProduct() : install("CADHOST_INSTALL", std::string(AERODUX_DATA_DIR)) {}

  static std::unique_ptr<MvFlatRepDefinition> Definition(const std::string& name) {
    auto definition = std::make_unique<MvFlatRepDefinition>();
    definition->symbolName = name;
    return definition;
  }

  aerodux::test::ScopedEnv install;
};

TEST_F(GenericProduct, CloneCarriesTheFlatRepresentation) {
  VGenericProduct product;
  product.horizontalFlatRep = Definition("VALVE");
  product.horizontalFlatRep->joints.resize(3);
  product.horizontalFlatRep->joints[2].direction = AcGeVector3d(0, -1, 0);
  product.symbolScaleX = 8.0;
  product.symbolScaleY = 4.0;
  ASSERT_TRUE(product.ShrinkTo2dReplacement(true));
  std::unique_ptr<MvObject> copy(product.Clone());
  auto* clone = VGenericProduct::Cast(copy.get());
  ASSERT_NE(clone, nullptr);
  ASSERT_NE(clone->horizontalFlatRep, nullptr);
  EXPECT_NE(clone->horizontalFlatRep.get(), product.horizontalFlatRep.get());
  EXPECT_EQ(clone->horizontalFlatRep->symbolName, "VALVE");
  ASSERT_EQ(clone->horizontalFlatRep->joints.size(), 3u);
  EXPECT_EQ(clone->horizontalFlatRep->joints[2].direction, AcGeVector3d(0, -1, 0));
  EXPECT_EQ(clone->verticalFlatRep, nullptr);
  EXPECT_EQ(clone->symbolScaleX, 8.0);
  EXPECT_EQ(clone->symbolScaleY, 4.0);
  EXPECT_TRUE(clone->ShrunkFor2dReplacement());
}

TEST_F(GenericProduct, ReplacementIsTheNameOfAReadableSymbolInTheFolder) {
  VGenericProduct product;
  product.horizontalFlatRep = Definition("VALVE");
  product.verticalFlatRep = Definition("MISSING");
  ASSERT_NE(product.Query2dReplacement(true, false), nullptr);
  EXPECT_STREQ(product.Query2dReplacement(true, false), "VALVE");
  EXPECT_EQ(product.Query2dReplacement(false, false), nullptr);
  // Without a definition the name is empty, and no drawing ".dwg" is there.
  product.horizontalFlatRep.reset();
  EXPECT_EQ(product.Query2dReplacement(true, false), nullptr);
  // A name that reaches outside the folder is never read, even where a drawing lies.
  for (const char* name : {"..\\symbols\\VALVE", "../symbols/VALVE", "a\\b", "C:VALVE", ".."}) {
    product.horizontalFlatRep = Definition(name);
    EXPECT_EQ(product.Query2dReplacement(true, false), nullptr) << name;
  }
  // Nothing to shrink to: the product stays whole.
  EXPECT_FALSE(product.ShrinkTo2dReplacement(true));
  EXPECT_FALSE(product.ShrunkFor2dReplacement());
}

}  // namespace
