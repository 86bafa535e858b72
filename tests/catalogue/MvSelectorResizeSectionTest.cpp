// Resizing to cross-section dimensions and the tees resized joint by joint with kept
// neighbours. The products are configured: made to the requested measures.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CatalogueTestProducts.h"
#include "selector/MvSelector.h"
#include "filing/MvCircDim.h"
#include "joint/MvDimensionGroup.h"
#include "joint/MvDimensionGroupManager.h"
#include "filing/MvFlatOvalDim.h"
#include "filing/MvRectDim.h"
#include "joint/VCircMale.h"
#include "product/VRectFlanged.h"
#include "product/MvSetGroupManager.h"
#include "products/circular/VCircTee.h"
#include "products/flatoval/VFlatOvalCircTee.h"
#include "products/flatoval/VFlatOvalReducerTee.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/flatoval/VFlatOvalTee.h"
#include "products/rectangular/VRectBend.h"
#include "products/rectangular/VRectBox.h"
#include "products/rectangular/VRectStraight.h"
#include "products/rectangular/VRectTee.h"

namespace {

using Product = std::unique_ptr<MvProduct>;
using Measures = std::map<std::string, double>;

// The offset from 10 is the joint index, so keeping kAtEnd2 means keeping the neighbour at joint
// 2.
constexpr std::uint32_t kAtEnd0 = 10, kAtEnd1 = 11, kAtEnd2 = 12;

// Resize calls return a new product that the caller owns, which is why results go into a
// unique_ptr, or null when no resize is possible.
class ResizeSection : public CatalogueProductTest {
 protected:
  // Joints 0 to 2 connected to the products 10 to 12; J joints of the product's own
  // kind where the class makes none.
  template <class J>
  static void GiveEnds(MvProduct& product) {
    // Joints the class has already made are kept and only connected; J fills the missing indices.
    // A J that does not suit the product's shape would give the joint steps the wrong kind of end.
    for (int i = 0; i < 3; ++i) {
      if (!product.joints.Exists(i)) product.joints.Insert(new J(), i);
      ConnectTo(product, i, kAtEnd0 + static_cast<std::uint32_t>(i));
    }
  }
  MvSelector selector{&builder};
};

TEST_F(ResizeSection, RectangularSectionsGoWhereTheTablesSay) {
  // The two straights differ in their y axis only: horizontal for the first, along z for the
  // second. That alone decides which measure takes which value of the section.
  VRectStraight level(200, 400, 1500);
  level.situation.Set(AcGePoint3d(10, 20, 30), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
  VRectStraight upright(200, 400, 1500);
  upright.situation.Set(AcGePoint3d(10, 20, 30), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1));
  ASSERT_FALSE(IsCrossAxisVertical(&level));
  ASSERT_TRUE(IsCrossAxisVertical(&upright));
  MvRectDim section(300, 500);
  Product flat(selector.ResizeProduct(&level, {}, section, section, false));
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->IsA()->GetName(), "VRectStraight");
  // Level, the first value 300 goes to b and the second 500 to a; for the upright straight below
  // it is the other way round.
  EXPECT_EQ(flat->GetData("b"), 300);
  EXPECT_EQ(flat->GetData("a"), 500);
  // The centre and the axes are kept, so the duct grows evenly about its middle and does not shift
  // to one side.
  EXPECT_TRUE(flat->GetCenter().isEqualTo(level.GetCenter()));
  EXPECT_TRUE(flat->situation.yAxis.isEqualTo(level.situation.yAxis));
  Product turned(selector.ResizeProduct(&upright, {}, section, section, false));
  ASSERT_TRUE(turned);
  EXPECT_EQ(turned->GetData("b"), 500);
  EXPECT_EQ(turned->GetData("a"), 300);
  VRectBend bend(200, 400, 400, 300, 0, 1.5707963267948966);
  Product bent(selector.ResizeProduct(&bend, {}, section, section, false));
  ASSERT_TRUE(bent);
  // A bend has rows of its own: a takes the first value, and both b and d take the second, so its
  // two ends stay equal.
  EXPECT_EQ(bent->GetData("a"), 300);
  EXPECT_EQ(bent->GetData("b"), 500);
  EXPECT_EQ(bent->GetData("d"), 500);
  // Without a builder there is nothing to ask for a product, and both ways of resizing answer
  // null.
  MvSelector bare(nullptr);
  EXPECT_EQ(bare.ResizeProduct(&level, {}, section, section, false), nullptr) << "no catalogue";
  EXPECT_EQ(bare.ResizeProductKeepOutlet(&level, {}, section, section), nullptr);
  // A class without rows is asked for with the measures it has.
  VRectBox box;
  // The box therefore comes back with a 600 and b 400, untouched by the 300 and 500 of the
  // section.
  box.SetData(Measures{{"a", 600}, {"b", 400}, {"l", 1000}});
  Product same(selector.ResizeProduct(&box, {}, section, section, false));
  ASSERT_TRUE(same);
  EXPECT_EQ(same->GetData("a"), 600);
  EXPECT_EQ(same->GetData("b"), 400);
}

