// Cutting straights over the test catalogue: long circular straights cut into pieces
// joined by spigot connectors, a straight cut at an inserted product or at one point,
// and the side openings divided between the two parts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "joint/VCircFemale.h"
#include "product/VRectFlanged.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircSpigotConnector.h"
#include "products/circular/VCircStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvSystemEditor.h"
#include "system/edit/MvSystemResolver.h"
#include "system/join/JoinTables.h"
#include "util/MvErrorHandler.h"
#include "CircRunTest.h"

namespace {

using aerodux::test::DescribeTable;
using aerodux::test::JoinedThrough;

class SplitStraights : public CircRunTest {};

// Pieces of the maximum length from the second joint back, the rest at the first; no
// cut leaves a start piece shorter than the minimum length; a straight of exactly that
// length and a length of 0 or less cut nothing.
TEST_F(SplitStraights, ALongCircularStraightIsCutIntoPiecesJoinedBySpigotConnectors) {
  constexpr double kMaximum = 1000;
  MvProduct* bend = Bend(200);
  MvProduct* straight = Straight(200, 2.5 * kMaximum);
  ASSERT_TRUE(aerodux::test::Connect(bend, 1, straight, 0));
  MvProduct* cap = Bend(200);
  ASSERT_TRUE(aerodux::test::Connect(straight, 1, cap, 0));
  const AcGePoint3d start = straight->GetGlobalJointPosition(0);
  const AcGePoint3d end = straight->GetGlobalJointPosition(1);
  MvSystemResolver::SplitStraights(&table, workspace.Selector(), kMaximum);

  const auto connectors = Live("VCircSpigotConnector");
  ASSERT_EQ(connectors.size(), 2u) << DescribeTable(table);
  const double t = connectors.front()->GetLength();
  EXPECT_GT(t, 0) << DescribeTable(table);
  const auto run = JoinedThrough(table, bend, 1, cap, 0);
  ASSERT_TRUE(run) << DescribeTable(table);
  ASSERT_EQ(run->size(), 5u) << DescribeTable(table);
  const double expected[] = {0.5 * kMaximum - 2 * t, t, kMaximum, t, kMaximum};
  for (std::size_t i = 0; i < run->size(); ++i) {
    EXPECT_EQ((*run)[i]->IsA()->GetName(), i % 2 == 0 ? "VCircStraight" : "VCircSpigotConnector");
    EXPECT_NEAR((*run)[i]->GetLength(), expected[i], 1e-6) << i;
  }
  EXPECT_EQ(run->front(), straight) << "the straight keeps its start piece";
  EXPECT_TRUE(straight->GetGlobalJointPosition(0).isEqualTo(start));
  EXPECT_TRUE(run->back()->GetGlobalJointPosition(1).isEqualTo(end));
  EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr)) << DescribeTable(table);

  // A second cut of the maximum would leave the start piece below the straight's minimum
  // length: the last two pieces share what remains, none longer than the maximum.
  const double minimum = straight->MinLength();
  table.Clear(true);
  MvProduct* shortRest = Straight(200, 2 * kMaximum + 2 * t + minimum / 2);
  MvSystemResolver::SplitStraights(&table, workspace.Selector(), kMaximum);
  EXPECT_EQ(Live("VCircSpigotConnector").size(), 2u) << DescribeTable(table);
  EXPECT_NEAR(shortRest->GetLength(), kMaximum / 2 + minimum / 4, 1e-6);
  for (MvProduct* piece : Live("VCircStraight")) EXPECT_LE(piece->GetLength(), kMaximum + 1e-6);

  for (const double maximum : {2.5 * kMaximum, 0.0, -5.0}) {
    SCOPED_TRACE(maximum);
    table.Clear(true);
    MvProduct* whole = Straight(200, 2.5 * kMaximum);
    MvSystemResolver::SplitStraights(&table, workspace.Selector(), maximum);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(whole->GetLength(), 2.5 * kMaximum);
  }
}

