/*
 * Checks MvProjectData as the holder of one path: its default name, the folder part of a path, a
 * new name built in a given folder, and the switch to a freshly created temporary file. The
 * temporary cases run on real folders, and the name they get goes through win::HostPath before the
 * file system is asked for it.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <filesystem>

#include "settings/MvProjectData.h"
#include "win/WinPath.h"

namespace {

TEST(MvProjectData, StartsWithTheDefaultFile) {
  const MvProjectData data;
  EXPECT_TRUE(data.constructed);
  EXPECT_EQ(data.GetFileName(), "C:\\program\\mervik\\aerodux\\db\\aerodux.qpf");
  EXPECT_EQ(data.GetProjectName(), "");
  EXPECT_EQ(data.GetWorkingDir(), "");
  const MvProjectData copy = data;
  EXPECT_TRUE(copy.constructed);
}

TEST(MvProjectData, FolderOfAPath) {
  const MvProjectData data;
  EXPECT_EQ(data.GetProjectMap("D:\\Projects\\One\\plan.qpf"), "D:\\Projects\\One");
  EXPECT_EQ(data.GetProjectMap("plan.qpf"), "");
  // The backslash counts as separator and the forward slash does not, so this path has no folder
  // part.
  EXPECT_EQ(data.GetProjectMap("D:/Projects/plan.qpf"), "");
}

TEST(MvProjectData, NewNameInTheFolderOfAPath) {
  MvProjectData data("old.qpf");
  EXPECT_TRUE(data.SetNewName("D:\\Projects\\One\\plan.qpf"));
  EXPECT_EQ(data.GetFileName(), "D:\\Projects\\One\\Aerodux.qpf");
  // With no folder to build on, the call fails and the earlier name stays.
  EXPECT_FALSE(data.SetNewName("plan.qpf"));
  EXPECT_EQ(data.GetFileName(), "D:\\Projects\\One\\Aerodux.qpf");
}

TEST(MvProjectData, TemporaryFilesAreNewFilesOfTheirOwn) {
  aerodux::test::TempDir folder("project");
  MvProjectData data(folder.path().string());
  ASSERT_TRUE(data.SetTempFileName());
  const std::string first = data.GetFileName();
  EXPECT_EQ(first.rfind(folder.path().string() + "\\QPF", 0), 0u) << first;
  EXPECT_TRUE(std::filesystem::exists(win::HostPath(first)));

  // SetTempFileName replaced the folder by a file name, so the folder is set again first.
  data.SetFileName(folder.path().string());
  ASSERT_TRUE(data.SetTempFileName());
  EXPECT_NE(data.GetFileName(), first);

  // A file name is no folder: the temporary folder is used instead.
  aerodux::test::TempDir tmp("tmp");
  aerodux::test::ScopedEnv tmpVariable("TMP", tmp.path().string());
  data.SetFileName((folder / "plan.qpf").string());
  ASSERT_TRUE(data.SetTempFileName());
  EXPECT_EQ(data.GetFileName().rfind(tmp.path().string() + "\\QPF", 0), 0u) << data.GetFileName();
}

}  // namespace
