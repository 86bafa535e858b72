// The product entity: its DWG record with the hard pointers to named blocks, reading
// into an entity that holds a product, DXF framing, records it cannot read kept and
// written back unchanged, partial undo of its product, and the free functions.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>

#include "EntityTestSupport.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbDxfTextFiler.h"
#include "arx/AcRxDictionary.h"
#include "product/MvAcisModeler.h"
#include "support/DxfGroups.h"
#include "support/TestSupport.h"

namespace {

using hosttest::Append;
using hosttest::AppendProduct;
using hosttest::EntityRecord;
using hosttest::NewTestProduct;

// Writes product entities to byte and text filers, reads them back, and compares the bytes as well
// as the products. Several tests damage a record in between, and the entity must then keep the raw
// data, hold no product and write the same data out again. Products live in a table shared by the
// whole program and are found by id, so the tests also check which ids are given, kept and freed.
// Undo is tested by saving a product's state before it is changed and then undoing the group.
class ProductEntity : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { hosttest::RegisterClasses(); }
  AcDbDatabase db;
};

// What a product entity's DWG record holds after the host's part: the product record
// read into a test duct, then the hard pointers that follow.
struct Parsed {
  std::wstring className;
  std::unique_ptr<TestDuct> product = std::make_unique<TestDuct>();
  std::vector<AcDbObjectId> pointers;
};

// Reads the items in the order the entity writes them: the host's part, the class name, the
// product record and then the pointers. The record must hold a TestDuct, since the product is read
// into one whatever the class name says.
Parsed Parse(const std::string& bytes, AcDbDatabase& db) {
  Parsed parsed;
  AcDbDwgByteFiler in(AcDb::kFileFiler, &db, bytes);
  AcDbEntity host;
  host.AcDbEntity::dwgInFields(&in);
  in.readString(parsed.className);
  // The adapter reads from the same filer, so the product starts right after the class name and
  // the pointers start where the product ended.
  MvAcDwgFiler adapter(&in);
  parsed.product->InFields(&adapter);
  while (!in.atEnd()) {
    AcDbHardPointerId id;
    // Stops at the first item that is not a hard pointer, so a malformed tail gives a short list
    // and not an endless loop.
    if (in.readHardPointerId(&id) != Acad::eOk) break;
    parsed.pointers.push_back(id);
  }
  return parsed;
}

// The count belongs to the record and not to the product. It is in the property map while the
// record is written or read and must be gone afterwards, which the tests check with this function.
// A product without a map counts as having no entry.
bool HasCountEntry(const MvProduct* product) {
  return product->properties && product->properties->count(MvAcEntity::kHardPointerCountKey) != 0;
}

TEST_F(ProductEntity, BlocksNamedInThePropertyMapAreFiledAsHardPointers) {
  const AcDbObjectId a = hosttest::AddBlock(db, L"BLOCK_A");
  const AcDbObjectId b = hosttest::AddBlock(db, L"BLOCK_B");
  TestDuct* product = NewTestProduct(0);
  *product->properties = {{"1", "BLOCK_B"}, {"2", "NO_BLOCK"}, {"3", "BLOCK_A"}};
  const AcDbObjectId id = AppendProduct(db, product);

  const Parsed parsed = Parse(EntityRecord(id), db);
  EXPECT_EQ(parsed.className, L"TestDuct");
  ASSERT_TRUE(parsed.product->properties);
  // Of the three entries only BLOCK_B and BLOCK_A name blocks of the drawing. NO_BLOCK adds
  // neither a pointer nor to the count, so the count is 2 and the pointers follow keys "1" and
  // "3".
  EXPECT_EQ(parsed.product->properties->at("HardPointerCount"), "2");
  EXPECT_EQ(parsed.pointers, (std::vector<AcDbObjectId>{b, a})) << "in the order of the map's keys";
  EXPECT_FALSE(HasCountEntry(product)) << "after writing";

  MvAcEntity reader;
  const std::string record = EntityRecord(id);
  AcDbDwgByteFiler in(AcDb::kFileFiler, &db, record);
  ASSERT_EQ(reader.dwgInFields(&in), Acad::eOk);
  // The reader has to take the two pointers as well. Left unread, they would remain in the stream
  // after the entity.
  EXPECT_TRUE(in.atEnd());
  ASSERT_NE(reader.GetProduct(), nullptr);
  EXPECT_FALSE(HasCountEntry(reader.GetProduct())) << "after reading";
  // The three original entries remain, so the count has been removed without losing any of them.
  EXPECT_EQ(reader.GetProduct()->properties->size(), 3u);
}