// A Ø200 straight of 1805 at a maximum of 800: a cut of 800 leaves 905, too long, and a
// second one less than the minimum, so the two pieces at the first joint share the rest.
TEST_F(SplitStraights, NoPieceIsLongerThanTheMaximum) {
  const double t = Connector(200)->GetLength();
  table.Clear(true);
  MvProduct* bend = Bend(200);
  MvProduct* straight = Straight(200, 1805);
  ASSERT_TRUE(aerodux::test::Connect(bend, 1, straight, 0));
  MvProduct* cap = Bend(200);
  ASSERT_TRUE(aerodux::test::Connect(straight, 1, cap, 0));
  ASSERT_LT(1805 - 800 - t - 800 - t, straight->MinLength()) << "a second cut of 800 would leave too little";
  MvSystemResolver::SplitStraights(&table, workspace.Selector(), 800);
  const auto run = JoinedThrough(table, bend, 1, cap, 0);
  ASSERT_TRUE(run) << DescribeTable(table);
  ASSERT_EQ(run->size(), 5u) << DescribeTable(table);
  const double share = (1805 - 800 - 2 * t) / 2;
  const double expected[] = {share, t, share, t, 800};
  for (std::size_t i = 0; i < run->size(); ++i) EXPECT_NEAR((*run)[i]->GetLength(), expected[i], 1e-6) << i;
  EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr)) << DescribeTable(table);
}

// A straight that no cut divides within both limits stays whole, and the command's errors
// say why: here two pieces of the minimum and a connector are already longer.
TEST_F(SplitStraights, AStraightNoCutCanDivideIsLeftWholeAndSaysWhy) {
  MvProduct* straight = Straight(200, 1000);
  const double minimum = straight->MinLength();
  straight->SetLength(1.5 * minimum);
  BeginCommandErrors("TEST", true);
  MvSystemResolver::SplitStraights(&table, workspace.Selector(), minimum);
  EXPECT_EQ(Count(), 1) << DescribeTable(table);
  EXPECT_EQ(straight->GetLength(), 1.5 * minimum);
  EXPECT_NE(aerodux::test::CommandErrorText().find("left whole"), std::string::npos);
}

// The plan of the pieces: the fewest pieces, of the maximum from the second joint, and
// where the start piece would fall short, the last two (or more) sharing the rest; none
// when no count of pieces fits both limits.
TEST(StraightPiecesPlan, NoPieceBeyondEitherLimit) {
  const struct {
    double length, minimum, maximum, connector;
    std::optional<std::vector<double>> pieces;
  } cases[] = {
      {800, 50, 800, 100, std::vector<double>{}},                  // within the maximum
      {2500, 50, 1000, 100, std::vector<double>{1000, 1000}},      // the rest (300) at the first joint
      {1805, 50, 800, 100, std::vector<double>{800, 402.5}},       // 905 shared by two
      {1805, 500, 800, 100, std::vector<double>{535, 535}},        // 402.5 too short: three share
      {1000, 500, 800, 100, std::nullopt},                         // two of 500 and a connector: 1100
      {1000, 900, 800, 100, std::nullopt},                         // the minimum above the maximum
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " " << c.minimum << " " << c.maximum);
    const auto pieces = MvSystemResolver::PlanStraightPieces(c.length, c.minimum, c.maximum, c.connector);
    ASSERT_EQ(pieces.has_value(), c.pieces.has_value());
    if (!pieces) continue;
    ASSERT_EQ(pieces->size(), c.pieces->size());
    for (std::size_t i = 0; i < pieces->size(); ++i) EXPECT_NEAR((*pieces)[i], (*c.pieces)[i], 1e-9) << i;
  }
}

// Of two insert joints equally far from the start (a connector standing across the
// duct), the second meets the straight's end 1.
TEST_F(SplitStraights, OfInsertJointsEquallyFarTheSecondIsTheNearOne) {
  MvProduct* straight = Straight(200, 3000);
  MvProduct* connector = Connector(200);
  connector->situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
  ASSERT_TRUE(MvSystemEditor::BreakUpStraight(straight->GetId(), connector->GetId(), &table, true, nullptr));
  const MvProductConnection* atEnd = straight->connections.GetAtJointIndex(1);
  ASSERT_NE(atEnd, nullptr) << DescribeTable(table);
  EXPECT_EQ(atEnd->otherProductId, connector->GetId());
  EXPECT_EQ(atEnd->otherJointIndex, 1);
}

