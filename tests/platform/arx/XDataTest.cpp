// Extended data through the object's chains (xData / setXData): two applications on one
// line, the filter by name, refusals that change nothing, removal, undo, and the data
// kept through the drawing file, DXF, copies, WBLOCK and INSERT, the handles it holds
// translated by them; a DXF written by hand shows its chains, on a line the host models
// and on a record it keeps whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDxfKeptGroups.h"
#include "arx/AcDbIdMapping.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbNamedTables.h"
#include "arx/AcEdInput.h"
#include "arx/AcResBuf.h"
#include "arx/AcUtText.h"
#include "support/BlockRecords.h"
#include "support/TestSupport.h"

namespace {

using Chain = std::unique_ptr<resbuf, decltype(&acutRelRb)>;
// Gives a chain to an owner that releases all its buffers with acutRelRb. A null chain is fine,
// since a unique_ptr does not call its deleter for null.
Chain Own(resbuf* chain) { return Chain(chain, &acutRelRb); }

// std::to_chars writes the shortest text that reads back as the same double, whatever the locale:
// 0.1 stays "0.1", 1.0 becomes "1" and -1e-300 stays "-1e-300". Such text needs at most 24
// characters, so the buffer is large enough.
std::string Number(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Each buffer of the chain as "code value" (a point's three coordinates, a binary
// chunk's bytes in hexadecimal).
std::vector<std::string> Describe(const resbuf* chain) {
  // A null chain leaves this empty, so "no extended data" compares equal to an empty vector.
  std::vector<std::string> out;
  for (const resbuf* rb = chain; rb != nullptr; rb = rb->rbnext) {
    std::string value;
    // The value sits in a union, and the type code decides which member may be read.
    switch (acut_detail::RbValueOf(rb->restype)) {
      case acut_detail::RbValue::kText: value = acut_detail::WideToUtf8(rb->resval.rstring); break;
      case acut_detail::RbValue::kBinary:
        for (short i = 0; i < rb->resval.rbinary.clen; ++i) {
          static constexpr char kDigits[] = "0123456789ABCDEF";
          // Plain char may be signed. Without the cast, 0xFF would be -1 and the shift below would
          // give a negative index; as an unsigned byte it gives 15 and 15, written "FF".
          const auto byte = static_cast<unsigned char>(rb->resval.rbinary.buf[i]);
          value += kDigits[byte >> 4];
          value += kDigits[byte & 0x0F];
        }
        break;
      case acut_detail::RbValue::kPoint:
        value = Number(rb->resval.rpoint[0]) + "," + Number(rb->resval.rpoint[1]) + "," + Number(rb->resval.rpoint[2]);
        break;
      case acut_detail::RbValue::kReal: value = Number(rb->resval.rreal); break;
      case acut_detail::RbValue::kShort: value = std::to_string(rb->resval.rint); break;
      case acut_detail::RbValue::kLong: value = std::to_string(rb->resval.rlong); break;
      default: value = "?"; break;
    }
    out.push_back(std::to_string(rb->restype) + " " + value);
  }
  return out;
}

// The first list is taken by value, so the shared constants passed in stay as they are.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// setXData refuses an application that is not in this table, so a test calls this before it sets
// data. The function returns void because the ASSERT macros leave it with a plain return; that
// ends this helper, not the calling test.
void Register(AcDbDatabase& db, const wchar_t* name) {
  AcDbRegAppTable* table = nullptr;
  ASSERT_EQ(db.getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbRegAppTableRecord;
  ASSERT_EQ(record->setName(name), Acad::eOk);
  ASSERT_EQ(table->add(record), Acad::eOk);
  record->close();
  table->close();
}

bool Registered(AcDbDatabase& db, const wchar_t* name) {
  AcDbRegAppTable* table = nullptr;
  if (db.getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return false;
  const bool has = table->has(name);
  table->close();
  return has;
}

// Copies the ids out before the block is closed, so the result does not depend on the open record.
// A block that cannot be opened fails the test and gives an empty list.
std::vector<AcDbObjectId> EntitiesOf(AcDbObjectId blockId) {
  AcDbBlockTableRecord* block = nullptr;
  EXPECT_EQ(acdbOpenObject(block, blockId, AcDb::kForRead), Acad::eOk);
  if (block == nullptr) return {};
  std::vector<AcDbObjectId> ids(block->entityIds().begin(), block->entityIds().end());
  block->close();
  return ids;
}

std::vector<AcDbObjectId> ModelSpaceEntities(AcDbDatabase& db) {
  return EntitiesOf(aerodux::test::BlockRecordId(db, ACDB_MODEL_SPACE));
}

AcDbObjectId AddLine(AcDbDatabase& db) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, aerodux::test::BlockRecordId(db, ACDB_MODEL_SPACE), AcDb::kForWrite), Acad::eOk);
  auto* line = new AcDbLine({0, 0, 0}, {4, 0, 0});
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
  line->close();
  space->close();
  return id;
}

// Opens the object for writing just for this call and returns either the status of the opening or
// that of setXData. The chain stays the caller's, who releases it afterwards.
Acad::ErrorStatus SetXData(AcDbObjectId id, const resbuf* chain) {
  AcDbObject* obj = nullptr;
  if (Acad::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForWrite); es != Acad::eOk) return es;
  const Acad::ErrorStatus es = obj->setXData(chain);
  obj->close();
  return es;
}

// A null application asks for the data of all applications. The chain that xData returns belongs
// to the caller and is released here once described. A failed opening gives a text that no
// expected list contains, so it cannot pass for a line without data.
std::vector<std::string> XDataOf(AcDbObjectId id, const wchar_t* application = nullptr) {
  AcDbObject* obj = nullptr;
  EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
  if (obj == nullptr) return {"not opened"};
  const Chain chain = Own(obj->xData(application));
  obj->close();
  return Describe(chain.get());
}

// One value of every kind extended data holds, of the first application.
const ads_point kAt = {1, 2.5, -3};
// The byte FF is written as a character because the integer 0xFF would be a narrowing error where
// char is signed. The last byte is zero to show that the length comes from the chunk's count and
// not from a terminator.
char kBytes[] = {0x0A, '\xFF', 0x00};
const ads_binary kChunk{3, kBytes};

// Builds a new chain at each call, since a caller may link it to another one or release it. The
// arguments are variadic, so each value must have the very type its code calls for: a double for a
// real, an int for a 16-bit integer.
Chain FirstApplication() {
  return Own(acutBuildList(AcDb::kDxfRegAppName, L"AERODUX_A", AcDb::kDxfXdAsciiString, L"supply air",
                           AcDb::kDxfXdControlString, L"{", AcDb::kDxfXdLayerName, L"DUCT", AcDb::kDxfXdControlString,
                           L"}", AcDb::kDxfXdBinaryChunk, &kChunk, AcDb::kDxfXdHandle, L"1F", AcDb::kDxfXdXCoord, kAt,
                           AcDb::kDxfXdWorldXDir, kAt, AcDb::kDxfXdReal, 0.1, AcDb::kDxfXdDist, 2.5,
                           AcDb::kDxfXdScale, -1e-300, AcDb::kDxfXdInteger16, -7, AcDb::kDxfXdInteger32, 123456789,
                           RTNONE));
}
// What Describe gives for FirstApplication, buffer by buffer. A point is one buffer here, while
// the DXF text below writes it as three groups such as 1010, 1020 and 1030.
const std::vector<std::string> kFirst = {"1001 AERODUX_A", "1000 supply air", "1002 {",  "1003 DUCT",
                                         "1002 }",         "1004 0AFF00",     "1005 1F", "1010 1,2.5,-3",
                                         "1013 1,2.5,-3",  "1040 0.1",        "1041 2.5", "1042 -1e-300",
                                         "1070 -7",        "1071 123456789"};

Chain SecondApplication() {
  return Own(acutBuildList(AcDb::kDxfRegAppName, L"OTHER", AcDb::kDxfXdInteger16, 5, RTNONE));
}
const std::vector<std::string> kSecond = {"1001 OTHER", "1070 5"};

// The extended data of both applications as DXFOUT writes it, at the end of the line.
const std::string kWritten =
    "1001\nAERODUX_A\n1000\nsupply air\n1002\n{\n1003\nDUCT\n1002\n}\n1004\n0AFF00\n1005\n1F\n"
    "1010\n1.0\n1020\n2.5\n1030\n-3.0\n1013\n1.0\n1023\n2.5\n1033\n-3.0\n1040\n0.1\n1041\n2.5\n"
    "1042\n-1e-300\n1070\n-7\n1071\n123456789\n1001\nOTHER\n1070\n5\n  0\n";

// Gives each test a fresh database with both applications registered and one line in model space
// that has no extended data yet.
class XData : public ::testing::Test {
 protected:
  void SetUp() override {
    Register(db, L"AERODUX_A");
    Register(db, L"OTHER");
    line = AddLine(db);
  }
  // The order matters: data of a new application goes after what is already there, so the tests
  // expect kFirst followed by kSecond. The temporary chains live to the end of their statements,
  // which covers the call that reads them.
  void SetBoth() {
    ASSERT_EQ(SetXData(line, FirstApplication().get()), Acad::eOk);
    ASSERT_EQ(SetXData(line, SecondApplication().get()), Acad::eOk);
  }