// Covers both ways of having no block names: a product with no property map at all, and one whose
// map names no block of the drawing.
TEST_F(ProductEntity, WithoutNamedBlocksNoCountAndNoPointersAreWritten) {
  TestDuct* without = NewTestProduct(0);
  without->properties.reset();
  TestDuct* unnamed = NewTestProduct(1);
  for (const AcDbObjectId& id : {AppendProduct(db, without), AppendProduct(db, unnamed)}) {
    const Parsed parsed = Parse(EntityRecord(id), db);
    EXPECT_FALSE(HasCountEntry(parsed.product.get()));
    EXPECT_TRUE(parsed.pointers.empty());
  }
}

TEST_F(ProductEntity, ReadingReplacesTheProductItHeldUnderItsId) {
  const AcDbObjectId id = AppendProduct(db, NewTestProduct(5));
  const std::string record = EntityRecord(id);
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForWrite);
  ASSERT_NE(entity, nullptr);
  const MvProductId before = entity->GetProductId();
  const MvProduct* held = entity->GetProduct();
  // Ids are handed out in sequence, so the product read next is first bound under last + 1. That
  // number is looked up below to show that it was given up again in favour of the old id.
  const MvProductId last = MvAcProductInterface::productTable.GetLastId();
  AcDbDwgByteFiler in(AcDb::kFileFiler, &db, record);
  ASSERT_EQ(entity->dwgInFields(&in), Acad::eOk);
  // Connections of other products name it by this id, so the id stays.
  EXPECT_EQ(entity->GetProductId(), before);
  ASSERT_NE(entity->GetProduct(), nullptr);
  EXPECT_NE(entity->GetProduct(), held) << "a freshly read product";
  MvProductId given = last;
  given.Set(last.Data() + 1);
  EXPECT_EQ(MvAcProductInterface::productTable.GetProduct(given), nullptr) << "the id the reading gave is freed";
  EXPECT_EQ(entity->GetProduct()->handle.text, MvAcProductInterface::HandleToString(id.handle()));
  entity->close();
  // Writing the entity again gives the same bytes, so the exchange of products left no trace in
  // the record.
  EXPECT_EQ(EntityRecord(id), record);
}

TEST_F(ProductEntity, RecordsThatCannotBeReadAreKeptAndWrittenBackUnchanged) {
  const AcDbObjectId id = AppendProduct(db, NewTestProduct(5, "2A"));
  const std::string whole = EntityRecord(id);
  std::string unknown = whole;
  // The record stores the class name as UTF-16, so its bytes are searched for in that form.
  // "TestDucX" has the same length, which leaves the rest of the record in place.
  const std::u16string name = u"TestDuct";
  const auto at = unknown.find(std::string(reinterpret_cast<const char*>(name.data()), name.size() * 2));
  ASSERT_NE(at, std::string::npos);
  unknown.replace(at, name.size() * 2, std::string(reinterpret_cast<const char*>(u"TestDucX"), name.size() * 2));
  // The two ways to fail: a class that is not registered, and a known class whose last nine bytes
  // are missing, so that reading breaks off midway.
  const std::string records[] = {unknown, whole.substr(0, whole.size() - 9)};
  for (const std::string& record : records) {
    MvAcEntity entity;
    const MvProductId last = MvAcProductInterface::productTable.GetLastId();
    AcDbDwgByteFiler in(AcDb::kUndoFiler, &db, record);
    // The status is eOk although no product came out of it, because an error here would keep the
    // drawing from opening.
    EXPECT_EQ(entity.dwgInFields(&in), Acad::eOk);
    EXPECT_TRUE(in.atEnd()) << "the whole record is taken";
    EXPECT_TRUE(entity.HoldsUnreadRecord());
    EXPECT_EQ(entity.GetProduct(), nullptr);
    // A product that was partly read must not have been entered in the table, or it would remain
    // there with no entity owning it.
    EXPECT_EQ(MvAcProductInterface::productTable.GetLastId(), last) << "nothing half-read is bound";
    AcDbDwgByteFiler out(AcDb::kUndoFiler, &db);
    ASSERT_EQ(entity.dwgOutFields(&out), Acad::eOk);
    EXPECT_EQ(out.bytes(), record);
  }
}

