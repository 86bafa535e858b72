// Changes to a run over the test catalogue: the openings of one straight moved onto
// another, a chain of products taken out, and a circular bend replaced by a tee.
#include <gtest/gtest.h>

#include <set>

#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvSystemEditor.h"
#include "CircRunTest.h"

namespace {

using aerodux::test::Connect;
using aerodux::test::DescribeTable;
using aerodux::test::Meets;

class RunEdits : public CircRunTest {};

// Every opening goes with its connection, where it lay in the drawing; straights of two
// shapes keep theirs.
TEST_F(RunEdits, OpeningsMoveOntoAStraightOfTheSameShape) {
  MvProduct* source = Straight(200, 2000);
  MvProduct* branch = nullptr;
  const int index = Tap(source, 1200, branch);
  const AcGePoint3d where = source->GetGlobalJointPosition(index);

  MvProduct* rect = Make("VRectStraight", {{"a", 400}, {"b", 200}});
  EXPECT_FALSE(MvSystemEditor::MoveSoftJoints(source, rect, &table));
  EXPECT_TRUE(source->joints.Exists(index));

  MvProduct* target = Straight(200, 2000);
  target->situation.origin = AcGePoint3d(500, 0, 0);
  ASSERT_TRUE(MvSystemEditor::MoveSoftJoints(source, target, &table));
  EXPECT_FALSE(source->joints.Exists(index));
  EXPECT_EQ(source->joints.NumberOfSoftJoints(), 0);
  const MvProductConnection* record = branch->connections.GetAtJointIndex(0);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->otherProductId, target->GetId());
  EXPECT_TRUE(target->GetGlobalJointPosition(record->otherJointIndex).isEqualTo(where));
}

// One product taken out: its two neighbours (a female and a male end) meet, it is
// marked deleted.
TEST_F(RunEdits, APulledOutProductLeavesItsNeighboursConnected) {
  MvProduct* in = Straight(200, 1000);
  MvProduct* middle = Straight(200, 500);
  MvProduct* out = Bend(200);
  ASSERT_TRUE(Connect(in, 1, middle, 0));
  ASSERT_TRUE(Connect(middle, 1, out, 0));
  std::set<MvProductId> none;
  EXPECT_FALSE(MvSystemEditor::PullOutSequence(none, &table));
  std::set<MvProductId> chain{middle->GetId()};
  ASSERT_TRUE(MvSystemEditor::PullOutSequence(chain, &table));
  EXPECT_TRUE(middle->deleted);
  EXPECT_EQ(middle->connections.size(), 0);
  const MvProductConnection* record = in->connections.GetAtJointIndex(1);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->otherProductId, out->GetId());
  EXPECT_EQ(record->otherJointIndex, 0);
}

// The tee takes the bend's place: its branch the connection at the bend's end k, its
// joint 0 the other; the straights meet it and the bend is marked deleted. A straight is
// no bend.
TEST_F(RunEdits, ABendIsSwitchedForATee) {
  MvProduct* in = Straight(200, 1000);
  MvProduct* bend = Bend(200);
  MvProduct* out = Straight(200, 1000);
  ASSERT_TRUE(Connect(in, 1, bend, 0));
  ASSERT_TRUE(Connect(bend, 1, out, 0));
  const int before = Count();
  auto* tee = VCircTee::Cast(
      workspace.NewProduct("VCircTee", {{"diameter1", 200}, {"diameter2", 200}, {"diameter3", 200}}).release());
  ASSERT_NE(tee, nullptr);
  EXPECT_TRUE(MvSystemEditor::SwitchBendForTee(in->GetId(), tee, 1, &table).IsNull());
  EXPECT_EQ(Count(), before) << "the tee stays the caller's";

  const MvProductId id = MvSystemEditor::SwitchBendForTee(bend->GetId(), tee, 1, &table);
  ASSERT_EQ(id, tee->GetId());
  EXPECT_TRUE(bend->deleted);
  EXPECT_EQ(bend->connections.size(), 0);
  const MvProductConnection* branch = tee->connections.GetAtJointIndex(1);
  const MvProductConnection* run = tee->connections.GetAtJointIndex(0);
  ASSERT_NE(branch, nullptr);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(branch->otherProductId, out->GetId());
  EXPECT_EQ(run->otherProductId, in->GetId());
  EXPECT_TRUE(Meets(tee, 0, in, 1)) << DescribeTable(table);
  EXPECT_TRUE(Meets(tee, 1, out, 0)) << DescribeTable(table);
}

}  // namespace