// The joint index tells where the first dimension goes. With -1 the main 250 goes to diameter1 and
// the branch 200 to diameter3; with 1, the branch joint, the two are exchanged.
TEST_F(ResizeSection, CircularDimensionsGoToTheTwoSizeForm) {
  VCircTee tee;
  tee.SetData(Measures{{"diameter1", 200}, {"diameter2", 200}, {"diameter3", 160}, {"length", 400}});
  MvCircDim main(250), branch(200);
  Product resized(selector.ResizeProduct(&tee, {}, main, branch, -1, true));
  ASSERT_TRUE(resized);
  EXPECT_EQ(resized->GetData("diameter1"), 250);
  EXPECT_EQ(resized->GetData("diameter3"), 200);
  Product atBranch(selector.ResizeProduct(&tee, {}, main, branch, 1, true));
  ASSERT_TRUE(atBranch);
  EXPECT_EQ(atBranch->GetData("diameter1"), 200);
  EXPECT_EQ(atBranch->GetData("diameter3"), 250);
  // A second dimension of another shape is not read as a diameter.
  MvRectDim rect(300, 500);
  // The whole resize is refused; the main diameter is not applied on its own.
  EXPECT_EQ(selector.ResizeProduct(&tee, {}, main, rect, -1, true), nullptr);
  MvFlatOvalDim flatOval(100, 300);
  EXPECT_EQ(selector.ResizeProductKeepOutlet(&tee, {}, main, flatOval), nullptr);
}

TEST_F(ResizeSection, FlatOvalWidthsMustBeStandardForTheHeight) {
  // The rows are added with the wider one first, and Initialize is called after the last of them,
  // before any lookup.
  MvDimensionGroup* table = builder.pDimensionGroups->AddGroup("FO");
  table->AddRow({100, 300, 1000});
  table->AddRow({100, 200, 1000});
  table->Initialize();
  VFlatOvalStraight straight;
  // The range name leads to the dimension table "FO"; without it the sizes below would have no
  // table to be checked against.
  straight.setName = "FO";
  MvFlatOvalDim standard(100, 300), other(100, 400);
  Product resized(selector.ResizeProduct(&straight, {}, standard, standard, false));
  ASSERT_TRUE(resized);
  EXPECT_EQ(resized->IsA()->GetName(), "VFlatOvalStraight");
  // 100 × 400 has no row, so the answer is null rather than the nearest standard width.
  EXPECT_EQ(selector.ResizeProduct(&straight, {}, other, other, false), nullptr);
}

// Flat-oval tees of the range "FO" with a lining of 5 and a dimension table of 100 × 200
// and 100 × 300. The flat-oval tees publish no parameters yet, so what a resize writes is
// seen through the joint steps themselves.
class KeepOutletFlatOval : public ResizeSection {
 protected:
  // A lining of 5 counts on both sides, so each standard measure is written 10 larger: 100 × 300
  // becomes 110 × 310. The table is searched with the bare size, before the lining is added.
  void SetUp() override {
    ResizeSection::SetUp();
    MvDimensionGroup* table = builder.pDimensionGroups->AddGroup("FO");
    table->AddRow({100, 300, 1000});
    table->AddRow({100, 200, 1000});
    table->Initialize();
    builder.pSetGroups->AddGroup("FO")->SetGroup("", "", false, "", 0, 5);
    AddRecord("FT", "VFlatOvalTee", "FO", 1);
    // The tee finds its dimension table and its lining through this name, so it must match the
    // group names above.
    tee.setName = "FO";
    GiveEnds<VCircMale>(tee);
  }

