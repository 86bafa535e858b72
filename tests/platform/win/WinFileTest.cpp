/*
 * Follows a file from opening, through a mapping, to a view of its bytes, and then checks which
 * requests are refused. Each step needs the handle made by the one before it. Where a reason is
 * checked, GetLastError is read straight after the failing call, because a later call may replace
 * it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/TestSupport.h"
#include "win/WinError.h"
#include "win/WinFile.h"

using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

TEST(FileMapping, MapsTheWholeFileReadOnlyAndOutlivesItsHandles) {
  TempDir dir;
  const std::string text = "<Settings><a/></Settings>";
  WriteFileBytes(dir / "PipeSeries.xml", text);
  // The file was written as PipeSeries.xml, so this open also needs the backslash mapped and the
  // case of the name ignored.
  HANDLE file = CreateFileA((dir.path().string() + "\\pipeseries.XML").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // Starting at 1 shows that the zero checked below was really written by the call.
  DWORD high = 1;
  EXPECT_EQ(GetFileSize(file, &high), text.size());
  EXPECT_EQ(high, 0u);
  // Zero for both halves of the maximum size means the current length of the file.
  HANDLE mapping = CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
  ASSERT_NE(mapping, nullptr);
  const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
  ASSERT_NE(view, nullptr);
  // The view keeps the mapped bytes alive by itself, so both handles can be closed before the text
  // is compared.
  EXPECT_TRUE(CloseHandle(mapping));
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(std::string(static_cast<const char*>(view), text.size()), text);
  EXPECT_TRUE(UnmapViewOfFile(view));
  EXPECT_FALSE(UnmapViewOfFile(view));
  EXPECT_FALSE(CloseHandle(file)) << "a closed handle is refused, not followed";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(FileMapping, Failures) {
  TempDir dir;
  WriteFileBytes(dir / "empty.xml", "");
  WriteFileBytes(dir / "small.xml", "abc");
  EXPECT_EQ(CreateFileA((dir.path().string() + "/none.xml").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                        OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(CreateFileA((dir.path().string() + "/small.xml").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                        nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

  HANDLE empty = CreateFileA((dir.path().string() + "/empty.xml").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                             OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(empty, INVALID_HANDLE_VALUE);
  // A mapping of size zero takes the file's length, and an empty file has none to give.
  EXPECT_EQ(CreateFileMappingA(empty, nullptr, PAGE_READONLY, 0, 0, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_INVALID));
  CloseHandle(empty);

  HANDLE small = CreateFileA((dir.path().string() + "/small.xml").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                             OPEN_EXISTING, 0, nullptr);
  HANDLE mapping = CreateFileMappingA(small, nullptr, PAGE_READONLY, 0, 0, nullptr);
  // An empty file cannot be mapped, so success here also shows that the refused CREATE_ALWAYS open
  // above did not truncate small.xml.
  ASSERT_NE(mapping, nullptr);
  EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_READ, 0, 1, 0), nullptr) << "offsets are multiples of 64 KiB";
  // The file holds 3 bytes, so a view of 4 would reach past the end of the mapping.
  EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 4), nullptr) << "the view lies inside the mapping";
  EXPECT_EQ(MapViewOfFile(small, FILE_MAP_READ, 0, 0, 0), nullptr) << "a file handle is no mapping";
  CloseHandle(mapping);
  CloseHandle(small);
}