TEST_F(ProductEntity, ADrawingWithARecordCutShortIsSavedAsItWasRead) {
  AppendProduct(db, NewTestProduct(5));
  std::string file = acdb_detail::DrawingFileBytes(db);
  // Our entity's record: its class name follows the record's length.
  const std::u16string name = u"MvAcEntity";
  std::string stored(1, '\x01');
  const std::uint32_t units = static_cast<std::uint32_t>(name.size());
  stored.append(reinterpret_cast<const char*>(&units), 4);
  stored.append(reinterpret_cast<const char*>(name.data()), name.size() * 2);
  const size_t at = file.find(stored);
  ASSERT_NE(at, std::string::npos);
  std::uint32_t length = 0;
  // The record's length is a 32-bit number just before its first byte. In a record of 200 bytes
  // the new length is 191, and the bytes from 191 to 199 are erased.
  std::memcpy(&length, file.data() + at - 4, 4);
  // Cut the last item (the duct's diameter) off the record and mend the frame.
  const std::uint32_t cut = length - 9;
  file.erase(at + cut, 9);
  std::memcpy(file.data() + at - 4, &cut, 4);
  // The last four bytes are the checksum of everything before them. It has to be computed again
  // after the edit, or the whole file would be refused before the record was even looked at.
  file.resize(file.size() - 4);
  const std::uint32_t crc = acdb_detail::Crc32(file);
  file.append(reinterpret_cast<const char*>(&crc), 4);

  AcDbDatabase reopened(false);
  std::wstring error;
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(file, reopened, error), Acad::eOk) << std::string(error.begin(), error.end());
  // The file is compared as a whole, so neither the shortened record nor anything around it may
  // change when the drawing is saved.
  EXPECT_EQ(acdb_detail::DrawingFileBytes(reopened), file);
}


std::string DxfText(const AcDbObject& object, AcDbDatabase* db) {
  std::string text;
  AcDbDxfTextWriter out(db, text);
  object.dxfOutFields(&out);
  return text;
}

// The part of DXF text after the entity's subclass marker.
std::string AfterMarker(const std::string& text) {
  const std::string marker = "100\nMvAcEntity\n";
  const auto at = text.find(marker);
  // An absent marker gives an empty string, which can't be told from a marker with nothing after
  // it.
  return at == std::string::npos ? std::string() : text.substr(at + marker.size());
}

