// The HVAC module's start-up, commands and unload as the host sees them.
#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::RunProcess;

namespace {

// The output between two markers (the rest of the output when `to` is not found).
std::string Between(const std::string& output, const std::string& from, const std::string& to) {
  const auto start = output.find(from);
  if (start == std::string::npos) return std::string();
  const auto end = output.find(to, start + from.size());
  return output.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

TEST(HvacModuleStartup, RegistersItsClassesAndACommandLoadAfterUnloadInitialisesNothing) {
  const auto run = RunProcess(BinPath("cadhost"), {"-c", "CLASSES; APPUNLOAD; CLASSES; APPLOAD; CLASSES; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Start-up itself prints nothing.
  const std::string startup = Between(run.output, "cadhost: loaded", "\nClass ");
  EXPECT_EQ(startup.find("rror"), std::string::npos) << run.output;

  const std::string first = Between(run.output, "\nClass ", "cadhost: unloaded");
  for (const char* line : {
           "Class MvAcDrawingSettings (MV_AERODUX_DRAWING_SETTINGS) parent AcDbObject version 21.0 proxy flags 895 "
           "application AERODUX",
           "Class MvAcTextController (MV_TEXT_CONTROLLER) parent AcDbObject version 21.0 proxy flags 895",
           "Class MvAcRoomTextController (MV_ROOMTEXT_CONTROLLER) parent AcDbObject version 21.0 proxy flags 895",
           "Class DynamicGeometryDictionary (MV_DG_DICTIONARY) parent AcDbDictionary version 21.0 proxy flags 895",
           "Class DynamicGeometryLeaf (MV_DG_DICT_LEAF) parent AcDbObject version 21.0 proxy flags 895",
           "Class MvAcSpace (MVACSPACE) parent AcDbEntity version 33.55 proxy flags 0 application \"MVACAERODUXSPAC\"",
       }) {
    EXPECT_NE(first.find(line), std::string::npos) << line << "\n" << run.output;
  }
  // No class after the unload, and none after the second load either.
  const auto unloaded = run.output.find("cadhost: unloaded");
  const auto reloaded = run.output.find("cadhost: loaded", unloaded);
  const auto none = run.output.find("\n0 application classes", unloaded);
  const auto noneAgain = run.output.find("\n0 application classes", reloaded);
  ASSERT_NE(reloaded, std::string::npos) << run.output;
  EXPECT_LT(none, reloaded) << run.output;
  EXPECT_NE(noneAgain, std::string::npos) << run.output;
}

TEST(HvacModuleStartup, ResolutionCommandRegeneratesOnlyOnANormalAnswer) {
  const auto run = RunProcess(BinPath("cadhost"), {"-c", "ADUXRESOLUTION; ; ADUXRESOLUTION; 8; ADUXRESOLUTION; ; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto first = run.output.find("\nSpecify resolution: <16>");
  const auto second = run.output.find("\nSpecify resolution: <16>", first + 1);
  const auto regen = run.output.find("Regenerated 0 entities");
  const auto third = run.output.find("\nSpecify resolution: <8>");
  ASSERT_NE(first, std::string::npos) << run.output;
  ASSERT_NE(second, std::string::npos) << run.output;
  ASSERT_NE(regen, std::string::npos) << run.output;
  ASSERT_NE(third, std::string::npos) << run.output;
  EXPECT_LT(second, regen);
  EXPECT_LT(regen, third);
  // Only the one normal answer regenerated.
  EXPECT_EQ(run.output.find("Regenerated", regen + 1), std::string::npos) << run.output;
}

TEST(HvacModuleStartup, InstallationWithoutCatalogueStartsSilently) {
  aerodux::test::TempDir install("empty-install");
  const auto run = RunProcess(BinPath("cadhost"), {"--install", install.path().string(), "-c", "QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string module = BinPath("libMvAcAeroduxEnabler.so");
  EXPECT_EQ(run.output, "cadhost: loaded " + module + "\ncadhost: unloaded " + module + "\n");
}
