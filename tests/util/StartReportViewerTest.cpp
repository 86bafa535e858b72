/*
 * Starts the report viewer for real, with a small probe program copied into a temporary
 * installation folder under the viewer's name. The probe writes the arguments it got to a file,
 * and ViewerArguments waits for the child to end before reading them. The marker text comes first
 * in each result because it is passed in the place of the program name. Each test gets a new
 * folder and sets the environment variable that points the module to it.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/MvInstallation.h"
#include "support/TestSupport.h"
#include "settings/StartReportViewer.h"
#include "win/WinRegistry.h"

namespace {

namespace fs = std::filesystem;

// An installation folder with the probe as its report viewer; the module sees it as its
// own folder for the span of a test.
class StartReportViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(install / "Bin");
    fs::copy_file(aerodux::test::BinPath("report_viewer_probe"), install / "Bin" / "QZReportViewer.exe");
    setenv("CADHOST_INSTALL", install.path().c_str(), 1);
  }
  void TearDown() override { unsetenv("CADHOST_INSTALL"); }

  // The arguments the viewer received, after waiting for it to end; empty when no viewer
  // ran.
  std::vector<std::string> ViewerArguments() {
    int status = 0;
    // The wait must come before the reading, as the probe may still be writing. With no child to
    // wait for, waitpid returns -1 and the list stays empty.
    if (waitpid(-1, &status, 0) <= 0) return {};
    std::vector<std::string> lines;
    const std::string text = aerodux::test::ReadFileBytes(install / "Bin" / "arguments.txt");
    std::size_t start = 0;
    // Each argument ends with a line feed, so the search stops after the last one without adding
    // an empty piece.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      lines.push_back(text.substr(start, end - start));
    }
    return lines;
  }

  aerodux::test::TempDir install{"install"};
};

using Arguments = std::vector<std::string>;

TEST_F(StartReportViewerTest, ProgramFolderIsBinBesideTheModule) {
  EXPECT_EQ(MvInstallation::MainDir(), install.path().string());
  EXPECT_EQ(MvInstallation::BinDir(), install.path().string() + "\\Bin");
  EXPECT_EQ(MvInstallation::RegLoc(), "Software\\Mervik\\AeroduxEnabler\\6.0");
}

TEST_F(StartReportViewerTest, FilesBecomeNamePathAndEmptyText) {
  StartReportViewer("C:\\Reports\\check one.xml", "plain.xml");
  // The quotes keep each argument one piece and are gone when it arrives.
  EXPECT_EQ(ViewerArguments(),
            (Arguments{"AERODUXENABLER", "check one.xml#C:\\Reports\\check one.xml#", "plain.xml#plain.xml#"}));
}

TEST_F(StartReportViewerTest, AbsentFirstFileLeavesTheSecondAlone) {
  StartReportViewer(nullptr, "C:\\Reports\\");
  // The name is what follows the last backslash. Here that is nothing, so the text starts with the
  // hash.
  EXPECT_EQ(ViewerArguments(), (Arguments{"AERODUXENABLER", "#C:\\Reports\\#"}));
}

TEST_F(StartReportViewerTest, NoFilesStartNothing) {
  StartReportViewer(nullptr, "");
  int status = 0;
  // -1 means there is no child at all; a viewer still running would give 0.
  EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1) << "no child was started";
}

TEST_F(StartReportViewerTest, EntriesAreJoinedWithHashes) {
  // Hashes inside a field are not escaped, and an empty field leaves two hashes together: "x#y",
  // "" and "z" become "x#y##z".
  StartReportViewer(std::vector<MvReportEntry>{{"a", "b c", "d"}, {"x#y", "", "z"}});
  EXPECT_EQ(ViewerArguments(), (Arguments{"AERODUXENABLER", "a#b c#d", "x#y##z"}));
  // An empty list still starts the viewer with the marker alone, unlike the call with two absent
  // files.
  StartReportViewer(std::vector<MvReportEntry>{});
  EXPECT_EQ(ViewerArguments(), Arguments{"AERODUXENABLER"});
  StartReportViewer("one", "two", "three");
  EXPECT_EQ(ViewerArguments(), (Arguments{"AERODUXENABLER", "one#two#three"}));
}

TEST_F(StartReportViewerTest, MarkerComesFromTheInstallationKey) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, MvInstallation::RegLoc().c_str(), 0, nullptr, 0,
                            KEY_WRITE | KEY_WOW64_32KEY, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const char marker[] = "OTHERMARKERTXT";
  // sizeof counts the closing zero, which belongs to the stored data of a REG_SZ value.
  ASSERT_EQ(RegSetValueExA(key, "ReportViewerMarker", 0, REG_SZ, reinterpret_cast<const BYTE*>(marker), sizeof marker),
            ERROR_SUCCESS);
  StartReportViewer("a", "b", "c");
  EXPECT_EQ(ViewerArguments(), (Arguments{"OTHERMARKERTXT", "a#b#c"}));
  // The value would otherwise outlive this test and change the marker that the others expect.
  RegDeleteValueA(key, "ReportViewerMarker");
  RegCloseKey(key);
}

TEST_F(StartReportViewerTest, MissingViewerIsReportedAndReturns) {
  fs::remove(install / "Bin" / "QZReportViewer.exe");
  ::testing::internal::CaptureStdout();
  StartReportViewer("a", "b", "c");
  const std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("\nCould not start the report viewer "), std::string::npos) << printed;
  EXPECT_NE(printed.find("QZReportViewer.exe"), std::string::npos) << printed;
}

}  // namespace