TEST_F(ProductEntity, DxfRecordsRoundTripAndUnknownClassesAreKept) {
  const AcDbObjectId id = AppendProduct(db, NewTestProduct(5, "2A"));
  MvAcEntity* source = OpenMvAcEntity(id, AcDb::kForRead);
  const std::string text = DxfText(*source, &db);
  const std::string sourceRecord = hosttest::RecordBytes(source->GetProduct());
  source->close();
  // "  1\nTestDuct\n" is 13 characters long, the same number as in the replacements below. The
  // class name must be the first group after the marker.
  EXPECT_EQ(AfterMarker(text).substr(0, 13), "  1\nTestDuct\n");

  const std::vector<AcDbDxfGroup> groups = aerodux::test::DxfGroupsOf(text);
  MvAcEntity copy;
  AcDbDxfTextReader in(&db, groups, 0, groups.size());
  ASSERT_EQ(copy.dxfInFields(&in), Acad::eOk);
  ASSERT_NE(copy.GetProduct(), nullptr);
  // The product records are compared and not the whole text, since the copy was never added to the
  // drawing and so is not the same entity.
  EXPECT_EQ(hosttest::RecordBytes(copy.GetProduct()), sourceRecord);

  std::string renamed = text;
  renamed.replace(renamed.find("  1\nTestDuct\n"), 13, "  1\nTestDucX\n");
  const std::vector<AcDbDxfGroup> unknownGroups = aerodux::test::DxfGroupsOf(renamed);
  MvAcEntity unknown;
  AcDbDxfTextReader unknownIn(&db, unknownGroups, 0, unknownGroups.size());
  EXPECT_EQ(unknown.dxfInFields(&unknownIn), Acad::eOk);
  EXPECT_EQ(unknown.GetProduct(), nullptr);
  EXPECT_TRUE(unknown.HoldsUnreadRecord());

  // Written back and read by a build that knows the class, the record is intact.
  std::string kept = DxfText(unknown, &db);
  ASSERT_NE(kept.find("  1\nTestDucX\n"), std::string::npos);
  kept.replace(kept.find("  1\nTestDucX\n"), 13, "  1\nTestDuct\n");
  const std::vector<AcDbDxfGroup> keptGroups = aerodux::test::DxfGroupsOf(kept);
  MvAcEntity known;
  AcDbDxfTextReader knownIn(&db, keptGroups, 0, keptGroups.size());
  ASSERT_EQ(known.dxfInFields(&knownIn), Acad::eOk);
  ASSERT_NE(known.GetProduct(), nullptr);
  EXPECT_EQ(hosttest::RecordBytes(known.GetProduct()), sourceRecord);
}

TEST_F(ProductEntity, ADxfRecordCutShortIsKeptAndWrittenBackAsItWasRead) {
  TestDuct* product = NewTestProduct(5, "2A");
  // A kept group 90 above 2^31 is written back as the signed text of the same bits.
  product->productNumber = 7;
  const AcDbObjectId id = AppendProduct(db, product);
  MvAcEntity* source = OpenMvAcEntity(id, AcDb::kForRead);
  const std::string text = DxfText(*source, &db);
  source->close();
  // Without its last group (the duct's diameter).
  const std::string cut = text.substr(0, text.rfind("1040\n"));
  // The groups must outlive the reader, which works on this list from 0 to its size.
  const std::vector<AcDbDxfGroup> groups = aerodux::test::DxfGroupsOf(cut);
  MvAcEntity entity;
  const MvProductId last = MvAcProductInterface::productTable.GetLastId();
  AcDbDxfTextReader in(&db, groups, 0, groups.size());
  EXPECT_EQ(entity.dxfInFields(&in), Acad::eOk) << "the drawing opens";
  EXPECT_TRUE(entity.HoldsUnreadRecord());
  EXPECT_EQ(entity.GetProduct(), nullptr);
  EXPECT_EQ(MvAcProductInterface::productTable.GetLastId(), last) << "nothing half-read is bound";
  // The comparison starts after the marker: the host's part before it belongs to the entity
  // itself, while the kept groups have to match the shortened text exactly.
  EXPECT_EQ(AfterMarker(DxfText(entity, &db)), AfterMarker(cut));
}

