// The tee joiner's placement search, its one-bend search, the cut-back of a main near its
// end, the flexible duct from a tee to an air terminal, the rectangular tap on a circular
// main, and the angle tolerance of a sewer system's direct try.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "joint/MvInsulation.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/terminal/VCircFlowPoint.h"
#include "selector/MvSelector.h"
#include "settings/FlexConnectionSetting.h"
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

using aerodux::test::DescribeTable;
using aerodux::test::Loose;
using aerodux::test::OpenTee;
using aerodux::test::PutJoint;
using aerodux::test::ScopedSetting;

// A Ø400 main of 3000 along +x from the origin.
class TeeSolutions : public aerodux::test::SystemTableTest {
 protected:
  MvWorkspace* Workspace() { return &MvAcMain::Workspace(); }
  void SetUp() override {
    main = Straight(400, 3000);
    PutJoint(main, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  }
  MvProduct* Straight(double diameter, double length) {
    MvProduct* straight = Make("VCircStraight", {{"diameter", diameter}});
    straight->SetLength(length);
    return straight;
  }
  // A Ø200 branch of 1000 with its free end (joint 1) at the point, pointing along the
  // direction.
  MvProduct* Branch(const AcGePoint3d& end, const AcGeVector3d& direction) {
    MvProduct* branch = Straight(200, 1000);
    PutJoint(branch, 1, end, direction, direction.perpVector());
    return branch;
  }
  std::set<MvProductId> Ids() const { return aerodux::test::IdsOf(table); }
  MvProduct* AddedOf(const std::set<MvProductId>& before, const std::string& className) const {
    return aerodux::test::AddedOf(table, before, className);
  }
  bool Fits() { return MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr); }
  // The placement search for the branch ray from its far end through its free end.
  bool Place(MvProduct* branch, MvSituation& placement, std::vector<MvProduct*>& bends) {
    OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
    MvSituation ray = branch->GetGlobalJointSituation(0);
    ray.SetOpposite();
    return joiner.FindSolutionsForTee(main->StartPoint(), main->EndPoint(), ray, bends, placement);
  }
  MvProduct* main = nullptr;
};

TEST_F(TeeSolutions, ThePlacementLiesWhereTheBranchAxisMeetsTheMain) {
  const struct {
    AcGePoint3d end;
    AcGeVector3d direction;
    bool found;
    AcGePoint3d origin;
    AcGeVector3d xAxis;
  } cases[] = {
      {{1500, 500, 0}, {0, -1, 0}, true, {1500, 0, 0}, {1, 0, 0}},  // square: the main's sense
      {{1000, 500, 0}, AcGeVector3d(1, -1, 0).normal(), true, {1500, 0, 0}, {-1, 0, 0}},  // along d
      {{-500, 500, 0}, {0, -1, 0}, false, {}, {}},   // behind the main's start
      {{1500, 1500, 0}, {0, 1, 0}, false, {}, {}},   // pointing away: behind the far joint
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.end.x << " " << c.direction.x << "," << c.direction.y);
    MvProduct* branch = Branch(c.end, c.direction);
    MvSituation placement;
    std::vector<MvProduct*> bends;
    ASSERT_EQ(Place(branch, placement, bends), c.found);
    for (MvProduct* bend : bends) delete bend;
    if (!c.found) continue;
    EXPECT_TRUE(placement.origin.isEqualTo(c.origin, Loose(1e-6)));
    EXPECT_TRUE(placement.xAxis.isEqualTo(c.xAxis, Loose(1e-9)));
    EXPECT_GT(placement.yAxis.y, 0.99) << "towards the branch";
  }
}

