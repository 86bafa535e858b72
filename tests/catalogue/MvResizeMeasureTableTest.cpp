// The resize measure tables: which parameters take a new height and width, the swap for
// vertical cross axes, the reset rows and the end rule of branch fittings.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CatalogueTestProducts.h"
#include "selector/MvResizeMeasureTable.h"
#include "support/ProductJoints.h"
#include "product/VRectFlanged.h"
#include "products/rectangular/VRectBranch.h"

namespace {

using Measures = std::map<std::string, double>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// The rows of one class, in row order.
Pairs RowsOf(const MvMeasurePairs& pairs, const std::string& className) {
  Pairs rows;
  const auto [first, last] = pairs.equal_range(className);
  for (auto row = first; row != last; ++row) rows.push_back(row->second);
  return rows;
}

// The main rows, then the branch rows, of the class with the height and the width.
Measures Resized(const ResizeMeasureTable& table, const std::string& className, double height, double width,
                 Measures measures = {}) {
  WriteJointMeasures(table.mainMeasures, measures, className, height, width);
  WriteJointMeasures(table.branchMeasures, measures, className, height, width);
  return measures;
}

using ResizeTables = CatalogueProductTest;

TEST_F(ResizeTables, RowsCarryTheSectionIntoTheClasssParameters) {
  const ResizeMeasureTable rect = MakeRectResizeTable();
  EXPECT_EQ(Resized(rect, "VRectStraight", 300, 500), (Measures{{"b", 300}, {"a", 500}}));
  EXPECT_EQ(Resized(rect, "VRectBend", 300, 500), (Measures{{"a", 300}, {"b", 500}, {"d", 500}}));
  EXPECT_EQ(Resized(rect, "VRectTee", 300, 500), (Measures{{"a", 300}, {"b", 500}, {"d", 500}, {"x", 300}, {"h", 500}}));
  EXPECT_EQ(Resized(rect, "VRectDouble", 300, 500), (Measures{{"a", 300}, {"b", 500}}));
  EXPECT_EQ(RowsOf(rect.mainMeasures, "VRectDouble").size(), 2u) << "stored twice";
  const ResizeMeasureTable flatOval = MakeFlatOvalResizeTable();
  // The second branch row of the flat tee wins.
  EXPECT_EQ(Resized(flatOval, "VFlatOvalFlatTee", 200, 400),
            (Measures{{"width1", 200}, {"height1", 400}, {"height3", 200}, {"width3", 400}}));
  EXPECT_EQ(Resized(flatOval, "VFlatOvalEasyBend", 200, 400), (Measures{{"width", 200}, {"height", 400}}));
  // A class without rows leaves the map as it was.
  const Measures circular{{"diameter", 160}, {"length", 1000}};
  EXPECT_EQ(Resized(rect, "VCircStraight", 300, 500, circular), circular);
  EXPECT_EQ(Resized(flatOval, "VRectStraight", 300, 500, circular), circular);
}

// The tee rows that the resize with kept neighbours writes are these tables' rows.
TEST_F(ResizeTables, TeeRowsAreThoseTheKeptNeighbourResizeWrites) {
  const ResizeMeasureTable flatOval = MakeFlatOvalResizeTable();
  EXPECT_EQ(RowsOf(flatOval.mainMeasures, "VFlatOvalTee"), (Pairs{{"height1", "width1"}}));
  EXPECT_EQ(RowsOf(flatOval.branchMeasures, "VFlatOvalTee"), (Pairs{{"height3", "width3"}}));
  EXPECT_EQ(RowsOf(flatOval.mainMeasures, "VFlatOvalExpTee"), (Pairs{{"height1", "width1"}}));
  EXPECT_EQ(RowsOf(flatOval.branchMeasures, "VFlatOvalExpTee"), Pairs{});
  EXPECT_EQ(RowsOf(flatOval.mainMeasures, "VFlatOvalFlatTee"), (Pairs{{"width1", "height1"}}));
  EXPECT_EQ(RowsOf(flatOval.branchMeasures, "VFlatOvalFlatTee"), (Pairs{{"width3", "height3"}, {"height3", "width3"}}));
  for (const char* circBranch : {"VFlatOvalCircTee", "VFlatOvalCircExpTee"}) {
    EXPECT_EQ(RowsOf(flatOval.mainMeasures, circBranch), (Pairs{{"height1", "width1"}})) << circBranch;
    EXPECT_EQ(RowsOf(flatOval.branchMeasures, circBranch), (Pairs{{"height3", "width3"}})) << circBranch;
  }
  EXPECT_EQ(RowsOf(flatOval.mainMeasures, "VFlatOvalReducerTee"), Pairs{}) << "derived classes have no rows";
  const ResizeMeasureTable rect = MakeRectResizeTable();
  EXPECT_EQ(RowsOf(rect.mainMeasures, "VRectTee"), (Pairs{{"a", "b"}, {"a", "d"}}));
  EXPECT_EQ(RowsOf(rect.branchMeasures, "VRectTee"), (Pairs{{"x", "h"}}));
  // The free measure "l" of the tee is its reset row.
  Measures tee{{"a", 1}};
  ResetMeasures(rect, tee, "VRectTee");
  EXPECT_EQ(tee, (Measures{{"a", 1}, {"l", 0}})) << "a missing l is added as 0";
  Measures branch{{"b", 300}, {"d", 200}};
  ResetMeasures(ResizeMeasureTable(), branch, "VRectBranch");
  EXPECT_EQ(branch, (Measures{{"b", 0}, {"d", 200}}));
  Measures other{{"l", 5}};
  ResetMeasures(rect, other, "VRectStraight");
  EXPECT_EQ(other, (Measures{{"l", 5}}));
}

// The cross axis: joint 0's second axis in the world, the product's own without a
// joint 0; within 45 degrees of the vertical, strictly.
TEST_F(ResizeTables, CrossAxisWithin45DegreesOfTheVerticalSwapsHeightAndWidth) {
  TestCatProduct product;  // joint 0 at the identity situation
  struct Case {
    AcGeVector3d productY;
    bool vertical;
  };
  const Case cases[] = {
      {{0, 1, 0}, false}, {{0, 0, 1}, true}, {{0, 0, -1}, true}, {{0, 1, 1}, false},
      {{0, 1, -1}, false}, {{0, 1, 1.01}, true}, {{0, 1, -1.01}, true}, {{0, 1, 0.99}, false},
  };
  for (const Case& c : cases) {
    product.situation.Set(AcGePoint3d(5, 6, 7), AcGeVector3d(1, 0, 0), c.productY);
    EXPECT_EQ(IsCrossAxisVertical(&product), c.vertical) << c.productY.y << " " << c.productY.z;
  }
  // Joint 0's own turn counts.
  product.situation.Set(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
  product.joints[0u]->situation.Set(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1));
  EXPECT_TRUE(IsCrossAxisVertical(&product));
  // Without a joint 0 the product's own axis counts.
  TestCatProduct bare;
  bare.joints.Delete(0);
  bare.situation.Set(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1));
  EXPECT_TRUE(IsCrossAxisVertical(&bare));

