// The tee solutions for circular and flat-oval mains, run one member at a time in a table
// copy the test keeps: the angled flat-oval taps and tees and where they sit, the tee of
// the main's run for a ventilation branch, the square fitting of a placement off the
// branch axis, the rectangular tap's section, and the air terminal joined to the bend of
// a one-bend solution in flexible mode 1.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/terminal/VCircFlowPoint.h"
#include "settings/FlexConnectionSetting.h"
#include "settings/MvDisciplineVent.h"
#include "support/GeTolerance.h"
#include "support/SystemTableTest.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvSystemResolver.h"
#include "system/join/JoinTables.h"
#include "system/join/JoinerAccess.h"
#include "util/MvUtil.h"

namespace {

using aerodux::test::DescribeTable;
using aerodux::test::DirectPlacement;
using aerodux::test::Loose;
using aerodux::test::OpenTee;
using aerodux::test::PutJoint;
using aerodux::test::RunMember;

// The branch's direction at the angle (degrees) to +x, running towards -y.
AcGeVector3d AtAngle(double degrees) {
  const double a = DegToRad(degrees);
  return {std::cos(a), -std::sin(a), 0};
}

// The one product of the class in the table, null for none or several.
MvProduct* OnlyOf(const MvProductTable& table, const std::string& className) {
  MvProduct* found = nullptr;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (product->deleted || product->GetClassName() != className) continue;
    if (found != nullptr) return nullptr;
    found = product;
  }
  return found;
}