  AcDbDatabase db;
  AcDbObjectId line;
};

}  // namespace

TEST_F(XData, TwoApplicationsComeBackAsSetAndByName) {
  EXPECT_EQ(XDataOf(line), std::vector<std::string>{});
  SetBoth();
  EXPECT_EQ(XDataOf(line), Join(kFirst, kSecond));
  EXPECT_EQ(XDataOf(line, L"other"), kSecond) << "names are compared in any case";
  EXPECT_EQ(XDataOf(line, L"AERODUX_A"), kFirst);
  // The beginning of a registered name is not a match: the filter compares whole names.
  EXPECT_EQ(XDataOf(line, L"AERODUX"), std::vector<std::string>{});
  // Both in one chain set both at once, as set one by one.
  const AcDbObjectId other = AddLine(db);
  const Chain first = FirstApplication();
  // Finds the last buffer so that the second chain can be linked on behind it.
  resbuf* last = first.get();
  while (last->rbnext != nullptr) last = last->rbnext;
  // release() gives the second chain up to the first, whose owner now frees all the buffers. With
  // get() in its place the second chain would be freed at the end of this statement, leaving a
  // dangling link.
  last->rbnext = SecondApplication().release();
  ASSERT_EQ(SetXData(other, first.get()), Acad::eOk);
  EXPECT_EQ(XDataOf(other), Join(kFirst, kSecond));
}

