// The preview switch through cadhost: the module's start-up reads the registry value of
// the user's switch (kept under CADHOST_HOME, which the test program points at a fresh
// folder that cadhost inherits) and loads the program linetypes of the installation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings/MvRegistryAccess.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::BinPath;
using aerodux::test::RunProcess;

// Each case runs cadhost as a process of its own: the test stores the registry value, RunCadhost
// passes a semicolon-separated command list to the program with the probe module loaded, and the
// checks read the exit code and the printed text. The value has to be stored before the run,
// because the module reads it at start-up. Linetypes reduces the output to one string that is
// compared with kDefaults and kProgram, order included.
constexpr const char* kKey = "Software\\Mervik\\Aerodux";

aerodux::test::ProcessResult RunCadhost(const std::string& commands, const std::string& install = AERODUX_DATA_DIR) {
  return RunProcess(BinPath("cadhost"),
                    {"--install", install, "--module", BinPath("libcadhost_preview_probe.so"), "-c", commands});
}

// The linetypes listed, one a line, in the order listed.
std::string Linetypes(const std::string& output) {
  std::string names;
  size_t at = 0;
  // The offset 9 below is the length of "linetype ". For example, "linetype ByBlock\nlinetype
  // ByLayer\n" gives "ByBlock ByLayer ". A last line without a newline is taken to its end, and
  // the search from npos then stops the loop.
  while ((at = output.find("linetype ", at)) != std::string::npos) {
    const size_t end = output.find('\n', at);
    names += output.substr(at + 9, end - at - 9) + " ";
    at = end;
  }
  return names;
}

// Both constants end in a space, as Linetypes puts one after every name, so they can be joined as
// they are.
const std::string kDefaults = "ByBlock ByLayer Continuous ";
const std::string kProgram =
    "AERODUX_CONTINUOUS AERODUX_CENTERLINE AERODUX_HIDDEN AERODUX_LINING AERODUX_BELOW_FLOOR AERODUX_ABOVE_FLOOR "
    "AERODUX_ABOVE_CUT ";

TEST(PreviewInCadhost, LowerCaseOffLeavesThePreviewOnWithTheSevenProgramLinetypes) {
  ASSERT_EQ(WriteRegistryStringCU(kKey, "Preview2D", "off"), 1);
  const auto run = RunCadhost("PREVIEWLTYPES; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Linetypes(run.output), kDefaults + kProgram) << run.output;
}

TEST(PreviewInCadhost, OFFSwitchesThePreviewOff) {
  ASSERT_EQ(WriteRegistryStringCU(kKey, "Preview2D", "OFF"), 1);
  const auto run = RunCadhost("PREVIEWLTYPES; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("No preview database"), std::string::npos) << run.output;
}

TEST(PreviewInCadhost, WithoutTheLinetypeFileThePreviewHoldsTheDefaultLinetypesAndNothingIsSaid) {
  ASSERT_EQ(WriteRegistryStringCU(kKey, "Preview2D", ""), 1);
  // An empty folder serves as the installation, so there is no linetype file to find.
  aerodux::test::TempDir install("preview-no-lin");
  const auto run = RunCadhost("PREVIEWLTYPES; QUIT", install.path().string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Linetypes(run.output), kDefaults) << run.output;
  EXPECT_EQ(run.output.find("Aerodux.lin"), std::string::npos) << run.output;
}

TEST(PreviewInCadhost, TheToggleWithOFFStoredSwitchesThePreviewOnAndRegenerates) {
  ASSERT_EQ(WriteRegistryStringCU(kKey, "Preview2D", "OFF"), 1);
  const auto run = RunCadhost("TOGGLEPREVIEW; PREVIEWLTYPES; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("\n2D preview enabled\n"), std::string::npos) << run.output;
  EXPECT_EQ(Linetypes(run.output), kDefaults + kProgram) << run.output;
  // Read back in this process, which shows that the toggle in cadhost stored its result in the
  // shared registry.
  EXPECT_EQ(ReadRegistryStringCU(kKey, "Preview2D"), "ON");
}

TEST(PreviewInCadhost, PlanResourcesWithThePreviewOffLoadNoLinetypeIntoTheDrawing) {
  ASSERT_EQ(WriteRegistryStringCU(kKey, "Preview2D", "OFF"), 1);
  const auto off = RunCadhost("PLANRESOURCES; QUIT");
  ASSERT_EQ(off.exitCode, 0) << off.output;
  EXPECT_NE(off.output.find("Plan resources 1"), std::string::npos) << off.output;
  EXPECT_EQ(Linetypes(off.output), kDefaults) << off.output;

  // The second run is a new process, so it starts with the preview on and no toggle is needed.
  ASSERT_EQ(WriteRegistryStringCU(kKey, "Preview2D", "ON"), 1);
  const auto on = RunCadhost("PLANRESOURCES; QUIT");
  ASSERT_EQ(on.exitCode, 0) << on.output;
  EXPECT_EQ(Linetypes(on.output), kDefaults + kProgram) << on.output;
}

}  // namespace