TEST_F(ProductEntity, AProductNoReaderAcceptsFailsTheSaveAndLeavesTheFileAlone) {
  hosttest::AddBlock(db, L"BLOCK_A");
  TestDuct* product = NewTestProduct(0);
  (*product->properties)["Default"] = "BLOCK_A";
  // The loop runs up to and including kMaxConnections and so adds one connection more than the
  // limit. That makes a record no reader would accept, and the entity has to refuse to write it.
  for (int i = 0; i <= MvProduct::kMaxConnections; ++i) product->connections.Append(new MvProductConnection);
  const AcDbObjectId id = AppendProduct(db, product);

  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
  ASSERT_NE(entity, nullptr);
  AcDbDwgByteFiler host(AcDb::kFileFiler, &db);
  // Writes the host's part alone, to compare with. After the refusal the output may hold just
  // this, with no half-written product and no pointer to BLOCK_A.
  entity->AcDbEntity::dwgOutFields(&host);
  AcDbDwgByteFiler out(AcDb::kFileFiler, &db);
  EXPECT_EQ(entity->dwgOutFields(&out), Acad::eMakeMeProxy);
  EXPECT_EQ(out.bytes(), host.bytes()) << "neither a record nor the pointers after it";
  // The count must be taken out of the map on the failing path too, not only after a successful
  // write.
  EXPECT_FALSE(HasCountEntry(product));
  entity->close();

  aerodux::test::TempDir dir;
  for (const auto& [name, write] : {std::pair<std::string, bool>{"kept.drw", true}, {"kept.dxf", false}}) {
    const std::filesystem::path file = dir / name;
    // The target already exists with known content. A save that opened it for writing before
    // checking the records would have destroyed it, which the last check of the loop would show.
    aerodux::test::WriteFileBytes(file, "before");
    const Acad::ErrorStatus es = write ? db.saveAs(file.wstring().c_str()) : db.dxfOut(file.wstring().c_str());
    EXPECT_EQ(es, Acad::eMakeMeProxy) << name;
    EXPECT_NE(db.fileErrorText().find(L"could not be written"), std::wstring::npos) << name;
    EXPECT_EQ(aerodux::test::ReadFileBytes(file), "before") << name;
  }
  // The two files are the ones written above, so a temporary file left by a failed save would
  // raise the count.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << "no temporary file is left";
}

// A damaged marker would leave the product record unread and lost: the object is refused
// with a message, and the entity keeps the product it held.
TEST_F(ProductEntity, DxfWithADamagedSubclassMarkerIsRefused) {
  const AcDbObjectId id = AppendProduct(db, NewTestProduct(5));
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForWrite);
  const std::string text = DxfText(*entity, &db);
  const MvProductId held = entity->GetProductId();
  // The four forms are a different name, a name one letter short, the right name under the wrong
  // group code, and no marker at all.
  for (const char* marker : {"100\nSomethingElse\n", "100\nMvAcEntit\n", "  1\nMvAcEntity\n", ""}) {
    std::string damaged = text;
    // The marker is 15 characters long: "100", the ten letters of the name and two line ends. The
    // text is copied for each round, so only one damage is tested at a time.
    damaged.replace(damaged.find("100\nMvAcEntity\n"), 15, marker);
    const std::vector<AcDbDxfGroup> groups = aerodux::test::DxfGroupsOf(damaged);
    AcDbDxfTextReader in(&db, groups, 0, groups.size());
    EXPECT_EQ(entity->dxfInFields(&in), Acad::eInvalidDxfCode) << marker;
    EXPECT_NE(in.errorMessage().find(L"subclass marker MvAcEntity"), std::wstring::npos) << marker;
    // The same entity is read into four times. Each refusal must leave its product and id in
    // place, which is also what the next round starts from.
    EXPECT_EQ(entity->GetProductId(), held);
    EXPECT_NE(entity->GetProduct(), nullptr);
  }
  entity->close();
}

// The file's trailer: the checksum of every byte before it, mended after an edit.
void MendChecksum(std::string& file) {
  // Expects a file that still ends in its old four-byte checksum. Called on a file without one, it
  // would cut off data.
  file.resize(file.size() - 4);
  const std::uint32_t crc = acdb_detail::Crc32(file);
  file.append(reinterpret_cast<const char*>(&crc), 4);
}

// A stored string item of the drawing file: tag 1, count of UTF-16 units, the units.
std::string StoredString(const std::u16string& units) {
  std::string stored(1, '\x01');
  const auto count = static_cast<std::uint32_t>(units.size());
  stored.append(reinterpret_cast<const char*>(&count), 4);
  stored.append(reinterpret_cast<const char*>(units.data()), units.size() * 2);
  return stored;
}