// A tap before the cut stays; one beyond it moves with its branch connection to the new
// straight, where it was in the drawing; one in the way of the inserted product fails
// the cut, the new straight left marked deleted.
TEST_F(SplitStraights, OpeningsAreDividedBetweenTheTwoParts) {
  const struct {
    double tap;
    bool split, moves;
  } cases[] = {{300, true, false}, {1500, true, true}, {1000, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tap);
    table.Clear(true);
    MvProduct* straight = Straight(200, 4000);
    MvProduct* branch = nullptr;
    const int index = Tap(straight, c.tap, branch);
    const AcGePoint3d where = straight->GetGlobalJointPosition(index);
    MvProduct* connector = Connector(200);
    connector->situation.origin = straight->GetGlobalJointPosition(0) + AcGeVector3d(1000, 0, 0);
    const int before = Count();
    EXPECT_EQ(MvSystemEditor::BreakUpStraight(straight->GetId(), connector->GetId(), &table, true, nullptr), c.split);
    if (!c.split) {
      EXPECT_EQ(Count(), before) << "nothing made";
      EXPECT_TRUE(straight->joints.Exists(index));
      continue;
    }
    const auto pieces = Live("VCircStraight");
    ASSERT_EQ(pieces.size(), 2u) << DescribeTable(table);
    MvProduct* holder = c.moves ? pieces.back() : straight;
    const MvProductConnection* record = branch->connections.GetAtJointIndex(0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->otherProductId, holder->GetId()) << DescribeTable(table);
    EXPECT_TRUE(holder->GetGlobalJointPosition(record->otherJointIndex).isEqualTo(where));
    EXPECT_EQ(straight->joints.Exists(index), !c.moves);
    EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr)) << DescribeTable(table);
  }
}

// A soft joint between the cut faces fits on neither part.
TEST_F(SplitStraights, AnOpeningBetweenTheCutsFailsTheDivision) {
  MvProduct* straight = Straight(200, 4000);
  MvProduct* branch = nullptr;
  const int index = Tap(straight, 2000, branch);
  std::unique_ptr<MvObject> copy(straight->Clone());
  auto* clone = MvProduct::Cast(copy.get());
  clone->joints.PurgeAllSoftJoints();
  clone->ClearConnections();
  const AcGePoint3d start = straight->GetGlobalJointPosition(0);
  EXPECT_FALSE(MvSystemEditor::DivideSoftJoints(start + AcGeVector3d(1800, 0, 0), start + AcGeVector3d(2200, 0, 0),
                                                straight, clone, &table));
  EXPECT_TRUE(straight->joints.Exists(index));
  EXPECT_EQ(clone->joints.NumberOfSoftJoints(), 0);
}

// At one point: the two parts meet there; a cut at or beyond the end is none.
TEST_F(SplitStraights, AStraightIsCutAtOnePoint) {
  MvProduct* straight = Straight(200, 4000);
  const AcGePoint3d start = straight->GetGlobalJointPosition(0);
  const AcGePoint3d end = straight->GetGlobalJointPosition(1);
  for (const double beyond : {4000.0, 4500.0}) {
    EXPECT_FALSE(MvSystemEditor::BreakUpStraight(straight->GetId(), start + AcGeVector3d(beyond, 0, 0), &table, true));
    EXPECT_EQ(straight->GetLength(), 4000);
    EXPECT_EQ(Live("VCircStraight").size(), 1u);
  }
  ASSERT_TRUE(MvSystemEditor::BreakUpStraight(straight->GetId(), start + AcGeVector3d(1000, 0, 0), &table, true));
  const auto pieces = Live("VCircStraight");
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_NEAR(straight->GetLength(), 1000, 1e-9);
  EXPECT_NEAR(pieces.back()->GetLength(), 3000, 1e-9);
  EXPECT_TRUE(pieces.back()->GetGlobalJointPosition(1).isEqualTo(end));
  EXPECT_TRUE(aerodux::test::Meets(straight, 1, pieces.back(), 0));
  EXPECT_TRUE(straight->connections.GetAtJointIndex(1) != nullptr);
}

