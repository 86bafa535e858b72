/*
 * Exercises tables of standard sizes, kept by a manager under group names, through lookups,
 * closest picks, length queries and filing. The fixture fills one group with rows of height, width
 * and length, then calls Initialize, because lookups by key use an index that new rows don't enter
 * by themselves. The filing tests also write records by hand: a block version, a group count, then
 * a group's name, two counts and its values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "JointTestClasses.h"
#include "filing/MvCopyFiler.h"
#include "joint/MvDimensionGroupManager.h"

namespace {

using Values = std::vector<double>;

class DimensionGroupTest : public JointRegistryTest {
 protected:
  void SetUp() override {
    JointRegistryTest::SetUp();
    group = manager.AddGroup("Oval");
    group->AddRow({100, 200, 1000});
    group->AddRow({100, 300, 1200});
    group->AddRow({150, 200, 1100});
    group->Initialize();
  }
  MvDimensionGroupManager manager;
  MvDimensionGroup* group = nullptr;
};

TEST_F(DimensionGroupTest, ValuesByKey) {
  Values out;
  // The key is matched in the other column: width 200 occurs in the first and third rows, which
  // gives heights 100 and 150.
  group->GetFirstValues(200, out);
  EXPECT_EQ(out, (Values{100, 150}));
  group->GetSecondValues(100, out);
  EXPECT_EQ(out, (Values{200, 300}));
  group->GetValues(2, 0, 100, out);
  EXPECT_EQ(out, (Values{1000, 1200}));
  out.clear();
  group->GetFirstValues(out);
  EXPECT_EQ(out, (Values{100, 150}));
  // A column past the last one leaves the output as it was in the plain overload, while the
  // overload with a key empties it.
  out = {7};
  group->GetValues(3, out);
  EXPECT_EQ(out, (Values{7}));
  group->GetValues(3, 0, 100, out);
  EXPECT_TRUE(out.empty());
}

TEST_F(DimensionGroupTest, ClosestPicks) {
  struct Case { double x, picked; };
  // 250 lies 50 from both 200 and 300, and the tie goes to the larger value. Requests outside the
  // column's range get its nearest end.
  for (const Case& c : {Case{250, 300}, Case{350, 300}, Case{200, 200}, Case{10, 200}})
    EXPECT_EQ(group->GetClosestValue(1, c.x), c.picked) << c.x;
  // The first pair filters the rows: height 100 leaves widths 200 and 300, and 200 is nearer to
  // 150. With no row at 999, or no column 5, the requested value comes back unchanged.
  EXPECT_EQ(group->GetClosestValue(0, 100, 1, 150), 200);
  EXPECT_EQ(group->GetClosestValue(0, 999, 1, 150), 150);
  EXPECT_EQ(group->GetClosestValue(5, 42), 42);
}

TEST_F(DimensionGroupTest, StandardLength) {
  const MvFlatOvalDim oval(100, 300);
  EXPECT_EQ(group->GetLength(&oval), 1200);
  const MvRectDim rect(100, 300);
  EXPECT_EQ(group->GetLength(&rect), 0);
  MvDimensionGroup* doubleWall = manager.AddGroup(MvDimensionGroup::kFirstDoubleWallSeries);
  *doubleWall = *group;
  doubleWall = manager.GetGroup(MvDimensionGroup::kFirstDoubleWallSeries);
  // In this series a 100 by 300 oval is looked up as 98 by 298, so the copied 100 by 300 row gives
  // no length until the smaller row is added.
  EXPECT_EQ(doubleWall->GetLength(&oval), 0);
  doubleWall->AddRow({98, 298, 900});
  EXPECT_EQ(doubleWall->GetLength(&oval), 900);
  MvDimensionGroup* narrow = manager.AddGroup("Narrow");
  narrow->AddRow({100, 300});
  EXPECT_EQ(narrow->GetLength(&oval), 0);  // no length column
}

TEST_F(DimensionGroupTest, RowsAndTheIndex) {
  // A row shorter than the existing three columns is refused whole, so no column grows.
  group->AddRow({1, 2});
  EXPECT_EQ(group->GetColumns()[0].size(), 3u);
  group->AddRow({50, 400, 800});
  Values out;
  // The plain list shows the new height at once and in sorted order, but the lookup by width 400
  // finds nothing until Initialize runs again.
  group->GetFirstValues(out);
  EXPECT_EQ(out, (Values{50, 100, 150}));
  group->GetFirstValues(400, out);
  EXPECT_TRUE(out.empty());
  group->Initialize();
  group->GetFirstValues(400, out);
  EXPECT_EQ(out, (Values{50}));
}

TEST_F(DimensionGroupTest, RoundTripAndVersionGate) {
  manager.AddGroup("Another")->AddRow({1, 2, 3});
  MvCopyFiler filer;
  manager.OutFields(&filer);
  MvDimensionGroupManager back;
  // Reading replaces the manager's contents, so this group must be gone afterwards. The lookup by
  // key then works without a call to Initialize.
  back.AddGroup("Stale");
  EXPECT_EQ(back.InFields(&filer), MvDef::eOk);
  ASSERT_EQ(back.GetGroups().size(), 2u);
  EXPECT_EQ(back.GetGroup("Oval")->GetColumns(), group->GetColumns());
  Values out;
  back.GetGroup("Oval")->GetFirstValues(200, out);
  EXPECT_EQ(out, (Values{100, 150}));

  MvCopyFiler newer;
  // A block version above 1 is refused, and the groups held before the call are dropped as well.
  newer.WriteItem(2);
  newer.WriteItem(1);
  EXPECT_EQ(back.InFields(&newer), MvDef::eRecordRefused);
  EXPECT_TRUE(back.GetGroups().empty());
}

// A negative count anywhere in the block refuses it; a block that ends early answers
// the filer's failure.
TEST_F(DimensionGroupTest, ImpossibleCountsAreRefusedAndShortBlocksFail) {
  struct Case {
    std::vector<int> items;  // after the block version
    MvDef::ErrorStatus status;
  };
  // The cases put -1 in the group count and then in either count after the name. The last has
  // valid counts but no value behind them. None may leave a partly read group.
  for (const Case& c : {Case{{-1}, MvDef::eRecordRefused},
                        Case{{1, -1}, MvDef::eRecordRefused},
                        Case{{1, 1, -1}, MvDef::eRecordRefused},
                        Case{{1, 1, 1}, MvDef::eFilerError}}) {
    MvCopyFiler filer;
    filer.WriteItem(1);
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      if (i == 1) filer.WriteItem("G");  // the name follows the group count
      filer.WriteItem(c.items[i]);
    }
    MvDimensionGroupManager back;
    EXPECT_EQ(back.InFields(&filer), c.status) << c.items.size();
    EXPECT_EQ(back.GetGroup("G"), nullptr);
  }
}

TEST_F(DimensionGroupTest, DamagedCountsAreRefused) {
  MvCopyFiler filer;
  filer.WriteItem(1);
  filer.WriteItem(2);
  filer.WriteItem("Good");
  filer.WriteItem(1);
  filer.WriteItem(1);
  filer.WriteItem(5.0);
  filer.WriteItem("Bad");
  filer.WriteItem(1);
  // Such a count would mean 16 GB of doubles. Reading must fail once the single value is used up,
  // keeping the group that was already complete.
  filer.WriteItem(2000000000);  // far more values than the record holds
  filer.WriteItem(1.0);
  MvDimensionGroupManager back;
  EXPECT_EQ(back.InFields(&filer), MvDef::eFilerError);
  ASSERT_EQ(back.GetGroups().size(), 1u);
  EXPECT_EQ(back.GetGroup("Good")->GetColumns(), (std::vector<Values>{{5.0}}));
}

}  // namespace
