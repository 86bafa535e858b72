/*
 * Reads whole files into a string and checks the status returned when there is nothing to read.
 * Each test builds its files, links and other targets in a temporary folder of its own. The string
 * usually starts with stale text, so a failed read has to be seen emptying it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TargetKinds.h"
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
    // The pattern repeats only every 2048 bytes, so a short shift or a lost byte shows up. For i =
    // 1 it is 7919 >> 3 = 989, stored as its low byte 221.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
    const auto path = dir / ("file" + std::to_string(size));
    WriteFileBytes(path, bytes);
    std::string read = "left over";
    EXPECT_EQ(win::ReadWholeFile(path.string(), read), WholeFileStatus::kRead);
    EXPECT_EQ(read, bytes);
  }
}

TEST(WholeFile, TellsAMissingFileAndAFileKeptFromUs) {
  TempDir dir;
  std::string read = "left over";
  EXPECT_EQ(win::ReadWholeFile((dir / "none").string(), read), WholeFileStatus::kNotFound);
  EXPECT_TRUE(read.empty());
  EXPECT_EQ(win::ReadWholeFile((dir / "none" / "deeper").string(), read), WholeFileStatus::kNotFound);
  const auto locked = dir / "locked";
  WriteFileBytes(locked, "secret");
  ::chmod(locked.c_str(), 0);
  // Root can open a file whatever its mode, so the refusal can be checked only for other users.
  if (::geteuid() != 0) {
    read = "left over";
    EXPECT_EQ(win::ReadWholeFile(locked.string(), read), WholeFileStatus::kCannotOpen);
    EXPECT_TRUE(read.empty());
  }
  ::chmod(locked.c_str(), 0600);
}

// A character device has no end and a FIFO without a writer blocks its reader for ever:
// each is refused with what it is, the FIFO without being opened. The writers' reasons
// name the same kinds.
TEST(WholeFile, OnlyARegularFileIsRead) {
  TempDir dir;
  std::vector<aerodux::test::Target> targets = aerodux::test::MakeEveryTarget(dir.path(), "r");
  targets.push_back({aerodux::test::TargetKind::kDevice, "/dev/zero", "it is a device, not a regular file"});
  for (const auto& target : targets) {
    // The shared targets also serve the tests of writers; a read-only file is still a regular
    // file, so it does not belong among the refused ones.
    if (target.kind == aerodux::test::TargetKind::kReadOnlyFile) continue;
    SCOPED_TRACE(target.path.string());
    std::string read = "left over";
    const char* kind = nullptr;
    EXPECT_EQ(win::ReadWholeFile(target.path.string(), read, &kind), WholeFileStatus::kNotAFile);
    EXPECT_TRUE(read.empty());
    ASSERT_NE(kind, nullptr);
    // The kind is a phrase without its subject: for /dev/zero it is "is a device, not a regular
    // file", and the prefix "it " completes the reason.
    EXPECT_EQ("it " + std::string(kind), target.reason);
  }
}

TEST(WholeFile, ALinkToAFileIsReadAsTheFile) {
  TempDir dir;
  WriteFileBytes(dir / "file", "bytes");
  std::filesystem::create_symlink(dir / "file", dir / "link");
  std::string read;
  EXPECT_EQ(win::ReadWholeFile((dir / "link").string(), read), WholeFileStatus::kRead);
  EXPECT_EQ(read, "bytes");
  std::filesystem::create_symlink(dir / "none", dir / "dangling");
  // Links are followed, so a link whose target is absent counts as a missing file, not as
  // something other than a file.
  EXPECT_EQ(win::ReadWholeFile((dir / "dangling").string(), read), WholeFileStatus::kNotFound);
}