class TeeMembers : public aerodux::test::SystemTableTest {
 protected:
  MvWorkspace* Workspace() { return &MvAcMain::Workspace(); }
  // A main of 3000 along +x from the origin, its second axis +y.
  MvProduct* Main(const std::string& className, std::map<std::string, double> measures) {
    main = Make(className, std::move(measures));
    main->SetLength(3000);
    PutJoint(main, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    return main;
  }
  // A branch of 1000 whose free end (joint 1) lies 600 before the point of the main's
  // axis at x 1500, lifted by z, running along the direction; its second axis the given.
  MvProduct* Branch(MvProduct* branch, const AcGeVector3d& direction, double z = 0.0,
                    const AcGeVector3d& secondAxis = AcGeVector3d::kZAxis) {
    branch->SetLength(1000);
    PutJoint(branch, 1, AcGePoint3d(1500, 0, z) - direction * 600, direction, secondAxis);
    return branch;
  }
  // A Ø200 branch straight square to a Ø400 main, 300 above its plane, with an air
  // terminal (terminalOfBranch) at its far end.
  MvProduct* TerminalBranch() {
    Main("VCircStraight", {{"diameter", 400}});
    MvProduct* branch = Make("VCircStraight", {{"diameter", 200}});
    branch->SetLength(1000);
    PutJoint(branch, 1, AcGePoint3d(1500, 500, 300), -AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
    terminalOfBranch = Add(new VCircFlowPoint(200, 0, 0));
    terminalOfBranch->disciplineName = main->disciplineName;
    EXPECT_TRUE(aerodux::test::Connect(branch, 0, terminalOfBranch, 0));
    return branch;
  }
  static FlexConnectionSetting FlexWithBend() {
    FlexConnectionSetting flex;
    flex.flexMode = FlexConnectionSetting::eFlexWithBend;
    flex.maxFlexLength = 2000;
    return flex;
  }
  std::set<MvProductId> Ids() const { return aerodux::test::IdsOf(table); }
  bool Fits(MvProductTable& t) { return MvSystemResolver::HasCorrectFit(&t, nullptr, nullptr); }
  MvProduct* main = nullptr;
  MvProduct* terminalOfBranch = nullptr;
};

// On a 600 x 300 flat-oval main of 8000 (long enough to be split into two of its
// shortest): taps only at 45 or 90 degrees, the 45 degree one moved along the main onto
// the curved side as well as across; tees at every angle but 15, the lateral ones with
// their "angle" in radians and moved half the main's width along it. For a Ø200 branch
// the saddle and the circular-branch tees, for a 250 x 150 one (its width in the main's
// plane) the flat-oval taps and tees. Each fitting asked for makes a solution that fits.
TEST_F(TeeMembers, FlatOvalFittingsTakeTheirAnglesAndPlaces) {
  const double side = (600.0 - 300.0) / 2;
  const struct {
    bool flatOval;  // the branch
    bool tap;
    double degrees;
    const char* fitting;  // null: refused before any request
    double along;         // the fitting's centre from the placement along its first axis
    double across;        // and along its second
  } cases[] = {
      {false, true, 30, nullptr, 0, 0},
      {false, true, 45, "VCircSaddle", side, side},
      {false, true, 90, "VCircSaddle", 0, side},
      {false, false, 15, nullptr, 0, 0},
      {false, false, 45, "VFlatOvalLateralCircTee", 300, 0},
      {false, false, 90, "VFlatOvalCircTee", 0, 0},
      {true, true, 30, nullptr, 0, 0},
      {true, true, 45, "VFlatOvalLateralTap", side, side},
      {true, true, 90, "VFlatOvalExpTap", 0, side},
      {true, false, 15, nullptr, 0, 0},
      {true, false, 45, "VFlatOvalLateralTee", 300, 0},
      {true, false, 90, "VFlatOvalTee", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.flatOval ? "flat-oval " : "circular ") << (c.tap ? "tap " : "tee ")
                                    << c.degrees);
    table.Clear(true);
    main = Make("VFlatOvalStraight", {{"width", 600}, {"height", 300}}, "FlatOval");
    main->SetLength(8000);
    PutJoint(main, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    MvProduct* branch = c.flatOval ? Make("VFlatOvalStraight", {{"width", 250}, {"height", 150}}, "FlatOval")
                                   : Make("VCircStraight", {{"diameter", 200}});
    const AcGeVector3d direction = AtAngle(c.degrees);
    branch->SetLength(1000);
    PutJoint(branch, 1, AcGePoint3d(4000, 0, 0) - direction * 600, direction,
             AcGeVector3d::kZAxis.crossProduct(direction));
    OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, c.tap, false, false);
    const MvSituation placement = DirectPlacement(joiner);
    bool made = false;
    const std::unique_ptr<MvProductTable> copy =
        c.flatOval ? RunMember<VFlatOvalStraight, VFlatOvalStraight>(joiner, nullptr, placement, made)
                   : RunMember<VCircStraight, VFlatOvalStraight>(joiner, nullptr, placement, made);
    if (c.fitting == nullptr) {
      EXPECT_FALSE(made);
      EXPECT_EQ(aerodux::test::IdsOf(*copy), Ids()) << "nothing added\n" << DescribeTable(*copy);
      continue;
    }
    EXPECT_TRUE(made) << DescribeTable(*copy);
    MvProduct* fitting = OnlyOf(*copy, c.fitting);
    ASSERT_NE(fitting, nullptr) << DescribeTable(*copy);
    const AcGePoint3d centre =
        placement.origin + placement.xAxis.normal() * c.along + placement.yAxis.normal() * c.across;
    EXPECT_TRUE(fitting->GetCenter().isEqualTo(centre, Loose(1e-6)))
        << fitting->GetCenter().x << " " << fitting->GetCenter().y << " " << fitting->GetCenter().z;
    if (std::string(c.fitting).find("Lateral") != std::string::npos && !c.tap) {
      EXPECT_NEAR(fitting->GetData("angle"), std::numbers::pi / 4, 1e-9) << "asked in radians";
    }
    const std::set<MvProductId> ids = Ids();
    ASSERT_TRUE(joiner.TryConnectDirectly(false)) << DescribeTable(table);
    EXPECT_NE(aerodux::test::AddedOf(table, ids, c.fitting), nullptr) << DescribeTable(table);
    EXPECT_TRUE(Fits(table)) << DescribeTable(table);
  }
}

// A Ø250 branch onto a Ø200 main: both tee requests give the catalogue's AXT. A branch of
// the ventilation discipline itself takes the first, the tee of the main's run; one of a
// discipline derived from it (every ventilation system's: the discipline "Ventilation"
// and its system types) takes the second, whose run has the branch's size. The member
// runs on the table itself, as a table copy gives its products their system's
// discipline again.
TEST_F(TeeMembers, OnlyTheVentilationDisciplineItselfKeepsTheMainsRun) {
  for (const bool itself : {true, false}) {
    SCOPED_TRACE(itself);
    table.Clear(true);
    Main("VCircStraight", {{"diameter", 200}});
    MvProduct* branch = Branch(Make("VCircStraight", {{"diameter", 250}}), AtAngle(90));
    if (itself) {
      ASSERT_TRUE(branch->SetDiscipline(new MvDisciplineVent()));
    }
    ASSERT_NE(branch->GetDiscipline(), nullptr);
    EXPECT_EQ(branch->GetDiscipline()->GetClassName() == "MvDisciplineVent", itself);
    OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
    const MvSituation placement = DirectPlacement(joiner);
    const std::set<MvProductId> ids = Ids();
    joiner.CreateTeeSolution(nullptr, placement, static_cast<VCircStraight*>(branch),
                             static_cast<VCircStraight*>(main), &table);
    MvProduct* tee = aerodux::test::AddedOf(table, ids, "VCircTee");
    ASSERT_NE(tee, nullptr) << DescribeTable(table);
    EXPECT_EQ(tee->GetModelName(), "AXT");
    EXPECT_EQ(tee->GetData("diameter1"), itself ? 200 : 250) << DescribeTable(table);
  }
}

// A Ø200 branch at 45 degrees to a 600 x 300 flat-oval main whose axis passes the main's
// axis at a distance: the placement, the point of the main nearest to it, lies off the
// branch axis by more than the angle tolerance, and the square tee is asked in place of
// the lateral one.
TEST_F(TeeMembers, APlacementOffTheBranchAxisTakesASquareFitting) {
  const struct {
    double z;
    const char* tee;
  } cases[] = {{0, "VFlatOvalLateralCircTee"}, {150, "VFlatOvalCircTee"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.z);
    table.Clear(true);
    Main("VFlatOvalStraight", {{"width", 600}, {"height", 300}});
    MvProduct* branch = Branch(Make("VCircStraight", {{"diameter", 200}}), AtAngle(45), c.z);
    OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
    const MvSituation placement = DirectPlacement(joiner);
    ASSERT_TRUE(placement.origin.isEqualTo(AcGePoint3d(1500, 0, 0), Loose(1e-6)));
    bool made = false;
    const std::unique_ptr<MvProductTable> copy =
        RunMember<VCircStraight, VFlatOvalStraight>(joiner, nullptr, placement, made);
    EXPECT_NE(OnlyOf(*copy, c.tee), nullptr) << DescribeTable(*copy);
  }
}

// In tap mode a Ø200 branch at 45 degrees asks the saddle at 45 degrees, which the
// catalogue has for a Ø315 main only (AXS45 315-200). On a Ø315 main it is taken; on a
// Ø400 one it is asked again (the branch already below the main) and, its "diameter"
// still not the main's, refused: nothing is placed.
TEST_F(TeeMembers, ASaddleForAnotherMainIsRefused) {
  const struct {
    double main;
    bool made;
  } cases[] = {{315, true}, {400, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.main);
    table.Clear(true);
    Main("VCircStraight", {{"diameter", c.main}});
    MvProduct* branch = Branch(Make("VCircStraight", {{"diameter", 200}}), AtAngle(45));
    OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, true, false, false);
    bool made = false;
    const std::unique_ptr<MvProductTable> copy =
        RunMember<VCircStraight, VCircStraight>(joiner, nullptr, DirectPlacement(joiner), made);
    EXPECT_EQ(made, c.made) << DescribeTable(*copy);
    MvProduct* saddle = OnlyOf(*copy, "VCircSaddle");
    if (!c.made) {
      EXPECT_EQ(aerodux::test::IdsOf(*copy), Ids()) << "nothing added\n" << DescribeTable(*copy);
      continue;
    }
    ASSERT_NE(saddle, nullptr) << DescribeTable(*copy);
    EXPECT_EQ(saddle->GetModelName(), "AXS45");
    EXPECT_EQ(saddle->GetData("diameter"), c.main);
  }
}

