// The walks over a system and its numbering, over the test catalogue: calculation numbers
// in walk order (a tee's run before its branch), product numbers shared by equal keys and
// counted per series, the system class handed on, the start points of equipment, and a
// run of 200,000 products numbered in one walk.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "joint/VCircFemale.h"
#include "joint/VRectOpening.h"
#include "object/MvClassFamily.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "products/equipment/VAirHandler.h"
#include "products/rectangular/VRectStraight.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvProductCollectAlgorithm.h"
#include "system/edit/MvStartPointFinder.h"
#include "system/edit/MvSystemEditor.h"
#include "CircRunTest.h"

namespace {

using aerodux::test::DescribeTable;

constexpr int kExisting = 2;

class Numbering : public CircRunTest {
 protected:
  MvProduct* Tee() { return Make("VCircTee", {{"diameter1", 200}, {"diameter2", 200}, {"diameter3", 200}}); }
  // Straights joined end to end, joint 1 to joint 0, in the order given.
  void Chain(const std::vector<MvProduct*>& run) {
    for (std::size_t i = 1; i < run.size(); ++i) ASSERT_TRUE(run[i - 1]->ConnectWith(run[i], 1, 0));
  }
  void ProductNumbers(MvProduct* start, int startNumber, int keyKind, bool ignoreExisting = false,
                      bool renumber = false) {
    MvSystemEditor::AssignProductNo(&table, start, -1, true, true, true, true, true, renumber, ignoreExisting,
                                    startNumber, keyKind);
  }
};

// A - T1 - B - T2 - D, X on T1's branch and Y on T2's: each tee passes its run before
// its branch.
TEST_F(Numbering, CalculationNumbersFollowTheRunBeforeTheBranches) {
  MvProduct* a = Straight(200, 1000);
  MvProduct* t1 = Tee();
  MvProduct* b = Straight(200, 1000);
  MvProduct* t2 = Tee();
  MvProduct* d = Straight(200, 1000);
  MvProduct* x = Straight(200, 1000);
  MvProduct* y = Straight(200, 1000);
  ASSERT_TRUE(a->ConnectWith(t1, 1, 0));
  ASSERT_TRUE(t1->ConnectWith(x, 1, 0));
  ASSERT_TRUE(t1->ConnectWith(b, 2, 0));
  ASSERT_TRUE(b->ConnectWith(t2, 1, 0));
  ASSERT_TRUE(t2->ConnectWith(y, 1, 0));
  ASSERT_TRUE(t2->ConnectWith(d, 2, 0));
  a->systemClass = 3;
  MvSystemEditor::AssignCalcNo(&table, a, 0, true);
  const MvProduct* order[] = {a, t1, b, t2, d, y, x};
  for (std::uint32_t i = 0; i < 7; ++i) {
    EXPECT_EQ(order[i]->calculationNumber, i + 1) << DescribeTable(table);
    EXPECT_EQ(order[i]->systemClass, 3);
  }
}

// A ring: each product once; a run of 200,000 in one walk; the collecting walk lists
// what it visits.
TEST_F(Numbering, ARingAndAVeryLongRunAreNumberedOnce) {
  std::vector<MvProduct*> ring{Straight(200, 1000), Straight(200, 1000), Straight(200, 1000)};
  Chain(ring);
  ASSERT_TRUE(ring.back()->ConnectWith(ring.front(), 1, 0));
  std::vector<MvProduct*> visited;
  MvProductCollectAlgorithm(&table, true, &visited).TraverseTopDown(ring[1], -1);
  // Entered at no joint, ring[1] leaves by its joint 0 first.
  EXPECT_EQ(visited, (std::vector<MvProduct*>{ring[1], ring[0], ring[2]}));
  visited.clear();
  MvProductCollectAlgorithm(&table, true, &visited).TraverseBottomUp(ring[1], -1);
  EXPECT_EQ(visited, (std::vector<MvProduct*>{ring[2], ring[0], ring[1]}));

  table.Clear(true);
  constexpr int kProducts = 200000;
  std::vector<MvProduct*> run;
  for (int i = 0; i < kProducts; ++i) run.push_back(Add(new VCircStraight(200, 1000)));
  Chain(run);
  MvSystemEditor::AssignCalcNo(&table, run.front(), 0, true);
  EXPECT_EQ(run.back()->calculationNumber, static_cast<std::uint32_t>(kProducts));
}

// The calculation numbers go on through an air terminal; product numbers stop at it.
TEST_F(Numbering, OnlyCalculationNumbersPassTerminals) {
  MvProduct* before = Straight(200, 1000);
  auto* terminal = Add(MvClassFamily::Create<MvProduct>("VTerminal"));
  ASSERT_NE(terminal, nullptr);
  terminal->joints.Insert(new VCircFemale(), 0);
  terminal->joints.Insert(new VCircFemale(), 1);
  MvProduct* behind = Straight(250, 1000);
  Chain({before, terminal, behind});
  MvSystemEditor::AssignCalcNo(&table, before, 0, true);
  EXPECT_EQ(behind->calculationNumber, 3u);
  ProductNumbers(before, 1, 1);
  EXPECT_NE(terminal->productNumber, 0u);
  EXPECT_EQ(behind->productNumber, 0u);
}

// Key kind 1: lengths in whole millimetres, so 2999.6 and 3000.4 share a number and
// 2998.4 gets the next; the first number is the start number in the unnamed series.
TEST_F(Numbering, EqualProductsShareANumber) {
  MvProduct* first = Straight(200, 2999.6);
  MvProduct* second = Straight(200, 3000.4);
  MvProduct* shorter = Straight(200, 2998.4);
  Chain({first, second, shorter});
  ProductNumbers(first, 100, 1);
  EXPECT_EQ(first->productNumber, 100u);
  EXPECT_EQ(second->productNumber, 100u);
  EXPECT_EQ(shorter->productNumber, 101u);
}

// The start number counts in the unnamed series of key kinds 0 and 1 only; the series of
// kinds 2 to 5 start at 1 in each system, and without the collection every series does.
TEST_F(Numbering, TheStartNumberCountsInTheUnnamedSeries) {
  const struct {
    int keyKind;
    bool ignoreExisting;
    std::uint32_t first;
  } cases[] = {{0, false, 100}, {1, false, 100}, {2, false, 1}, {3, false, 1},
               {4, false, 1},   {5, false, 1},   {0, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.keyKind) + (c.ignoreExisting ? " ignoring" : ""));
    table.Clear(true);
    MvProduct* a = Straight(200, 1000);
    MvProduct* b = Straight(250, 1000);
    b->systemName = "OTHER";
    Chain({a, b});
    ProductNumbers(a, 100, c.keyKind, c.ignoreExisting);
    EXPECT_EQ(a->productNumber, c.first);
    if (c.keyKind >= 2) {
      EXPECT_EQ(b->productNumber, 1u) << "a series of its own";
    }
  }
}