TEST_F(XData, RefusedChainsChangeNothing) {
  // The line starts with data of both applications, so a chain applied in part before its refusal
  // would show in the comparison below. The case with a second application unregistered depends on
  // this: its valid start would have set OTHER to 9.
  SetBoth();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ads_point infinite = {0, std::numeric_limits<double>::infinity(), 0};
  char big[128] = {};
  const ads_binary tooLong{128, big};
  // acutBuildList returns null when it is given a null text, so the buffer without text has to be
  // linked on by hand.
  resbuf* nullText = acutBuildList(AcDb::kDxfRegAppName, L"OTHER", RTNONE);
  nullText->rbnext = acutNewRb(AcDb::kDxfXdAsciiString);
  // The chain is a plain pointer that the loop releases after its checks, so every case must be
  // reached: the loop uses EXPECT, which goes on after a failure.
  struct Case {
    const char* what;
    resbuf* chain;
    Acad::ErrorStatus expected;
  };
  const Case cases[] = {
      {"unregistered application", acutBuildList(AcDb::kDxfRegAppName, L"NOBODY", 1000, L"x", RTNONE),
       Acad::eRegappIdNotFound},
      {"second application unregistered",
       acutBuildList(AcDb::kDxfRegAppName, L"OTHER", 1070, 9, AcDb::kDxfRegAppName, L"NOBODY", RTNONE),
       Acad::eRegappIdNotFound},
      {"no application first", acutBuildList(1000, L"x", RTNONE), Acad::eInvalidInput},
      {"no chain", nullptr, Acad::eInvalidInput},
      {"empty name", acutBuildList(AcDb::kDxfRegAppName, L"", RTNONE), Acad::eInvalidInput},
      {"open brace unclosed", acutBuildList(AcDb::kDxfRegAppName, L"OTHER", 1002, L"{", RTNONE), Acad::eInvalidInput},
      {"brace open across applications",
       acutBuildList(AcDb::kDxfRegAppName, L"OTHER", 1002, L"{", AcDb::kDxfRegAppName, L"AERODUX_A", 1002, L"}", RTNONE),
       Acad::eInvalidInput},
      {"close brace first", acutBuildList(AcDb::kDxfRegAppName, L"OTHER", 1002, L"}", RTNONE), Acad::eInvalidInput},
      {"other control string", acutBuildList(AcDb::kDxfRegAppName, L"OTHER", 1002, L"[", RTNONE), Acad::eInvalidInput},
      {"handle not hexadecimal", acutBuildList(AcDb::kDxfRegAppName, L"OTHER", 1005, L"G1", RTNONE), Acad::eInvalidInput},
      {"real not a number", acutBuildList(AcDb::kDxfRegAppName, L"OTHER", 1040, nan, RTNONE), Acad::eInvalidInput},
      {"point not finite", acutBuildList(AcDb::kDxfRegAppName, L"OTHER", 1010, infinite, RTNONE), Acad::eInvalidInput},
      {"chunk over 127 bytes", acutBuildList(AcDb::kDxfRegAppName, L"OTHER", 1004, &tooLong, RTNONE),
       Acad::eInvalidInput},
      {"not an extended data code", acutBuildList(AcDb::kDxfRegAppName, L"OTHER", 1, L"x", RTNONE), Acad::eInvalidInput},
      {"a y group alone", acutBuildList(AcDb::kDxfRegAppName, L"OTHER", 1020, 1.0, RTNONE), Acad::eInvalidInput},
      {"null text", nullText, Acad::eInvalidInput},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SetXData(line, c.chain), c.expected) << c.what;
    EXPECT_EQ(XDataOf(line), Join(kFirst, kSecond)) << c.what;
    // One case has no chain at all, which acutRelRb accepts.
    acutRelRb(c.chain);
  }
  // Only a writer sets extended data.
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, line, AcDb::kForRead), Acad::eOk);
  // The chain itself is valid, so the open mode is the only reason left for a refusal.
  EXPECT_EQ(obj->setXData(SecondApplication().get()), Acad::eNotOpenForWrite);
  obj->close();
}