  VFlatOvalTee tee;
  const ResizeMeasureTable table = MakeFlatOvalResizeTable();
};

// The answer tells whether the joint is settled. True means written, or nothing to write because
// the neighbour is kept or the class has no rows; false means no such joint or no standard size,
// and then another main joint may be tried.
TEST_F(KeepOutletFlatOval, AJointTakesAStandardSizeWithTheLiningUnlessItsNeighbourIsKept) {
  Measures data;
  // Product 12 is at joint 2, so joints 0 and 1 are free to change.
  const MvKeptProducts kept{TestProductId(kAtEnd2)};
  EXPECT_TRUE(selector.ApplyFlatOvalJointSize(&tee, data, table.mainMeasures, kept, 0, MvFlatOvalDim(100, 300)));
  EXPECT_EQ(data, (Measures{{"height1", 110}, {"width1", 310}})) << "10 larger";
  // The same map is passed on, so the branch measures join the main ones: 100 × 200 gives height3
  // 110 and width3 210.
  EXPECT_TRUE(selector.ApplyFlatOvalJointSize(&tee, data, table.branchMeasures, kept, 1, MvFlatOvalDim(100, 200)));
  EXPECT_EQ(data, (Measures{{"height1", 110}, {"width1", 310}, {"height3", 110}, {"width3", 210}}));

  // One map serves all the refused or skipped calls, so a write by any of them shows in the final
  // checks.
  Measures untouched;
  EXPECT_TRUE(selector.ApplyFlatOvalJointSize(&tee, untouched, table.mainMeasures, kept, 2, MvFlatOvalDim(100, 300)))
      << "towards a kept product";
  EXPECT_FALSE(selector.ApplyFlatOvalJointSize(&tee, untouched, table.mainMeasures, kept, 0, MvFlatOvalDim(100, 400)))
      << "no standard size";
  EXPECT_FALSE(selector.ApplyFlatOvalJointSize(&tee, untouched, table.mainMeasures, kept, 5, MvFlatOvalDim(100, 300)))
      << "no joint";
  EXPECT_TRUE(untouched.empty());
  // A derived tee without rows of its own gets nothing written.
  VFlatOvalReducerTee reducer;
  GiveEnds<VCircMale>(reducer);
  EXPECT_TRUE(selector.ApplyFlatOvalJointSize(&reducer, untouched, table.mainMeasures, kept, 0, MvFlatOvalDim(100, 300)));
  EXPECT_TRUE(untouched.empty());
}

TEST_F(KeepOutletFlatOval, TeesAreAskedForOnlyWithAKeptNeighbour) {
  MvFlatOvalDim main(100, 300), branch(100, 200);
  Product asked(selector.ResizeProductKeepOutlet(&tee, {TestProductId(kAtEnd2)}, main, branch));
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->IsA()->GetName(), "VFlatOvalTee");
  // Product 99 is at none of the three ends. A kept list that does not touch the tee counts as no
  // kept neighbour.
  EXPECT_EQ(selector.ResizeProductKeepOutlet(&tee, {TestProductId(99)}, main, branch), nullptr);
  // The circular-branch tee and a derived tee are resized; other products are not.
  VFlatOvalCircTee circBranch;
  GiveEnds<VCircMale>(circBranch);
  Product circ(selector.ResizeProductKeepOutlet(&circBranch, {TestProductId(kAtEnd1)}, main, branch));
  ASSERT_TRUE(circ);
  EXPECT_EQ(circ->IsA()->GetName(), "VFlatOvalCircTee");
  VFlatOvalReducerTee reducer;
  GiveEnds<VCircMale>(reducer);
  // The result has the derived class, not that of the tee it derives from.
  Product derived(selector.ResizeProductKeepOutlet(&reducer, {TestProductId(kAtEnd1)}, main, branch));
  ASSERT_TRUE(derived);
  EXPECT_EQ(derived->IsA()->GetName(), "VFlatOvalReducerTee");
  VFlatOvalStraight straight;
  // The straight gets the same joints and a kept neighbour, so the null can only come from its not
  // being a tee.
  GiveEnds<VCircMale>(straight);
  EXPECT_EQ(selector.ResizeProductKeepOutlet(&straight, {TestProductId(kAtEnd1)}, main, branch), nullptr);
  MvRectDim rect(100, 200);
  EXPECT_EQ(selector.ResizeProductKeepOutlet(&tee, {TestProductId(kAtEnd1)}, main, rect), nullptr)
      << "a branch of another shape";
}