// Between two points, given in either order: the straight ends at the nearer, the new
// straight starts at the farther and takes the neighbour at the end; a point at or
// beyond the end cuts nothing.
TEST_F(SplitStraights, AGapIsOpenedBetweenTwoPoints) {
  for (const bool swapped : {false, true}) {
    SCOPED_TRACE(swapped);
    table.Clear(true);
    MvProduct* straight = Straight(200, 4000);
    MvProduct* after = Bend(200);
    ASSERT_TRUE(aerodux::test::Connect(straight, 1, after, 0));
    const AcGePoint3d start = straight->GetGlobalJointPosition(0);
    const AcGePoint3d end = straight->GetGlobalJointPosition(1);
    const AcGePoint3d near = start + AcGeVector3d(1000, 0, 0);
    const AcGePoint3d far = start + AcGeVector3d(1500, 0, 0);
    EXPECT_FALSE(MvSystemEditor::BreakUpStraight(straight->GetId(), near, start + AcGeVector3d(4000, 0, 0), &table));
    ASSERT_EQ(Live("VCircStraight").size(), 1u);
    ASSERT_TRUE(MvSystemEditor::BreakUpStraight(straight->GetId(), swapped ? far : near, swapped ? near : far, &table));
    const auto pieces = Live("VCircStraight");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(straight->GetGlobalJointPosition(1).isEqualTo(near));
    EXPECT_TRUE(pieces.back()->GetGlobalJointPosition(0).isEqualTo(far));
    EXPECT_TRUE(pieces.back()->GetGlobalJointPosition(1).isEqualTo(end));
    EXPECT_EQ(straight->connections.size(), 0);
    EXPECT_TRUE(aerodux::test::Meets(pieces.back(), 1, after, 0));
    EXPECT_NE(pieces.back()->connections.GetAtJointIndex(1), nullptr);
  }
}

// Lengths from joint 0 on a rectangular straight: four parts end to end, each cut face
// of the current flange type.
TEST_F(SplitStraights, ARectangularStraightIsCutAtEachLength) {
  MvProduct* straight = Make("VRectStraight", {{"a", 400}, {"b", 200}});
  ASSERT_NE(straight, nullptr);
  straight->SetLength(4000);
  const AcGePoint3d start = straight->GetGlobalJointPosition(0);
  ASSERT_TRUE(MvSystemEditor::BreakUpStraight(straight->GetId(), MvProductId(), {1000, 2000, 3000}, &table));
  const auto parts = Live("VRectStraight");
  ASSERT_EQ(parts.size(), 4u) << DescribeTable(table);
  // The straight keeps the start; each later cut hands on the part beyond it.
  std::vector<MvProduct*> order{straight};
  for (MvProduct* at = straight; at->connections.GetAtJointIndex(1) != nullptr;) {
    at = table.GetProduct(at->connections.GetAtJointIndex(1)->otherProductId);
    order.push_back(at);
  }
  ASSERT_EQ(order.size(), 4u) << DescribeTable(table);
  const RectFlangedType flange = VRectFlanged::GetCurrentFlangeType();
  for (std::size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(order[i]->GetLength(), 1000, 1e-6);
    EXPECT_TRUE(order[i]->GetGlobalJointPosition(0).isEqualTo(start + AcGeVector3d(1000.0 * i, 0, 0)));
    if (i > 0) {
      EXPECT_TRUE(aerodux::test::Meets(order[i - 1], 1, order[i], 0));
      EXPECT_EQ(VRectFlanged::GetFlangeTypeFromProduct(order[i], 0, false), flange);
      EXPECT_EQ(VRectFlanged::GetFlangeTypeFromProduct(order[i - 1], 1, false), flange);
    }
  }
  EXPECT_FALSE(MvSystemEditor::BreakUpStraight(Bend(200)->GetId(), MvProductId(), {1000}, &table));
}

