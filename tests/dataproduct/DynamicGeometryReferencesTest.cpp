// References of the module's objects read from damaged files: a product's definition, a
// dictionary's entries, an object's owner that name what the object cannot rely on are
// refused or the object is kept unread, each with a line; and records cut short in a
// drawing file are kept as proxies with a line as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "DynamicGeometryTestSupport.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbDxfRecord.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbProxy.h"
#include "dyngeom/MvAcDynamicGeometryTree.h"
#include "room_text/MvAcSpace.h"
#include "room_text/MvSpace.h"
#include "support/DamagedRecords.h"
#include "support/ProductEntities.h"
#include "support/SystemCadhost.h"
#include "support/TestSupport.h"
#include "util/MvUtil.h"

namespace {

class DefinitionReferences : public dgtest::Drawing {
 protected:
  static void SetUpTestSuite() {
    Drawing::SetUpTestSuite();
    MvAcSpace::rxInit();
    acrxBuildClassHierarchy();
  }

  // A drawing of a product, its definition under two levels, a room and a line.
  void SetUp() override {
    Drawing::SetUp();
    auto product = Stored(dgtest::FanShape(), dgtest::FanInstance());
    leaf = product->GetProductDefinitionId().handle().text();
    entity = aerodux::test::AppendProduct(*db, product.release()).handle().text();
    auto* space = new MvAcSpace;
    space->GetSpace()->boundary = {{AcGePoint2d(0, 0), 0.0}, {AcGePoint2d(10, 0), 0.0}, {AcGePoint2d(10, 10), 0.0}};
    room = aerodux::test::Append(*db, space).handle().text();
    line = aerodux::test::Append(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))).handle().text();
    level = dgtest::Under(*db, {kDynamicGeometryRootKey, L"Maker", L"Fans"}).handle().text();
    parent = dgtest::Under(*db, {kDynamicGeometryRootKey, L"Maker"}).handle().text();
    ASSERT_EQ(db->dxfOut(File("drawing.dxf").c_str()), Acad::eOk);
    dxf = aerodux::test::ReadFileBytes(File("drawing.dxf"));
  }

  std::wstring File(const char* name) const { return (dir / name).wstring(); }

  // The text of the record of the DXF type and handle, from its type group to the next.
  static std::pair<size_t, size_t> RecordIn(const std::string& text, const std::string& type, const std::wstring& handle) {
    const size_t at = text.find("  0\n" + type + "\n  5\n" + ToNarrowString(handle) + "\n");
    EXPECT_NE(at, std::string::npos) << type;
    return {at, text.find("\n  0\n", at + 1) + 1};
  }
  // The drawing's DXF with the last group of the code and value in the record of the
  // type and handle given another value.
  std::string Changed(const std::string& type, const std::wstring& handle, const std::string& code,
                      const std::wstring& value, const std::wstring& other) const {
    std::string text = dxf;
    const auto [at, end] = RecordIn(text, type, handle);
    const std::string group = "\n" + code + "\n" + ToNarrowString(value) + "\n";
    const size_t found = text.rfind(group, end);
    EXPECT_TRUE(found != std::string::npos && found > at) << type << " " << code;
    if (found != std::string::npos) text.replace(found, group.size(), "\n" + code + "\n" + ToNarrowString(other) + "\n");
    return text;
  }

  // Reads the text into a new working drawing: what it printed, line numbers left out.
  std::string Read(const std::string& text) {
    aerodux::test::WriteFileBytes(dir / "damaged.dxf", text);
    auto read = std::make_unique<AcDbDatabase>(false);
    acdbHostApplicationServices()->setWorkingDatabase(read.get());
    testing::internal::CaptureStdout();
    EXPECT_EQ(read->dxfIn(File("damaged.dxf").c_str()), Acad::eOk);
    const std::string printed = testing::internal::GetCapturedStdout();
    db = std::move(read);
    return std::regex_replace(printed, std::regex(" \\(line [0-9]+\\)"), "");
  }

  AcDbObject* Object(const std::wstring& handle) {
    AcDbObjectId id;
    if (db->getAcDbObjectId(id, false, AcDbHandle(handle.c_str())) != Acad::eOk) return nullptr;
    return id.isValid() ? id.stub()->object : nullptr;
  }
  bool KeptUnread(const std::wstring& handle) {
    AcDbObject* obj = Object(handle);
    return AcDbDxfRecordEntity::cast(obj) != nullptr || AcDbDxfRecordObject::cast(obj) != nullptr;
  }

  aerodux::test::TempDir dir{"dg-references"};
  std::wstring leaf, entity, room, line, level, parent;
  std::string dxf;
};

std::string Kept(const std::string& type, const std::wstring& handle, const std::string& why) {
  return "\nDXFIN: " + type + " object " + ToNarrowString(handle) + " could not be read: " + why +
         "; it is kept as it was read\n";
}