// A branch square to the main, 300 above its plane: every allowed angle turns it down
// onto the main with one bend.
TEST_F(TeeSolutions, TheOneBendSearchOrdersTheAngles) {
  MvProduct* branch = Branch(AcGePoint3d(1500, 500, 300), AcGeVector3d(0, -1, 0));
  OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
  joiner.ascendingAngles = true;
  const std::vector<double> up = joiner.FindOneBendSolutions();
  ASSERT_FALSE(up.empty()) << DescribeTable(table);
  for (std::size_t i = 1; i < up.size(); ++i) EXPECT_LT(up[i - 1], up[i]);
  for (const double angle : up) EXPECT_GE(angle, 15.0) << "0 makes no bend";
  joiner.ascendingAngles = false;
  // The 90 degree bend leaves no room for the tee's branch below it.
  const std::vector<double> down = joiner.FindOneBendSolutions();
  EXPECT_EQ(down, std::vector<double>(up.rbegin(), up.rend())) << "from 90 down";
  joiner.SetStopWhenBestSolutionFound(true);
  EXPECT_EQ(joiner.FindOneBendSolutions().size(), 1u);

  const std::set<MvProductId> ids = Ids();
  ASSERT_TRUE(joiner.TryConnectWithOneBend()) << DescribeTable(table);
  EXPECT_NE(AddedOf(ids, "VCircBend"), nullptr) << DescribeTable(table);
  EXPECT_NE(AddedOf(ids, "VCircTee"), nullptr);
  EXPECT_TRUE(Fits()) << DescribeTable(table);
}

