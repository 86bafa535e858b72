/*
 * Checks the drawing database from its checksum up to whole files on disk. Most tests build a
 * small drawing through AppendLine, turn it into bytes in memory and read those into a second,
 * empty database, comparing fields, handles or the bytes written again. The damage tests alter
 * such bytes and recompute the trailing CRC where the fault has to get past the checksum. Others
 * cover undo, the rules for opening objects, and saving to files in a temporary directory.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLine.h"
#include "support/TestSupport.h"

namespace {

// Everything opened here is closed again before the id is returned, so a test can open the line
// for read or write at once. The table can be closed early because the block record is held open
// on its own.
AcDbObjectId AppendLine(AcDbDatabase& db, const AcGePoint3d& a, const AcGePoint3d& b) {
  AcDbBlockTable* blocks = nullptr;
  EXPECT_EQ(db.getSymbolTable(blocks, AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecord* model = nullptr;
  EXPECT_EQ(blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite), Acad::eOk);
  blocks->close();
  auto* line = new AcDbLine(a, b);
  AcDbObjectId id;
  EXPECT_EQ(model->appendAcDbEntity(id, line), Acad::eOk);
  line->close();
  model->close();
  return id;
}

// CRC-32 one bit at a time, as the polynomial defines it.
std::uint32_t BitwiseCrc32(std::string_view bytes) {
  // The register starts as all ones and is inverted at the end. For no bytes the two cancel out,
  // which gives the 0 expected for an empty text.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const unsigned char b : bytes) {
    crc ^= b;
    // Bits leave at the low end, so the polynomial is used in its bit-reversed form and applied
    // when the bit shifted out is 1.
    for (int k = 0; k < 8; ++k) crc = (crc & 1) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace

TEST(Database, DrawingChecksumIsCrc32AtEveryLengthAndAlignment) {
  // The customary check value of CRC-32, which ties the result to the standard and not just to the
  // bitwise version above.
  EXPECT_EQ(acdb_detail::Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(acdb_detail::Crc32(""), 0u);
  std::string bytes(200, '\0');
  // The step 167 is odd, so it shares no factor with 256 and the 200 bytes all differ. A byte
  // skipped or taken twice would then change the sum.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 167 + 13);
  for (std::size_t start = 0; start < 9; ++start) {
    // From start 0 every length up to 200 is tried. The starts 1 to 8 take every seventh length,
    // which still covers each alignment within eight bytes.
    for (std::size_t length = 0; start + length <= bytes.size(); length += start == 0 ? 1 : 7) {
      const std::string_view piece = std::string_view(bytes).substr(start, length);
      ASSERT_EQ(acdb_detail::Crc32(piece), BitwiseCrc32(piece)) << start << " + " << length;
    }
  }
  // Long images, where whole blocks are folded: every byte value, runs of ones and zeros.
  std::string image(100003, '\0');
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>((i * i * 2654435761u) >> 13);
  EXPECT_EQ(acdb_detail::Crc32(image), BitwiseCrc32(image));
  EXPECT_EQ(acdb_detail::Crc32(std::string(4096, '\xff')), BitwiseCrc32(std::string(4096, '\xff')));
  EXPECT_EQ(acdb_detail::Crc32(std::string(4096, '\0')), BitwiseCrc32(std::string(4096, '\0')));
  // Taken in pieces of every kind (tables only, folded blocks, both), the CRC goes on
  // from the pieces before.
  for (const std::size_t cut : {0u, 1u, 15u, 63u, 64u, 65u, 1000u, 65536u, 100002u, 100003u}) {
    const std::string_view whole(image);
    // The second argument is the finished CRC of the part before, not the raw register. A cut at 0
    // passes on the CRC of nothing, and a cut at 100003 leaves an empty rest that must return its
    // seed unchanged.
    EXPECT_EQ(acdb_detail::Crc32(whole.substr(cut), acdb_detail::Crc32(whole.substr(0, cut))), BitwiseCrc32(image))
        << cut;
  }
}

TEST(Database, DrawingBytesRoundTripKeepsHandlesOwnersAndFields) {
  AcDbDatabase db;
  const AcDbObjectId id = AppendLine(db, {1, 2, 3}, {4, 5, 6});
  const std::string bytes = acdb_detail::DrawingFileBytes(db);
  // Passing false leaves out the default drawing, so the objects come from the bytes alone and
  // cannot clash with ones already there.
  AcDbDatabase loaded(false);
  std::wstring error;
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(bytes, loaded, error), Acad::eOk) << std::string(error.begin(), error.end());
  AcDbObjectId again;
  // An id belongs to one database, so the line is found in the loaded one by its handle, which the
  // file keeps.
  ASSERT_EQ(loaded.getAcDbObjectId(again, false, id.handle()), Acad::eOk);
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, again, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(line->startPoint().x, 1.0);
  EXPECT_EQ(line->endPoint().z, 6.0);
  EXPECT_EQ(line->layer(), L"0");
  EXPECT_EQ(line->ownerId().handle(), id.stub()->object->ownerId().handle());
  line->close();
  // Writing the loaded drawing again covers what the single checks above leave out: a field lost
  // or reordered on reading would change the bytes.
  EXPECT_EQ(acdb_detail::DrawingFileBytes(loaded), bytes);
}

TEST(Database, DamagedDrawingsAreRefusedWithoutCrash) {
  AcDbDatabase db;
  AppendLine(db, {0, 0, 0}, {1, 1, 0});
  const std::string bytes = acdb_detail::DrawingFileBytes(db);
  // Truncations, flipped bytes (with and without a matching checksum).
  std::vector<std::string> corpus;
  for (size_t n : {size_t{0}, size_t{10}, size_t{20}, bytes.size() / 2, bytes.size() - 1}) corpus.push_back(bytes.substr(0, n));
  // The last four bytes hold the checksum and are left alone here. Exclusive-or with a value other
  // than zero is sure to change the byte.
  for (size_t at = 20; at + 4 < bytes.size(); at += 7) {
    std::string damaged = bytes;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
    corpus.push_back(damaged);
    // With the checksum made to match again, the damage reaches the code that reads the records
    // instead of being stopped at the CRC.
    const std::uint32_t crc = acdb_detail::Crc32(std::string_view(damaged).substr(0, damaged.size() - 4));
    damaged.replace(damaged.size() - 4, 4, reinterpret_cast<const char*>(&crc), 4);
    corpus.push_back(damaged);
  }
  int refused = 0;
  for (const std::string& file : corpus) {
    AcDbDatabase loaded(false);
    std::wstring error;
    if (acdb_detail::ReadDrawingBytes(file, loaded, error) != Acad::eOk) {
      ++refused;
      EXPECT_FALSE(error.empty());
    }
  }
  // A flipped byte under a matching checksum may just be another coordinate, so not every file has
  // to fail. The truncated files and those with a stale CRC are enough: 100 positions give 205
  // files, of which these are 105, against a limit of 102.
  EXPECT_GT(refused, static_cast<int>(corpus.size() / 2));
}

// An object whose class reads without a failure but leaves bytes of its record over is
// damage said as such, not as a failure of no kind.
TEST(Database, ARecordLongerThanItsClassReadsIsSaidAsLeftOver) {
  AcDbDatabase db;
  AppendLine(db, {0, 0, 0}, {1, 1, 0});
  std::string file = acdb_detail::DrawingFileBytes(db);
  // The record's length comes just before its class name.
  const std::u16string name = u"AcDbLine";
  // The pattern searched for is one byte, a 32-bit count of 8 and eight UTF-16 units, 21 bytes in
  // all. Including the count keeps the search from stopping at a longer name that begins the same.
  std::string stored(1, '\x01');
  const auto units = static_cast<std::uint32_t>(name.size());
  stored.append(reinterpret_cast<const char*>(&units), 4);
  stored.append(reinterpret_cast<const char*>(name.data()), name.size() * 2);
  const std::size_t at = file.find(stored);
  ASSERT_NE(at, std::string::npos);
  std::uint32_t length = 0;
  std::memcpy(&length, file.data() + at - 4, 4);
  // The length counts from the start of the class name, so at + length is the first byte after the
  // record. The three bytes go in there and the length grows by 3 to claim them.
  file.insert(at + length, "\x07\x07\x07", 3);
  length += 3;
  std::memcpy(file.data() + at - 4, &length, 4);
  // The old checksum is dropped and a new one taken over the changed bytes. Otherwise the file
  // would be refused for its CRC before the record was read.
  file.resize(file.size() - 4);
  const std::uint32_t crc = acdb_detail::Crc32(file);
  file.append(reinterpret_cast<const char*>(&crc), 4);
  AcDbDatabase loaded(false);
  std::wstring error;
  EXPECT_NE(acdb_detail::ReadDrawingBytes(file, loaded, error), Acad::eOk);
  EXPECT_NE(error.find(L"of class \"AcDbLine\" could not be read: 3 bytes of its record are left over)"),
            std::wstring::npos)
      << std::string(error.begin(), error.end());
}

TEST(Database, UndoRestoresTheFieldsExactly) {
  AcDbDatabase db;
  const AcDbObjectId id = AppendLine(db, {1, 2, 3}, {4, 5, 6});
  // Both changes fall between beginGroup and endGroup, so one undo has to take back the point and
  // the colour together.
  db.undoLog().beginGroup(L"MOVE");
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForWrite), Acad::eOk);
  line->setStartPoint({9, 9, 9});
  line->setColorIndex(3);
  line->close();
  db.undoLog().endGroup();
  ASSERT_TRUE(db.undoLog().undoLastGroup());
  ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(line->startPoint().x, 1.0);
  // 256 is the colour index for ByLayer, which the line had before the group began.
  EXPECT_EQ(line->colorIndex(), 256);
  line->close();
}

TEST(Database, OpenRulesAndErasedStatus) {
  AcDbDatabase db;
  const AcDbObjectId id = AppendLine(db, {0, 0, 0}, {1, 0, 0});
  AcDbObject* a = nullptr;
  AcDbObject* b = nullptr;
  ASSERT_EQ(acdbOpenObject(a, id, AcDb::kForWrite), Acad::eOk);
  // One open for write shuts out readers as well, until it is closed.
  EXPECT_EQ(acdbOpenObject(b, id, AcDb::kForRead), Acad::eWasOpenForWrite);
  EXPECT_EQ(a->erase(), Acad::eOk);
  a->close();
  EXPECT_EQ(acdbOpenObject(b, id, AcDb::kForRead), Acad::eWasErased);
  EXPECT_EQ(static_cast<int>(Acad::eWasErased), 80);
  AcDbCircle* circle = nullptr;
  // The last argument lets erased objects be opened, so the erasure no longer stands in the way
  // and the refusal comes from the line not being a circle.
  EXPECT_EQ(acdbOpenObject(circle, id, AcDb::kForRead, true), Acad::eNotThatKindOfClass);
}

// SAVE writes the image as it makes it, a few hundred kilobytes at a time: a drawing of
// several such pieces is saved as the whole image in memory would be, byte for byte (and
// so with the CRC of the whole), and opens again.
TEST(Database, ASavedLargeDrawingHoldsTheImageOfTheDrawing) {
  aerodux::test::TempDir dir;
  AcDbDatabase db;
  db.disableUndoRecording(true);
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db.getSymbolTable(blocks, AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite), Acad::eOk);
  blocks->close();
  for (int i = 0; i < 8000; ++i) {
    auto* line = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0.5 * i));
    ASSERT_EQ(model->appendAcDbEntity(line), Acad::eOk);
    line->close();
  }
  model->close();
  const auto path = (dir / "large.dwg").wstring();
  ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk);
  const std::string saved = aerodux::test::ReadFileBytes(dir / "large.dwg");
  // Guards the test itself: a drawing of 786432 bytes or less might not span enough pieces for the
  // comparison to cover the joins between them.
  EXPECT_GT(saved.size(), 3u * 256 * 1024);
  EXPECT_EQ(saved, acdb_detail::DrawingFileBytes(db));
  AcDbDatabase opened(false);
  ASSERT_EQ(opened.readDwgFile(path.c_str()), Acad::eOk);
  EXPECT_EQ(acdb_detail::DrawingFileBytes(opened), saved);
}

TEST(Database, SaveToAnUnwritablePlaceLeavesTheOldFile) {
  aerodux::test::TempDir dir;
  AcDbDatabase db;
  const auto good = (dir / "a.dwg").wstring();
  ASSERT_EQ(db.saveAs(good.c_str()), Acad::eOk);
  const std::string before = aerodux::test::ReadFileBytes(dir / "a.dwg");
  // The folder is not created, so the save has nowhere to put its file.
  const auto bad = (dir / "missing" / "b.dwg").wstring();
  EXPECT_NE(db.saveAs(bad.c_str()), Acad::eOk);
  EXPECT_EQ(aerodux::test::ReadFileBytes(dir / "a.dwg"), before);
}