TEST_F(XData, AnApplicationsNameAloneRemovesOnlyItsData) {
  SetBoth();
  // The name is given in lower case to show that removal, like the filter, ignores case.
  ASSERT_EQ(SetXData(line, Own(acutBuildList(AcDb::kDxfRegAppName, L"aerodux_a", RTNONE)).get()), Acad::eOk);
  EXPECT_EQ(XDataOf(line), kSecond);
  EXPECT_EQ(XDataOf(line, L"AERODUX_A"), std::vector<std::string>{});
  // Data set again comes after the data that stayed; setting the data of an application
  // that has some replaces it in place.
  ASSERT_EQ(SetXData(line, FirstApplication().get()), Acad::eOk);
  ASSERT_EQ(SetXData(line, Own(acutBuildList(AcDb::kDxfRegAppName, L"OTHER", 1000, L"new", RTNONE)).get()),
            Acad::eOk);
  // After the removal OTHER stood alone and AERODUX_A was added behind it. Replacing the data of
  // OTHER keeps its place, so it comes first here, the reverse of the order SetBoth makes.
  EXPECT_EQ(XDataOf(line), Join({"1001 OTHER", "1000 new"}, kFirst));
  // Two names with nothing after them are two removals in one chain.
  ASSERT_EQ(SetXData(line, Own(acutBuildList(AcDb::kDxfRegAppName, L"OTHER", AcDb::kDxfRegAppName, L"AERODUX_A",
                                             RTNONE)).get()),
            Acad::eOk);
  EXPECT_EQ(XDataOf(line), std::vector<std::string>{});
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, line, AcDb::kForRead), Acad::eOk);
  // Removing the last data also drops the object's store of kept groups; an empty one left behind
  // would fail here.
  EXPECT_EQ(acdbDxfKeptGroups(obj), nullptr) << "nothing is left to keep";
  obj->close();
}

