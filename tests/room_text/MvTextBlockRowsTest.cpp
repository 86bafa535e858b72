// The measures of text block rows: room proportions of the row height and product rows
// by the text settings' pitch and gap.
#include <gtest/gtest.h>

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
  EXPECT_DOUBLE_EQ(ProductBlockWidth(settings, rows), 550);
  EXPECT_DOUBLE_EQ(ProductBlockHeight(settings, rows), 430);
  EXPECT_DOUBLE_EQ(ProductRowOffset(settings, rows, 0), 50);
  EXPECT_DOUBLE_EQ(ProductRowOffset(settings, rows, 1), 250);
  EXPECT_DOUBLE_EQ(ProductRowOffset(settings, rows, 2), 0);
  EXPECT_DOUBLE_EQ(ProductBlockHeight(settings, {}), 0);
}

TEST(TextBlockRows, RoomBlock) {
  const TextBlockRows rows = {{100, 300}, {200, 500}};
  EXPECT_DOUBLE_EQ(RoomRowMargin(rows), 80);
  EXPECT_DOUBLE_EQ(RoomBlockWidth(rows), 660);
  EXPECT_DOUBLE_EQ(RoomBlockHeight(rows), 540);
  EXPECT_DOUBLE_EQ(RoomRowOffset(rows, 0), 40);
  EXPECT_DOUBLE_EQ(RoomRowOffset(rows, 1), 260);
  EXPECT_DOUBLE_EQ(RoomRowOffset(rows, -1), 0);
  EXPECT_DOUBLE_EQ(RoomRowMargin({}), 0);
  EXPECT_DOUBLE_EQ(RoomBlockWidth({}), 0);
}

}  // namespace