// End to end, on tees of real sizes: the main section goes to joint 0 unless that end
// leads to a kept product (joint 2 is then not tried either), the branch to joint 1,
// each 10 larger for the lining; a size the table lacks leaves its measures as they were.
TEST_F(KeepOutletFlatOval, TeeMeasuresFollowTheKeptNeighbours) {
  // One case gives the product that is kept, the requested main size and the measures the new tee
  // must then have.
  struct Case {
    std::uint32_t keptAt;
    MvFlatOvalDim main;
    Measures expected;
  };
  // The tee starts with main 80 × 250 and branch 80 × 150. In the second case width 400 is refused
  // at joint 0 and joint 2 is kept, so the main stays at 80 × 250. In the third, joint 0 is kept
  // and ends the search. In the fourth only the branch keeps its size.
  const Case cases[] = {
      {kAtEnd2, MvFlatOvalDim(100, 300), {{"height1", 110}, {"width1", 310}, {"height3", 110}, {"width3", 210}}},
      {kAtEnd2, MvFlatOvalDim(100, 400), {{"height1", 80}, {"width1", 250}, {"height3", 110}, {"width3", 210}}},
      {kAtEnd0, MvFlatOvalDim(100, 300), {{"height1", 80}, {"width1", 250}, {"height3", 110}, {"width3", 210}}},
      {kAtEnd1, MvFlatOvalDim(100, 300), {{"height1", 110}, {"width1", 310}, {"height3", 80}, {"width3", 150}}},
  };
  const MvFlatOvalDim branch(100, 200);
  for (const Case& c : cases) {
    // Names the case in each failure message, as all four run through the same checks.
    SCOPED_TRACE(testing::Message() << "kept at " << c.keptAt << ", main width " << c.main.GetWidth());
    VFlatOvalTee sized(80, 250, 80, 150, 400, 300, 150, 1.5707963267948966, true, 0);
    sized.setName = "FO";
    GiveEnds<VCircMale>(sized);
    // Turned away from the default axes, so that the check on the x axis would notice a result
    // placed afresh.
    sized.situation.Set(AcGePoint3d(10, 20, 30), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
    // Each case works on its own copies, so a change made to the sizes during a call cannot reach
    // the next case.
    MvFlatOvalDim main = c.main;
    MvFlatOvalDim branchSize = branch;
    Product resized(selector.ResizeProductKeepOutlet(&sized, {TestProductId(c.keptAt)}, main, branchSize));
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->IsA()->GetName(), "VFlatOvalTee");
    // Measures without a standard size are expected at their old values, so this also shows that
    // they were not reset.
    for (const auto& [name, value] : c.expected) EXPECT_EQ(resized->GetData(name), value) << name;
    EXPECT_TRUE(resized->situation.xAxis.isEqualTo(sized.situation.xAxis));
  }
}

// The circular-branch tee changes its main measures only; a reducer tee, whose class has
// no rows of its own, is asked for with its data unchanged.
TEST_F(KeepOutletFlatOval, OtherTeesChangeOnlyWhatTheirRowsName) {
  MvFlatOvalDim main(100, 300), branch(100, 200);
  VFlatOvalCircTee circBranch(80, 250, 125, 400, 300, 150, 1.5707963267948966, true, 0);
  circBranch.setName = "FO";
  GiveEnds<VCircMale>(circBranch);
  // Product 11 is at joint 1, which leaves joint 0 free for the main size.
  Product circ(selector.ResizeProductKeepOutlet(&circBranch, {TestProductId(kAtEnd1)}, main, branch));
  ASSERT_TRUE(circ);
  EXPECT_EQ(circ->GetData("height1"), 110);
  EXPECT_EQ(circ->GetData("width1"), 310);
  // The branch size asked for, 100 × 200, has no effect on the diameter.
  EXPECT_EQ(circ->GetData("diameter"), 125);

  VFlatOvalReducerTee reducer(80, 250, 80, 200, 80, 150, 400, 300, 150, true, 0);
  reducer.setName = "FO";
  GiveEnds<VCircMale>(reducer);
  // Read before the resize, so the comparison below uses the reducer's original values. Looking up
  // a name missing from this map would insert it as 0, so the names listed there must all be
  // measures of the reducer.
  Measures before;
  reducer.GetData(before);
  Product same(selector.ResizeProductKeepOutlet(&reducer, {TestProductId(kAtEnd1)}, main, branch));
  ASSERT_TRUE(same);
  EXPECT_EQ(same->IsA()->GetName(), "VFlatOvalReducerTee");
  for (const char* name : {"height1", "width1", "height2", "width2", "height3", "width3"})
    EXPECT_EQ(same->GetData(name), before[name]) << name;
}