TEST_F(DefinitionReferences, AnUndamagedFileIsReadWithoutALine) {
  EXPECT_EQ(Read(dxf), "");
  EXPECT_NE(MvAcEntity::cast(Object(entity)), nullptr);
  EXPECT_NE(DynamicGeometryLeaf::cast(Object(leaf)), nullptr);
  EXPECT_NE(dgtest::Under(*db, {kDynamicGeometryRootKey, L"Maker", L"Fans", L"FAN-1"}), AcDbObjectId::kNull);
}

// A product kept whole as read: its record goes back into DXF as it came, and no
// EXPLODE, drawing or join takes it for a product without definition.
TEST_F(DefinitionReferences, AProductWhoseDefinitionIsNoLeafIsKeptUnread) {
  const std::string kept = "the definition of its product names ";
  const struct {
    const char* what;
    std::wstring names;
    std::string line;
  } cases[] = {
      {"a room", room, kept + ToNarrowString(room) + ", a MVACSPACE, not a DynamicGeometryLeaf"},
      {"a line", line, kept + ToNarrowString(line) + ", a LINE, not a DynamicGeometryLeaf"},
      {"a level", level, kept + ToNarrowString(level) + ", a MV_DG_DICTIONARY, not a DynamicGeometryLeaf"},
      {"itself", entity, kept + "the object itself, not a DynamicGeometryLeaf"},
      {"the null handle", L"0", kept + "no object of the file, not a DynamicGeometryLeaf"},
      {"a handle the file lacks", L"FFFF", kept + "no object of the file, not a DynamicGeometryLeaf"},
  };
  for (const auto& c : cases) {
    const std::string damaged = Changed("MV_HVAC_ENTITY", entity, "  1", leaf, c.names);
    EXPECT_EQ(Read(damaged), Kept("MV_HVAC_ENTITY", entity, c.line)) << c.what;
    EXPECT_TRUE(KeptUnread(entity)) << c.what;
    EXPECT_NE(DynamicGeometryLeaf::cast(Object(leaf)), nullptr) << c.what << ": the definition stays";
    ASSERT_EQ(db->dxfOut(File("again.dxf").c_str()), Acad::eOk);
    const std::string again = aerodux::test::ReadFileBytes(dir / "again.dxf");
    const auto [from, to] = RecordIn(damaged, "MV_HVAC_ENTITY", entity);
    EXPECT_NE(again.find(damaged.substr(from, to - from)), std::string::npos) << c.what << ": written as read";
  }
}

// What the fault did in the host: the product drew nothing and EXPLODE erased it. Now
// it stays, and DXFOUT writes it as it was read.
TEST_F(DefinitionReferences, CadhostNeitherExplodesNorRewritesAProductKeptUnread) {
  const std::string damaged = Changed("MV_HVAC_ENTITY", entity, "  1", leaf, room);
  aerodux::test::WriteFileBytes(dir / "damaged.dxf", damaged);
  aerodux::test::WriteFileBytes(dir / "run.scr", "DXFIN " + (dir / "damaged.dxf").string() + "\nEXPLODE " +
                                                     ToNarrowString(entity) + "\nDXFOUT " +
                                                     (dir / "out.dxf").string() + "\nQUIT\n");
  const aerodux::test::ProcessResult run = aerodux::test::RunProcess(
      aerodux::test::BinPath("cadhost"),
      {"--install", aerodux::test::SampleInstallDir(), "--script", (dir / "run.scr").string()});
  const std::string printed = std::regex_replace(run.output, std::regex(" \\(line [0-9]+\\)"), "");
  EXPECT_NE(printed.find(Kept("MV_HVAC_ENTITY", entity,
                              "the definition of its product names " + ToNarrowString(room) +
                                  ", a MVACSPACE, not a DynamicGeometryLeaf")),
            std::string::npos)
      << run.output;
  EXPECT_EQ(printed.find("Exploded"), std::string::npos) << run.output;
  const auto [from, to] = RecordIn(damaged, "MV_HVAC_ENTITY", entity);
  EXPECT_NE(aerodux::test::ReadFileBytes(dir / "out.dxf").find(damaged.substr(from, to - from)), std::string::npos)
      << run.output;
}

