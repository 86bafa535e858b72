// The tee joiner over the test catalogue: a branch joined into a main straight through
// DoJoin (placement, tee, split), the sewer system's tolerance and messages, the
// placement search, and the angle snapping of the tee solutions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "joint/MvJoint.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "selector/MvProductBuilder.h"
#include "selector/MvSelector.h"
#include "selector/MvWorkspace.h"
#include "support/GeTolerance.h"
#include "support/SystemTableTest.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvSystemResolver.h"
#include "system/join/JoinTables.h"
#include "system/join/JoinerAccess.h"
#include "util/MvErrorHandler.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

using aerodux::test::CommandErrorText;
using aerodux::test::DescribeTable;
using aerodux::test::Loose;
using aerodux::test::OpenTee;
using aerodux::test::PutJoint;

// A Ø400 main of 3000 along +x from the origin; a Ø200 branch of 1000 whose free end
// (joint 1) lies 500 off the main's axis at x 1500, pointing at it.
class TeeJoin : public aerodux::test::SystemTableTest {
 protected:
  MvWorkspace* Workspace() { return &MvAcMain::Workspace(); }
  void SetUp() override {
    main = Straight(400, 3000);
    PutJoint(main, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    branch = Straight(200, 1000);
    PointBranch(AcGeVector3d(0, -1, 0));
  }
  MvProduct* Straight(double diameter, double length) {
    MvProduct* straight = Make("VCircStraight", {{"diameter", diameter}});
    straight->SetLength(length);
    return straight;
  }
  // The branch's free end at (1500, 500) pointing along the direction.
  void PointBranch(const AcGeVector3d& direction) {
    PutJoint(branch, 1, AcGePoint3d(1500, 500, 0), direction, AcGeVector3d(0, 0, 1));
  }
  std::set<MvProductId> Ids() const { return aerodux::test::IdsOf(table); }
  MvProduct* AddedOf(const std::set<MvProductId>& before, const std::string& className) const {
    return aerodux::test::AddedOf(table, before, className);
  }
  bool Fits() { return MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr); }
  MvProduct* main = nullptr;
  MvProduct* branch = nullptr;
};

TEST_F(TeeJoin, ABranchSquareOntoTheMainGetsATeeThatSplitsIt) {
  const std::set<MvProductId> ids = Ids();
  // The join replaces the table's products: after it they are named by id.
  const MvProductId branchId = branch->GetId(), mainId = main->GetId();
  OpenTee joiner(Workspace(), &table, branchId, mainId, 1, false, false, false);
  MvProductId result;
  ASSERT_TRUE(joiner.DoJoin(result, true, false, false)) << DescribeTable(table);
  MvProduct* tee = AddedOf(ids, "VCircTee");
  ASSERT_NE(tee, nullptr) << DescribeTable(table);
  EXPECT_EQ(tee->GetDimensionName(), "AXT 400-200");
  for (unsigned joint = 0; joint < 3; ++joint)
    EXPECT_EQ(tee->joints[joint]->GetClassName(), "VCircMale") << "asked \"MaMaMa\"";
  EXPECT_TRUE(tee->GetCrossPoint().isEqualTo(AcGePoint3d(1500, 0, 0), Loose(1e-6))) << DescribeTable(table);
  MvProduct* piece = table.GetProduct(result);
  ASSERT_NE(piece, nullptr) << "the result names the new piece";
  EXPECT_EQ(piece->GetClassName(), "VCircStraight");
  EXPECT_EQ(ids.count(result), 0u);
  MvProductConnection* record = nullptr;
  EXPECT_EQ(table.GetProduct(branchId)->GetConnProduct(1, &table, record), tee) << DescribeTable(table);
  EXPECT_EQ(record->otherJointIndex, 1);
  EXPECT_EQ(table.GetProduct(mainId)->GetConnProduct(1, &table, record), tee);
  EXPECT_EQ(piece->GetConnProduct(0, &table, record), tee);
  EXPECT_TRUE(Fits()) << DescribeTable(table);
}

TEST_F(TeeJoin, ABranchAlongTheMainIsNotJoined) {
  PointBranch(AcGeVector3d(1, 0, 0));
  const std::string before = DescribeTable(table);
  BeginCommandErrors("TEST", true);
  OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
  MvProductId result;
  EXPECT_FALSE(joiner.DoJoin(result, true, false, false));
  EXPECT_EQ(DescribeTable(table), before);
  const std::string errors = CommandErrorText();
  EXPECT_NE(errors.find("Couldn't connect directly"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Couldn't connect using a 90 degree bend"), std::string::npos) << errors;
}

TEST_F(TeeJoin, SnapAngleToListTakesTheLargerAtATie) {
  const std::vector<double> sewer = {45, 67, 88, 90};
  EXPECT_EQ(OpenTee::SnapAngleToList(DegToRad(89), sewer), 90);
  EXPECT_EQ(OpenTee::SnapAngleToList(DegToRad(56), sewer), 67) << "45 and 67 are 11 away";
  EXPECT_EQ(OpenTee::SnapAngleToList(DegToRad(50), sewer), 45);
  EXPECT_EQ(OpenTee::SnapAngleToList(DegToRad(-88.4), sewer), 88);
  EXPECT_EQ(OpenTee::SnapAngleToList(DegToRad(100), sewer), 90);
  EXPECT_EQ(OpenTee::SnapAngleToList(DegToRad(30), {45}), 0) << "a list of one";
  EXPECT_EQ(OpenTee::SnapAngleToList(DegToRad(30), {}), 0);
}

// The tee is asked with "MaMaMa" only where the catalogue holds a group of its class in the
// main's range with that joint code.
TEST_F(TeeJoin, TheCatalogueGroupNeedsTheClassTheRangeAndTheJointCode) {
  MvProductBuilder* catalogue = MvAcMain::Workspace().GetCatalogue();
  const struct {
    const char* range;
    const char* className;
    const char* code;
    bool found;
  } cases[] = {
      {"Vexa", "VCircTee", "MaMaMa", true},         {"Vexa", "VCircExcTee", "MaMaMa", true},
      {"Vexa Lined", "VCircTee", "MaMaMa", false},  {"Vexa", "VCircTee", "", false},
      {"Vexa", "VCircSaddle", "MaMaMa", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.range << " " << c.className << " " << c.code);
    EXPECT_EQ(OpenTee::HasCatalogueGroup(catalogue, c.range, c.className, c.code), c.found);
  }
  EXPECT_FALSE(OpenTee::HasCatalogueGroup(nullptr, "Vexa", "VCircTee", "MaMaMa"));
}

}  // namespace
