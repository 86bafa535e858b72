// The joiner base over the test catalogue: what construction sets (also in the
// selector), the property product and the properties it gives, the systems test, the
// aiming of a branch fitting at its main duct, and what a joiner owns through copies,
// moves and deletion through the base.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "selector/MvSelector.h"
#include "filing/MvCircDim.h"
#include "joint/MvJoint.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/equipment/VCoil.h"
#include "products/equipment/VRadiator.h"
#include "support/GeTolerance.h"
#include "support/SystemTableTest.h"
#include "support/SystemWorkspace.h"
#include "system/join/JoinerAccess.h"
#include "util/MvGe.h"

namespace {

using aerodux::test::Loose;

using aerodux::test::DescribeTable;
using aerodux::test::Meets;
using aerodux::test::OpenEdges;
using aerodux::test::OpenJoin;
using aerodux::test::OpenTee;
using aerodux::test::PutJoint;

// Shared ground for the tests below: a fixture with the workspace a joiner is built on and a
// comparison of axes. Along compares whole vectors within the loose tolerance, so an axis pointing
// the opposite way does not pass as parallel.
class JoinerBase : public aerodux::test::SystemTableTest {
 protected:
  MvWorkspace* Workspace() { return &MvAcMain::Workspace(); }
  static bool Along(const AcGeVector3d& a, const AcGeVector3d& b) { return a.isEqualTo(b, Loose()); }
};

TEST_F(JoinerBase, ConstructionSetsTheMembersAndTheSelectorsSystem) {
  MvProduct* bend = Make("VCircBend", {{"diameter1", 160}, {"angle", 90}});
  bend->systemName = "KX9";
  // Emptied first, so that the name read back after the block can only have come from the bend
  // through the joiner's constructor.
  workspace.Selector()->SetSystem("");
  {
    OpenEdges joiner(Workspace(), &table, bend->GetId(), bend->GetId(), 1, 0);
    EXPECT_EQ(joiner.j1, 1);
    EXPECT_EQ(joiner.j2, 0);
    EXPECT_EQ(joiner.firstJointOfConstruction, 1);
    EXPECT_EQ(joiner.secondJointOfConstruction, 0);
    // Valid ids were passed, yet construction leaves the product pointer null. The helpers in
    // JoinerAccess.h accordingly call CreateTemporaryTable before they read first or second.
    EXPECT_EQ(joiner.first, nullptr);
    EXPECT_EQ(joiner.preferredBendAngle, 0.0);
    EXPECT_FALSE(joiner.aim);
    // An exact comparison of doubles, so both the values and their order count.
    EXPECT_EQ(joiner.sewerAngles, (std::vector<double>{45, 67, 88, 90}));
    joiner.SetPreferredBendAngle(30);
    EXPECT_EQ(joiner.preferredBendAngle, 30.0);
  }
  EXPECT_EQ(workspace.Selector()->GetSystem(), "KX9") << "it outlives the joiner";
  OpenTee tee(Workspace(), &table, bend->GetId(), bend->GetId(), 0, true, false, true);
  EXPECT_EQ(tee.pickPoint[0], 0.0);
  tee.SetPickPoint(1, 2, 3);
  EXPECT_EQ(tee.pickPoint[2], 3.0);
  // Read through the class, so this is static state shared by the joiners: a test that switched it
  // on in the same process and left it so would fail here.
  EXPECT_FALSE(MvSystemJoinTee::connectWithoutRectSaddle);
}

// A pipe end names its system type; the joiner's selector takes it for later requests.
TEST_F(JoinerBase, APipeEndSetsTheSelectorsSystemType) {
  workspace.Settings().currentSystemName = aerodux::test::kPipingSystem;
  MvProduct* pipe = Make("VCircBend", {{"diameter1", 50}, {"angle", 90}});
  ASSERT_EQ(pipe->joints[0]->GetClassName(), "VPipeEnd");
  pipe->joints[0]->systemType = "Return";
  workspace.Selector()->SetSystemType("");
  // Index 5 lies beyond the two ends of a bend. The type was written to joint 0 alone, so reading
  // "Return" back shows which joint was used instead.
  OpenEdges joiner(Workspace(), &table, pipe->GetId(), pipe->GetId(), 5, 0);
  EXPECT_EQ(workspace.Selector()->GetSystemType(), "Return") << "joint 0 when the index names none";
}

// Each row gives the product, the joint index the joiner is built with and the system class
// expected in the joiner's propertyProduct. For the radiator and the coil the joint decides: 4 at
// joint 1 or 2, 0 at joint 0, whatever class they hold themselves. The straight passes its own 1
// on at either end.
TEST_F(JoinerBase, ThePropertyProductGivesReturnFittingsAtARadiatorsOtherSide) {
  VRadiator radiator;
  VCoil coil;
  MvProduct* straight = Make("VCircStraight", {{"diameter", 160}});
  straight->systemClass = 1;
  const struct {
    MvProduct* product;
    int firstJoint;
    int systemClass;
  } cases[] = {
      {&radiator, 1, 4}, {&radiator, 0, 0}, {&coil, 2, 4}, {&coil, 0, 0}, {straight, 1, 1}, {straight, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.product->GetClassName() << " at " << c.firstJoint);
    // The radiator and the coil hold 2, a value that no row expects, so a plain copy of the
    // product's class would fail. The straight goes back to 1 on the next line.
    c.product->systemClass = 2;
    if (c.product == straight) c.product->systemClass = 1;
    c.product->floor = "Floor 2";
    c.product->systemName = "VS1";
    // The ids are null because the property product is handed over by pointer. A new joiner is
    // needed per row, since the joint index is given at construction and has to be there before
    // SetPropertyProduct picks the class.
    OpenEdges joiner(Workspace(), &table, MvProductId(), MvProductId(), c.firstJoint, 0);
    joiner.SetPropertyProduct(c.product);
    EXPECT_EQ(joiner.propertyProduct.systemClass, c.systemClass);
    MvProduct* made = Make("VCircBend", {{"diameter1", 160}, {"angle", 90}});
    made->disciplineName = "Ventilation";
    joiner.SetProperties(made);
    EXPECT_EQ(made->floor, "Floor 2");
    EXPECT_EQ(made->systemName, "VS1");
    EXPECT_EQ(made->systemClass, c.systemClass);
    EXPECT_EQ(made->disciplineName, "Ventilation") << "the discipline stays";
    // Nothing is expected of this call except that it returns: a null product has to be accepted.
    joiner.SetProperties(nullptr);
  }
}

// The two disciplines differ first in case alone and then in the word itself, so the second check
// shows that the names are really compared. The function is static and needs no joiner.
TEST_F(JoinerBase, CompatibleSystemsIgnoreCase) {
  MvProduct* a = Make("VCircStraight", {{"diameter", 160}});
  MvProduct* b = Make("VCircStraight", {{"diameter", 160}});
  a->disciplineName = "Ventilation";
  b->disciplineName = "VENTILATION";
  EXPECT_TRUE(MvSystemJoin::CompatibleSystems(a, b));
  b->disciplineName = "Heating";
  EXPECT_FALSE(MvSystemJoin::CompatibleSystems(a, b));
}

// --- Aiming.

// A tee's inlet at the origin facing -x, its run along +x; the main duct runs along x
// 1000 above (+z) it, far beyond both ends.
class Aim : public JoinerBase {
 protected:
  MvProduct* Tee(const char* className) {
    MvProduct* tee = Make(className, {{"diameter1", 200}, {"diameter3", 160}, {"angle", 90}});
    PutJoint(tee, 0, AcGePoint3d(0, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0));
    return tee;
  }
  // Turns the product in the test's own table, not in a copy, so the caller can read the new
  // situation from it directly. The main needs no product: its id is null and its axis is given by
  // the two points. The joint a is the one to be aimed, and the result is false when the aim is
  // refused.
  bool AimAt(MvProduct* product, int a, const AcGePoint3d& start, const AcGePoint3d& end) {
    OpenTee joiner(Workspace(), &table, product->GetId(), MvProductId(), a, false, false, false);
    return joiner.AimProduct(&table, product, a, start, end);
  }
  const AcGePoint3d start{-5000, 0, 1000};
  const AcGePoint3d end{5000, 0, 1000};
};

TEST_F(Aim, ATeeIsSpunAboutItsInletUntilItsBranchFacesTheMain) {
  MvProduct* tee = Tee("VCircTee");
  const AcGePoint3d inlet = tee->GetGlobalJointPosition(0);
  // Guards the test: if the branch already pointed up, an aim that did nothing would pass.
  ASSERT_FALSE(Along(tee->GetGlobalJointSituation(1).xAxis, AcGeVector3d(0, 0, 1)));
  ASSERT_TRUE(AimAt(tee, 1, start, end));
  EXPECT_TRUE(Along(tee->GetGlobalJointSituation(1).xAxis, AcGeVector3d(0, 0, 1)));
  // The spin axis is the x axis through the inlet, so the inlet keeps its place and direction, and
  // whatever is connected there would still fit. The main passes at (0, 0, 1000), straight above,
  // which a 90 degree branch can reach by this spin.
  EXPECT_TRUE(tee->GetGlobalJointPosition(0).isEqualTo(inlet));
  EXPECT_TRUE(Along(tee->GetGlobalJointSituation(0).xAxis, AcGeVector3d(-1, 0, 0)));
}

// The joints swap roles here: joint 1 is held at the origin and joint 0 is aimed, so the fixed
// joint must be derived from the aimed one and not taken to be 0.
TEST_F(Aim, ABendIsSpunAboutItsOtherJoint) {
  MvProduct* bend = Make("VCircBend", {{"diameter1", 200}, {"angle", 90}});
  PutJoint(bend, 1, AcGePoint3d(0, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0));
  ASSERT_TRUE(AimAt(bend, 0, start, end));
  EXPECT_TRUE(Along(bend->GetGlobalJointSituation(0).xAxis, AcGeVector3d(0, 0, 1)));
  EXPECT_TRUE(bend->GetGlobalJointPosition(1).isEqualTo(AcGePoint3d(0, 0, 0)));
}

TEST_F(Aim, EccentricAndOtherFittingsAndSkewedMainsAreRefused) {
  MvProduct* eccentric = Tee("VCircExcTee");
  // A copy by value, taken before the try, because a refused aim must leave the product where it
  // was. The origin is compared separately below.
  const MvSituation before = eccentric->situation;
  EXPECT_FALSE(AimAt(eccentric, 1, start, end));
  EXPECT_TRUE(eccentric->situation.IsEqualTo(before, 1));
  EXPECT_TRUE(eccentric->situation.origin.isEqualTo(before.origin));

  MvProduct* straight = Make("VCircStraight", {{"diameter", 200}});
  EXPECT_FALSE(AimAt(straight, 1, start, end));

  // A main along y in front of the tee: the line to it runs along the inlet's axis.
  MvProduct* tee = Tee("VCircTee");
  const MvSituation teeBefore = tee->situation;
  // The main's nearest point is (500, 0, 0). A 90 degree branch spun about the x axis stays square
  // to x, so no spin can point it there.
  EXPECT_FALSE(AimAt(tee, 1, AcGePoint3d(500, -1000, 0), AcGePoint3d(500, 1000, 0)));
  EXPECT_TRUE(tee->situation.IsEqualTo(teeBefore, 1));
}

TEST_F(Aim, ASaddleIsTurnedAboutItsDuctAndConnectedToItsSideAgain) {
  MvProduct* duct = Make("VCircStraight", {{"diameter", 400}});
  PutJoint(duct, 0, AcGePoint3d(0, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0));
  MvProduct* saddle = Make("VCircSaddle", {{"diameter", 400}, {"diameter3", 160}});
  // The saddle is set on the duct's axis, half way along, before it is connected to the side.
  saddle->situation = MvSituation(AcGePoint3d(duct->GetLength() / 2, 0, 0), AcGeVector3d(1, 0, 0),
                                  AcGeVector3d(0, 1, 0));
  ASSERT_TRUE(duct->ConnectToSide(saddle, 0)) << DescribeTable(table);
  ASSERT_FALSE(Along(saddle->GetGlobalJointSituation(1).xAxis, AcGeVector3d(0, 0, 1)));
  // Counted after connecting, so the opening for the saddle is included. Turning the saddle needs
  // an opening at another place, and an unchanged count afterwards means that the old one was
  // taken away.
  const int joints = duct->joints.size();

  ASSERT_TRUE(AimAt(saddle, 1, start, end)) << DescribeTable(table);
  EXPECT_TRUE(Along(saddle->GetGlobalJointSituation(1).xAxis, AcGeVector3d(0, 0, 1)));
  const MvSituation branch = saddle->GetGlobalJointSituation(1);
  // Had the x axis alone been turned, the two axes would no longer be square to each other.
  EXPECT_NEAR(branch.xAxis.dotProduct(branch.yAxis), 0.0, 1e-9) << "turned as a whole";
  // Filled by GetConnProduct. Its otherJointIndex names the duct's joint, which must be looked up
  // again because the opening was made anew. The ASSERT keeps the test from reading a null record.
  MvProductConnection* record = nullptr;
  EXPECT_EQ(saddle->GetConnProduct(0, &table, record), duct);
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(Meets(duct, record->otherJointIndex, saddle, 0)) << DescribeTable(table);
  EXPECT_EQ(duct->joints.size(), joints) << "the old opening went";

  MvProduct* loose = Make("VCircSaddle", {{"diameter", 400}, {"diameter3", 160}});
  EXPECT_FALSE(AimAt(loose, 1, start, end)) << "on no duct";
}

// --- What a joiner owns.

// A product and a dimension that count their live instances.
class Counted : public MvProduct {
 public:
  Counted() { ++live; }
  ~Counted() override { --live; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  // Copying is deleted, so a joiner's copy can raise the count only through Clone. The new object
  // takes over no data, which is enough for tests that look at counts and pointers.
  MvObject* Clone() override { return new Counted; }
  static int live;
};
// Shared by the tests in the process, so each test that uses it must bring it back to 0 for the
// next one.
int Counted::live = 0;

class CountedDim : public MvCircDim {
 public:
  CountedDim() : MvCircDim(160) { ++live; }
  // Copies must count too, as their destructor lowers the count like any other.
  CountedDim(const CountedDim& other) : MvCircDim(other) { ++live; }
  CountedDim& operator=(const CountedDim&) = delete;
  ~CountedDim() override { --live; }
  MvObject* Clone() override { return new CountedDim(*this); }
  static int live;
};
int CountedDim::live = 0;

TEST_F(JoinerBase, ATeeJoinerOwnsItsSewerSolutionsAndJoinDimension) {
  CountedDim dimension;
  {
    // On the heap, so that it can be deleted through a base pointer further down.
    auto* tee = new OpenTee(Workspace(), &table, MvProductId(), MvProductId(), 0, false, false, false);
    tee->sewerSolutions.emplace_back(new Counted, new Counted);
    tee->sewerSolutions.emplace_back(new Counted, nullptr);
    // The joiner keeps a clone: the count goes from 1 to 2, and the caller's dimension stays the
    // caller's.
    tee->SetDimension(&dimension);
    EXPECT_EQ(Counted::live, 3);
    EXPECT_EQ(CountedDim::live, 2);
    {
      const OpenTee copy(*tee);
      EXPECT_EQ(Counted::live, 6);
      EXPECT_EQ(CountedDim::live, 3);
      EXPECT_EQ(copy.sewerSolutions[1].second, nullptr);
      EXPECT_NE(copy.sewerSolutions[0].first, tee->sewerSolutions[0].first);
    }
    EXPECT_EQ(Counted::live, 3);
    OpenTee assigned(Workspace(), &table, MvProductId(), MvProductId(), 0, false, false, false);
    assigned.sewerSolutions.emplace_back(new Counted, nullptr);
    // Before this there are 4 products, 3 in tee and 1 in assigned. Assignment frees that one and
    // clones three, which gives 6; without the release it would be 7.
    assigned = *tee;
    EXPECT_EQ(Counted::live, 6) << "its own went first";
    EXPECT_EQ(CountedDim::live, 3);
    // A move hands the pointers over without cloning, so the counts stand still. The source must
    // end up empty, or both destructors would delete the same objects.
    OpenTee moved(std::move(assigned));
    EXPECT_TRUE(assigned.sewerSolutions.empty());
    EXPECT_EQ(assigned.joinDimension, nullptr);
    EXPECT_EQ(Counted::live, 6);
    EXPECT_EQ(CountedDim::live, 3);

    MvSystemJoin* base = tee;
    // Needs a virtual destructor in the base to reach the tee joiner's solutions: products fall
    // from 6 to 3 and dimensions from 3 to 2. What remains belongs to moved and goes at the end of
    // the block.
    delete base;
    EXPECT_EQ(Counted::live, 3);
    EXPECT_EQ(CountedDim::live, 2);
  }
  EXPECT_EQ(Counted::live, 0);
  EXPECT_EQ(CountedDim::live, 1) << "the test's own";
}

TEST_F(JoinerBase, AnEdgeJoinerOwnsItsTwoBendSolutionsAndJoinDimension) {
  CountedDim dimension;
  {
    auto* edges = new OpenEdges(Workspace(), &table, MvProductId(), MvProductId(), 0, 1);
    edges->SetDimension(&dimension);
    edges->twoBendSolutions.emplace_back(new Counted, new Counted);
    OpenEdges copy(*edges);
    EXPECT_EQ(CountedDim::live, 3);
    EXPECT_EQ(Counted::live, 4);
    // Copy construction had brought the products from 2 to 4. Assigning over a filled joiner frees
    // two and clones two, so the total holds.
    copy = *edges;
    EXPECT_EQ(Counted::live, 4) << "the copy's own went first";
    MvSystemJoin* base = edges;
    delete base;
    EXPECT_EQ(CountedDim::live, 2);
    EXPECT_EQ(Counted::live, 2);
    // Frees the solutions while the joiner still lives, so the count reaches 0 before the block
    // ends.
    copy.Clear();
    EXPECT_EQ(Counted::live, 0);
  }
  EXPECT_EQ(CountedDim::live, 1);
}

}  // namespace
