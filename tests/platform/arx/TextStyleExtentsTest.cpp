// The one text metric of the stand-in: every character a box of the text size times the
// width factor by the text size.
#include <gtest/gtest.h>

#include "arx/AcGiTextStyle.h"

TEST(TextStyleExtents, EveryCharacterIsOneBoxOfTheSizeAndWidthFactor) {
  AcGiTextStyle style;
  style.setTextSize(100);
  style.setXScale(0.7);
  struct Case {
    const wchar_t* text;
    int length;
    double width, height;
  };
  for (const Case& c : {Case{L"12345", -1, 350, 100}, Case{L"12345", 2, 140, 100}, Case{L"12345", 9, 350, 100},
                        Case{L"", -1, 0, 0}}) {
    const AcGePoint2d box = style.extents(c.text, false, c.length, true);
    EXPECT_DOUBLE_EQ(box.x, c.width) << c.length;
    EXPECT_DOUBLE_EQ(box.y, c.height) << c.length;
  }
  EXPECT_DOUBLE_EQ(style.extents(nullptr, false, -1, true).x, 0);
}
