// The measures of text block rows: room proportions of the row height and product rows
// by the text settings' pitch and gap.
#include <gtest/gtest.h>

#include "acge/AcGeVector3d.h"
#include "room_text/MvTextBlockRows.h"
#include "settings/MvTextSettings.h"

namespace {

TEST(TextBlockRows, ProductRowPitch) {
  struct Case {
    double pitch, gap, height, expected;
  };
  for (const Case& c : {Case{0, 50, 100, 180}, Case{-5, 50, 100, 180}, Case{200, 50, 100, 200},
                        Case{200, 50, 180, 230}, Case{200, 50, 150, 200}}) {
    MvTextSettings settings;
    settings.textValue1 = c.pitch;
    settings.textValue2 = c.gap;
    EXPECT_DOUBLE_EQ(ProductRowPitch(settings, {c.height, 0}), c.expected) << c.pitch << " " << c.height;
  }
}

TEST(TextBlockRows, ProductBlock) {
  MvTextSettings settings;  // pitch 200, gap 50
  const TextBlockRows rows = {{100, 300}, {180, 500}};
  // The widest row plus one gap, 500 + 50; the height sums the pitches, 200 + 230. An offset is
  // the gap plus the pitches of the rows before it, 50 and 50 + 200, and an index past the end
  // gives 0.
  EXPECT_DOUBLE_EQ(ProductBlockWidth(settings, rows), 550);
  EXPECT_DOUBLE_EQ(ProductBlockHeight(settings, rows), 430);
  EXPECT_DOUBLE_EQ(ProductRowOffset(settings, rows, 0), 50);
  EXPECT_DOUBLE_EQ(ProductRowOffset(settings, rows, 1), 250);
  EXPECT_DOUBLE_EQ(ProductRowOffset(settings, rows, 2), 0);
  EXPECT_DOUBLE_EQ(ProductBlockHeight(settings, {}), 0);
}

TEST(TextBlockRows, RoomBlock) {
  const TextBlockRows rows = {{100, 300}, {200, 500}};
  // The margin is 0.4 of the height 200. The width adds it twice, 500 + 2 * 80, the height is 1.8
  // * (100 + 200), and row 1 starts at 1.8 * 100 + 0.4 * 200 = 260.
  EXPECT_DOUBLE_EQ(RoomRowMargin(rows), 80);
  EXPECT_DOUBLE_EQ(RoomBlockWidth(rows), 660);
  EXPECT_DOUBLE_EQ(RoomBlockHeight(rows), 540);
  EXPECT_DOUBLE_EQ(RoomRowOffset(rows, 0), 40);
  EXPECT_DOUBLE_EQ(RoomRowOffset(rows, 1), 260);
  EXPECT_DOUBLE_EQ(RoomRowOffset(rows, -1), 0);
  EXPECT_DOUBLE_EQ(RoomRowMargin({}), 0);
  EXPECT_DOUBLE_EQ(RoomBlockWidth({}), 0);
}

// Two rows of height 100 with the default settings: W 350, H 400, the top row from 200.
TEST(TextBlockRows, ProductAttachment) {
  struct Case {
    double x, y;
    int sideRule;
    bool onlyLastRowLine;
    int code;
  };
  // Codes 0 to 2 lie on the left edge, 3 to 5 on the right. (200, 0) is 150 from the right edge
  // and 200 from the left, so it gets 3. In the rows with a side rule, 4 and 6 turn a left answer
  // to the right, and 3 does the reverse.
  const Case cases[] = {
      {-100, -50, 0, false, 0}, {-100, 300, 0, false, 1}, {100, 300, 0, false, 2},  // inside, above: top
      {300, -20, 0, false, 3},  {100, -20, 0, false, 0},  {500, 250, 0, false, 4},
      {200, 0, 0, false, 3},    {175, -1000, 0, false, 0},  // a tie keeps the earlier corner
      {-100, -50, 4, false, 3}, {500, 250, 3, false, 1},  {100, 300, 6, false, 5},
      {-100, -50, 0, true, 1},  {300, -20, 0, true, 4},
  };
  const TextBlockRows rows = {{100, 300}, {100, 300}};
  for (const Case& c : cases) {
    MvTextSettings settings;
    if (c.onlyLastRowLine) {
      settings.textFlag2 = false;
      settings.textInt4 = 2;
    }
    const TextBlockAttachment attachment =
        ChooseProductAttachment(settings, rows, AcGeMatrix3d(), AcGePoint3d(c.x, c.y, 0), c.sideRule);
    EXPECT_EQ(attachment.code, c.code) << c.x << " " << c.y << " rule " << c.sideRule;
  }
  AcGeMatrix3d placement;
  placement.setToTranslation(AcGeVector3d(1000, 0, 0));
  // The choice is made in the block's own frame, where x 1300 is 300, and the chosen point comes
  // back placed: 350 + 1000.
  const TextBlockAttachment moved =
      ChooseProductAttachment(MvTextSettings(), rows, placement, AcGePoint3d(1300, 300, 0), 0);
  EXPECT_EQ(moved.code, 5);
  EXPECT_TRUE(moved.point.isEqualTo(AcGePoint3d(1350, 400, 0)));
}

TEST(TextBlockRows, RoomAttachment) {
  const TextBlockRows rows = {{100, 300}};  // W 380, H 180
  const TextBlockAttachment above = ChooseRoomAttachment(rows, AcGeMatrix3d(), AcGePoint3d(190, 500, 0));
  EXPECT_EQ(above.code, 2);
  EXPECT_TRUE(above.point.isEqualTo(AcGePoint3d(0, 180, 0)));
  // Beside the block the code is the same as below it, although y 100 is nearer to the top at 180
  // than to 0.
  EXPECT_EQ(ChooseRoomAttachment(rows, AcGeMatrix3d(), AcGePoint3d(500, 100, 0)).code, 3);
  EXPECT_EQ(ChooseRoomAttachment(rows, AcGeMatrix3d(), AcGePoint3d(300, -100, 0)).code, 3);
}

}  // namespace
