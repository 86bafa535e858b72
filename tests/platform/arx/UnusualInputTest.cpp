// Drawing and DXF files that are damaged or unusual: nothing in them is lost without a
// word, and a target the host must not replace stays as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbLine.h"
#include "support/TestSupport.h"

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

namespace {

std::string Utf8(const std::wstring& s) { return std::string(s.begin(), s.end()); }

// A drawing with three lines in model space.
void AddLines(AcDbDatabase& db) {
  // The ASSERT macros return from this function only; a caller goes on after a failure here.
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db.getSymbolTable(blocks, AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite), Acad::eOk);
  // The table was needed only to find the record, which stays open by itself after the table is
  // closed.
  blocks->close();
  for (int i = 0; i < 3; ++i) {
    AcDbObjectId id;
    auto* line = new AcDbLine({0, 0, 0}, {1.0 + i, 0, 0});
    ASSERT_EQ(model->appendAcDbEntity(id, line), Acad::eOk);
    // Once appended, the line belongs to the database, so it is closed and not deleted.
    line->close();
  }
  model->close();
}

int ModelSpaceCount(AcDbDatabase& db) {
  AcDbBlockTable* blocks = nullptr;
  // A failure gives -1, so it cannot pass for an empty model space.
  if (db.getSymbolTable(blocks, AcDb::kForRead) != Acad::eOk) return -1;
  AcDbBlockTableRecord* model = nullptr;
  const Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
  // Closed before the status is looked at, so that the table is not left open on the early return.
  blocks->close();
  if (es != Acad::eOk) return -1;
  AcDbBlockTableRecordIterator* it = nullptr;
  model->newIterator(it);
  int count = 0;
  for (; !it->done(); it->step()) ++count;
  // newIterator hands the iterator over to the caller, who has to delete it.
  delete it;
  model->close();
  return count;
}

// Replaces the owner (the group 330 right after the handle) of the n-th entity of type.
std::string WithOwner(std::string text, const std::string& type, int n, const std::string& owner) {
  std::size_t at = 0;
  for (int i = 0; i <= n; ++i) {
    // The line breaks on both sides make the type match a whole line and not part of a longer
    // name. Searching from at + 1 moves on to the next match, so n = 1 stops at the second entity.
    // With too few of them the result is empty, which the caller checks.
    at = text.find("\n" + type + "\n", at + 1);
    if (at == std::string::npos) return {};
  }
  const std::size_t group = text.find("\n330\n", at);
  // 5 is the length of "\n330\n", so value is the first character of the owner's handle. The
  // handle ends at the next line break, and its replacement may have another length.
  const std::size_t value = group + 5;
  return text.replace(value, text.find('\n', value) - value, owner);
}

}  // namespace

TEST(UnusualInput, DxfEntityOfAnUnknownOwnerIsKeptInModelSpaceAndReported) {
  TempDir dir;
  AcDbDatabase db;
  AddLines(db);
  const auto file = dir / "lines.dxf";
  ASSERT_EQ(db.dxfOut(file.wstring().c_str()), Acad::eOk);
  const std::string damaged = WithOwner(ReadFileBytes(file), "LINE", 1, "FFFFF");
  ASSERT_FALSE(damaged.empty());
  WriteFileBytes(file, damaged);

  AcDbDatabase loaded(false);
  // The report of the moved entity goes to standard output, so the output is captured around the
  // load. It is fetched before the ASSERT, which would otherwise leave the capture running on a
  // failure.
  testing::internal::CaptureStdout();
  const Acad::ErrorStatus es = loaded.dxfIn(file.wstring().c_str());
  const std::string printed = testing::internal::GetCapturedStdout();
  ASSERT_EQ(es, Acad::eOk) << Utf8(loaded.fileErrorText());
  EXPECT_EQ(ModelSpaceCount(loaded), 3);
  EXPECT_NE(printed.find("owner not in the file; entities placed in model space: "), std::string::npos) << printed;
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 2) << "one line: " << printed;

  // Written out again, the entity is an ordinary one of model space.
  ASSERT_EQ(loaded.dxfOut(file.wstring().c_str()), Acad::eOk);
  AcDbDatabase again(false);
  testing::internal::CaptureStdout();
  ASSERT_EQ(again.dxfIn(file.wstring().c_str()), Acad::eOk);
  // A silent second load shows that the first one gave the entity a real owner: had the unknown
  // handle been written out again, the same report would appear.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(ModelSpaceCount(again), 3);
}

TEST(UnusualInput, SaveRefusesAReadOnlyTargetAndKeepsIt) {
  TempDir dir;
  AcDbDatabase db;
  AddLines(db);
  const auto file = dir / "lines.drw";
  WriteFileBytes(file, "old bytes");
  // On POSIX systems a file without write permission can still be replaced by a rename if its
  // directory is writable. That is why the old bytes are checked as well as the status, after both
  // saveAs and dxfOut.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  EXPECT_NE(db.saveAs(file.wstring().c_str()), Acad::eOk);
  EXPECT_NE(db.fileErrorText().find(L"read-only"), std::wstring::npos) << Utf8(db.fileErrorText());
  EXPECT_EQ(ReadFileBytes(file), "old bytes");
  EXPECT_NE(db.dxfOut(file.wstring().c_str()), Acad::eOk);
  EXPECT_EQ(ReadFileBytes(file), "old bytes");
}

TEST(UnusualInput, SaveRemovesWhatKilledEarlierSavesOfTheTargetLeftBehind) {
  TempDir dir;
  AcDbDatabase db;
  AddLines(db);
  const auto file = dir / "lines.drw";
  // The target's own name followed by .tmp and a number marks the file as a leftover of this
  // target.
  const auto leftover = dir / "lines.drw.tmp2000000000";
  WriteFileBytes(leftover, "half a drawing");
  ASSERT_EQ(db.saveAs(file.wstring().c_str()), Acad::eOk) << Utf8(db.fileErrorText());
  EXPECT_FALSE(std::filesystem::exists(leftover));
  // The target has to be the only file left, so the save must also clear away any temporary file
  // of its own.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) EXPECT_EQ(entry.path().filename(), "lines.drw");
}