// Product texts are bytes: a NUL byte or one of the five bytes Windows-1252 leaves
// undefined comes back from the drawing file as it was.
TEST_F(ProductEntity, ProductTextsSurviveTheDrawingFileByteForByte) {
  TestDuct* product = NewTestProduct(5);
  // The length of 10 is given because a plain C string would end at the NUL after "Vent". The NUL
  // counts as one character, as do the three bytes at the end.
  const std::string maker("Vent\0Co\x81\x9D\xFF", 10);
  product->maker = maker;
  product->model = std::string(1, '\0');
  AppendProduct(db, product);
  const std::string file = acdb_detail::DrawingFileBytes(db);
  AcDbDatabase reopened(false);
  std::wstring error;
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(file, reopened, error), Acad::eOk) << std::string(error.begin(), error.end());
  EXPECT_EQ(acdb_detail::DrawingFileBytes(reopened), file);
  MvAcEntity* entity = nullptr;
  for (const AcDbObjectId& id : reopened.objectIds()) {
    // For an object that is not a product entity OpenMvAcEntity closes it and returns null, so the
    // loop stops at the first product entity and leaves nothing else open.
    if ((entity = OpenMvAcEntity(id, AcDb::kForRead)) != nullptr) break;
  }
  ASSERT_NE(entity, nullptr);
  ASSERT_NE(entity->GetProduct(), nullptr);
  EXPECT_EQ(entity->GetProduct()->maker, maker);
  EXPECT_EQ(entity->GetProduct()->model, std::string(1, '\0'));
  entity->close();
}

// A text another writer stored with a character the code page cannot hold is never
// changed: the record is refused and kept as it was read, and saved unchanged.
TEST_F(ProductEntity, AProductTextOutsideTheCodePageKeepsTheRecordUnread) {
  TestDuct* product = NewTestProduct(5);
  product->maker = "Mq";
  AppendProduct(db, product);
  std::string file = acdb_detail::DrawingFileBytes(db);
  const std::string stored = StoredString(u"Mq");
  const std::size_t at = file.find(stored);
  ASSERT_NE(at, std::string::npos);
  // Both texts have two UTF-16 units, so the item keeps its size and the record its length. Only
  // the checksum has to be mended.
  file.replace(at, stored.size(), StoredString(u"M\u4E00"));
  MendChecksum(file);
  AcDbDatabase reopened(false);
  std::wstring error;
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(file, reopened, error), Acad::eOk) << std::string(error.begin(), error.end());
  int unread = 0;
  for (const AcDbObjectId& id : reopened.objectIds()) {
    if (MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead)) {
      unread += entity->HoldsUnreadRecord() ? 1 : 0;
      EXPECT_EQ(entity->GetProduct(), nullptr);
      entity->close();
    }
  }
  // Exactly one entity must report an unread record. This also shows that the loop really met the
  // edited entity and did not pass for want of one.
  EXPECT_EQ(unread, 1);
  EXPECT_EQ(acdb_detail::DrawingFileBytes(reopened), file);
}