// A rectangular tee: its rows take the heights and widths, the main joints 0 and 2 both
// (the step answers false after writing), the branch its own.
TEST_F(ResizeSection, RectangularTeeJointsAreWrittenAndBothMainJointsTried) {
  // The steps are called directly first, then the whole resize is run on the same tee.
  VRectTee tee;
  GiveEnds<VRectFlanged>(tee);
  const ResizeMeasureTable table = MakeRectResizeTable();
  Measures data;
  const MvKeptProducts kept{TestProductId(kAtEnd2)};
  // Unlike the flat-oval step, false here does not mean that nothing was written: it makes the
  // walk go on to the other main joint. No catalogue is consulted, as the step is static and takes
  // any size.
  EXPECT_FALSE(MvSelector::ApplyRectJointSize(&tee, data, table.mainMeasures, kept, 0, MvRectDim(200, 400)));
  EXPECT_FALSE(MvSelector::ApplyRectJointSize(&tee, data, table.branchMeasures, kept, 1, MvRectDim(100, 300)));
  // The main 200 × 400 fills a with 200 and both b and d with 400; the branch 100 × 300 fills x
  // and h.
  EXPECT_EQ(data, (Measures{{"a", 200}, {"b", 400}, {"d", 400}, {"x", 100}, {"h", 300}}));
  Measures untouched;
  // Only a kept neighbour gives true. A joint index that does not exist gives false like a written
  // joint, so only the map tells those two apart.
  EXPECT_TRUE(MvSelector::ApplyRectJointSize(&tee, untouched, table.mainMeasures, kept, 2, MvRectDim(200, 400)));
  EXPECT_FALSE(MvSelector::ApplyRectJointSize(&tee, untouched, table.mainMeasures, kept, 5, MvRectDim(200, 400)));
  EXPECT_TRUE(untouched.empty());

  AddRecord("RT", "VRectTee", "Rect", 1);
  MvRectDim main(200, 400), branch(100, 300);
  // Joint 2 leads to the kept product, so the main size comes in through joint 0.
  Product resized(selector.ResizeProductKeepOutlet(&tee, kept, main, branch));
  ASSERT_TRUE(resized);
  EXPECT_EQ(resized->IsA()->GetName(), "VRectTee");
  EXPECT_EQ(resized->GetData("a"), 200);
  EXPECT_EQ(resized->GetData("b"), 400);
  EXPECT_EQ(resized->GetData("d"), 400);
  EXPECT_EQ(resized->GetData("h"), 300);
  // Joint 0's cross axis upright: heights and widths exchanged.
  tee.joints[0u]->situation.Set(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1));
  // The tee's own placement is unchanged; turning joint 0 is enough to change the answer for the
  // whole product.
  ASSERT_TRUE(IsCrossAxisVertical(&tee));
  Product upright(selector.ResizeProductKeepOutlet(&tee, kept, main, branch));
  ASSERT_TRUE(upright);
  // The 200 × 400 that gave a 200 and b 400 now gives a 400 with b and d 200, and h takes 100 from
  // the branch instead of 300.
  EXPECT_EQ(upright->GetData("a"), 400);
  EXPECT_EQ(upright->GetData("b"), 200);
  EXPECT_EQ(upright->GetData("d"), 200);
  EXPECT_EQ(upright->GetData("h"), 100);
  EXPECT_EQ(selector.ResizeProductKeepOutlet(&tee, {TestProductId(99)}, main, branch), nullptr);
  VRectStraight straight(200, 400, 1000);
  // The straight does have the kept product as its neighbour, so its kind alone rules it out.
  ConnectTo(straight, 0, kAtEnd2);
  EXPECT_EQ(selector.ResizeProductKeepOutlet(&straight, kept, main, branch), nullptr) << "not a tee";
}

}  // namespace
