// The dispatch rows of the suction heads with sleeves: the body entry builds a head from
// its own eight sizes, its diameters grown by the size offset.
#include <gtest/gtest.h>

#include "BodyTestSupport.h"
#include "product/MvAcisModeler.h"
#include "body/MvBodyDispatch.h"
#include "products/terminal/VSuctionHead.h"
#include "products/terminal/VVerticalSuctionHead.h"

namespace {

using body_test::BuiltBy;
using body_test::ExpectSameBody;

class MvSuctionHeadRowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { body_test::RegisterClasses(); }

  // The body the entry builds for the product at the resolution and size offset.
  static AModeler::Body Entry(MvProduct& product, int facets, double g) {
    MvAcisModeler modeler;
    modeler.SetResolution(facets);
    modeler.sizeOffset = g;
    EXPECT_TRUE(modeler.MakeBodyByClass(&product, true, false, false));
    return modeler.GetBody();
  }
};

TEST_F(MvSuctionHeadRowsTest, HeadsAreBuiltFromTheirOwnSizes) {
  VSuctionHead slanted(160, 100, 150, 400, 100, 0, 80, 0);
  VVerticalSuctionHead vertical(160, 100, 150, 400, 100, 0, 80, 0);
  for (MvProduct* head : {static_cast<MvProduct*>(&slanted), static_cast<MvProduct*>(&vertical)}) {
    const MvBodyDispatchRow* row = MvBodyDispatch::Find(*head);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->position, 36);
    EXPECT_NE(row->branch, nullptr);
  }
  ExpectSameBody(Entry(slanted, 12, 0),
                 BuiltBy(12, 0, [](MvAcisModeler& m) { m.MakeSuctionHead(160, 100, 0, 80, 0, 100, 150, 400); }),
                 "slanted head");
  ExpectSameBody(Entry(vertical, 12, 10), BuiltBy(12, 10, [](MvAcisModeler& m) {
                   m.MakeVerticalSuctionHead(170, 110, 10, 90, 10, 100, 150, 400);
                 }),
                 "grown vertical head");
}

}  // namespace