TEST_F(XData, UndoPutsTheFormerDataBack) {
  SetBoth();
  // The group holds a removal and a replacement, which one undo must take back together. SetBoth
  // ran before it and so is not undone.
  db.undoLog().beginGroup(L"XDATA");
  ASSERT_EQ(SetXData(line, Own(acutBuildList(AcDb::kDxfRegAppName, L"OTHER", RTNONE)).get()), Acad::eOk);
  ASSERT_EQ(SetXData(line, Own(acutBuildList(AcDb::kDxfRegAppName, L"AERODUX_A", 1000, L"x", RTNONE)).get()),
            Acad::eOk);
  db.undoLog().endGroup();
  EXPECT_EQ(XDataOf(line), (std::vector<std::string>{"1001 AERODUX_A", "1000 x"}));
  ASSERT_TRUE(db.undoLog().undoLastGroup());
  // The order is restored as well as the values: OTHER was removed altogether, yet comes back
  // behind AERODUX_A.
  EXPECT_EQ(XDataOf(line), Join(kFirst, kSecond));
}

TEST_F(XData, SurvivesTheDrawingFileDxfAndCopies) {
  SetBoth();
  aerodux::test::TempDir dir;
  // SAVE and OPEN.
  {
    ASSERT_EQ(db.saveAs((dir / "x.dwg").wstring().c_str()), Acad::eOk);
    AcDbDatabase opened(false);
    ASSERT_EQ(opened.readDwgFile((dir / "x.dwg").wstring().c_str()), Acad::eOk);
    const auto ids = ModelSpaceEntities(opened);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(XDataOf(ids[0]), Join(kFirst, kSecond));
  }
  // DXFOUT writes it at the end of the line, as written here by hand; DXFIN reads it.
  {
    ASSERT_EQ(db.dxfOut((dir / "x.dxf").wstring().c_str()), Acad::eOk);
    const std::string text = aerodux::test::ReadFileBytes(dir / "x.dxf");
    const size_t lineAt = text.find("  0\nLINE\n");
    ASSERT_NE(lineAt, std::string::npos);
    // kWritten ends with the four characters "  0\n" that open the next entity. If these stand at
    // N, the whole text must start at N - size + 4, which proves that nothing follows the extended
    // data within the line. The search begins one past lineAt to skip the line's own opening
    // group.
    EXPECT_EQ(text.find(kWritten), text.find("  0\n", lineAt + 1) - kWritten.size() + 4) << text.substr(lineAt, 900);
    EXPECT_NE(text.find("  0\nAPPID\n  5\n"), std::string::npos);
    AcDbDatabase read(false);
    ASSERT_EQ(read.dxfIn((dir / "x.dxf").wstring().c_str()), Acad::eOk);
    const auto ids = ModelSpaceEntities(read);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(XDataOf(ids[0]), Join(kFirst, kSecond));
    // The application names must come along with the data, or setXData would refuse them in the
    // drawing just read.
    EXPECT_TRUE(Registered(read, L"AERODUX_A") && Registered(read, L"OTHER"));
    // What DXFIN read writes back the same.
    ASSERT_EQ(read.dxfOut((dir / "again.dxf").wstring().c_str()), Acad::eOk);
    EXPECT_NE(aerodux::test::ReadFileBytes(dir / "again.dxf").find(kWritten), std::string::npos);
  }
  // COPY within the drawing.
  {
    AcDbObjectIdArray ids;
    ids.append(line);
    AcDbIdMapping map;
    ASSERT_EQ(db.deepCloneObjects(ids, aerodux::test::BlockRecordId(db, ACDB_MODEL_SPACE), map), Acad::eOk);
    const auto all = ModelSpaceEntities(db);
    ASSERT_EQ(all.size(), 2u);
    // The copy is appended behind its source, so it is the second entity. Its handle value is
    // still 1F, since a copy within the drawing leaves a handle without a clone as it is.
    EXPECT_EQ(XDataOf(all[1]), Join(kFirst, kSecond));
  }
  // A copy outside the drawing.
  {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, line, AcDb::kForRead), Acad::eOk);
    // This clone is in no database, so the test owns it and reads its data without opening or
    // closing it.
    const std::unique_ptr<AcDbObject> copy(AcDbObject::cast(obj->clone()));
    obj->close();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Describe(Own(copy->xData()).get()), Join(kFirst, kSecond));
  }
  // WBLOCK into a new drawing, which registers the applications, and INSERT of that
  // drawing into a third; the handle names no object taken along, so there it is null.
  {
    std::vector<std::string> elsewhere = Join(kFirst, kSecond);
    // The only value expected to differ in another drawing; all the rest must match the source.
    std::replace(elsewhere.begin(), elsewhere.end(), std::string("1005 1F"), std::string("1005 0"));
    AcDbObjectIdArray ids;
    ids.append(line);
    AcDbDatabase* out = nullptr;
    ASSERT_EQ(db.wblock(out, ids, {0, 0, 0}), Acad::eOk);
    // The caller owns the database that wblock creates. It is kept alive here because it is also
    // the source of the insertion below.
    const std::unique_ptr<AcDbDatabase> written(out);
    EXPECT_TRUE(Registered(*written, L"AERODUX_A") && Registered(*written, L"OTHER"));
    const auto copies = ModelSpaceEntities(*written);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(XDataOf(copies[0]), elsewhere);

    AcDbDatabase third;
    AcDbObjectId blockId;
    ASSERT_EQ(third.insert(blockId, L"PART", written.get()), Acad::eOk);
    EXPECT_TRUE(Registered(third, L"AERODUX_A") && Registered(third, L"OTHER"));
    // The insertion puts the entities into the new block PART, not into model space, so they are
    // looked up there.
    const auto inserted = EntitiesOf(blockId);
    ASSERT_EQ(inserted.size(), 1u);
    EXPECT_EQ(XDataOf(inserted[0]), elsewhere);
  }
}

