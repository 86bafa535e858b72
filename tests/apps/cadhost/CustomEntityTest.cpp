// A custom entity class registered by a loaded application, taken through cadhost:
// created by a command, saved, reopened, listed, written as DXF and read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;

namespace {

// Each call is a process of its own, so one run hands nothing to the next except through the files
// it writes. The commands are split at ';', and the pieces after MARKER answer its prompts in
// order: label, point, count.
aerodux::test::ProcessResult RunWithMarkers(const std::string& commands) {
  return RunProcess(BinPath("cadhost"), {"--module", BinPath("libcadhost_test_marker.so"), "-c", commands});
}

// The listing of the first marker: from its class line to the end of the listing.
std::string MarkerListing(const std::string& output) {
  // Starting at the class name leaves out whatever was printed before it, which differs from run
  // to run. Without a marker the result is empty.
  const auto from = output.find("TESTMARKER");
  if (from == std::string::npos) return {};
  // The cut falls before the words, not before the number in front of them: for "1 entities
  // listed" the text ends in "1 ", so comparing two listings also compares how many entities they
  // hold.
  const auto to = output.find("entities listed", from);
  return output.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// Gives the rest of the line after the key, or an empty string when the key is absent. On a last
// line without a newline, find returns npos, and npos - from still reaches past the end, so substr
// takes all that is left.
std::string ListedValue(const std::string& listing, const std::string& key) {
  const auto at = listing.find(key);
  if (at == std::string::npos) return {};
  const auto from = at + key.size();
  return listing.substr(from, listing.find('\n', from) - from);
}

}  // namespace

TEST(CustomEntity, SurvivesSaveAndOpenWithHandleAndOwner) {
  TempDir dir;
  const std::string file = (dir / "markers.drw").string();
  const auto made = RunWithMarkers("MARKER; first marker; 1.5,2,3; 7; LIST; SAVE " + file + "; QUIT");
  ASSERT_EQ(made.exitCode, 0) << made.output;
  ASSERT_NE(made.output.find("Saved " + file), std::string::npos) << made.output;
  const std::string before = MarkerListing(made.output);
  // Pins the listing to the typed values, so the comparison after reopening cannot pass on two
  // empty texts.
  ASSERT_NE(before.find("marker \"first marker\" count 7 at X=1.5  Y=2  Z=3"), std::string::npos) << made.output;

  const auto reopened = RunWithMarkers("OPEN " + file + "; LIST; QUIT");
  ASSERT_EQ(reopened.exitCode, 0) << reopened.output;
  const std::string after = MarkerListing(reopened.output);
  // The listing holds the handle and owner lines too, so equality means both came back unchanged.
  EXPECT_EQ(after, before) << reopened.output;
  const std::string handle = ListedValue(after, "Handle = ");
  const std::string owner = ListedValue(after, "Owner = ");
  EXPECT_FALSE(handle.empty());
  EXPECT_NE(owner, "");
  // Equality alone would also hold if both runs listed a null owner, hence the checks on the value
  // itself.
  EXPECT_NE(owner, "0") << "the marker must stay owned by model space";
  EXPECT_NE(after.find("Space: Model space"), std::string::npos) << after;
}

TEST(CustomEntity, DrawingWithAnUnknownClassKeepsItsRecordsInAHostWithoutItsApplication) {
  TempDir dir;
  const std::string file = (dir / "markers.drw").string();
  const std::string kept = (dir / "kept.drw").string();
  const auto made = RunWithMarkers("MARKER; m; 0,0; 1; LIST; SAVE " + file);
  ASSERT_EQ(made.exitCode, 0) << made.output;
  const auto result = RunProcess(BinPath("cadhost"), {"-c", "OPEN " + file + "; LIST; SAVE " + kept});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_NE(result.output.find("Opened " + file), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("ACAD_PROXY_ENTITY"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("1 entities listed"), std::string::npos) << result.output;
  // Compares the whole files byte for byte: the host may neither drop the record it cannot
  // interpret nor change anything else in the drawing.
  EXPECT_EQ(ReadFileBytes(kept), ReadFileBytes(file));
  // The application reads its objects back from the kept drawing.
  const auto reopened = RunWithMarkers("OPEN " + kept + "; LIST");
  EXPECT_EQ(MarkerListing(reopened.output), MarkerListing(made.output)) << reopened.output;
}

TEST(CustomEntity, SaveToAnUnwritablePlaceKeepsTheOldFile) {
  TempDir dir;
  const std::string file = (dir / "markers.drw").string();
  ASSERT_EQ(RunWithMarkers("MARKER; kept; 0,0; 1; SAVE " + file).exitCode, 0);
  const std::string old = ReadFileBytes(file);
  ASSERT_FALSE(old.empty());
  // A folder that is not there, and a "folder" that is the old drawing file itself.
  const std::string places[] = {(dir / "missing" / "markers.drw").string(), file + "/markers.drw"};
  for (const std::string& place : places) {
    // The second marker makes the open drawing differ from the file, so a save that touched the
    // old file would show in its bytes.
    const auto result = RunWithMarkers("OPEN " + file + "; MARKER; lost; 5,5; 2; SAVE " + place + "; QUIT");
    EXPECT_NE(result.output.find("Cannot save drawing"), std::string::npos) << result.output;
    EXPECT_EQ(ReadFileBytes(file), old) << place;
  }
  if (::geteuid() != 0) {
    // A folder without write permission (root writes anyway, so this needs a user).
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto result = RunWithMarkers("OPEN " + file + "; MARKER; lost; 5,5; 2; SAVE " + file);
    // Put back before the checks, since entries of a folder can be removed only while it is
    // writable.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    EXPECT_NE(result.output.find("Cannot save drawing"), std::string::npos) << result.output;
    EXPECT_EQ(ReadFileBytes(file), old);
  }
  // A "missing" folder created by the failed save would be caught here as well.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename(), "markers.drw") << "no temporary file may stay behind";
  }
}

TEST(CustomEntity, DxfOutAndInKeepsTheMarker) {
  TempDir dir;
  const std::string file = (dir / "markers.dxf").string();
  const auto made = RunWithMarkers("MARKER; via dxf; -4,0.25,10; 42; LIST; DXFOUT " + file);
  ASSERT_NE(made.output.find("Wrote " + file), std::string::npos) << made.output;
  const auto read = RunWithMarkers("DXFIN " + file + "; LIST");
  ASSERT_NE(read.output.find("Read " + file), std::string::npos) << read.output;
  // Handle and owner are part of this comparison, so DXF must carry them as well as the marker's
  // own data.
  EXPECT_EQ(MarkerListing(read.output), MarkerListing(made.output)) << read.output;
  EXPECT_NE(MarkerListing(read.output).find("marker \"via dxf\" count 42 at X=-4  Y=0.25  Z=10"), std::string::npos);
}

// Read by a host without the application, the marker's DXF record is kept whole, and
// written back with its CLASSES entry, through SAVE and OPEN: the application reads it
// back as it wrote it.
TEST(CustomEntity, DxfReadWithoutItsApplicationKeepsTheClassEntry) {
  TempDir dir;
  const std::string file = (dir / "markers.dxf").string(), kept = (dir / "kept.dxf").string(),
                    drawing = (dir / "kept.drw").string();
  const auto made = RunWithMarkers("MARKER; via dxf; -4,0.25,10; 42; LIST; DXFOUT " + file);
  ASSERT_EQ(made.exitCode, 0) << made.output;
  // SAVE and OPEN stand between reading and writing the DXF so that the class entry has to pass
  // through the drawing file, not just stay in memory.
  const auto without = RunProcess(
      BinPath("cadhost"), {"-c", "DXFIN " + file + "; SAVE " + drawing + "; OPEN " + drawing + "; DXFOUT " + kept});
  ASSERT_EQ(without.exitCode, 0) << without.output;
  const std::string text = ReadFileBytes(kept);
  // In DXF a group code line precedes each value: 0 starts the CLASS record and 1 gives its record
  // name. The failure message shows just the first 2000 characters.
  EXPECT_NE(text.find("  0\nCLASS\n  1\nTESTMARKER\n"), std::string::npos) << text.substr(0, 2000);
  const auto read = RunWithMarkers("DXFIN " + kept + "; LIST");
  ASSERT_EQ(read.exitCode, 0) << read.output;
  EXPECT_EQ(MarkerListing(read.output), MarkerListing(made.output)) << read.output;
}