// The insert form: a product that is not insertable (a bend) needs force; the new
// straight is handed out and the parts meet the product's insert joints as they are.
TEST_F(SplitStraights, TheInsertFormHandsOutTheNewStraight) {
  MvProduct* straight = Straight(200, 3000);
  MvProduct* after = Bend(200);
  ASSERT_TRUE(aerodux::test::Connect(straight, 1, after, 0));
  MvProduct* connector = Connector(200);
  connector->situation.origin = straight->GetGlobalJointPosition(0) + AcGeVector3d(1000, 0, 0);
  MvProduct* bend = Bend(200);
  ASSERT_FALSE(bend->IsInsertable());
  MvProduct* newStraight = connector;
  EXPECT_FALSE(MvSystemEditor::BreakUpStraight(straight->GetId(), bend->GetId(), &table, newStraight, false));
  EXPECT_EQ(newStraight, nullptr);
  EXPECT_EQ(Live("VCircStraight").size(), 1u);
  ASSERT_TRUE(MvSystemEditor::BreakUpStraight(straight->GetId(), connector->GetId(), &table, newStraight, false));
  ASSERT_NE(newStraight, nullptr);
  EXPECT_TRUE(aerodux::test::Meets(straight, 1, connector, 0));
  EXPECT_TRUE(aerodux::test::Meets(connector, 1, newStraight, 0));
  EXPECT_TRUE(aerodux::test::Meets(newStraight, 1, after, 0));
  EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr)) << DescribeTable(table);

  // An opening between the insert joints fits on neither part: the straight keeps it,
  // and the new straight is handed out marked deleted.
  MvProduct* branch = nullptr;
  const int index = Tap(newStraight, 1000, branch);
  MvProduct* second = Connector(200);
  second->situation.origin = newStraight->GetGlobalJointPosition(index);
  second->situation.origin.y = newStraight->GetGlobalJointPosition(0).y;
  MvProduct* failed = nullptr;
  EXPECT_FALSE(MvSystemEditor::BreakUpStraight(newStraight->GetId(), second->GetId(), &table, failed, false));
  ASSERT_NE(failed, nullptr);
  EXPECT_TRUE(failed->deleted);
  EXPECT_TRUE(newStraight->joints.Exists(index));
  EXPECT_EQ(branch->connections.GetAtJointIndex(0)->otherProductId, newStraight->GetId());
}

// A product within the minimum length of a rectangular straight's start is snapped onto
// it: the straight gives way from its second insert joint, the former neighbour meets
// its first, and no new straight is made.
TEST_F(SplitStraights, AProductNearARectangularStartIsSnappedOntoIt) {
  MvProduct* straight = Make("VRectStraight", {{"a", 400}, {"b", 200}});
  straight->SetLength(4000);
  MvProduct* neighbour = Make("VRectStraight", {{"a", 400}, {"b", 200}});
  neighbour->SetLength(1000);
  ASSERT_TRUE(aerodux::test::Connect(straight, 0, neighbour, 1));
  MvProduct* insert = Make("VRectStraight", {{"a", 400}, {"b", 200}});
  insert->SetLength(300);
  const AcGePoint3d start = straight->GetGlobalJointPosition(0);
  const AcGePoint3d end = straight->GetGlobalJointPosition(1);
  const double minimum = straight->MinLength();
  ASSERT_GT(minimum, 2.0);
  insert->situation = straight->situation;
  insert->situation.origin = start + AcGeVector3d(minimum / 2 + 150, 0, 0);
  ASSERT_TRUE(MvSystemEditor::BreakUpStraight(straight->GetId(), insert->GetId(), &table, true, nullptr));
  EXPECT_EQ(Live("VRectStraight").size(), 3u) << DescribeTable(table);
  EXPECT_TRUE(insert->GetGlobalJointPosition(0).isEqualTo(start)) << DescribeTable(table);
  EXPECT_TRUE(straight->GetGlobalJointPosition(0).isEqualTo(insert->GetGlobalJointPosition(1)));
  EXPECT_TRUE(straight->GetGlobalJointPosition(1).isEqualTo(end));
  const MvProductConnection* atStart = straight->connections.GetAtJointIndex(0);
  ASSERT_NE(atStart, nullptr);
  EXPECT_EQ(atStart->otherProductId, insert->GetId());
  EXPECT_EQ(atStart->otherJointIndex, 1);
  const MvProductConnection* formerNeighbour = neighbour->connections.GetAtJointIndex(1);
  ASSERT_NE(formerNeighbour, nullptr);
  EXPECT_EQ(formerNeighbour->otherProductId, insert->GetId());
  EXPECT_EQ(formerNeighbour->otherJointIndex, 0);
  EXPECT_TRUE(static_cast<VRectStraight*>(straight)->checkSoftJointsOnStretch) << "switched on again";
}