// An entity belongs to its block: the entry is refused, the entity and the dictionary
// read.
TEST_F(DefinitionReferences, ADictionaryEntryNamingAnEntityIsRefused) {
  for (const std::wstring& named : {room, entity}) {
    const std::string damaged = Changed("MV_DG_DICTIONARY", level, "350", leaf, named);
    const std::string type = named == room ? "MVACSPACE" : "MV_HVAC_ENTITY";
    EXPECT_EQ(Read(damaged), "\nDXFIN: MV_DG_DICTIONARY object " + ToNarrowString(level) + ": its entry \"FAN-1\" names " +
                                 ToNarrowString(named) + ", a " + type +
                                 ": a dictionary owns no entity; the entry is refused\n")
        << type;
    const AcDbObjectId fans = dgtest::Under(*db, {kDynamicGeometryRootKey, L"Maker", L"Fans"});
    EXPECT_NE(DynamicGeometryDictionary::cast(fans.stub()->object), nullptr) << type;
    EXPECT_EQ(dgtest::Under(*db, {kDynamicGeometryRootKey, L"Maker", L"Fans", L"FAN-1"}), AcDbObjectId::kNull) << type;
    AcDbObject* obj = Object(named);
    ASSERT_NE(AcDbEntity::cast(obj), nullptr) << type;
    const auto* block = AcDbBlockTableRecord::cast(obj->ownerId().stub()->object);
    ASSERT_NE(block, nullptr) << type;
    EXPECT_EQ(block->getName(), ACDB_MODEL_SPACE) << type << ": still in its block";
  }
}

// An object owned by an entity is kept unread; a product whose definition is then no
// leaf is too.
TEST_F(DefinitionReferences, AnObjectOwnedByAnEntityIsKeptUnread) {
  for (const std::wstring& owner : {room, line}) {
    const std::string type = owner == room ? "MVACSPACE" : "LINE";
    const std::string owned = "its owner is " + ToNarrowString(owner) + ", a " + type + ": an entity owns no object";
    EXPECT_EQ(Read(Changed("MV_DG_DICT_LEAF", leaf, "330", level, owner)),
              Kept("MV_DG_DICT_LEAF", leaf, owned) +
                  Kept("MV_HVAC_ENTITY", entity,
                       "the definition of its product names " + ToNarrowString(leaf) +
                           ", a MV_DG_DICT_LEAF kept unread, not a DynamicGeometryLeaf"))
        << type;
    EXPECT_TRUE(KeptUnread(leaf)) << type;
    EXPECT_TRUE(KeptUnread(entity)) << type;
    EXPECT_EQ(Read(Changed("MV_DG_DICTIONARY", level, "330", parent, owner)),
              Kept("MV_DG_DICTIONARY", level, owned))
        << type << ": a level";
    EXPECT_TRUE(KeptUnread(level)) << type;
    EXPECT_NE(MvAcEntity::cast(Object(entity)), nullptr) << type << ": its leaf is read";
  }
}

// The drawing file gives the line the DXF reader gives for the same damage, and keeps the
// record as a proxy that saving writes back as it was.
TEST_F(DefinitionReferences, ARoomOrLeafRecordCutToHalfIsKeptAsAProxyWithALine) {
  std::string image;
  std::wstring error;
  // Without the product, whose record a drawing read and saved again writes anew.
  AcDbObject* product = nullptr;
  ASSERT_EQ(acdbOpenObject(product, Object(entity)->objectId(), AcDb::kForWrite), Acad::eOk);
  product->erase();
  product->close();
  ASSERT_EQ(acdb_detail::DrawingFileBytes(*db, image, error), Acad::eOk);
  std::string message;
  ASSERT_EQ(aerodux::test::OpenAndSave(image, message), aerodux::test::ReopenOutcome::kKept) << message;
  for (const wchar_t* className : {L"MvAcSpace", L"DynamicGeometryLeaf"}) {
    const aerodux::test::ImageRecord record = aerodux::test::FirstRecordOf(image, className);
    ASSERT_NE(record.handle, 0u);
    const std::string cut = aerodux::test::WithItemsCut(image, record, record.items.size() / 2);
    testing::internal::CaptureStdout();
    std::string message;
    EXPECT_EQ(aerodux::test::OpenAndSave(cut, message), aerodux::test::ReopenOutcome::kKept) << message;
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "\nObject " + ToNarrowString(AcDbHandle(record.handle).text()) + " of class " +
                           ToNarrowString(className) +
                           " could not be read (its record is damaged or of a later version); it is kept as it was "
                           "read, as a proxy\n");
    AcDbDatabase opened(false);
    testing::internal::CaptureStdout();
    ASSERT_EQ(acdb_detail::ReadDrawingBytes(cut, opened, error), Acad::eOk);
    testing::internal::GetCapturedStdout();
    AcDbObjectId id;
    ASSERT_EQ(opened.getAcDbObjectId(id, false, AcDbHandle(record.handle)), Acad::eOk);
    const AcDbObject* obj = id.stub()->object;
    EXPECT_TRUE(AcDbProxyEntity::cast(obj) != nullptr || AcDbProxyObject::cast(obj) != nullptr)
        << ToNarrowString(className);
  }
}

}  // namespace