// A record read from a file that stays unread is said with why: a class or record
// version this build does not know, a text the code page cannot hold, or damage.
TEST_F(ProductEntity, AnUnreadRecordIsSaidWithWhyItStaysUnread) {
  TestDuct* product = NewTestProduct(5, "2A");
  product->maker = "Mq";
  const std::string whole = EntityRecord(AppendProduct(db, product));
  // Each row starts from the intact record and changes one item. If the item is not found the
  // helper reports a failure and returns the record as it was, so that replace is never called
  // with an invalid position.
  const auto replaced = [&whole](const std::string& from, const std::string& to) {
    std::string record = whole;
    const std::size_t at = record.find(from);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) record.replace(at, from.size(), to);
    return record;
  };
  // The number is encoded by the filer itself, so the bytes searched for have the very form in
  // which the record holds them.
  const auto int32Item = [](Adesk::Int32 value) {
    AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
    out.writeInt32(value);
    return out.bytes();
  };
  // The record version follows the class name directly. Searching for the two together finds the
  // version and not some other item that happens to hold the same number.
  const std::string name = StoredString(u"TestDuct");
  const struct {
    const char* what;
    std::string record;
    const char* said;
  } rows[] = {
      {"unknown class", replaced(name, StoredString(u"TestDucX")), "cannot be read by this version"},
      {"newer record", replaced(name + int32Item(MvProduct::kRecordVersion), name + int32Item(MvProduct::kRecordVersion + 1)),
       "cannot be read by this version"},
      {"text beyond the code page", replaced(StoredString(u"Mq"), StoredString(u"M\u4E00")),
       "holds a text the drawing's code page (Windows-1252) cannot hold"},
      {"cut short", whole.substr(0, whole.size() - 9), "is damaged"},
  };
  for (const auto& row : rows) {
    MvAcEntity entity;
    AcDbDwgByteFiler in(AcDb::kFileFiler, &db, row.record);
    // The message goes to standard output, and the capture surrounds the reading alone.
    testing::internal::CaptureStdout();
    const Acad::ErrorStatus es = entity.dwgInFields(&in);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(es, Acad::eOk) << row.what;
    EXPECT_TRUE(entity.HoldsUnreadRecord()) << row.what;
    EXPECT_NE(said.find(std::string(row.said) + "; it is kept unchanged."), std::string::npos) << row.what << ": " << said;
  }
}

TEST_F(ProductEntity, SetSituationRecordsWhatPartialUndoReadsAndTheReplacedProductIsDeleted) {
  // The product table outlives each test, so the products are counted beforehand and only the
  // difference is judged.
  const size_t productsBefore = [] {
    size_t n = 0;
    for (MvProductTableIterator it(&MvAcProductInterface::productTable); !it.Done(); it.Next()) ++n;
    return n;
  }();
  const AcDbObjectId id = AppendProduct(db, NewTestProduct(5));
  db.undoLog().beginGroup(L"MOVE");
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForWrite);
  // Must come before the placement is changed, as it records the state that the undo returns to.
  entity->SetSituation();
  const MvProductId moved = entity->GetProductId();
  const std::string before = hosttest::RecordBytes(entity->GetProduct());
  entity->GetProduct()->situation.origin = AcGePoint3d(100, 200, 300);
  entity->close();
  db.undoLog().endGroup();

  ASSERT_TRUE(db.undoLog().undoLastGroup());
  entity = OpenMvAcEntity(id, AcDb::kForRead);
  ASSERT_NE(entity->GetProduct(), nullptr);
  // The test product made with 5 starts at (5, 2, 3), so this is the placement from before the
  // move to (100, 200, 300).
  EXPECT_EQ(entity->GetProduct()->situation.origin, AcGePoint3d(5, 2, 3));
  EXPECT_EQ(hosttest::RecordBytes(entity->GetProduct()), before);
  // The undo puts a newly read product in place, but it takes over the old id, so whatever names
  // the product by id still finds it.
  EXPECT_EQ(entity->GetProductId(), moved) << "the restored product takes the replaced one's place";
  entity->close();
  size_t productsAfter = 0;
  for (MvProductTableIterator it(&MvAcProductInterface::productTable); !it.Done(); it.Next()) ++productsAfter;
  EXPECT_EQ(productsAfter, productsBefore + 1) << "the one product appended; the replaced product is gone";
}

TEST_F(ProductEntity, UndoOfAChangedProductRestoresItsRecord) {
  const AcDbObjectId id = AppendProduct(db, NewTestProduct(5));
  const std::string record = EntityRecord(id);
  db.undoLog().beginGroup(L"STRETCH");
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForWrite);
  // Saves the whole product before the change, where SetSituation covers a move. Called after the
  // length is set, it would record the new value, and the undo would bring that back.
  entity->SavePartialUndoInfo();
  static_cast<TestDuct*>(entity->GetProduct())->length = 1;
  entity->close();
  db.undoLog().endGroup();
  ASSERT_TRUE(db.undoLog().undoLastGroup());
  EXPECT_EQ(EntityRecord(id), record);
}

