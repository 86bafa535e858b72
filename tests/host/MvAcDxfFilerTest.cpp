// The DXF adapter over the host's ASCII DXF filers: the group codes written out by hand,
// a round trip of every item kind, and reading groups that are not the expected ones.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/DxfGroups.h"
#include "arx/AcDbDxfTextFiler.h"
#include "arx/AcDbProxy.h"
#include "host/MvAcDxfFiler.h"
#include "host/MvAcProductInterface.h"

namespace {


// A group is its code, right-aligned in three columns, on one line and its value on the next.
// ULong shares code 90 with the int but is printed unsigned, and a real goes out under 1040
// whether it stands alone or belongs to a dimension or situation.
TEST(MvAcDxfFiler, WritesTheGroupCodesOfEachItemKind) {
  std::string text;
  AcDbDxfTextWriter out(nullptr, text);
  MvAcDxfFiler writer(&out);
  EXPECT_EQ(writer.WriteString("duct"), MvDef::eOk);
  EXPECT_EQ(writer.WriteInt(-5), MvDef::eOk);
  EXPECT_EQ(writer.WriteULong(4000000000u), MvDef::eOk);
  EXPECT_EQ(writer.WriteBoolean(true), MvDef::eOk);
  EXPECT_EQ(writer.WriteDouble(0.5), MvDef::eOk);
  EXPECT_EQ(writer.WriteRectDim(MvRectDim(20, 10)), MvDef::eOk);
  // The numbers 1 to 9 expose the order: origin, first axis, second axis. These axes are neither
  // perpendicular nor of unit length and are written as given.
  EXPECT_EQ(writer.WriteSituation(MvSituation(AcGePoint3d(1, 2, 3), AcGeVector3d(4, 5, 6), AcGeVector3d(7, 8, 9))),
            MvDef::eOk);
  EXPECT_EQ(text,
            "  1\nduct\n 90\n-5\n 90\n4000000000\n 70\n1\n1040\n0.5\n1040\n10.0\n1040\n20.0\n"
            "1040\n1.0\n1040\n2.0\n1040\n3.0\n1040\n4.0\n1040\n5.0\n1040\n6.0\n1040\n7.0\n1040\n8.0\n1040\n9.0\n");
}

TEST(MvAcDxfFiler, EveryItemKindRoundTrips) {
  std::string text;
  AcDbDxfTextWriter out(nullptr, text);
  MvAcDxfFiler writer(&out);
  // The second axis is at 45 degrees to the first. The DWG adapter would read it back as
  // (0,0.707,0); here it has to come back as (1,1,0).
  const MvSituation skewed(AcGePoint3d(1, 2, 3), AcGeVector3d(1, 0, 0), AcGeVector3d(1, 1, 0));
  writer.WriteString("Grüße");
  writer.WriteInt(-7);
  writer.WriteULong(4000000000u);
  writer.WriteBoolean(false);
  writer.WriteDouble(0.1);
  writer.WritePoint(AcGePoint3d(4, 5, 6));
  writer.WriteVector(AcGeVector3d(7, 8, 9));
  writer.WriteSituation(skewed);
  writer.WriteCircDim(MvCircDim(125));
  writer.WriteFlatOvalDim(MvFlatOvalDim(100, 400));

  const std::vector<AcDbDxfGroup> groups = aerodux::test::DxfGroupsOf(text);
  AcDbDxfTextReader in(nullptr, groups, 0, groups.size());
  MvAcDxfFiler reader(&in);
  std::string s;
  int i = 0;
  std::uint32_t u = 0;
  bool b = true;
  double d = 0;
  AcGePoint3d p;
  AcGeVector3d v;
  MvSituation situation;
  MvCircDim circ;
  MvFlatOvalDim oval;
  EXPECT_EQ(reader.ReadString(&s), MvDef::eOk);
  EXPECT_EQ(reader.ReadInt(&i), MvDef::eOk);
  EXPECT_EQ(reader.ReadULong(&u), MvDef::eOk);
  EXPECT_EQ(reader.ReadBoolean(&b), MvDef::eOk);
  EXPECT_EQ(reader.ReadDouble(&d), MvDef::eOk);
  EXPECT_EQ(reader.ReadPoint(&p), MvDef::eOk);
  EXPECT_EQ(reader.ReadVector(&v), MvDef::eOk);
  EXPECT_EQ(reader.ReadSituation(&situation), MvDef::eOk);
  EXPECT_EQ(reader.ReadCircDim(&circ), MvDef::eOk);
  EXPECT_EQ(reader.ReadFlatOvalDim(&oval), MvDef::eOk);
  // The answers above say little by themselves, since a single-value read returns eOk even for the
  // wrong group. The host filer's status shows that no group was unexpected, and atEOF that none
  // was left over.
  EXPECT_EQ(in.filerStatus(), Acad::eOk);
  EXPECT_TRUE(in.atEOF());
  EXPECT_EQ(s, "Grüße");
  EXPECT_EQ(i, -7);
  EXPECT_EQ(u, 4000000000u);
  EXPECT_FALSE(b);
  EXPECT_EQ(d, 0.1);
  EXPECT_EQ(p, AcGePoint3d(4, 5, 6));
  EXPECT_EQ(v, AcGeVector3d(7, 8, 9));
  EXPECT_EQ(situation.yAxis, skewed.yAxis) << "DXF situations are read as written";
  EXPECT_EQ(circ.GetWidth(), 125);
  EXPECT_EQ(oval.GetHeight(), 100);
  EXPECT_EQ(oval.GetWidth(), 400);
}

// ReadBoolean wants code 70 and meets 90. It answers eOk, leaves b alone and records the error in
// the host filer, so a caller has to look at filerStatus to learn of it.
TEST(MvAcDxfFiler, AnotherGroupIsPushedBackAndReportedThroughTheHostFiler) {
  const std::vector<AcDbDxfGroup> groups = {{90, "12"}};
  AcDbDxfTextReader in(nullptr, groups, 0, groups.size());
  MvAcDxfFiler reader(&in);
  bool b = true;
  EXPECT_EQ(reader.ReadBoolean(&b), MvDef::eOk);
  EXPECT_TRUE(b);
  EXPECT_EQ(in.filerStatus(), Acad::eInvalidDxfCode);
  EXPECT_EQ(in.errorMessage(), L"\nError: expected group code 70");
  int i = 0;
  // The error status left by the boolean read does not block this one.
  EXPECT_EQ(reader.ReadInt(&i), MvDef::eOk);
  EXPECT_EQ(i, 12) << "the next operation reads the group given back";
}

// A group of the expected code whose value is none of that code is said as a bad value,
// by the product's reader and by the reader of stored items alike.
TEST(MvAcDxfFiler, ABadValueIsSaidAsABadValueNotAsAnotherGroup) {
  const std::vector<AcDbDxfGroup> groups = {{90, "twelve"}};
  AcDbDxfTextReader in(nullptr, groups, 0, groups.size());
  MvAcDxfFiler reader(&in);
  int i = 5;
  reader.ReadInt(&i);
  EXPECT_EQ(i, 5);
  EXPECT_EQ(in.filerStatus(), Acad::eInvalidDxfCode);
  EXPECT_EQ(in.errorMessage(), L"\nError: bad value for group code 90");

  // The reader of stored items wants a number in group 93 first, so it stops at "many". The input
  // below has no group 93 at all and gives the other message.
  const std::vector<AcDbDxfGroup> stored = {{93, "many"}, {310, "00"}};
  AcDbDxfTextReader items(nullptr, stored, 0, stored.size());
  std::string bytes;
  EXPECT_NE(acdbReadDxfStoredItems(&items, bytes), Acad::eOk);
  EXPECT_EQ(items.errorMessage(), L"\nError: bad value for group code 93");
  const std::vector<AcDbDxfGroup> other = {{90, "8"}};
  AcDbDxfTextReader otherItems(nullptr, other, 0, other.size());
  EXPECT_NE(acdbReadDxfStoredItems(&otherItems, bytes), Acad::eOk);
  EXPECT_EQ(otherItems.errorMessage(), L"\nError: expected group code 93");
}

// A read that finds nothing must not give a group back, or the 12 would be served again. The
// second read is the first one past the end; the third would receive whatever the second had
// wrongly put back.
TEST(MvAcDxfFiler, AReadPastTheEndGivesNoEarlierGroupAgain) {
  const std::vector<AcDbDxfGroup> groups = {{90, "12"}};
  AcDbDxfTextReader in(nullptr, groups, 0, groups.size());
  MvAcDxfFiler reader(&in);
  int first = 0;
  int second = 5;
  int third = 6;
  reader.ReadInt(&first);
  EXPECT_EQ(reader.ReadInt(&second), MvDef::eOk);
  EXPECT_EQ(reader.ReadInt(&third), MvDef::eOk);
  EXPECT_EQ(first, 12);
  EXPECT_EQ(second, 5);
  EXPECT_EQ(third, 6);
  EXPECT_EQ(in.filerStatus(), Acad::eInvalidDxfCode);
  EXPECT_EQ(in.errorMessage(), L"\nError: expected group code 90");
}

// Each kind takes 1.5 and then meets code 90 with reals still due: two for a point or vector,
// eight for a situation. Unlike the single-value reads, these report the failure in their own
// answer, and the 1.5 does not reach the target.
TEST(MvAcDxfFiler, APointVectorOrSituationWithAMissingRealAnswers34AndStaysUnchanged) {
  const std::vector<AcDbDxfGroup> groups = {{1040, "1.5"}, {90, "2"}};
  for (int kind = 0; kind < 3; ++kind) {
    AcDbDxfTextReader in(nullptr, groups, 0, groups.size());
    MvAcDxfFiler reader(&in);
    AcGePoint3d p(7, 7, 7);
    AcGeVector3d v(8, 8, 8);
    MvSituation s(AcGePoint3d(9, 9, 9), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
    const MvDef::ErrorStatus es =
        kind == 0 ? reader.ReadPoint(&p) : kind == 1 ? reader.ReadVector(&v) : reader.ReadSituation(&s);
    EXPECT_EQ(es, MvDef::eMissingValues) << kind;
    EXPECT_EQ(p, AcGePoint3d(7, 7, 7));
    EXPECT_EQ(v, AcGeVector3d(8, 8, 8));
    EXPECT_EQ(s.origin, AcGePoint3d(9, 9, 9));
    EXPECT_EQ(in.errorMessage(), L"\nError: expected group code 1040");
    int i = 0;
    // The 1.5 is used up, but the group that stopped the read was given back, so this read gets 2.
    reader.ReadInt(&i);
    EXPECT_EQ(i, 2);
  }
}

TEST(MvAcDxfFiler, NotANumberReadsAsZero) {
  // The first value is for the double, the other three are the point's. A NaN is replaced
  // coordinate by coordinate: (1, nan, 3) becomes (1, 0, 3).
  const std::vector<AcDbDxfGroup> groups = {{1040, "nan"}, {1040, "1"}, {1040, "nan"}, {1040, "3"}};
  AcDbDxfTextReader in(nullptr, groups, 0, groups.size());
  MvAcDxfFiler reader(&in);
  double d = 5;
  AcGePoint3d p;
  EXPECT_EQ(reader.ReadDouble(&d), MvDef::eOk);
  EXPECT_EQ(reader.ReadPoint(&p), MvDef::eOk);
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(p, AcGePoint3d(1, 0, 3));
}

TEST(MvAcDxfFiler, MultipleRealsAreReadWhileFewerThanTheCountWereRead) {
  const std::vector<AcDbDxfGroup> groups = {{1040, "1"}, {1040, "2"}, {1040, "3"}, {1040, "4"}, {90, "5"}};
  AcDbDxfTextReader in(nullptr, groups, 0, groups.size());
  std::vector<double> values;
  // The count is a real: 0, 1 and 2 values read are each fewer than 2.5, so a third is read; 3 is
  // not, and the reading ends there.
  EXPECT_EQ(MvAcProductInterface::ReadDxfMultipleReal(&in, 2.5, values), Acad::eOk);
  EXPECT_EQ(values, (std::vector<double>{1, 2, 3}));
  // Each call counts from 0 and appends to the vector: 4 is added, then the group with code 90
  // stops the call with two reals still due.
  EXPECT_EQ(MvAcProductInterface::ReadDxfMultipleReal(&in, 3, values), Acad::eInvalidDxfCode);
  EXPECT_EQ(values, (std::vector<double>{1, 2, 3, 4})) << "what was read before the error stays";
  resbuf next;
  // The group that stopped the read was given back to the filer.
  ASSERT_EQ(in.readItem(&next), Acad::eOk);
  EXPECT_EQ(next.restype, 90);
}

}  // namespace