  ResizeMeasureTable table = MakeRectResizeTable();
  SwapMeasuresIfVertical(table, &product);
  EXPECT_EQ(Resized(table, "VRectBend", 300, 500), (Measures{{"a", 500}, {"b", 300}, {"d", 300}}));
  EXPECT_EQ(Resized(table, "VRectStraight", 300, 500), (Measures{{"b", 500}, {"a", 300}}));
  EXPECT_EQ(Resized(table, "VRectTee", 300, 500), (Measures{{"a", 500}, {"b", 300}, {"d", 300}, {"x", 500}, {"h", 300}}));
  product.joints[0u]->situation.Set(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
  ResizeMeasureTable flat = MakeRectResizeTable();
  SwapMeasuresIfVertical(flat, &product);
  EXPECT_EQ(Resized(flat, "VRectBend", 300, 500), (Measures{{"a", 300}, {"b", 500}, {"d", 500}}));
}

// A branch's opening stands across its joint: its cross axis is joint 0's second axis
// turned a quarter about the joint's first axis.
TEST_F(ResizeTables, BranchCrossAxisIsTurnedAQuarter) {
  VRectBranch branch;
  aerodux::test::PutJointIfFree(&branch, 0, std::make_unique<VRectFlanged>());
  branch.joints[0u]->situation.Set(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
  EXPECT_TRUE(IsCrossAxisVertical(&branch));
  branch.joints[0u]->situation.Set(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1));
  EXPECT_FALSE(IsCrossAxisVertical(&branch));
}

TEST_F(ResizeTables, AnEndTakesTheRequestOnlyTowardsAKeptProduct) {
  TestCatProduct tee;  // circular joints 0, 1, 2
  for (unsigned i = 0; i < 3; ++i) MvCircJoint::Cast(tee.joints[i])->dimension.Set(200);
  ConnectTo(tee, 0, 7);
  ConnectTo(tee, 1, 8);
  const MvKeptProducts kept{TestProductId(7)};
  double size = 0;
  EXPECT_FALSE(EndKeepsRequestedSize(&tee, 2, kept, 250, size)) << "free end";
  EXPECT_EQ(size, 200);
  EXPECT_FALSE(EndKeepsRequestedSize(&tee, 1, kept, 250, size)) << "towards a product not resized";
  EXPECT_EQ(size, 200);
  EXPECT_TRUE(EndKeepsRequestedSize(&tee, 0, kept, 250, size));
  EXPECT_EQ(size, 250);
  EXPECT_FALSE(EndKeepsRequestedSize(&tee, 5, kept, 250, size)) << "no joint there";
  EXPECT_EQ(size, 250);
  VRectBranch rect;
  aerodux::test::PutJointIfFree(&rect, 0, std::make_unique<VRectFlanged>());
  EXPECT_FALSE(EndKeepsRequestedSize(&rect, 0, kept, 250, size));
  EXPECT_EQ(size, 250) << "a rectangular end takes the request";

  EXPECT_FALSE(HasNoKeptNeighbour(&tee, kept));
  EXPECT_TRUE(HasNoKeptNeighbour(&tee, MvKeptProducts{TestProductId(9)}));
  EXPECT_TRUE(HasNoKeptNeighbour(&rect, kept));
}

TEST_F(ResizeTables, SelectionModelAndBranchEnds) {
  TestCatProduct product;
  EXPECT_EQ(GetSelectionModel(&product), "");
  product.SetExtendedData("AERODUX", "SEL_MODEL", "AXT");
  EXPECT_EQ(GetSelectionModel(&product), "AXT");
  for (int end : {-1, 0, 2, 4}) EXPECT_FALSE(IsEndOneOrThree(end)) << end;
  EXPECT_TRUE(IsEndOneOrThree(1));
  EXPECT_TRUE(IsEndOneOrThree(3));
}

}  // namespace