TEST_F(ProductEntity, DestroyingTheEntityDeletesItsProduct) {
  const MvProductId id = MvAcProductInterface::AddProduct(NewTestProduct(0));
  { MvAcEntity entity(id); }
  EXPECT_EQ(MvAcProductInterface::productTable.GetProduct(id), nullptr);
}

TEST_F(ProductEntity, OpenMvAcEntityGivesNullForOtherEntitiesAndClosesThem) {
  const AcDbObjectId line = Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  EXPECT_EQ(OpenMvAcEntity(line, AcDb::kForWrite), nullptr);
  // The pointer starts as something other than null, so the check below proves that OpenProduct
  // itself sets it to null when the object is not a product entity.
  MvAcEntity* entity = reinterpret_cast<MvAcEntity*>(1);
  EXPECT_EQ(OpenProduct(line, entity, AcDb::kForRead), nullptr);
  EXPECT_EQ(entity, nullptr);
  AcDbObject* object = nullptr;
  // An object left open by either call could not be opened for writing here.
  ASSERT_EQ(acdbOpenObject(object, line, AcDb::kForWrite), Acad::eOk) << "nothing was left open";
  object->close();
}

TEST_F(ProductEntity, UnitVectorsAndResolution) {
  // The limit on the length lies between 9 and 20 millionths away from 1. The vector (0.6, 0.8, 0)
  // passes because 0.36 + 0.64 = 1.
  EXPECT_TRUE(MvAcEntity::IsUnitVector(0, 0, 1.000009));
  EXPECT_FALSE(MvAcEntity::IsUnitVector(0, 0, 1.00002));
  const double v[3] = {0.6, 0.8, 0};
  EXPECT_TRUE(MvAcEntity::IsUnitVector(v));
  MvAcEntity::SetResolution(16);
  EXPECT_EQ(MvAcisModeler::Global().GetResolution(), 16);
  // Resolutions run from 1 at the lowest to 256. Values outside are ignored without an error, and
  // the 16 set before stays in force.
  MvAcEntity::SetResolution(0);
  MvAcEntity::SetResolution(257);
  EXPECT_EQ(MvAcisModeler::Global().GetResolution(), 16);
  MvAcEntity::SetResolution(256);
  EXPECT_EQ(MvAcisModeler::Global().GetResolution(), 256);
}

TEST_F(ProductEntity, RegistrationIsOnceAndLeavesAClassOfAnotherApplicationAlone) {
  AcRxClass* registered = MvAcEntity::desc();
  ASSERT_NE(registered, nullptr);
  EXPECT_STREQ(registered->dxfName(), L"MV_HVAC_ENTITY");
  EXPECT_STREQ(registered->appName(), L"AERODUX");
  EXPECT_EQ(registered->proxyFlags(), 895);
  EXPECT_EQ(registered->dwgVersion(), 21);
  // A second call finds the class registered and leaves it alone, so the descriptor is still the
  // same object.
  MvAcEntity::rxInit();
  EXPECT_EQ(MvAcEntity::desc(), registered);

  MvAcEntity::rxUninit();
  // Takes the entity's class name before the entity can register it. rxInit must then leave desc()
  // null and the other class in the dictionary, not replace it.
  AcRxClass* foreign = newAcRxClass(L"MvAcEntity", L"AcDbEntity", 0, 0);
  MvAcEntity::rxInit();
  EXPECT_EQ(MvAcEntity::desc(), nullptr);
  EXPECT_EQ(acrxClassDictionary->at(L"MvAcEntity"), foreign);
  // The other class has to go first, because its name would keep rxInit from registering again.
  // Later tests need the entity class back.
  deleteAcRxClass(foreign);
  MvAcEntity::rxInit();
  // The new registration made a new class object. The hierarchy is built again so that derived
  // classes such as MvAcBlockActivator point to it as their parent and not to the deleted one.
  acrxBuildClassHierarchy();
  ASSERT_NE(MvAcEntity::desc(), nullptr);
  EXPECT_EQ(MvAcBlockActivator::desc()->myParent(), MvAcEntity::desc());
}

}  // namespace
