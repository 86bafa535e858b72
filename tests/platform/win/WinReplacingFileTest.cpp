// The one writer of files that may exist: only a regular file is replaced, a replaced
// file keeps its permissions, and every failure leaves its reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "support/TargetKinds.h"
#include "support/TestSupport.h"
#include "win/WinReplacingFile.h"
#include "win/WinTemporaryFile.h"

using aerodux::test::ReadFileBytes;
using aerodux::test::TargetState;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

namespace {

std::size_t EntriesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

unsigned ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0);
  return static_cast<unsigned>(info.st_mode & 07777);
}

}  // namespace

// Each kind is refused before a temporary file is made, with what it is; it stays what
// it was, and ReplaceByRename, which every writer ends with, refuses it too.
TEST(ReplacingFile, OnlyARegularFileIsReplaced) {
  TempDir dir;
  const auto targets = aerodux::test::MakeEveryTarget(dir.path(), "t");
  const std::size_t entries = EntriesIn(dir.path());
  for (const auto& target : targets) {
    SCOPED_TRACE(target.path.string());
    const std::string before = TargetState(target.path);
    EXPECT_EQ(win::ReplaceRefusal(target.path.string()), target.reason);
    win::ReplacingFile file;
    EXPECT_FALSE(file.Open(target.path.string()));
    EXPECT_EQ(file.Reason(), target.reason);
    file.Write("new");
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.Reason(), target.reason);

    const std::string temporary = (dir / "made").string();
    WriteFileBytes(temporary, "new");
    errno = 0;
    EXPECT_FALSE(win::ReplaceByRename(temporary, target.path.string()));
    EXPECT_EQ(errno, target.kind == aerodux::test::TargetKind::kFolder ? EISDIR : EPERM);
    std::filesystem::remove(temporary);
    EXPECT_EQ(TargetState(target.path), before);
  }
  EXPECT_EQ(EntriesIn(dir.path()), entries) << "no temporary file is left";
}

TEST(ReplacingFile, ARegularFileIsReplacedAndKeepsItsPermissions) {
  TempDir dir;
  const auto path = dir / "a.txt";
  WriteFileBytes(path, "old");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(win::ReplaceRefusal(path.string()), "");
  win::ReplacingFile file;
  ASSERT_TRUE(file.Open(path.string()));
  file.Write("new ");
  file.Write("bytes");
  EXPECT_EQ(ReadFileBytes(path), "old") << "nothing reaches the target before the commit";
  ASSERT_TRUE(file.Commit()) << file.Reason();
  EXPECT_EQ(ReadFileBytes(path), "new bytes");
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// As the drawing has always been saved: the link is replaced by the new file, and the
// file it named keeps its bytes.
TEST(ReplacingFile, ALinkToARegularFileIsReplacedByTheNewFile) {
  TempDir dir;
  WriteFileBytes(dir / "named.txt", "old");
  std::filesystem::create_symlink("named.txt", dir / "link.txt");
  win::ReplacingFile file;
  ASSERT_TRUE(file.Open((dir / "link.txt").string()));
  file.Write("new");
  ASSERT_TRUE(file.Commit()) << file.Reason();
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "link.txt"));
  EXPECT_EQ(ReadFileBytes(dir / "link.txt"), "new");
  EXPECT_EQ(ReadFileBytes(dir / "named.txt"), "old");
}

TEST(ReplacingFile, AFailureGivesTheSystemsReasonAndLeavesNothing) {
  TempDir dir;
  win::ReplacingFile missing;
  EXPECT_FALSE(missing.Open((dir / "no folder" / "a.txt").string()));
  EXPECT_EQ(missing.Reason(), "No such file or directory");
  // The longest name the file system takes leaves no room for the temporary file's.
  const auto longest = dir / std::string(255, 'x');
  WriteFileBytes(longest, "old");
  win::ReplacingFile tooLong;
  EXPECT_FALSE(tooLong.Open(longest.string()));
  EXPECT_EQ(tooLong.Reason(), "File name too long");
  EXPECT_EQ(ReadFileBytes(longest), "old");
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}