// Line A's extended data names line B, which is cloned after it, and a handle that no
// object has. A copy within the drawing names the copy of B when B came along and B
// itself otherwise; in another drawing a handle whose object did not come along is null.
TEST(XDataHandles, NameTheCloneOfTheirObject) {
  enum class Op { kCopy, kWblock, kInsert };
  struct Case {
    const char* what;
    Op op;
    bool withTarget;
  };
  const Case cases[] = {
      {"COPY of both", Op::kCopy, true},     {"COPY of A alone", Op::kCopy, false},
      {"WBLOCK of both", Op::kWblock, true}, {"WBLOCK of A alone", Op::kWblock, false},
      {"INSERT of both", Op::kInsert, true}, {"INSERT with B erased", Op::kInsert, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase db;
    Register(db, L"AERODUX_A");
    const AcDbObjectId a = AddLine(db);
    const AcDbObjectId b = AddLine(db);
    const std::wstring bHandle = b.handle().text();
    ASSERT_EQ(SetXData(a, Own(acutBuildList(AcDb::kDxfRegAppName, L"AERODUX_A", AcDb::kDxfXdHandle, bHandle.c_str(),
                                            AcDb::kDxfXdHandle, L"FFFFF", RTNONE)).get()),
              Acad::eOk);
    AcDbObjectIdArray ids;
    ids.append(a);
    // A comes first in the list, so B has no clone yet when A is cloned. The handle can only be
    // translated correctly once all the clones exist.
    if (c.withTarget) ids.append(b);
    // The clones of A and B (when it came along), in that order.
    std::vector<AcDbObjectId> clones;
    std::unique_ptr<AcDbDatabase> other;
    if (c.op == Op::kCopy) {
      AcDbIdMapping map;
      ASSERT_EQ(db.deepCloneObjects(ids, aerodux::test::BlockRecordId(db, ACDB_MODEL_SPACE), map), Acad::eOk);
      for (const AcDbObjectId& id : ids) {
        // The mapping is asked for the clone of each source: compute looks the key up and fills in
        // the value. Model space now holds sources and clones side by side, so listing it would
        // not tell them apart.
        AcDbIdPair pair(id, AcDbObjectId::kNull, false);
        ASSERT_TRUE(map.compute(pair));
        clones.push_back(pair.value());
      }
    } else if (c.op == Op::kWblock) {
      AcDbDatabase* out = nullptr;
      ASSERT_EQ(db.wblock(out, ids, {0, 0, 0}), Acad::eOk);
      // The clones' ids belong to this database, so it has to live until the comparisons are done.
      other.reset(out);
      clones = ModelSpaceEntities(*other);
    } else {
      // An insertion takes the whole drawing and no list of ids, so the way to leave B behind is
      // to erase it first.
      if (!c.withTarget) {
        AcDbObject* obj = nullptr;
        ASSERT_EQ(acdbOpenObject(obj, b, AcDb::kForWrite), Acad::eOk);
        ASSERT_EQ(obj->erase(), Acad::eOk);
        obj->close();
      }
      other = std::make_unique<AcDbDatabase>();
      AcDbObjectId blockId;
      ASSERT_EQ(other->insert(blockId, L"PART", &db), Acad::eOk);
      clones = EntitiesOf(blockId);
    }
    // Shows that an erased or unlisted B was not cloned, and makes clones[1] below valid whenever
    // B came along.
    ASSERT_EQ(clones.size(), static_cast<size_t>(ids.length()));
    const bool withinDrawing = c.op == Op::kCopy;
    const std::string bText = acut_detail::WideToUtf8(bHandle);
    // The handle expected in the clone of A. COPY of both gives the handle of B's clone, COPY of A
    // alone the handle of B itself, and WBLOCK of A alone "0".
    const std::string named = c.withTarget    ? acut_detail::WideToUtf8(clones[1].handle().text())
                              : withinDrawing ? bText
                                              : "0";
    // Within one drawing the clone must have a handle of its own, or the check below could not
    // tell a translated handle from an untouched one. Separate drawings may use the same handle
    // twice, so nothing is claimed for them.
    if (withinDrawing && c.withTarget) {
      EXPECT_NE(named, bText);
    }
    // The second handle, FFFFF, names no object. It stays as it is within the drawing and becomes
    // 0 in another one.
    EXPECT_EQ(XDataOf(clones[0]), (std::vector<std::string>{"1001 AERODUX_A", "1005 " + named,
                                                             withinDrawing ? "1005 FFFFF" : "1005 0"}));
    EXPECT_EQ(XDataOf(a), (std::vector<std::string>{"1001 AERODUX_A", "1005 " + bText, "1005 FFFFF"}))
        << "the source keeps its own";
  }
}

// A line the host models, and a spline it keeps whole as it was read, each with the
// extended data of two applications as another program writes it.
TEST(XDataDxf, HandWrittenExtendedDataShowsItsChains) {
  // The same text is put at the end of both entities. The groups 1010, 1020 and 1030 must come
  // back as one point, and 70000 is too large for a 16-bit integer, so it stands under 1071.
  const std::string xdata =
      "1001\nEZDXF\n1000\nhello\n1010\n1.5\n1020\n2\n1030\n0\n1040\n3.25\n1070\n-2\n1071\n70000\n"
      "1001\nACAD\n1002\n{\n1005\nA0\n1004\n00FF\n1002\n}\n";
  // The text has no table of application names, yet both names must be read. The spline's counts
  // agree with its data: degree 3 and 4 control points need 4 + 3 + 1 = 8 knots.
  const std::string text =
      "0\nSECTION\n2\nENTITIES\n"
      "0\nLINE\n5\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n" + xdata +
      "0\nSPLINE\n5\n31\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n70\n8\n71\n3\n72\n8\n73\n4\n"
      "40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
      "10\n0\n20\n0\n30\n0\n10\n1\n20\n2\n30\n0\n10\n3\n20\n2\n30\n0\n10\n4\n20\n0\n30\n0\n" + xdata +
      "0\nENDSEC\n0\nEOF\n";
  aerodux::test::TempDir dir;
  aerodux::test::WriteFileBytes(dir / "in.dxf", text);
  AcDbDatabase db(false);
  ASSERT_EQ(db.dxfIn((dir / "in.dxf").wstring().c_str()), Acad::eOk);
  const auto ids = ModelSpaceEntities(db);
  ASSERT_EQ(ids.size(), 2u);
  const std::vector<std::string> ezdxf = {"1001 EZDXF", "1000 hello", "1010 1.5,2,0", "1040 3.25", "1070 -2",
                                          "1071 70000"};
  const std::vector<std::string> acad = {"1001 ACAD", "1002 {", "1005 A0", "1004 00FF", "1002 }"};
  // The first id is the line and the second the spline, and both must answer alike although the
  // host keeps them in different ways.
  for (const AcDbObjectId& id : ids) {
    EXPECT_EQ(XDataOf(id), Join(ezdxf, acad));
    EXPECT_EQ(XDataOf(id, L"ACAD"), acad);
  }
  // The kept spline takes new data of one application in place of its own; DXFOUT
  // writes each application's data once.
  Register(db, L"EZDXF");
  ASSERT_EQ(SetXData(ids[1], Own(acutBuildList(AcDb::kDxfRegAppName, L"EZDXF", 1000, L"bye", RTNONE)).get()),
            Acad::eOk);
  EXPECT_EQ(XDataOf(ids[1]), Join({"1001 EZDXF", "1000 bye"}, acad));
  ASSERT_EQ(db.dxfOut((dir / "out.dxf").wstring().c_str()), Acad::eOk);
  const std::string out = aerodux::test::ReadFileBytes(dir / "out.dxf");
  const size_t spline = out.find("  0\nSPLINE\n");
  ASSERT_NE(spline, std::string::npos);
  // Cut down to the spline's own groups, up to the next entity. The line before it still holds
  // "hello", so a search of the whole file would find that text.
  const std::string splineText = out.substr(spline, out.find("  0\n", spline + 1) - spline);
  // The new data must stand where the old data of EZDXF stood, ahead of ACAD, and not behind it.
  EXPECT_NE(splineText.find("1001\nEZDXF\n1000\nbye\n1001\nACAD\n1002\n{\n"), std::string::npos) << splineText;
  EXPECT_EQ(splineText.find("hello"), std::string::npos) << splineText;
}

TEST(ResultBuffers, BuildListCopiesAndRefusesWhatItCannotCarry) {
  const wchar_t* text = L"copied";
  // A plain 0 ends this list, where the other calls use RTNONE.
  const Chain chain = Own(acutBuildList(RTSTR, text, RTSHORT, 3, RTREAL, 0.5, RTLONG, -9, RT3DPOINT, kAt, 0));
  EXPECT_EQ(Describe(chain.get()),
            (std::vector<std::string>{"5005 copied", "5003 3", "5001 0.5", "5010 -9", "5009 1,2.5,-3"}));
  // The buffer holds its own copy of the text, so the caller's string need not outlive the chain.
  EXPECT_NE(chain->resval.rstring, text);
  // The cast matters in a variadic call: it passes a null of the pointer type that the text code
  // reads.
  EXPECT_EQ(acutBuildList(RTSTR, static_cast<const wchar_t*>(nullptr), RTNONE), nullptr);
  // The first buffer is valid, but the call gives back null and not the part built so far.
  EXPECT_EQ(acutBuildList(1000, L"x", 9999, 1, RTNONE), nullptr) << "a type no buffer carries";
  EXPECT_EQ(acutBuildList(RTNONE), nullptr);
  EXPECT_EQ(acutRelRb(nullptr), RTNORM);
}
