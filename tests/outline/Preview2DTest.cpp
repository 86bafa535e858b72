// The plan preview switch, the preview database and its program linetypes, and the two
// operations nothing in the system calls: the toggle and the loader of plan drawing
// resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdCommandLine.h"
#include "arx/AcGiTextStyle.h"
#include "outline/MvPreview2D.h"
#include "LinetypeNames.h"
#include "OutlineTestSupport.h"
#include "settings/MvRegistryAccess.h"
#include "support/TestSupport.h"

namespace {

// Drives SetupPreview2D, TogglePreview2D and LoadPlanDrawingResources inside the test process and
// checks what they leave in the registry, the preview database and the working drawing. The
// fixture gives each test its own installation folder with the linetype file and an empty
// Preview2D value, and switches the preview off at the end, because that state outlives a single
// test. A test that needs another value writes it before calling SetupPreview2D(true), the call
// that makes it take effect.
constexpr const char* kKey = "Software\\Mervik\\Aerodux";

// As a set, the names compare without regard to the order of the table.
std::set<std::wstring> LinetypeNames(AcDbDatabase& db) {
  const std::vector<std::wstring> names = outline_test::LinetypeNames(&db);
  return std::set<std::wstring>(names.begin(), names.end());
}

const std::set<std::wstring> kDefaultLinetypes = {L"ByBlock", L"ByLayer", L"Continuous"};
const std::set<std::wstring> kProgramLinetypes = {
    L"AERODUX_CONTINUOUS", L"AERODUX_CENTERLINE",  L"AERODUX_HIDDEN",   L"AERODUX_LINING",
    L"AERODUX_BELOW_FLOOR", L"AERODUX_ABOVE_FLOOR", L"AERODUX_ABOVE_CUT"};

std::set<std::wstring> Union(std::set<std::wstring> a, const std::set<std::wstring>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Filled by RecordCommand at file scope, so a test clears it before it starts to record.
std::vector<std::wstring> commands;
bool RecordCommand(const std::wstring& line) {
  commands.push_back(line);
  return true;
}

class Preview2D : public ::testing::Test {
 protected:
  Preview2D() : installFolder("preview-install"), install("CADHOST_INSTALL", installFolder.path().string()) {
    // A copy, so that a test can remove the file without touching the original.
    std::filesystem::copy_file(outline_test::kLinetypeFile, installFolder / "Aerodux.lin");
    WriteRegistryStringCU(kKey, "Preview2D", "");
  }
  // Runs before the members are destroyed, so the preview goes while the folder and the
  // environment variable still stand.
  ~Preview2D() override { SetupPreview2D(false); }

  // Declared before install, whose initializer reads its path.
  aerodux::test::TempDir installFolder;
  aerodux::test::ScopedEnv install;
};

TEST_F(Preview2D, OnlyTheExactTextOFFSwitchesThePreviewOff) {
  // The comparison minds case and length: "OFF " with its trailing space still leaves the preview
  // on.
  for (const char* on : {"", "off", "Off", "ON", "OFF "}) {
    WriteRegistryStringCU(kKey, "Preview2D", on);
    SetupPreview2D(true);
    EXPECT_TRUE(IsPreview2DEnabled()) << on;
  }
  WriteRegistryStringCU(kKey, "Preview2D", "OFF");
  SetupPreview2D(true);
  EXPECT_FALSE(IsPreview2DEnabled());
  EXPECT_EQ(Preview2DDatabase(), nullptr);
}

TEST_F(Preview2D, ThePreviewDatabaseHoldsTheDefaultAndTheSevenProgramLinetypesAndRecordsNoUndo) {
  SetupPreview2D(true);
  ASSERT_TRUE(IsPreview2DEnabled());
  AcDbDatabase* db = Preview2DDatabase();
  EXPECT_EQ(LinetypeNames(*db), Union(kDefaultLinetypes, kProgramLinetypes));
  EXPECT_FALSE(db->undoRecording());
}

TEST_F(Preview2D, WithoutTheLinetypeFileThePreviewDatabaseHoldsTheDefaultLinetypesOnly) {
  std::filesystem::remove(installFolder / "Aerodux.lin");
  testing::internal::CaptureStdout();
  SetupPreview2D(true);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ASSERT_TRUE(IsPreview2DEnabled());
  EXPECT_EQ(LinetypeNames(*Preview2DDatabase()), kDefaultLinetypes);
}

TEST_F(Preview2D, EverySetupDropsTheDatabaseFirstAndOffWithThePreviewOffDoesNothing) {
  // Counts are taken relative to this one, as other databases may be alive.
  const size_t before = AcDbDatabase::liveCount();
  SetupPreview2D(true);
  SetupPreview2D(true);
  // One more, not two: the second setup replaced the database of the first.
  EXPECT_EQ(AcDbDatabase::liveCount(), before + 1);
  SetupPreview2D(false);
  EXPECT_EQ(AcDbDatabase::liveCount(), before);
  SetupPreview2D(false);
  EXPECT_FALSE(IsPreview2DEnabled());
  EXPECT_EQ(AcDbDatabase::liveCount(), before);
}

TEST_F(Preview2D, TheToggleFlipsTheRegistryValueAndThePreviewAndRegeneratesEveryViewport) {
  WriteRegistryStringCU(kKey, "Preview2D", "OFF");
  SetupPreview2D(true);
  ASSERT_FALSE(IsPreview2DEnabled());
  acedSetCommandExecutor(RecordCommand);
  commands.clear();
  testing::internal::CaptureStdout();
  TogglePreview2D();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n2D preview enabled\n");
  EXPECT_EQ(ReadRegistryStringCU(kKey, "Preview2D"), "ON");
  EXPECT_TRUE(IsPreview2DEnabled());
  EXPECT_EQ(commands, (std::vector<std::wstring>{L"._REGENALL"}));

  testing::internal::CaptureStdout();
  TogglePreview2D();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n2D preview disabled\n");
  EXPECT_EQ(ReadRegistryStringCU(kKey, "Preview2D"), "OFF");
  EXPECT_FALSE(IsPreview2DEnabled());
  // The list was not cleared between the toggles, so the second one added exactly one command.
  EXPECT_EQ(commands.size(), 2u);
  acedSetCommandExecutor(nullptr);
}

TEST_F(Preview2D, PlanDrawingResourcesLoadTheLinetypesIntoTheDrawingOnlyWithThePreviewOn) {
  AcDbDatabase working(true, true);
  acdbHostApplicationServices()->setWorkingDatabase(&working);
  EXPECT_EQ(LoadPlanDrawingResources(), 1);  // the preview is off: the text style only
  EXPECT_EQ(LinetypeNames(working), kDefaultLinetypes);
  EXPECT_EQ(std::wstring(PlanTextStyle().styleName()), L"Standard");

  SetupPreview2D(true);
  // The result is 1 with the preview on as well, so only the linetype names below tell the two
  // cases apart.
  EXPECT_EQ(LoadPlanDrawingResources(), 1);
  EXPECT_TRUE(IsPreview2DEnabled());
  EXPECT_EQ(LinetypeNames(working), Union(kDefaultLinetypes, kProgramLinetypes));
  // Unlike the preview database, the drawing must keep recording undo after the load.
  EXPECT_TRUE(working.undoRecording());
  // Reset before the local database goes out of scope.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace
