// The drawing file's version 3 fields (PICKBOX, TEXTSIZE, the layer switch "frozen in new
// viewports"), version 4's proxy graphics in every record's header, version 5's LTSCALE,
// version 6's kept DXF groups (of the header and of every record), and the reading of
// versions 1 to 5, whose files are made here from a version-6 file by taking those
// fields out again.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbDxfKeptGroups.h"
#include "arx/AcDbLayerTable.h"
#include "support/TestSupport.h"

namespace {

constexpr size_t kVersionAt = 16;
// Signature, version, then the handle seed, ten root handles and the current layer
// (one tag byte and eight bytes each).
constexpr size_t kVariablesAt = 20 + 12 * 9;
constexpr size_t kVersion2Variables = 9 + 9 + 2 + 3 + 2 + 3 * 25;  // ANGBASE ... UCSYDIR
constexpr size_t kVersion3Additions = 3 + 9;                       // PICKBOX, TEXTSIZE
constexpr size_t kVersion5Additions = 9;                           // LTSCALE
constexpr size_t kVersion6Additions = 2 + 2;                       // no kept header or classes
constexpr size_t kObjectCountAt =
    kVariablesAt + kVersion2Variables + kVersion3Additions + kVersion5Additions + kVersion6Additions;

std::uint32_t Load32(const std::string& bytes, size_t at) {
  std::uint32_t v;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

void Store32(std::string& bytes, size_t at, std::uint32_t v) { std::memcpy(bytes.data() + at, &v, 4); }

std::wstring ClassName(const std::string& record) {
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, record);
  std::wstring name;
  in.readString(name);
  return name;
}

// The object records of a version-6 file, each without its length.
std::vector<std::string> Records(const std::string& file) {
  std::vector<std::string> records;
  size_t at = kObjectCountAt + 5;  // after the object count
  while (at < file.size() - 4) {
    const std::uint32_t length = Load32(file, at);
    records.push_back(file.substr(at + 4, length));
    at += 4 + length;
  }
  return records;
}

bool IsLayer(const std::string& record) { return ClassName(record) == L"AcDbLayerTableRecord"; }

// Where a record's own items begin: after the class name (a string of that many UTF-16
// units) and two handles.
size_t HeaderEnd(const std::string& record) { return 5 + 2 * Load32(record, 1) + 2 * 9; }

// The version-6 file (without kept DXF groups) as a file of an older version would hold
// it: before version 6 without the kept-groups switches of the header and the records,
// without LTSCALE before 5, before version 4 records without proxy graphics (host objects
// have none: a uint32 item 0), version 1 and 2 layers without their switch.
std::string AsVersion(const std::string& current, std::uint32_t version) {
  std::string out = current.substr(0, kVariablesAt);
  Store32(out, kVersionAt, version);
  if (version >= 2) out += current.substr(kVariablesAt, kVersion2Variables);
  if (version >= 3) out += current.substr(kVariablesAt + kVersion2Variables, kVersion3Additions);
  const size_t version5At = kVariablesAt + kVersion2Variables + kVersion3Additions;
  if (version >= 5) out += current.substr(version5At, kVersion5Additions);
  if (version >= 6) out += current.substr(version5At + kVersion5Additions, kVersion6Additions);
  out += current.substr(kObjectCountAt, 5);  // the object count
  for (std::string record : Records(current)) {
    EXPECT_EQ(record.substr(HeaderEnd(record), 7), std::string("\x07\0\0\0\0\x02\0", 7));
    if (version < 6) record.erase(HeaderEnd(record) + 5, 2);
    if (version < 4) record.erase(HeaderEnd(record), 5);
    // Layers end with the switch (a bool item of two bytes).
    if (version < 3 && IsLayer(record)) record.resize(record.size() - 2);
    std::string prefix(4, '\0');
    Store32(prefix, 0, static_cast<std::uint32_t>(record.size()));
    out += prefix + record;
  }
  std::string crc(4, '\0');
  Store32(crc, 0, acdb_detail::Crc32(out));
  return out + crc;
}

AcDbLayerTableRecord* OpenLayer(AcDbDatabase& db, const wchar_t* name, AcDb::OpenMode mode) {
  AcDbLayerTable* table = nullptr;
  EXPECT_EQ(db.getSymbolTable(table, AcDb::kForRead), Acad::eOk);
  AcDbLayerTableRecord* layer = nullptr;
  EXPECT_EQ(table->getAt(name, layer, mode), Acad::eOk);
  table->close();
  return layer;
}

class DrawingVersions : public ::testing::Test {
 protected:
  DrawingVersions() {
    db.setPickbox(7);
    db.setTextsize(3.5);
    db.setAngbase(0.25);
    db.setLtscale(50);
    AcDbLayerTableRecord* layer = OpenLayer(db, L"0", AcDb::kForWrite);
    layer->setVPDFLT(true);
    layer->setIsLocked(true);
    layer->close();
    bytes = acdb_detail::DrawingFileBytes(db);
  }

  AcDbDatabase db;
  std::string bytes;
};

}  // namespace

TEST_F(DrawingVersions, Version3HoldsPickboxAndTextsizeAsWrittenByHand) {
  EXPECT_EQ(Load32(bytes, kVersionAt), 6u);
  std::string expected = {'\x04', '\x07', '\x00', '\x09'};
  const double textsize = 3.5;
  expected.append(reinterpret_cast<const char*>(&textsize), 8);
  EXPECT_EQ(bytes.substr(kVariablesAt + kVersion2Variables, kVersion3Additions), expected);
  // The layer's switches: off, frozen, locked, then frozen in new viewports.
  int layers = 0;
  for (const std::string& record : Records(bytes)) {
    if (!IsLayer(record)) continue;
    ++layers;
    EXPECT_EQ(record.substr(record.size() - 8), std::string("\x02\x00\x02\x00\x02\x01\x02\x01", 8));
  }
  EXPECT_EQ(layers, 1);

  AcDbDatabase back(false);
  std::wstring error;
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(bytes, back, error), Acad::eOk);
  EXPECT_EQ(back.pickbox(), 7);
  EXPECT_EQ(back.textsize(), 3.5);
  AcDbLayerTableRecord* layer = OpenLayer(back, L"0", AcDb::kForRead);
  EXPECT_TRUE(layer->VPDFLT());
  EXPECT_TRUE(layer->isLocked());
  layer->close();
  EXPECT_EQ(acdb_detail::DrawingFileBytes(back), bytes);
}

TEST_F(DrawingVersions, OlderVersionsReadWithANewDrawingsValuesForWhatTheyLack) {
  struct Case {
    std::uint32_t version;
    double angbase;  // version 1 holds no header variables
  };
  for (const Case& c : {Case{1, 0.0}, Case{2, 0.25}}) {
    AcDbDatabase back(false);
    std::wstring error;
    ASSERT_EQ(acdb_detail::ReadDrawingBytes(AsVersion(bytes, c.version), back, error), Acad::eOk)
        << c.version << " " << std::string(error.begin(), error.end());
    EXPECT_EQ(back.angbase(), c.angbase) << c.version;
    EXPECT_EQ(back.pickbox(), 3) << c.version;
    EXPECT_EQ(back.textsize(), 2.5) << c.version;
    AcDbLayerTableRecord* layer = OpenLayer(back, L"0", AcDb::kForRead);
    EXPECT_FALSE(layer->VPDFLT()) << c.version;
    EXPECT_TRUE(layer->isLocked()) << c.version;
    layer->close();
  }
  AcDbDatabase back(false);
  std::wstring error;
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(AsVersion(bytes, 3), back, error), Acad::eOk);
  EXPECT_EQ(back.pickbox(), 7);
  EXPECT_EQ(back.textsize(), 3.5);
  AcDbLayerTableRecord* layer = OpenLayer(back, L"0", AcDb::kForRead);
  EXPECT_TRUE(layer->VPDFLT());
  layer->close();
  EXPECT_EQ(back.ltscale(), 1.0);
  // Written again, it is the version-6 file but for LTSCALE, which it did not hold.
  back.setLtscale(50);
  EXPECT_EQ(acdb_detail::DrawingFileBytes(back), bytes);
}

TEST_F(DrawingVersions, Version5HoldsLtscaleAsWrittenByHandAndVersion4ReadsWithoutIt) {
  std::string expected = {'\x09'};
  const double ltscale = 50;
  expected.append(reinterpret_cast<const char*>(&ltscale), 8);
  EXPECT_EQ(bytes.substr(kVariablesAt + kVersion2Variables + kVersion3Additions, kVersion5Additions), expected);
  AcDbDatabase back(false);
  std::wstring error;
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(bytes, back, error), Acad::eOk);
  EXPECT_EQ(back.ltscale(), 50.0);
  AcDbDatabase older(false);
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(AsVersion(bytes, 4), older, error), Acad::eOk)
      << std::string(error.begin(), error.end());
  EXPECT_EQ(older.ltscale(), 1.0);
  EXPECT_EQ(older.textsize(), 3.5);
  EXPECT_EQ(db.setLtscale(0), Acad::eInvalidInput);
  EXPECT_EQ(db.setLtscale(-2), Acad::eInvalidInput);
}

TEST_F(DrawingVersions, Version6HoldsKeptDxfGroupsAsWrittenByHandAndVersion5ReadsWithoutThem) {
  // The layer read a handle and kept a lineweight after it; the header kept $INSUNITS.
  const std::vector<AcDbDxfGroup> groups = {{5, "10"}, {370, "50"}, {9, "$INSUNITS"}, {70, "4"}};
  AcDbLayerTableRecord* layer = OpenLayer(db, L"0", AcDb::kForRead);
  acdbSetDxfKeptGroups(layer, AcDbDxfKeptGroups::fromRecord(groups, 0, 2, {1}, 2, AcDbDxfEncoding::kAnsi1252));
  layer->close();
  acdbSetDxfHeaderGroups(&db, AcDbDxfKeptGroups::fromGroups(groups, 2, 4, AcDbDxfEncoding::kAnsi1252));
  const std::string kept = acdb_detail::DrawingFileBytes(db);
  // One read group (5, its first), then one kept: 370, "50", after one read group.
  constexpr char kRecord[] =
      "\x02\x01\x07\x01\0\0\0\x04\x05\0\x07\x01\0\0\0"
      "\x07\x01\0\0\0\x04\x72\x01\x01\x02\0\0\0\x35\0\x30\0\x07\x01\0\0\0";
  const std::string record(kRecord, sizeof kRecord - 1);
  int layers = 0;
  size_t at = kObjectCountAt;
  // The header's kept groups: none read, two kept ($INSUNITS and its value), then no classes.
  constexpr char kHeader[] =
      "\x02\x01\x07\0\0\0\0\x07\x02\0\0\0"
      "\x04\x09\0\x01\x09\0\0\0$\0I\0N\0S\0U\0N\0I\0T\0S\0\x07\0\0\0\0"
      "\x04\x46\0\x01\x01\0\0\0\x34\0\x07\0\0\0\0\x02\0";
  const std::string header(kHeader, sizeof kHeader - 1);
  EXPECT_EQ(kept.substr(at - kVersion6Additions, header.size()), header);
  at += header.size() - kVersion6Additions + 5;
  while (at < kept.size() - 4) {
    const std::uint32_t length = Load32(kept, at);
    const std::string one = kept.substr(at + 4, length);
    if (IsLayer(one)) {
      ++layers;
      EXPECT_EQ(one.substr(HeaderEnd(one) + 5, record.size()), record);
    }
    at += 4 + length;
  }
  EXPECT_EQ(layers, 1);
  AcDbDatabase back(false);
  std::wstring error;
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(kept, back, error), Acad::eOk) << std::string(error.begin(), error.end());
  EXPECT_EQ(acdb_detail::DrawingFileBytes(back), kept);
  ASSERT_NE(acdbDxfHeaderGroups(&back), nullptr);
  EXPECT_EQ(acdbDxfHeaderGroups(&back)->value(0), L"$INSUNITS");
  // A version-5 file has none.
  AcDbDatabase older(false);
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(AsVersion(bytes, 5), older, error), Acad::eOk)
      << std::string(error.begin(), error.end());
  EXPECT_EQ(acdbDxfHeaderGroups(&older), nullptr);
  EXPECT_EQ(older.ltscale(), 50.0);
}

TEST_F(DrawingVersions, RefusesHeaderValuesTheDatabaseRefuses) {
  std::string damaged = bytes;
  damaged[kVariablesAt + kVersion2Variables + 1] = 51;  // PICKBOX 51
  damaged = damaged.substr(0, damaged.size() - 4);
  std::string crc(4, '\0');
  Store32(crc, 0, acdb_detail::Crc32(damaged));
  AcDbDatabase back(false);
  std::wstring error;
  EXPECT_EQ(acdb_detail::ReadDrawingBytes(damaged + crc, back, error), Acad::eBadDwgHeader);
  EXPECT_TRUE(back.isEmpty());
}

TEST(LayerWithoutLinetype, IsFiledAsContinuous) {
  aerodux::test::TempDir dir;
  AcDbDatabase db;
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(db.getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(L"NOLINETYPE");
  ASSERT_EQ(table->add(layer), Acad::eOk);
  layer->close();
  table->close();
  const auto path = (dir / "layer.dxf").wstring();
  ASSERT_EQ(db.dxfOut(path.c_str()), Acad::eOk);
  const std::string dxf = aerodux::test::ReadFileBytes(dir / "layer.dxf");
  const size_t at = dxf.find("NOLINETYPE");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(dxf.find("\n  6\nContinuous", at), std::string::npos) << dxf.substr(at, 200);
}
