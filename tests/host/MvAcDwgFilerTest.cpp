// The DWG adapter over the host's byte filer: every item kind round trips, the stored
// items are the ones written out by hand, reads that fail keep their targets, NaN reads
// as 0, and read situations get a second axis at right angles to the first.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbDwgByteFiler.h"
#include "filing/MvAcDwgFiler.h"

namespace {

using Tag = AcDbDwgByteFiler::Tag;

// Builds one stored item: a tag byte, then the value's raw memory. The length is passed in because
// the data may hold zero bytes, which an append of a plain C string would take as the end.
std::string Item(Tag tag, const void* data, size_t size) {
  std::string bytes(1, static_cast<char>(tag));
  bytes.append(static_cast<const char*>(data), size);
  return bytes;
}

std::string Int32Item(std::int32_t v) { return Item(AcDbDwgByteFiler::kTagInt32, &v, sizeof v); }
std::string DoubleItem(double v) { return Item(AcDbDwgByteFiler::kTagDouble, &v, sizeof v); }

// The stream carries tags but no names, so the reads below have to come in the same order as the
// writes.
TEST(MvAcDwgFiler, EveryItemKindRoundTrips) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler writer(&out);
  // These axes need to be unit vectors at right angles: ReadSituation changes a second axis that
  // is not, and the comparisons at the end would then fail.
  const MvSituation situation(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));
  EXPECT_EQ(writer.WriteString("Grüße"), MvDef::eOk);
  EXPECT_EQ(writer.WriteInt(-7), MvDef::eOk);
  // 4000000000 is above 2147483647, so it fits 32 bits only as an unsigned number. Stored as a
  // signed item the same bits are -294967296, and the reader has to turn them back.
  EXPECT_EQ(writer.WriteULong(4000000000u), MvDef::eOk);
  EXPECT_EQ(writer.WriteBoolean(true), MvDef::eOk);
  EXPECT_EQ(writer.WriteDouble(0.1), MvDef::eOk);
  EXPECT_EQ(writer.WritePoint(AcGePoint3d(4, 5, 6)), MvDef::eOk);
  EXPECT_EQ(writer.WriteVector(AcGeVector3d(7, 8, 9)), MvDef::eOk);
  EXPECT_EQ(writer.WriteSituation(situation), MvDef::eOk);
  EXPECT_EQ(writer.WriteCircDim(MvCircDim(125)), MvDef::eOk);
  // The constructor takes the height first: 200 is the height and 300 the width. Unequal sides
  // make a swap between writing and reading visible.
  EXPECT_EQ(writer.WriteRectDim(MvRectDim(200, 300)), MvDef::eOk);
  EXPECT_EQ(writer.WriteFlatOvalDim(MvFlatOvalDim(100, 400)), MvDef::eOk);

  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, out.bytes());
  MvAcDwgFiler reader(&in);
  std::string text;
  int i = 0;
  std::uint32_t u = 0;
  bool b = false;
  double d = 0;
  AcGePoint3d p;
  AcGeVector3d v;
  MvSituation s;
  MvCircDim circ;
  MvRectDim rect;
  MvFlatOvalDim oval;
  EXPECT_EQ(reader.ReadString(&text), MvDef::eOk);
  EXPECT_EQ(reader.ReadInt(&i), MvDef::eOk);
  EXPECT_EQ(reader.ReadULong(&u), MvDef::eOk);
  EXPECT_EQ(reader.ReadBoolean(&b), MvDef::eOk);
  EXPECT_EQ(reader.ReadDouble(&d), MvDef::eOk);
  EXPECT_EQ(reader.ReadPoint(&p), MvDef::eOk);
  EXPECT_EQ(reader.ReadVector(&v), MvDef::eOk);
  EXPECT_EQ(reader.ReadSituation(&s), MvDef::eOk);
  EXPECT_EQ(reader.ReadCircDim(&circ), MvDef::eOk);
  EXPECT_EQ(reader.ReadRectDim(&rect), MvDef::eOk);
  EXPECT_EQ(reader.ReadFlatOvalDim(&oval), MvDef::eOk);
  EXPECT_EQ(text, "Grüße");
  EXPECT_EQ(i, -7);
  EXPECT_EQ(u, 4000000000u);
  EXPECT_TRUE(b);
  EXPECT_EQ(d, 0.1);
  EXPECT_EQ(p, AcGePoint3d(4, 5, 6));
  EXPECT_EQ(v, AcGeVector3d(7, 8, 9));
  EXPECT_EQ(s.origin, situation.origin);
  EXPECT_EQ(s.xAxis, situation.xAxis);
  EXPECT_EQ(s.yAxis, situation.yAxis);
  EXPECT_EQ(circ.GetWidth(), 125);
  EXPECT_EQ(rect.GetHeight(), 200);
  EXPECT_EQ(rect.GetWidth(), 300);
  EXPECT_EQ(oval.GetHeight(), 100);
  EXPECT_EQ(oval.GetWidth(), 400);
  EXPECT_TRUE(in.atEnd());
}