// Equal keys already numbered 5 and 8 are brought to 5; an existing product neither gets
// nor gives a number, yet takes the system class; a rectangular straight with a tap has a
// number of its own; radiators, coils and start symbols keep their system class.
TEST_F(Numbering, NumbersAlreadyGivenAndWhatKeepsItsOwn) {
  MvProduct* five = Straight(200, 1000);
  MvProduct* eight = Straight(200, 1000);
  MvProduct* existing = Straight(200, 1000);
  Chain({five, eight, existing});
  five->productNumber = 5;
  eight->productNumber = 8;
  existing->designStatus = kExisting;
  five->systemClass = 4;
  ProductNumbers(five, 1, 1);
  EXPECT_EQ(eight->productNumber, 5u);
  EXPECT_EQ(existing->productNumber, 0u);
  EXPECT_EQ(existing->systemClass, 4);

  table.Clear(true);
  MvProduct* plain = Make("VRectStraight", {{"a", 400}, {"b", 200}});
  MvProduct* tapped = Make("VRectStraight", {{"a", 400}, {"b", 200}});
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(tapped, nullptr);
  auto* tap = new VRectOpening();
  tap->hard = false;
  tap->dimension.Set(100, 100);
  ASSERT_GE(static_cast<VRectStraight*>(tapped)->AddSoftJoint(tap), 0);
  tapped->guid = "{7A9B3C2D-0000-4000-8000-000000000001}";
  MvProduct* same = Make("VRectStraight", {{"a", 400}, {"b", 200}});
  Chain({plain, tapped, same});
  ProductNumbers(plain, 1, 1);
  EXPECT_EQ(plain->productNumber, 1u);
  EXPECT_EQ(tapped->productNumber, 2u);
  EXPECT_EQ(same->productNumber, 1u);

  for (const char* name : {"VRadiator", "VCoil", "VStartSymbol"}) {
    SCOPED_TRACE(name);
    table.Clear(true);
    MvProduct* start = Straight(200, 1000);
    start->systemClass = 4;
    MvProduct* kept = Add(MvClassFamily::Create<MvProduct>(name));
    ASSERT_NE(kept, nullptr);
    if (!kept->joints.Exists(0)) kept->joints.Insert(new VCircFemale(), 0);
    kept->systemClass = 1;
    ASSERT_TRUE(start->ConnectWith(kept, 1, 0));
    MvSystemEditor::AssignCalcNo(&table, start, 0, true);
    EXPECT_EQ(kept->systemClass, 1);
    EXPECT_EQ(kept->calculationNumber, 2u);
  }
}

TEST_F(Numbering, StartPointsAreTheEquipmentsStartJoints) {
  Straight(200, 1000);
  EXPECT_TRUE(GetStartPoints(table).empty());
  auto* unit = static_cast<VAirHandler*>(Add(new VAirHandler()));
  ASSERT_EQ(unit->AddStartJoint(), 0);
  ASSERT_EQ(unit->AddStartJoint(), 1);
  const auto points = GetStartPoints(table);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], std::make_pair(unit->GetId(), 0));
  EXPECT_EQ(points[1], std::make_pair(unit->GetId(), 1));

  // The search from a duct finds the start point it reaches the unit by.
  MvProduct* duct = Straight(200, 1000);
  ASSERT_TRUE(duct->ConnectWith(unit, 0, 1));
  MvProductId found;
  int joint = -1;
  ASSERT_TRUE(FindStartPoint(&table, duct->GetId(), found, joint));
  EXPECT_EQ(found, unit->GetId());
  EXPECT_EQ(joint, 1);
}

}  // namespace