// Circular and flat-oval straights snap nothing: a product as near their start is an
// ordinary split, with a new straight beyond it.
TEST_F(SplitStraights, ANearProductOnOtherShapesIsAnOrdinarySplit) {
  const struct {
    const char* className;
    std::map<std::string, double> measures;
  } shapes[] = {{"VCircStraight", {{"diameter", 200}}}, {"VFlatOvalStraight", {{"width", 400}, {"height", 200}}}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.className);
    table.Clear(true);
    MvProduct* straight = Make(shape.className, shape.measures);
    ASSERT_NE(straight, nullptr);
    straight->SetLength(4000);
    MvProduct* insert = Make(shape.className, shape.measures);
    insert->SetLength(300);
    insert->situation = straight->situation;
    const double minimum = straight->MinLength();
    insert->situation.origin = straight->GetGlobalJointPosition(0) + AcGeVector3d(minimum / 2 + 150, 0, 0);
    ASSERT_TRUE(MvSystemEditor::BreakUpStraight(straight->GetId(), insert->GetId(), &table, true, nullptr));
    const auto parts = Live(shape.className);
    ASSERT_EQ(parts.size(), 3u) << DescribeTable(table);
    const MvProductConnection* atEnd = straight->connections.GetAtJointIndex(1);
    ASSERT_NE(atEnd, nullptr) << DescribeTable(table);
    EXPECT_EQ(atEnd->otherProductId, insert->GetId());
    EXPECT_EQ(straight->connections.GetAtJointIndex(0), nullptr) << "nothing snapped onto the start";
    const MvProductConnection* beyond = insert->connections.GetAtJointIndex(1);
    ASSERT_NE(beyond, nullptr);
    EXPECT_EQ(beyond->otherProductId, parts.back()->GetId());
  }
}

// With a selector, insert joints that do not pair with the parts' ends (female against
// female) are joined through the reduction check: a spigot connector on each side.
TEST_F(SplitStraights, EndsThatDoNotPairAreJoinedThroughTheReductionCheck) {
  MvProduct* straight = Straight(200, 4000);
  MvProduct* insert = Straight(200, 300);
  insert->situation.origin = straight->GetGlobalJointPosition(0) + AcGeVector3d(2000, 0, 0);
  ASSERT_TRUE(
      MvSystemEditor::BreakUpStraight(straight->GetId(), insert->GetId(), &table, true, workspace.Selector()));
  const auto pieces = Live("VCircStraight");
  ASSERT_EQ(pieces.size(), 3u) << DescribeTable(table);
  for (const auto& [part, partEnd, insertJoint] : {std::tuple(straight, 1, 0), std::tuple(pieces.back(), 0, 1)}) {
    const auto between = JoinedThrough(table, part, partEnd, insert, insertJoint);
    ASSERT_TRUE(between) << DescribeTable(table);
    ASSERT_EQ(between->size(), 1u) << DescribeTable(table);
    EXPECT_EQ(between->front()->IsA()->GetName(), "VCircSpigotConnector");
  }
}

}  // namespace
