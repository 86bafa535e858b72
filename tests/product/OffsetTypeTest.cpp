/*
 * Pins how an offset type converts between its forms: a name such as FOTL, an enum value, and a
 * pair of width and height offsets. Sizes and offsets give a name, a name gives the enum, and the
 * enum with the sizes gives the offsets back. The last test swaps left and right in both names and
 * enum values. The tests share no state, and the table loops trace the row so that a failure can
 * be placed.
 */
#include <gtest/gtest.h>

#include <string>

#include "product/OffsetType.h"

namespace {

// The height offset comes before the width offset here, but a custom name puts the width first:
// height 0 with width 12.5 gives S12.50x0.
struct NameCase {
  double height1, width1, height2, width2, heightOffset, widthOffset;
  const char* name;
};

TEST(OffsetType, NameFromSizesAndOffsets) {
  // From 300x600 to 400x800 the differences are 100 and 200. Height offset 0 means top and 100
  // bottom; width offset 0 means right and 200 left. Half the difference, 50 or 100, is centred
  // and adds no letter.
  const NameCase cases[] = {
      {300, 600, 400, 800, 0, 0, "FOTR"},
      {300, 600, 400, 800, 100, 100, "FOB"},
      {300, 600, 400, 800, 50, 200, "FOL"},
      {300, 600, 400, 800, 50, 100, "FO"},
      {300, 600, 400, 800, 30, 0, "S0x30"},
      {300, 600, 400, 800, 0, 12.5, "S12.50x0"},
      {300, 600, 400, 800, 100, 200, "FOBL"},
      {300, 600, 400, 800, 1e-11, 200 - 1e-11, "FOTL"},
      // A reducer to a lower height: the bottom placement has a negative offset.
      {400, 600, 300, 600, -100, 0, "FOB"},
      // Equal sizes in a direction: its offset is ignored.
      {300, 600, 300, 800, 77, 0, "FOR"},
      {300, 600, 300, 600, 77, 33, "FO"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OffsetType::GetTypeNameFromParams(c.height1, c.width1, c.height2, c.width2, c.heightOffset,
                                                c.widthOffset),
              c.name);
  }
}

TEST(OffsetType, EnumFromName) {
  // Upper and lower case are alike, and a name of no placement, FO included, becomes eSpecial.
  const std::pair<const char*, OffsetType::eType> cases[] = {
      {"FOL", OffsetType::eFOL},   {"FOR", OffsetType::eFOR},   {"FOT", OffsetType::eFOT},
      {"FOB", OffsetType::eFOB},   {"FOTL", OffsetType::eFOTL}, {"fotl", OffsetType::eFOTL},
      {"FOTR", OffsetType::eFOTR}, {"FOBL", OffsetType::eFOBL}, {"FoBr", OffsetType::eFOBR},
      {"FO", OffsetType::eSpecial}, {"S0x30", OffsetType::eSpecial}, {"", OffsetType::eSpecial},
  };
  for (const auto& [name, type] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(OffsetType::GetEnumFromName(name), type);
  }
  // The reducer repair refuses exactly this: sizes and offsets of no named placement.
  EXPECT_EQ(OffsetType::GetEnumFromName(OffsetType::GetTypeNameFromParams(300, 600, 400, 800, 50, 100)), 8);
}

TEST(OffsetType, TypeNames) {
  EXPECT_EQ(OffsetType::GetTypeName(OffsetType::eFOBR, 1, 2), "FOBR");
  EXPECT_EQ(OffsetType::GetTypeName(OffsetType::eSpecial, 12.5, 30), "S12.50x30");
  EXPECT_EQ(OffsetType::GetTypeName(static_cast<OffsetType::eType>(-1), 0, 0), "S0x0");
}

struct OffsetCase {
  int type;
  int typeAfter;
  double widthOffset, heightOffset;
};

TEST(OffsetType, OffsetsFromType) {
  // Type 8 leaves the 7 and 9 it was given. An unknown type, 12 or -3, is itself set to 0, yet
  // gets offsets -100 and 0, not type 0's 200 and 50.
  const OffsetCase cases[] = {
      {0, 0, 200, 50},  {1, 1, 0, 50},  {2, 2, 100, 0},    {3, 3, 100, 100}, {4, 4, 200, 0},
      {5, 5, 0, 0},     {6, 6, 200, 100}, {7, 7, 0, 100},  {8, 8, 7, 9},     {12, 0, -100, 0},
      {-3, 0, -100, 0},
  };
  for (const OffsetCase& c : cases) {
    SCOPED_TRACE(c.type);
    auto type = static_cast<OffsetType::eType>(c.type);
    double widthOffset = 7, heightOffset = 9;
    OffsetType::SetOffsetFromType(300, 600, 400, 800, type, widthOffset, heightOffset);
    EXPECT_EQ(type, c.typeAfter);
    EXPECT_DOUBLE_EQ(widthOffset, c.widthOffset);
    EXPECT_DOUBLE_EQ(heightOffset, c.heightOffset);
  }
}

TEST(OffsetType, OffsetsToACircularEnd) {
  auto type = OffsetType::eFOT;
  double widthOffset = 1, heightOffset = 1;
  OffsetType::SetOffsetFromType(300, 600, 400, type, widthOffset, heightOffset);
  EXPECT_EQ(type, OffsetType::eFOT);
  // Centred across the width: (400 - 600) / 2 = -100, negative because the round end is narrower.
  EXPECT_DOUBLE_EQ(widthOffset, -100);
  EXPECT_DOUBLE_EQ(heightOffset, 0);
}

TEST(OffsetType, MirrorForRectangularEnds) {
  const std::pair<const char*, const char*> names[] = {
      {"FOL", "FOR"},   {"FOR", "FOL"},   {"fotr", "FOTL"}, {"FOTL", "FOTR"}, {"FOBL", "FOBR"},
      {"fobr", "FOBL"}, {"FOT", "FOT"},   {"fob", "fob"},   {"S0x30", "S0x30"}, {"FO", "FO"},
  };
  for (const auto& [name, mirrored] : names) {
    // Names with a side come back in capitals, the others exactly as given, so "fob" stays lower
    // case.
    std::string given = name;
    EXPECT_EQ(OffsetType::TranslateOffsetTypeNameToFOToRect(given), mirrored) << name;
    EXPECT_EQ(given, name);
  }
  const std::pair<int, int> types[] = {{0, 1}, {1, 0}, {4, 5}, {5, 4}, {6, 7}, {7, 6},
                                       {2, 2}, {3, 3}, {8, 8}, {42, 42}};
  for (const auto& [type, mirrored] : types) {
    const auto given = static_cast<OffsetType::eType>(type);
    EXPECT_EQ(OffsetType::TranslateOffsetTypeToFOToRect(given), mirrored) << type;
  }
}

}  // namespace
