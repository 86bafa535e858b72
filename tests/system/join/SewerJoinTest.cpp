// The sewer branch solutions of the tee joiner: the slope check and its message, the
// parallel branch, the builders' index checks, and a sloping branch joined into a falling
// main through DoJoin.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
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
using aerodux::test::OpenTee;
using aerodux::test::PutJoint;

// A Ø400 main of 3000 from the origin along +x, falling by the slope; a Ø200 branch of
// 1000 in a drainage system.
class SewerJoin : public aerodux::test::SystemTableTest {
 protected:
  MvWorkspace* Workspace() { return &MvAcMain::Workspace(); }
  void Lay(double mainSlope, const AcGePoint3d& branchEnd, const AcGeVector3d& branchDirection) {
    main = Make("VCircStraight", {{"diameter", 400}});
    main->SetLength(3000);
    const AcGeVector3d along = AcGeVector3d(1, 0, -mainSlope).normal();
    PutJoint(main, 0, AcGePoint3d(0, 0, 0), -along, AcGeVector3d(0, 1, 0));
    branch = Make("VCircStraight", {{"diameter", 200}});
    branch->SetLength(1000);
    const AcGeVector3d direction = branchDirection.normal();
    PutJoint(branch, 1, branchEnd, direction, direction.perpVector());
    for (MvProduct* product : {main, branch}) product->systemName = aerodux::test::kSewerSystem;
    BeginCommandErrors("TEST", true);
  }
  MvProduct* main = nullptr;
  MvProduct* branch = nullptr;
};

TEST_F(SewerJoin, ABranchRisingAboveTheMainIsRefusedWithAMessage) {
  Lay(0, AcGePoint3d(1500, 500, 100), AcGeVector3d(0, -1, 0.05));
  OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
  EXPECT_TRUE(joiner.FindSewerSolutions().empty());
  EXPECT_NE(CommandErrorText().find("Branch is sloping in the wrong direction"), std::string::npos);
}

TEST_F(SewerJoin, AParallelBranchFindsNothingAndSaysNothing) {
  Lay(0, AcGePoint3d(1500, 500, 0), AcGeVector3d(1, 0, 0));
  OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
  EXPECT_TRUE(joiner.FindSewerSolutions().empty());
  EXPECT_EQ(CommandErrorText(), "");
  const std::string before = DescribeTable(table);
  EXPECT_FALSE(joiner.CreateSewerSolution(0));
  EXPECT_EQ(joiner.CreateSewerSolution(-1, nullptr), nullptr);
  EXPECT_EQ(DescribeTable(table), before);
}

// A branch falling by 2 percent towards a main that falls by 1 percent: a tee of a sewer
// angle downstream of the crossing and a bend that turns the branch to it.
TEST_F(SewerJoin, ASlopingBranchJoinsAFallingMainDownstream) {
  Lay(0.01, AcGePoint3d(1500, 500, 50), AcGeVector3d(0, -1, -0.02));
  const std::set<MvProductId> ids = aerodux::test::IdsOf(table);
  OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
  joiner.SetPickPoint(2500, 0, -25);
  MvProductId result;
  ASSERT_TRUE(joiner.DoJoin(result, true, false, false)) << CommandErrorText() << DescribeTable(table);
  MvProduct* tee = aerodux::test::AddedOf(table, ids, "VCircTee");
  ASSERT_NE(tee, nullptr) << DescribeTable(table);
  const double angle = RadToDeg(tee->GetData("angle"));
  EXPECT_TRUE(angle == 45 || angle == 67 || angle == 88 || angle == 90) << angle;
  EXPECT_GT(tee->GetCrossPoint().x, 1500.0) << "downstream of the crossing";
  EXPECT_NE(table.GetProduct(result), nullptr) << "the piece the split gave";
  EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr)) << DescribeTable(table);
}

// The tee's angle comes from the acute angle of the axes, snapped to the sewer angles: a
// level branch at 113 degrees to the main takes a tee of 67 (not the 90 that 113 snaps
// to), one at 135 a tee of 45, one a hair past square a tee of 90.
TEST_F(SewerJoin, TheTeeAngleIsTheAcuteAngleOfTheAxes) {
  const struct {
    double axes;  // radians between the branch's and the main's axes
    double tee;   // degrees
  } cases[] = {
      {DegToRad(113), 67},
      {DegToRad(135), 45},
      {std::numbers::pi / 2 + 1e-6, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tee);
    table.Clear(true);
    const AcGeVector3d direction(std::cos(c.axes), -std::sin(c.axes), 0);
    Lay(0, AcGePoint3d(1500, 0, 0) - direction * 600, direction);
    const std::set<MvProductId> ids = aerodux::test::IdsOf(table);
    OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
    ASSERT_TRUE(joiner.TryConnectDirectly(false)) << DescribeTable(table);
    MvProduct* tee = aerodux::test::AddedOf(table, ids, "VCircTee");
    ASSERT_NE(tee, nullptr) << DescribeTable(table);
    EXPECT_NEAR(RadToDeg(tee->GetData("angle")), c.tee, 1e-9);
    EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr)) << DescribeTable(table);
  }
}

// A level branch end is never refused by the slope check, wherever the main lies.
TEST_F(SewerJoin, ALevelBranchIsNeverRefusedForItsSlope) {
  for (const double z : {100.0, -100.0}) {
    SCOPED_TRACE(z);
    table.Clear(true);
    Lay(0, AcGePoint3d(1500, 500, z), AcGeVector3d(0, -1, 0));
    OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
    joiner.FindSewerSolutions();
    EXPECT_EQ(CommandErrorText().find("sloping"), std::string::npos);
  }
}

// The search starts at the main's point nearest the pick point when that lies downstream
// of where the branch line crosses the main (x 1500), else at the crossing.
TEST_F(SewerJoin, TheSearchStartsAtThePickPointOnlyDownstream) {
  const struct {
    double pickX;
    double from;
    double to;
  } cases[] = {{2500, 2500, 3000}, {500, 1500, 2500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pickX);
    table.Clear(true);
    Lay(0.01, AcGePoint3d(1500, 500, 50), AcGeVector3d(0, -1, -0.02));
    const std::set<MvProductId> ids = aerodux::test::IdsOf(table);
    OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
    joiner.SetPickPoint(c.pickX, 0, -c.pickX / 100);
    ASSERT_TRUE(joiner.CreateSewerSolution(0)) << CommandErrorText() << DescribeTable(table);
    MvProduct* tee = aerodux::test::AddedOf(table, ids, "VCircTee");
    ASSERT_NE(tee, nullptr) << DescribeTable(table);
    EXPECT_GE(tee->GetCrossPoint().x, c.from - 1);
    EXPECT_LT(tee->GetCrossPoint().x, c.to);
  }
}

}  // namespace