// A 300 x 200 rectangular branch ("a" 300, "b" 200) square onto a Ø400 main: the tap's
// height is the branch's "b" when the branch's second axis runs along the main, its "a"
// when it stands a quarter turn from there.
TEST_F(TeeMembers, TheRectangularTapTakesTheBranchSectionAsItLies) {
  const struct {
    AcGeVector3d secondAxis;
    double height;
    double width;
  } cases[] = {{AcGeVector3d::kXAxis, 200, 300}, {AcGeVector3d::kZAxis, 300, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    table.Clear(true);
    Main("VCircStraight", {{"diameter", 400}});
    MvProduct* branch = Branch(Make("VRectStraight", {{"a", 300}, {"b", 200}}), AtAngle(90), 0, c.secondAxis);
    const std::set<MvProductId> ids = Ids();
    const MvProductId branchId = branch->GetId();
    OpenTee joiner(Workspace(), &table, branchId, main->GetId(), 1, false, false, false);
    ASSERT_TRUE(joiner.TryConnectDirectly(false)) << DescribeTable(table);
    MvProduct* tap = aerodux::test::AddedOf(table, ids, "VCircRectTap");
    ASSERT_NE(tap, nullptr) << DescribeTable(table);
    EXPECT_EQ(tap->GetData("height"), c.height);
    EXPECT_EQ(tap->GetData("width"), c.width);
    MvProductConnection* record = nullptr;
    EXPECT_EQ(table.GetProduct(branchId)->GetConnProduct(1, &table, record), tap) << DescribeTable(table);
    EXPECT_TRUE(Fits(table)) << DescribeTable(table);
  }
}

// An air terminal at the far end of a Ø200 branch straight that lies square to the main
// 300 above its plane: in flexible mode 1 the one-bend solution drops the straight and
// joins the terminal to the bend itself.
TEST_F(TeeMembers, AOneBendSolutionJoinsTheTerminalToTheBendInFlexibleModeOne) {
  MvProduct* branch = TerminalBranch();
  const aerodux::test::ScopedSetting<FlexConnectionSetting> setting(&MvProjectSettings::flexConnection, FlexWithBend());
  const MvProductId branchId = branch->GetId();
  const MvProductId terminalId = terminalOfBranch->GetId();
  const std::set<MvProductId> ids = Ids();
  OpenTee joiner(Workspace(), &table, branchId, main->GetId(), 1, false, false, false);
  ASSERT_TRUE(joiner.TryConnectWithOneBend()) << DescribeTable(table);
  // The join replaced the table's products: look them up again.
  EXPECT_TRUE(table.GetProduct(branchId)->deleted) << DescribeTable(table);
  MvProduct* bend = aerodux::test::AddedOf(table, ids, "VCircBend");
  ASSERT_NE(bend, nullptr) << DescribeTable(table);
  EXPECT_TRUE(aerodux::test::JoinedThrough(table, table.GetProduct(terminalId), 0, bend, 0).has_value())
      << DescribeTable(table);
  EXPECT_NE(aerodux::test::AddedOf(table, ids, "VCircTee"), nullptr);
  EXPECT_TRUE(Fits(table)) << DescribeTable(table);
}

// The same one-bend solution built for its angle, the branch straight left as it is or
// marked deleted. Left, it is dropped and the terminal meets the bend through a flexible
// duct; marked deleted, it keeps the terminal and nothing is joined in its place. The
// bend and the tee are built all the same.
TEST_F(TeeMembers, ADeletedBranchStraightKeepsItsTerminal) {
  MvProduct* branch = TerminalBranch();
  const aerodux::test::ScopedSetting<FlexConnectionSetting> setting(&MvProjectSettings::flexConnection, FlexWithBend());
  const MvProductId branchId = branch->GetId();
  const MvProductId terminalId = terminalOfBranch->GetId();
  const std::set<MvProductId> ids = Ids();
  OpenTee joiner(Workspace(), &table, branchId, main->GetId(), 1, false, false, false);
  const std::vector<double> angles = joiner.FindOneBendSolutions();
  ASSERT_FALSE(angles.empty()) << DescribeTable(table);
  for (const bool deleted : {false, true}) {
    SCOPED_TRACE(deleted);
    table.GetProduct(branchId)->deleted = deleted;
    const std::unique_ptr<MvProductTable> solution(joiner.CreateOneBendSolution(angles.front()));
    ASSERT_NE(solution, nullptr) << DescribeTable(table);
    MvProduct* bend = aerodux::test::AddedOf(*solution, ids, "VCircBend");
    ASSERT_NE(bend, nullptr) << DescribeTable(*solution);
    EXPECT_NE(aerodux::test::AddedOf(*solution, ids, "VCircTee"), nullptr) << DescribeTable(*solution);
    MvProduct* terminal = solution->GetProduct(terminalId);
    MvProduct* straight = solution->GetProduct(branchId);
    MvProductConnection* record = nullptr;
    EXPECT_EQ(straight->GetConnProduct(0, solution.get(), record), deleted ? terminal : nullptr)
        << DescribeTable(*solution);
    EXPECT_TRUE(aerodux::test::JoinedThrough(*solution, terminal, 0, bend, 0).has_value()) << DescribeTable(*solution);
  }
}

}  // namespace