TEST(MvAcDwgFiler, StoresTheItemsWrittenOutByHand) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler writer(&out);
  writer.WriteULong(4000000000u);
  writer.WriteString("Ab");
  writer.WriteRectDim(MvRectDim(20, 10));
  writer.WriteCircDim(MvCircDim(80));
  // A ULong is a 32-bit integer item with the same bits: 4000000000 = 0xEE6B2800.
  std::string expected = Item(AcDbDwgByteFiler::kTagInt32, "\x00\x28\x6B\xEE", 4);
  // A string item has a 32-bit count, low byte first, and then UTF-16 units. The count is 2 units,
  // not 4 bytes, and 4 + 4 bytes make the 8 passed as size. The literal is in two pieces because A
  // is a hexadecimal digit: joined, \x00A would be read as one escape.
  expected += Item(AcDbDwgByteFiler::kTagString, "\x02\x00\x00\x00" "A\0b\0", 8);
  expected += DoubleItem(10) + DoubleItem(20);  // width, then height
  expected += DoubleItem(80);
  EXPECT_EQ(out.bytes(), expected);
}

TEST(MvAcDwgFiler, NotANumberReadsAsZeroAlsoInDimensions) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // ReadDouble takes the first item, the circular dimension the second and the rectangular one the
  // last two, width before height. So its width is a NaN that becomes 0, and its height is 5.
  const std::string bytes = DoubleItem(nan) + DoubleItem(nan) + DoubleItem(nan) + DoubleItem(5);
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
  MvAcDwgFiler reader(&in);
  double d = 1;
  MvCircDim circ(9);
  MvRectDim rect(9, 9);
  EXPECT_EQ(reader.ReadDouble(&d), MvDef::eOk);
  EXPECT_EQ(reader.ReadCircDim(&circ), MvDef::eOk);
  EXPECT_EQ(reader.ReadRectDim(&rect), MvDef::eOk);
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(circ.GetWidth(), 0.0);
  EXPECT_EQ(rect.GetWidth(), 0.0);
  EXPECT_EQ(rect.GetHeight(), 5.0);
}

TEST(MvAcDwgFiler, FailedReadsAnswer53AndKeepTheirTargets) {
  const std::string bytes = Int32Item(3);
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
  MvAcDwgFiler reader(&in);
  double d = 7;
  EXPECT_EQ(reader.ReadDouble(&d), MvDef::eFilerError) << "an int item where a real is asked";
  EXPECT_EQ(d, 7);
  std::string text = "kept";
  int i = 1;
  bool b = true;
  AcGePoint3d p(1, 1, 1);
  MvRectDim rect(2, 3);
  EXPECT_EQ(reader.ReadString(&text), MvDef::eFilerError);
  // ReadInt fails as well, although the one item is an int: after the failed read of a real the
  // filer no longer yields it. In the DXF adapter a group that does not match can still be read by
  // the next call.
  EXPECT_EQ(reader.ReadInt(&i), MvDef::eFilerError);
  EXPECT_EQ(reader.ReadBoolean(&b), MvDef::eFilerError);
  EXPECT_EQ(reader.ReadPoint(&p), MvDef::eFilerError);
  EXPECT_EQ(reader.ReadRectDim(&rect), MvDef::eFilerError);
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(i, 1);
  EXPECT_TRUE(b);
  EXPECT_EQ(p, AcGePoint3d(1, 1, 1));
  EXPECT_EQ(rect.GetHeight(), 2);
  EXPECT_EQ(rect.GetWidth(), 3);
  EXPECT_NE(in.filerStatus(), Acad::eOk) << "the host filer keeps its own status";
}

// The skewed case in numbers: (1,1,0) normalised is (0.707,0.707,0). The first axis crossed with
// it gives z = (0,0,0.707), and z crossed with the first axis gives (0,0.707,0). In the parallel
// cases that cross product is zero, so the second axis has to come from the first alone.
TEST(MvAcDwgFiler, ReadSituationsGetASecondAxisAtRightAngles) {
  const struct {
    AcGeVector3d x, y, expectedY;
  } cases[] = {
      {{1, 0, 0}, {0, 2, 0}, {0, 1, 0}},               // normalised only
      {{1, 0, 0}, {1, 1, 0}, {0, std::sqrt(0.5), 0}},  // skewed: z x first axis, not normalised
      {{1, 0, 0}, {2, 0, 0}, {0, 1, 0}},               // parallel: the perpendicular of the first
      {{0, 0, 1}, {0, 0, -3}, {1, 0, 0}},              // parallel along Z: (0,1,0) x z
  };
  for (const auto& c : cases) {
    AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
    MvAcDwgFiler writer(&out);
    writer.WriteSituation(MvSituation(AcGePoint3d(1, 2, 3), c.x, c.y));
    AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, out.bytes());
    MvAcDwgFiler reader(&in);
    MvSituation s;
    ASSERT_EQ(reader.ReadSituation(&s), MvDef::eOk);
    const AcGeVector3d& expected = c.expectedY;
    EXPECT_NEAR(s.yAxis.x, expected.x, 1e-12) << c.y.x << "," << c.y.y << "," << c.y.z;
    EXPECT_NEAR(s.yAxis.y, expected.y, 1e-12);
    EXPECT_NEAR(s.yAxis.z, expected.z, 1e-12);
    EXPECT_NEAR(s.yAxis.dotProduct(s.xAxis), 0.0, 1e-12);
  }
}

// A placement turned about a skew axis is made with unit axes at right angles (to the
// rounding of its numbers): reading gives back every bit that was written.
TEST(MvAcDwgFiler, ASoundSituationIsReadToTheLastBit) {
  // The counter guards the loop itself: 0.1 + 0.37 k stays below 6.3 for k = 0 to 16, the last
  // angle being 6.02, so 17 placements cover most of a full turn.
  int turns = 0;
  for (double angle = 0.1; angle < 6.3; angle += 0.37) {
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(angle, AcGeVector3d(1, 2, 3).normal(), AcGePoint3d::kOrigin);
    // Turned axes are perpendicular and of unit length only up to rounding. Computing them anew on
    // reading would alter their last digits, so the reader has to accept them within a tolerance
    // and leave them as they are.
    const MvSituation written(AcGePoint3d(1.5, -2.25, 3.125), turn * AcGeVector3d::kXAxis, turn * AcGeVector3d::kYAxis);
    AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
    MvAcDwgFiler writer(&out);
    writer.WriteSituation(written);
    AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, out.bytes());
    MvAcDwgFiler reader(&in);
    MvSituation read;
    ASSERT_EQ(reader.ReadSituation(&read), MvDef::eOk);
    for (unsigned k = 0; k < 3; ++k) {
      EXPECT_EQ(read.origin[k], written.origin[k]) << angle;
      EXPECT_EQ(read.xAxis[k], written.xAxis[k]) << angle;
      EXPECT_EQ(read.yAxis[k], written.yAxis[k]) << angle;
    }
    ++turns;
  }
  EXPECT_EQ(turns, 17);
}

TEST(MvAcDwgFiler, LegacyVersionFlagStartsFalseAndKeepsTheLastValue) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler filer(&out);
  EXPECT_FALSE(filer.GetLegacyVersionFlag());
  filer.SetLegacyVersionFlag(true);
  EXPECT_TRUE(filer.GetLegacyVersionFlag());
  filer.SetLegacyVersionFlag(false);
  EXPECT_FALSE(filer.GetLegacyVersionFlag());
  // A new adapter over a filer already in use also starts at false.
  EXPECT_FALSE(MvAcDwgFiler(&out).GetLegacyVersionFlag());
}

}  // namespace
