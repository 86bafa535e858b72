// The fixture of the rectangular product tests: the class registry built, the distance
// tolerance of a millimetre installation and a proportion table of the default values,
// the program's own table restored afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/MvProportions.h"
#include "product/VRectFlanged.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "products/rectangular/VRectStraight.h"
#include "support/TestSupport.h"
#include "util/MvGe.h"

namespace rect_test {

class RectProducts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
  void SetUp() override {
    MvGe::distanceTolerance = 1.0;
    MvProduct::pProportions = &table;
  }
  void TearDown() override { MvProduct::pProportions = saved; }

  MvProportions table;
  MvProportions* saved = MvProduct::pProportions;
};

// A branch duct 100 high, 150 wide and 500 long whose joint 0 sits at the point (world),
// facing along inward.
inline std::unique_ptr<VRectStraight> BranchDuct(const AcGePoint3d& at, const AcGeVector3d& inward) {
  auto branch = std::make_unique<VRectStraight>(100, 150, 500);
  const AcGeVector3d out = -inward.normal();
  branch->situation = MvSituation(at + out * 250, out, out.perpVector().normal());
  return branch;
}

// A new product of that class with the product code, the registry built; its new
// flanged ends take type 0 ("OTHER").
template <class Product>
std::unique_ptr<Product> Made(const char* model = "P") {
  MvBuildAllClasses();
  VRectFlanged::SetCurrentFlangeType(0);
  auto product = std::make_unique<Product>();
  product->model = model;
  return product;
}

// Runs "<suite>.DISABLED_<country>" in a child process of each country.
inline void ExpectRulesInCountries(const std::string& suite, const std::vector<const char*>& countries) {
  for (const char* country : countries) {
    std::string output;
    EXPECT_TRUE(aerodux::test::RunInCountry(suite, country, &output)) << country << "\n" << output;
  }
}

}  // namespace rect_test
