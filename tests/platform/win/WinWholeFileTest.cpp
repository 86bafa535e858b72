#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"
#include "win/WinWholeFile.h"

using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;
using win::WholeFileStatus;

TEST(WholeFile, ReadsEveryByteOfFilesOfAnySize) {
  TempDir dir;
  // Sizes around the edges of one read, with zero bytes and every byte value inside.
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4095}, std::size_t{65536},
                                 std::size_t{3 << 20}}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
    const auto path = dir / ("file" + std::to_string(size));
    WriteFileBytes(path, bytes);
    std::string read = "left over";
    EXPECT_EQ(win::ReadWholeFile(path.string(), read), WholeFileStatus::kRead);
    EXPECT_EQ(read, bytes);
  }
}

TEST(WholeFile, TellsAMissingFileAFolderAndAFileKeptFromUs) {
  TempDir dir;
  std::string read = "left over";
  EXPECT_EQ(win::ReadWholeFile((dir / "none").string(), read), WholeFileStatus::kNotFound);
  EXPECT_TRUE(read.empty());
  EXPECT_EQ(win::ReadWholeFile(dir.path().string(), read), WholeFileStatus::kNotFound);
  EXPECT_EQ(win::ReadWholeFile((dir / "none" / "deeper").string(), read), WholeFileStatus::kNotFound);
  const auto locked = dir / "locked";
  WriteFileBytes(locked, "secret");
  ::chmod(locked.c_str(), 0);
  if (::geteuid() != 0) {
    read = "left over";
    EXPECT_EQ(win::ReadWholeFile(locked.string(), read), WholeFileStatus::kCannotOpen);
    EXPECT_TRUE(read.empty());
  }
  ::chmod(locked.c_str(), 0600);
}

TEST(WholeFile, ADeviceIsNoFileToReadWhole) {
  // A character device has no end: reading it whole would never stop.
  std::string read;
  EXPECT_EQ(win::ReadWholeFile("/dev/zero", read), WholeFileStatus::kNotFound);
}
