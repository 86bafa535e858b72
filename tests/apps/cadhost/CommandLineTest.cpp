// The command line as a user types it: the words after a command's name answer its
// prompts, a prompt that the end of the input cancels fails its command, every line is
// split into words once the same way (double quotes keep blanks and semicolons), and a
// script is read as an editor saves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/FolderFiles.h"
#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::FilesIn;
using aerodux::test::ProcessResult;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

namespace {

const std::string kMarker = BinPath("libcadhost_test_marker.so");

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace

// "ADUXRESOLUTION 12" answers its prompt with 12, once, and the line after it runs as the
// command it is.
TEST(CommandLine, TheWordsAfterAModuleCommandAnswerItsPrompts) {
  TempDir dir;
  const std::string saved = (dir / "after.drw").string();
  WriteFileBytes(dir / "run.scr", "ADUXRESOLUTION 12\nSAVE " + saved + "\nADUXRESOLUTION\n\nQUIT\n");
  const ProcessResult run = RunProcess(BinPath("cadhost"), {"--script", (dir / "run.scr").string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "Specify resolution: "), 2u) << run.output;
  EXPECT_NE(run.output.find("Specify resolution: <12>"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\nSaved " + saved + "\n"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::exists(saved));
}

// Each word answers one prompt, a text prompt's word in double quotes with its blanks and
// "" an empty answer (Enter); the host's prompting commands take their words the same
// way; a word no prompt takes is the next input, as the host's space makes it.
TEST(CommandLine, EachWordAnswersOnePromptOfTheModuleAndTheHost) {
  const ProcessResult run =
      RunProcess(BinPath("cadhost"), {"--module", kMarker, "-c",
                                      "MARKER \"two words\" 3,4 5; LINE 0,0 100,0; MOVE L \"\" 0,0 0,10; LIST; "
                                      "CIRCLE 50,50 5 NOSUCH; QUIT"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("marker \"two words\" count 5 at X=3  Y=4  Z=0"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\n1 moved\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\n2 entities listed\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Circle "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("cadhost: 1 command failed, the first NOSUCH"), std::string::npos) << run.output;
}

// A prompt that the end of the input cancels fails its command, the module's as the
// host's, and the run exits 1; a line that is no answer is refused, not run.
TEST(CommandLine, APromptCancelledByTheEndOfTheInputFailsItsCommand) {
  const struct {
    const char* module;  // null: the HVAC module
    std::string commands;
    const char* failed;
  } rows[] = {
      {nullptr, "ADUXRESOLUTION", "ADUXRESOLUTION"},
      {nullptr, "ADUXRESOLUTION; SAVE never.drw", "ADUXRESOLUTION"},
      {nullptr, "ADUXDEVJOINENDS", "ADUXDEVJOINENDS"},
      {"marker", "MARKER label", "MARKER"},
      {"marker", "LINE 0,0", "LINE"},
      {"marker", "LINE 0,0 10,0; MOVE ALL", "MOVE"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.commands);
    TempDir dir;
    std::vector<std::string> args;
    if (row.module != nullptr) args = {"--module", kMarker};
    args.insert(args.end(), {"-c", row.commands});
    const ProcessResult run = RunProcess(BinPath("cadhost"), args, dir.path());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(std::string(row.failed) + " was cancelled: the input ended at its prompt\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("cadhost: 1 command failed, the first " + std::string(row.failed)), std::string::npos)
        << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "never.drw"));
  }
}

// A file name in double quotes is the name without them for every command that takes
// one, and a ';' inside quotes does not end a command of -c.
TEST(CommandLine, QuotedFileNamesAreTheSameNameForEveryCommand) {
  TempDir dir;
  const ProcessResult run = RunProcess(
      BinPath("cadhost"),
      {"--module", kMarker, "-c",
       "LINE 0,0 100,0; DXFOUT \"a b.dxf\"; DXFIN \"a b.dxf\"; SAVE \"c d.drw\"; OPEN \"c d.drw\"; "
       "INSERT \"c d.drw\"; WBLOCK \"e f.drw\"; DXFOUT \"a;b.dxf\" R2018; PLOT \"g h.svg\"; QUIT"},
      dir.path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("\nRead a b.dxf\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\nInserted block c d\n"), std::string::npos) << run.output;
  EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"a b.dxf", "a;b.dxf", "c d.drw", "e f.drw", "g h.svg"}));
}

// A script saved with a UTF-8 byte-order mark runs; one saved as UTF-16, with its mark or
// without, is refused before anything runs, with the reason.
TEST(CommandLine, ScriptsAreReadAsEditorsSaveThem) {
  TempDir dir;
  WriteFileBytes(dir / "marked.scr", "\xEF\xBB\xBFLINE 0,0 100,0\r\nLIST\r\nQUIT\r\n");
  const ProcessResult marked =
      RunProcess(BinPath("cadhost"), {"--module", kMarker, "--script", (dir / "marked.scr").string()});
  EXPECT_EQ(marked.exitCode, 0) << marked.output;
  EXPECT_NE(marked.output.find("\n1 entities listed\n"), std::string::npos) << marked.output;

  std::string wide;
  for (const char c : std::string("LIST\r\nQUIT\r\n")) wide += std::string(1, c) + '\0';
  const struct {
    std::string bytes;
    const char* reason;
  } refused[] = {{"\xFF\xFE" + wide, "it is UTF-16 text; save it as UTF-8"},
                 {"\xFE\xFF" + wide.substr(0, wide.size() - 1), "it is UTF-16 text; save it as UTF-8"},
                 {wide, "it looks like UTF-16 text (a NUL beside its first character); save it as UTF-8"},
                 {std::string(1, '\0') + "L" + wide.substr(1),
                  "it looks like UTF-16 text (a NUL beside its first character); save it as UTF-8"}};
  for (const auto& row : refused) {
    const std::string script = (dir / "wide.scr").string();
    WriteFileBytes(script, row.bytes);
    const ProcessResult run = RunProcess(BinPath("cadhost"), {"--module", kMarker, "--script", script});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("cadhost: cannot run script " + script + ": " + row.reason), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("entities listed"), std::string::npos) << run.output;
  }
}

// A regeneration broken off by the break key fails the command instead of reporting what
// it drew before the break; a plot broken off so writes no file that would pass for the
// whole drawing.
TEST(CommandLine, ARegenOrPlotBrokenOffByCtrlCFails) {
  TempDir dir;
  const std::string svg = (dir / "part.svg").string();
  const struct {
    std::string command, name, reported;
  } rows[] = {{"REGEN", "REGEN", "Regenerated"}, {"PLOT " + svg, "PLOT", "Plotted"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.command);
    const ProcessResult run =
        RunProcess(BinPath("cadhost"), {"--module", kMarker, "-c", "MARKER; break; 0,0; 1; " + row.command + "; QUIT"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("\nRegeneration broken off\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(row.reported), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("cadhost: 1 command failed, the first " + row.name), std::string::npos) << run.output;
  }
  EXPECT_FALSE(std::filesystem::exists(svg));
}
