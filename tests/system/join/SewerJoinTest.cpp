// The sewer branch solutions of the tee joiner: the slope check and its message, the
// parallel branch, the builders' index checks, a sloping branch joined into a falling
// main through DoJoin, the bends' turn limits, the direct search and the tee-only
// candidates.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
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
using aerodux::test::OpenTee;
using aerodux::test::PutJoint;

// A main of 3000 (Ø400 unless another is given) from the origin along +x, falling by the
// slope; a Ø200 branch of 1000 in a drainage system.
class SewerJoin : public aerodux::test::SystemTableTest {
 protected:
  MvWorkspace* Workspace() { return &MvAcMain::Workspace(); }
  void Lay(double mainSlope, const AcGePoint3d& branchEnd, const AcGeVector3d& branchDirection,
           MvProduct* mainProduct = nullptr) {
    main = mainProduct != nullptr ? mainProduct : Make("VCircStraight", {{"diameter", 400}});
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

// A rectangular main has no diameter: the search takes it as one of 10, and the tee of
// the solution it lists for the sloping branch is asked with runs of 10 (the pipe series
// sizes the first run to its smallest pipe, 32) and the branch's 200 for its outlet.
TEST_F(SewerJoin, ARectangularMainIsTakenAsOneOfDiameter10) {
  Lay(0.01, AcGePoint3d(1500, 500, 50), AcGeVector3d(0, -1, -0.02), Make("VRectStraight", {{"a", 600}, {"b", 300}}));
  OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
  joiner.SetPickPoint(2500, 0, -25);
  ASSERT_FALSE(joiner.FindSewerSolutions().empty()) << CommandErrorText() << DescribeTable(table);
  for (const auto& [tee, bend] : joiner.sewerSolutions) {
    EXPECT_EQ(tee->GetData("diameter2"), 10.0);
    EXPECT_EQ(tee->GetData("diameter1"), 32.0);
    EXPECT_EQ(tee->GetData("diameter3"), 200.0);
  }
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

// A tee joiner that counts its table copies: each sewer candidate it tries is built once
// in a copy of its own.
class CountingTee : public OpenTee {
 public:
  using OpenTee::OpenTee;
  MvProductTable* CreateTemporaryTable(MvProduct*& one, MvProduct*& other) override {
    ++copies;
    return OpenTee::CreateTemporaryTable(one, other);
  }
  int copies = 0;
};

// A level branch of 1000 whose free end lies 600 before the main's axis, turned from
// square by the angle towards -x (against the flow, which runs along +x), and the main's
// situation downstream of the crossing: the bend of a tee of angle a turns by
// |90 - a + angle|. A bend below 12 degrees is not tried: with the main's situation 10
// downstream, the 88 degree tee's turns by 2, 11 and 13. Nor is one above 90: with the
// situation 1700 downstream and a branch of 400, the 45 degree tee's corner lies just
// behind the branch's far end and its bend turns by 89 and 95 (the 67 degree tee's is
// tried, the 88 degree tee's corner lies further off than the main). The 90 degree tee is
// not tried here either: the square branch runs beside the plane square to the main, the
// bends to the slightly turned ones would turn by 9 and 11, and in the far cases its
// corner lies further off than the main too.
TEST_F(SewerJoin, BendsOutsideTheTurnLimitsAreNotTried) {
  const struct {
    double turned;      // degrees
    double crossing;    // x of the branch line on the main's axis
    double downstream;  // of the main's situation from there
    double length;      // of the branch
    int tried;
  } cases[] = {
      {0, 1500, 10, 1000, 2}, {9, 1500, 10, 1000, 2}, {11, 1500, 10, 1000, 3},
      {44, 500, 1700, 400, 2}, {50, 500, 1700, 400, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.turned);
    table.Clear(true);
    const double a = DegToRad(c.turned);
    const AcGeVector3d direction(-std::sin(a), -std::cos(a), 0);
    const AcGePoint3d end = AcGePoint3d(c.crossing, 0, 0) - direction * 600;
    Lay(0, end, direction);
    branch->SetLength(c.length);
    PutJoint(branch, 1, end, direction, direction.perpVector());
    CountingTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
    const MvSituation along = branch->GetGlobalJointSituation(0).Opposite();
    const MvSituation situation(AcGePoint3d(c.crossing + c.downstream, 0, 0), -AcGeVector3d::kXAxis,
                                AcGeVector3d::kYAxis);
    joiner.FindSewerSolutions(along, situation, 200, 400);
    EXPECT_EQ(joiner.copies, c.tried);
  }
}

// A right-angled tee stands square to the main at the situation's point, and its bend sits
// where the branch line crosses the plane square to the main there: for a branch beside
// the main and parallel to it, 1000 across. With the sewer angles narrowed to 90 (88 would
// be listed first, and 90 snaps to the same), that is the one candidate.
TEST_F(SewerJoin, ARightAngledTeeMeetsTheBranchSquareAcross) {
  Lay(0, AcGePoint3d(1000, 1000, 0), AcGeVector3d(1, 0, 0));
  OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
  joiner.sewerAngles = {90.0};
  // The whole search takes the branch end's section as the join dimension first.
  joiner.SetDimension(branch->GetDimension());
  const MvSituation along = branch->GetGlobalJointSituation(0).Opposite();
  const MvSituation situation(AcGePoint3d(2000, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  ASSERT_TRUE(joiner.FindSewerSolutions(along, situation, 200, 400)) << DescribeTable(table);
  ASSERT_EQ(joiner.sewerSolutions.size(), 1u);
  const auto& [tee, bend] = joiner.sewerSolutions.front();
  EXPECT_NEAR(RadToDeg(tee->GetData("angle")), 90, 1e-9);
  ASSERT_NE(bend, nullptr);
  EXPECT_NEAR(RadToDeg(bend->GetData("angle")), 90, 1e-9);
  EXPECT_TRUE(bend->GetCrossPoint().isEqualTo(AcGePoint3d(2000, 1000, 0), aerodux::test::Loose(1e-6)))
      << bend->GetCrossPoint().x << " " << bend->GetCrossPoint().y;
  const std::unique_ptr<MvProductTable> solution(joiner.CreateSewerSolution(0, nullptr));
  ASSERT_NE(solution, nullptr);
  EXPECT_TRUE(MvSystemResolver::HasCorrectFit(solution.get(), nullptr, nullptr)) << DescribeTable(*solution);
}

// The direct search: a tee at the main's point pointing at the branch end, and a bend at
// the end. An end downstream of that point (the tee would lean back beyond 90 degrees)
// or one that points away from it by more than 90 degrees is not tried.
TEST_F(SewerJoin, TheDirectSearchTriesNothingBeyondARightAngle) {
  const struct {
    AcGePoint3d end;
    AcGeVector3d axis;
    int tried;
  } cases[] = {
      {{1000, 500, 0}, {0, -1, 0}, 1},   // upstream, 45 degrees off the main's point
      {{2000, 500, 0}, {-1, -1, 0}, 0},  // downstream of it
      {{1000, 500, 0}, {-1, 0, 0}, 0},   // upstream, 135 degrees off it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.end.x << " " << c.axis.x << "," << c.axis.y);
    table.Clear(true);
    Lay(0, c.end, c.axis);
    CountingTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
    const MvSituation point(AcGePoint3d(1500, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    joiner.FindDirectSewerSolution(branch->GetGlobalJointSituation(1), point, 200, 400);
    EXPECT_EQ(joiner.copies, c.tried);
  }
}

// Tee-only candidates at one position: one of each sewer angle is tried, each completed by
// two bends of an edge joiner; of the 88 and 90 degree tees, which both snap to 90, only
// the first that fits is listed.
TEST_F(SewerJoin, TeeOnlyCandidatesTakeTwoBendsAndOneOfEachSnappedAngle) {
  Lay(0, AcGePoint3d(1500, 500, 0), AcGeVector3d(0, -1, 0));
  CountingTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
  const MvSituation along = branch->GetGlobalJointSituation(0).Opposite();
  const MvSituation downstream(AcGePoint3d(2000, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  const bool found = joiner.FindTwoBendSewerSolutions(along, downstream, 200, 400);
  EXPECT_EQ(joiner.copies, 4) << "one of each sewer angle";
  ASSERT_TRUE(found) << DescribeTable(table);
  std::set<double> snapped;
  for (const auto& [tee, bend] : joiner.sewerSolutions) {
    EXPECT_EQ(bend, nullptr) << "tee only";
    EXPECT_TRUE(snapped.insert(MvGe::GetDiscreteBendAngle(tee->GetData("angle"))).second) << "unique";
  }
  const std::set<MvProductId> ids = aerodux::test::IdsOf(table);
  const std::unique_ptr<MvProductTable> solution(joiner.CreateSewerSolution(0, nullptr));
  ASSERT_NE(solution, nullptr);
  int bends = 0;
  for (MvProductTableIterator it(solution.get()); !it.Done(); it.Next())
    bends += ids.count(it.GetCurrentProduct()->GetId()) == 0 && it.GetCurrentProduct()->GetClassName() == "VCircBend";
  EXPECT_EQ(bends, 2) << DescribeTable(*solution);
  EXPECT_TRUE(MvSystemResolver::HasCorrectFit(solution.get(), nullptr, nullptr)) << DescribeTable(*solution);
}

// A level branch square to the main whose free end points away from it: every bend from
// it towards a tee would turn by more than a right angle, so no tee-and-bend candidate is
// tried anywhere. Tees alone are then tried at the crossing and 25, 50 and 75 (over the
// square root of 2) downstream of it, four angles each, none of which two bends can reach
// from an end pointing away; the direct search tries nothing either. One more table copy
// is the search's own.
TEST_F(SewerJoin, WithoutBendCandidatesTeesAloneAreTriedAtFourPositions) {
  Lay(0, AcGePoint3d(1500, 1500, 0), AcGeVector3d(0, 1, 0));
  CountingTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
  joiner.SetPickPoint(2500, 0, 0);
  EXPECT_TRUE(joiner.FindSewerSolutions().empty());
  EXPECT_EQ(joiner.copies, 1 + 4 * 4);
  EXPECT_EQ(CommandErrorText(), "");
}

}  // namespace