// In a drainage system a Ø125 pipe square to a Ø200 main, 300 above its plane: the
// bends come at the discipline's angles (15, 22, 30, 45, 67, 88, 90), of which those up
// to 67 turn it down onto the main. Without the discipline-angle flag the ascending
// search names each by the global bend angles (22 as 15, 67 as 60), but a solution is
// built for the angle by the discipline's: no bend is one of 60 degrees, and the
// one-bend try for a preferred 60 fails, the table unchanged. With the flag the names
// are the discipline's and the try builds the 67 degree bend.
TEST_F(TeeSolutions, WithoutTheDisciplineAnglesTheSearchNamesAnAngleNoBendHas) {
  // What the selector makes is made for the drainage system, its pipes among them.
  const ScopedSetting<std::string> current(&MvProjectSettings::currentSystemName, aerodux::test::kSewerSystem);
  table.Clear(true);
  main = Straight(200, 3000);
  PutJoint(main, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  MvProduct* branch = Straight(125, 1000);
  PutJoint(branch, 1, AcGePoint3d(1500, 500, 300), AcGeVector3d(0, -1, 0), AcGeVector3d::kXAxis);
  for (MvProduct* product : {main, branch}) product->systemName = aerodux::test::kSewerSystem;
  // A try replaces the table's products: they are named by id.
  const MvProductId branchId = branch->GetId(), mainId = main->GetId();
  MvProductTable saved;
  saved.Set(&table);
  const std::set<MvProductId> ids = Ids();
  const struct {
    bool disciplineAngles;
    std::vector<double> angles;
    bool joins;  // for a preferred angle of 60 or 67, the last named
  } cases[] = {{false, {15, 15, 30, 45, 60}, false}, {true, {15, 22, 30, 45, 67}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.disciplineAngles);
    table.Set(&saved);
    OpenTee joiner(Workspace(), &table, branchId, mainId, 1, false, false, c.disciplineAngles);
    joiner.ascendingAngles = true;
    EXPECT_EQ(joiner.FindOneBendSolutions(), c.angles) << DescribeTable(table);
    const std::unique_ptr<MvProductTable> named(joiner.CreateOneBendSolution(c.angles.back()));
    EXPECT_EQ(named != nullptr, c.joins);
    joiner.preferredBendAngle = c.angles.back();
    const std::string before = DescribeTable(table);
    EXPECT_EQ(joiner.TryConnectWithOneBend(), c.joins) << DescribeTable(table);
    if (!c.joins) {
      EXPECT_EQ(DescribeTable(table), before);
      continue;
    }
    MvProduct* bend = AddedOf(ids, "VCircBend");
    ASSERT_NE(bend, nullptr) << DescribeTable(table);
    EXPECT_NEAR(RadToDeg(bend->GetData("angle")), 67.0, 1e-9);
    EXPECT_TRUE(Fits()) << DescribeTable(table);
  }
}

// The branch meets the main where the tee's run (150 to each side) ends 5 before the
// main's end, within the straight's minimum length (10): the main is cut back to the
// tee and the straight beyond its end meets the tee's other run.
TEST_F(TeeSolutions, ATeeNearTheMainsEndCutsItBack) {
  MvProduct* bend = Straight(400, 1000);
  ASSERT_TRUE(aerodux::test::Connect(main, 1, bend, 0));
  MvProduct* branch = Branch(AcGePoint3d(2855, 500, 0), AcGeVector3d(0, -1, 0));
  const std::set<MvProductId> ids = Ids();
  // The join replaces the table's products: after it they are named by id.
  const MvProductId bendId = bend->GetId(), mainId = main->GetId();
  OpenTee joiner(Workspace(), &table, branch->GetId(), mainId, 1, false, false, false);
  ASSERT_TRUE(joiner.TryConnectDirectly(false)) << DescribeTable(table);
  MvProduct* tee = AddedOf(ids, "VCircTee");
  ASSERT_NE(tee, nullptr);
  EXPECT_EQ(AddedOf(ids, "VCircStraight"), nullptr) << "no new piece\n" << DescribeTable(table);
  EXPECT_TRUE(joiner.resultId.IsNull());
  MvProductConnection* record = nullptr;
  EXPECT_EQ(table.GetProduct(bendId)->GetConnProduct(0, &table, record), tee) << DescribeTable(table);
  EXPECT_EQ(table.GetProduct(mainId)->GetConnProduct(1, &table, record), tee);
  EXPECT_TRUE(Fits()) << DescribeTable(table);
}

// An air terminal 500 from the main: the tee's outlet lies within the flexible duct's
// reach, so the stub straight goes and the duct runs from the tee.
TEST_F(TeeSolutions, AFlexibleDuctRunsFromTheTeeToANearTerminal) {
  MvProduct* terminal = Add(new VCircFlowPoint(200, 0, 0));
  terminal->disciplineName = main->disciplineName;
  PutJoint(terminal, 0, AcGePoint3d(1500, 500, 0), -AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
  FlexConnectionSetting flex;
  flex.flexMode = FlexConnectionSetting::eFlexWithoutBend;
  flex.maxFlexLength = 1000;
  ScopedSetting<FlexConnectionSetting> setting(&MvProjectSettings::flexConnection, flex);
  const std::set<MvProductId> ids = Ids();
  const MvProductId terminalId = terminal->GetId();
  OpenTee joiner(Workspace(), &table, terminalId, main->GetId(), 0, false, false, false);
  joiner.SetPickPoint(1500, 0, 0);
  ASSERT_TRUE(joiner.TryConnectFlex()) << DescribeTable(table);
  MvProduct* tee = AddedOf(ids, "VCircTee");
  MvProduct* duct = AddedOf(ids, "VCircFlex");
  ASSERT_NE(tee, nullptr) << DescribeTable(table);
  ASSERT_NE(duct, nullptr) << DescribeTable(table);
  MvProductConnection* record = nullptr;
  EXPECT_EQ(duct->GetConnProduct(1, &table, record), tee) << DescribeTable(table);
  EXPECT_EQ(duct->GetConnProduct(0, &table, record), table.GetProduct(terminalId));
  EXPECT_EQ(AddedOf(ids, "VCircStraight") != nullptr, !joiner.resultId.IsNull()) << "only the main's new piece";
  EXPECT_TRUE(Fits()) << DescribeTable(table);
}

// A 300 x 200 rectangular branch onto a Ø250 main: the tap's height is the branch's
// height, or its width when the branch's second axis stands vertical; one higher than
// the main is refused and nothing changes.
TEST_F(TeeSolutions, ARectangularTapTakesTheBranchSectionAsItLies) {
  table.Clear(true);
  main = Straight(250, 3000);
  PutJoint(main, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  MvProduct* branch = Make("VRectStraight", {{"a", 300}, {"b", 200}});
  branch->SetLength(1000);
  ASSERT_EQ(branch->GetDimension()->GetHeight(), 200.0);
  PutJoint(branch, 1, AcGePoint3d(1500, 500, 0), -AcGeVector3d::kYAxis, AcGeVector3d(0, 0, 1));
  ASSERT_GT(std::abs(branch->situation.yAxis.z), 0.99999) << "its second axis vertical";
  const std::string before = DescribeTable(table);
  // A try, even a refused one, may replace the table's products: they are named by id.
  const MvProductId branchId = branch->GetId(), mainId = main->GetId();
  OpenTee vertical(Workspace(), &table, branchId, mainId, 1, true, false, false);
  EXPECT_FALSE(vertical.JoinCircRectTap()) << "a tap 300 high on a Ø250 main";
  EXPECT_EQ(DescribeTable(table), before);

  PutJoint(table.GetProduct(branchId), 1, AcGePoint3d(1500, 500, 0), -AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
  const std::set<MvProductId> ids = Ids();
  OpenTee level(Workspace(), &table, branchId, mainId, 1, true, false, false);
  ASSERT_TRUE(level.JoinCircRectTap()) << DescribeTable(table);
  MvProduct* tap = AddedOf(ids, "VCircRectTap");
  ASSERT_NE(tap, nullptr);
  MvProductConnection* record = nullptr;
  EXPECT_EQ(table.GetProduct(branchId)->GetConnProduct(1, &table, record), tap) << DescribeTable(table);
  EXPECT_TRUE(Fits()) << DescribeTable(table);
}

// In tap mode a circular branch gets a saddle on the main's side, the main not split; a
// hard-lined main takes none from a branch at 45 degrees.
TEST_F(TeeSolutions, TapModeGivesASaddleUnlessTheLinedMainRefusesIt) {
  MvProduct* square = Branch(AcGePoint3d(1500, 500, 0), AcGeVector3d(0, -1, 0));
  std::set<MvProductId> ids = Ids();
  OpenTee joiner(Workspace(), &table, square->GetId(), main->GetId(), 1, true, false, false);
  ASSERT_TRUE(joiner.TryConnectDirectly(false)) << DescribeTable(table);
  EXPECT_NE(AddedOf(ids, "VCircSaddle"), nullptr) << DescribeTable(table);
  EXPECT_EQ(AddedOf(ids, "VCircStraight"), nullptr) << "the main is not split";
  EXPECT_TRUE(Fits()) << DescribeTable(table);

  table.Clear(true);
  main = Make("VCircStraight", {{"diameter", 450}}, "Vexa Lined");
  main->SetLength(3000);
  PutJoint(main, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  ASSERT_NE(main->insulation, nullptr);
  ASSERT_TRUE(main->insulation->IsHard());
  MvProduct* slanted = Branch(AcGePoint3d(1500, 500, 0), AcGeVector3d(1, -1, 0).normal());
  const std::string before = DescribeTable(table);
  OpenTee lined(Workspace(), &table, slanted->GetId(), main->GetId(), 1, true, false, false);
  EXPECT_FALSE(lined.TryConnectDirectly(false));
  EXPECT_EQ(DescribeTable(table), before);
}

// In a drainage system the direct try runs with the angle tolerance at 0.1 degree: a
// branch 1 degree off square fails it (the sewer solutions then join it, with a bend;
// no one-bend try is made) unless the tolerance is kept, and the tolerance is back
// afterwards.
TEST_F(TeeSolutions, ASewerSystemsDirectTryIsStrict) {
  const double tilt = DegToRad(1);
  MvProduct* branch = Branch(AcGePoint3d(1500, 500, 0), AcGeVector3d(std::sin(tilt), -std::cos(tilt), 0));
  for (MvProduct* product : {main, branch}) product->systemName = aerodux::test::kSewerSystem;
  MvProductTable saved;
  saved.Set(&table);
  const std::set<MvProductId> ids = Ids();
  BeginCommandErrors("TEST", true);
  // The join and the restored table replace the products: they are named by id.
  const MvProductId branchId = branch->GetId(), mainId = main->GetId();
  OpenTee strict(Workspace(), &table, branchId, mainId, 1, false, false, false);
  MvProductId result;
  EXPECT_TRUE(strict.DoJoin(result, true, false, false)) << DescribeTable(table);
  EXPECT_EQ(MvGe::angleTolerance, 3.0);
  EXPECT_NE(AddedOf(ids, "VCircBend"), nullptr) << "a sewer solution\n" << DescribeTable(table);
  const std::string errors = aerodux::test::CommandErrorText();
  EXPECT_NE(errors.find("Couldn't connect directly"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("90 degree bend"), std::string::npos) << "no one-bend try in a sewer system";

  table.Set(&saved);
  OpenTee kept(Workspace(), &table, branchId, mainId, 1, false, false, false);
  EXPECT_TRUE(kept.DoJoin(result, true, true, false)) << DescribeTable(table);
  EXPECT_EQ(MvGe::angleTolerance, 3.0);
  EXPECT_EQ(AddedOf(ids, "VCircBend"), nullptr) << "the direct tee\n" << DescribeTable(table);
  EXPECT_NE(AddedOf(ids, "VCircTee"), nullptr);
}

// A tee joiner whose table copy throws, after noting the angle tolerance it ran with.
class ThrowingTee : public OpenTee {
 public:
  using OpenTee::OpenTee;
  MvProductTable* CreateTemporaryTable(MvProduct*& /*branch*/, MvProduct*& /*main*/) override {
    seen = MvGe::angleTolerance;
    throw std::runtime_error("no copy");
  }
  double seen = 0.0;
};

TEST_F(TeeSolutions, ADirectTryThatThrowsStillGetsTheToleranceBack) {
  MvProduct* branch = Branch(AcGePoint3d(1500, 500, 0), AcGeVector3d(0, -1, 0));
  for (MvProduct* product : {main, branch}) product->systemName = aerodux::test::kSewerSystem;
  ThrowingTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
  MvProductId result;
  EXPECT_THROW(joiner.DoJoin(result, true, false, false), std::runtime_error);
  EXPECT_EQ(joiner.seen, 0.1) << "the sewer system's direct try";
  EXPECT_EQ(MvGe::angleTolerance, 3.0);
}

// A rectangular branch whose end already meets another product cannot meet the tap: the
// try fails and the working table stays as it was.
TEST_F(TeeSolutions, ARefusedTapConnectionLeavesTheWorkingTable) {
  table.Clear(true);
  main = Straight(250, 3000);
  PutJoint(main, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  MvProduct* branch = Make("VRectStraight", {{"a", 300}, {"b", 200}});
  branch->SetLength(1000);
  PutJoint(branch, 1, AcGePoint3d(1500, 500, 0), -AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
  MvProduct* blocker = Make("VRectStraight", {{"a", 300}, {"b", 200}});
  blocker->SetLength(100);
  ASSERT_TRUE(aerodux::test::Connect(branch, 1, blocker, 0));
  const std::string before = DescribeTable(table);
  OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, true, false, false);
  EXPECT_FALSE(joiner.JoinCircRectTap()) << DescribeTable(table);
  EXPECT_EQ(DescribeTable(table), before);
}

// A branch a hair past square to the main still takes a square tee, which fits.
TEST_F(TeeSolutions, ABranchAHairPastSquareTakesASquareTee) {
  const double axes = std::numbers::pi / 2 + 1e-6;
  const AcGeVector3d direction(std::cos(axes), -std::sin(axes), 0);
  MvProduct* branch = Branch(AcGePoint3d(1500, 0, 0) - direction * 600, direction);
  const std::set<MvProductId> ids = Ids();
  OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
  ASSERT_TRUE(joiner.TryConnectDirectly(false)) << DescribeTable(table);
  MvProduct* tee = AddedOf(ids, "VCircTee");
  ASSERT_NE(tee, nullptr) << DescribeTable(table);
  EXPECT_NEAR(RadToDeg(tee->GetData("angle")), 90.0, 1e-9);
  EXPECT_TRUE(Fits()) << DescribeTable(table);
}

// An unlined Ø160 branch square to a Ø315 main with its axis along the main's wall (77.5
// above or below the main's axis): with the eccentric flag the eccentric tee or saddle,
// its outlet on the branch's axis, the saddle not turned off it; without the flag the
// concentric ones.
TEST_F(TeeSolutions, ABranchAlongTheWallTakesAnEccentricFitting) {
  const struct {
    double z;
    bool tap;
    bool eccentric;
    const char* fitting;
  } cases[] = {
      {77.5, false, true, "VCircExcTee"},    {-77.5, false, true, "VCircExcTee"},
      {77.5, true, true, "VCircExcSaddle"},  {-77.5, true, true, "VCircExcSaddle"},
      {77.5, false, false, "VCircTee"},      {77.5, true, false, "VCircSaddle"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fitting << " " << c.z);
    table.Clear(true);
    main = Straight(315, 3000);
    PutJoint(main, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    MvProduct* branch = Straight(160, 1000);
    PutJoint(branch, 1, AcGePoint3d(1500, 500, c.z), -AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
    const std::set<MvProductId> ids = Ids();
    OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, c.tap, false, false);
    joiner.eccentric = c.eccentric;
    ASSERT_TRUE(joiner.TryConnectDirectly(false)) << DescribeTable(table);
    MvProduct* fitting = AddedOf(ids, c.fitting);
    ASSERT_NE(fitting, nullptr) << DescribeTable(table);
    if (c.eccentric) {
      EXPECT_NEAR(fitting->GetGlobalJointPosition(1).z, c.z, 1e-6) << DescribeTable(table);
    }
    EXPECT_TRUE(Fits()) << DescribeTable(table);
  }
}

}  // namespace
