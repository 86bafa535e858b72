// The test catalogue of the system tests (tests/system/data/catalogue.json): its readable
// form is the tool's canonical one, its joint groups are named by their ends, and every
// product id gives, through the workspace's selector, a product of its class with the
// ends of its joint group and a valid geometry.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "selector/MvProductBuilder.h"
#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "support/SystemWorkspace.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::BinPath;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::SystemWorkspace;

std::string CatalogueSource() { return std::string(AERODUX_SOURCE_DIR) + "/tests/system/data/catalogue.json"; }

TEST(SystemTestCatalogue, ItsTextIsWhatTheToolWritesBack) {
  aerodux::test::TempDir dir("system-catalogue");
  const std::string qpd = (dir / "products.qpd").string();
  const std::string json = (dir / "catalogue.json").string();
  const auto written = RunProcess(BinPath("catalogue"), {"qpd", CatalogueSource(), qpd});
  ASSERT_EQ(written.exitCode, 0) << written.output;
  const auto read = RunProcess(BinPath("catalogue"), {"json", qpd, json});
  ASSERT_EQ(read.exitCode, 0) << read.output;
  EXPECT_EQ(ReadFileBytes(json), ReadFileBytes(CatalogueSource()));
}

class SystemCatalogue : public ::testing::Test {
 protected:
  SystemWorkspace workspace;
};

TEST_F(SystemCatalogue, JointGroupsAreNamedByTheirEndsInJointOrder) {
  const std::map<std::string, std::string> letters{
      {"VCircFemale", "Fe"},  {"VCircMale", "Ma"},          {"VTransferEnd", "Te"},   {"VCircEnd", "Ce"},
      {"VRectFlanged", "Re"}, {"VFlatOvalFemale", "FoFe"}, {"VFlatOvalMale", "FoMa"}};
  const MvProductBuilder& catalogue = *workspace.Catalogue();
  ASSERT_FALSE(catalogue.jointGroups.empty());
  for (const auto& [name, joints] : catalogue.jointGroups) {
    std::string spelt;
    for (const std::string& joint : joints) spelt += letters.contains(joint) ? letters.at(joint) : "?";
    EXPECT_EQ(name, spelt);
  }
}

// Each product id asked for with its first size's measures, its set, its joint group and
// itself as the model.
TEST_F(SystemCatalogue, EveryProductIdMakesItsClassWithTheEndsOfItsJointGroup) {
  MvProductBuilder& catalogue = *workspace.Catalogue();
  for (const auto& [productId, record] : catalogue.groupInfos) {
    SCOPED_TRACE(productId);
    std::vector<std::string> names;
    ASSERT_TRUE(catalogue.GetMeasureNames(record.className, names));
    const auto first = catalogue.productDimensions.find(productId);
    ASSERT_NE(first, catalogue.productDimensions.end());
    const std::vector<double>* params = catalogue.GetParams(first->second);
    ASSERT_NE(params, nullptr);
    std::map<std::string, double> measures;
    for (std::size_t i = 0; i < names.size() && i < params->size(); ++i) measures[names[i]] = (*params)[i];

    const std::unique_ptr<MvProduct> product =
        workspace.NewProduct(record.className, measures, record.setName, record.jointGroupName, "", productId);
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->GetClassName(), record.className);
    EXPECT_TRUE(product->GeometryOK());
    if (record.jointGroupName.empty()) continue;
    const std::vector<std::string>& kinds = catalogue.jointGroups.at(record.jointGroupName);
    const MvJointPList& joints = product->joints;
    ASSERT_GE(joints.NumberOfHardJoints(), static_cast<int>(kinds.size()));
    for (std::size_t index = 0; index < kinds.size(); ++index) {
      const MvJoint* joint = joints[static_cast<unsigned int>(index)];
      ASSERT_NE(joint, nullptr) << "joint " << index;
      EXPECT_EQ(joint->GetClassName(), kinds[index]) << "joint " << index;
    }
  }
}

// The default series' straight is sized to the next catalogue diameter up, or to the
// largest one above them all.
TEST_F(SystemCatalogue, AStraightOfTheDefaultSeriesTakesTheNextSizeOrTheLargest) {
  for (const auto& [asked, given] : std::map<double, double>{{170, 200}, {700, 630}, {200, 200}, {90, 100}}) {
    const std::unique_ptr<MvProduct> straight = workspace.NewProduct("VCircStraight", {{"diameter", asked}});
    ASSERT_NE(straight, nullptr) << asked;
    EXPECT_EQ(straight->GetData("diameter"), given) << asked;
    EXPECT_EQ(straight->setName, "Vexa");
  }
}

// The lined series' products are lined 25 inside, as a hard layer: a lined end against a
// plain one differs by 50 on the diameter.
TEST_F(SystemCatalogue, TheLinedSeriesLinesItsProductsHard) {
  for (const char* className : {"VCircStraight", "VCircInsulationStop"}) {
    const std::unique_ptr<MvProduct> product =
        workspace.NewProduct(className, {{"diameter", 250}, {"diameter1", 250}}, "Vexa Lined");
    ASSERT_NE(product, nullptr) << className;
    EXPECT_EQ(product->setName, "Vexa Lined");
    ASSERT_NE(product->insulation, nullptr) << className;
    EXPECT_TRUE(product->insulation->IsHard());
    EXPECT_EQ(product->insulation->InternalThickness(), 25);
  }
  const std::unique_ptr<MvProduct> plain = workspace.NewProduct("VCircStraight", {{"diameter", 200}}, "Vexa");
  EXPECT_TRUE(plain->insulation == nullptr || plain->insulation->InternalThickness() == 0);
}

}  // namespace
