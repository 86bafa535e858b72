// What cadhost refuses so that nothing bad gets into a drawing and nothing is lost on
// the way out: numbers no drawing may hold, words after commands that take none, file
// names that are not what the file system would get, writes beyond the file size limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/FolderFiles.h"
#include "support/TargetKinds.h"
#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::FilesIn;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;

namespace {

aerodux::test::ProcessResult WithMarker(const std::string& commands) {
  return RunProcess(BinPath("cadhost"), {"--module", BinPath("libcadhost_test_marker.so"), "-c", commands});
}

}  // namespace

// Each line is refused with a message, the run fails, and the drawing saved after it is
// byte for byte the one saved before.
TEST(RefusedInput, BadNumbersAndExtraArgumentsChangeNothingInTheDrawing) {
  const struct {
    std::string commands;
    const char* message;
    int exitCode;  // a module's command has no way to fail: its run counts as done
  } cases[] = {
      {"MOVE; ALL; ; 0,0; nan,0", "Value out of range: nan", 1},
      {"MOVE; ALL; ; 0,0; inf,0", "Value out of range: inf", 1},
      {"MOVE; ALL; ; 0,0; 1e16,0,0", "Value out of range: 1e16", 1},
      {"MOVE; ALL; ; -1e999,0; 0,0", "Value out of range: -1e999", 1},
      {"COPY; ALL; ; 0,0; 0,nan", "Value out of range: nan", 1},
      {"ROTATE; ALL; ; 0,0; nan", "Invalid angle \"nan\"", 1},
      {"ROTATE; ALL; ; 0,0; 1,inf", "Invalid point \"1,inf\"", 1},
      {"GRIPMOVE; 50,0; 0; 1e300,0", "Value out of range: 1e300", 1},
      {"UCS Origin nan,0,0", "Usage: UCS World | UCS Origin x,y,z", 1},
      {"ZOOM Center 0,0 inf", "Usage: ZOOM Center x,y height", 1},
      {"VPOINT 1,1,nan", "Usage: VPOINT x,y,z", 1},
      {"SETVAR ELEVATION 1e308", "Cannot set ELEVATION to \"1e308\": it takes a finite number within +-1e15", 1},
      {"SETVAR LTSCALE 1e-320", "Cannot set LTSCALE to \"1e-320\": it takes a number from 1e-15 to 1e15", 1},
      {"SETVAR TEXTSIZE inf", "Cannot set TEXTSIZE to \"inf\": it takes a number from 1e-15 to 1e15", 1},
      {"SETVAR ANGBASE nan", "Cannot set ANGBASE to \"nan\": it takes a finite number within +-1e15", 1},
      {"SETVAR PICKBOX 51", "Cannot set PICKBOX to \"51\": it takes a whole number from 0 to 50", 1},
      {"SETVAR APERTURE 0", "Cannot set APERTURE to \"0\": it takes a whole number from 1 to 50", 1},
      {"SETVAR ORTHOMODE 2", "Cannot set ORTHOMODE to \"2\": it takes 0 or 1", 1},
      {"SETVAR CLAYER NOSUCH", "Cannot set CLAYER to \"NOSUCH\": it takes the name of a layer of the drawing", 1},
      {"SETVAR VIEWDIR 1,1,1", "Cannot set VIEWDIR: it is read-only", 1},
      {"SETVAR ELEVATION", "Usage: SETVAR name value", 1},
      {"CIRCLE; 50,50; nan", "Value out of range: nan", 0},
      {"CIRCLE; nan,50", "Value out of range: nan", 0},
      {"LIST x", "Usage: LIST (it takes no argument)", 1},
      {"UNDO x", "Usage: UNDO (it takes no argument)", 1},
      {"REGEN x", "Usage: REGEN (it takes no argument)", 1},
      {"CLASSES x", "Usage: CLASSES (it takes no argument)", 1},
      {"DOCS x", "Usage: DOCS (it takes no argument)", 1},
      {"VPOINT 1 1", "Usage: VPOINT x,y,z", 1},
      {"VPOINT 1,1", "Usage: VPOINT x,y,z", 1},
      {"DXFOUT x.dxf R14", "DXFOUT does not write version \"R14\"", 1},
      {"DXFOUT x.dxf R2018 extra", "Usage: DXFOUT file [R2000|", 1},
      {"DXFOUT \"x.dxf", "Usage: DXFOUT file [R2000|", 1},
      {"MODELCHECK \"\" 0", "Invalid file name: it is empty", 1},
      {"MODELCHECK m.xml 0 extra", "Usage: MODELCHECK report.xml category", 1},
      {"MODELCHECK m.xml -1", "MODELCHECK has no category \"-1\"", 1},
      {"MODELCHECK m.xml 999", "MODELCHECK has no category \"999\"", 1},
      {"MODELCHECK m.xml nan", "MODELCHECK has no category \"nan\"", 1},
      {"MODELCHECK m.xml abc", "MODELCHECK has no category \"abc\"", 1},
      {"MODELCHECK m.xml", "Usage: MODELCHECK report.xml category", 1},
      {"MODELEXPORT \"\"", "Invalid file name: it is empty", 1},
      {"MODELEXPORT f.xml extra", "Usage: MODELEXPORT file.xml", 1},
      {"SETTINGSEXPORT \"\"", "Invalid file name: it is empty", 1},
      {"SETTINGSEXPORT f.xml extra", "Usage: SETTINGSEXPORT file.xml", 1},
      {"PXIMPORT \"\"", "Invalid file name: it is empty", 1},
      {"PXIMPORT p.json extra", "Usage: PXIMPORT file.json", 1},
      {"PARTBODY 1 0", "Resolution 0 is out of range", 1},
      {"PARTBODY 1 -1", "Resolution -1 is out of range", 1},
      {"PARTBODY 1 257", "Resolution 257 is out of range", 1},
      {"PARTBODY 1 1e9", "Resolution 1e9 is out of range", 1},
      {"PARTBODY 1 4.5", "Resolution 4.5 is out of range", 1},
      {"PARTBODY 1 64", "Resolution 64 is out of range", 1},
      {"PARTBODY 1 3", "Resolution 3 is out of range", 1},
      {"PARTBODY 1 33", "Usage: PARTBODY handle resolution (a whole number from 4 to 32)", 1},
      {"DXFOUT", "Usage: DXFOUT file [R2000|R2004|R2007|R2010|R2013|R2018]", 1},
      {"MOVE \"ALL", "The line of MOVE has a double quote that does not close a word", 1},
      {"CIRCLE \"50,50", "The line of CIRCLE has a double quote that does not close a word", 1},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string before = (dir / "before.drw").string();
    const std::string after = (dir / "after.drw").string();
    const auto result =
        WithMarker("LINE; 0,0; 100,0; SAVE " + before + "; " + c.commands + "; SAVE " + after + "; QUIT");
    EXPECT_EQ(result.exitCode, c.exitCode) << c.commands << "\n" << result.output;
    EXPECT_NE(result.output.find(c.message), std::string::npos) << c.commands << "\n" << result.output;
    ASSERT_TRUE(std::filesystem::exists(after)) << c.commands << "\n" << result.output;
    EXPECT_EQ(ReadFileBytes(after), ReadFileBytes(before)) << c.commands;
  }
}

TEST(RefusedInput, NumbersWithinTheRangeAreTaken) {
  const auto result = WithMarker("LINE; 0,0; 100,0; MOVE; ALL; ; 0,0; 1e15,-1e15; SETVAR ELEVATION -1e15; QUIT");
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_NE(result.output.find("\n1 moved\n"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("\nELEVATION = -1000000000000000\n"), std::string::npos) << result.output;
}

// Two names that differ only in bytes that are no UTF-8 would map to one file: both are
// refused, as is a name with a NUL, and no file is written.
TEST(RefusedInput, FileNamesThatAreNoUtf8OrHoldANulAreRefused) {
  TempDir dir;
  const std::string base = (dir / "a").string();
  const std::string script = (dir / "names.scr").string();
  {
    std::ofstream out(script, std::ios::binary);
    out << "LINE\n0,0\n100,0\n";
    out << "SAVE " << base << "\xff.drw\n";
    out << "SAVE " << base << "\xfe.drw\n";
    out << "DXFOUT " << base << "\xc3.dxf\n";
    out << "SAVE " << base << std::string(1, '\0') << "b.drw\n";
    out << "OPEN " << base << "\xff.drw\n";
    out << "PLOT " << base << "\xff.svg\n";
  }
  const auto result = RunProcess(BinPath("cadhost"), {"--module", BinPath("libcadhost_test_marker.so"), "--script", script});
  EXPECT_EQ(result.exitCode, 1) << result.output;
  EXPECT_NE(result.output.find("cadhost: 6 commands failed, the first SAVE"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("Invalid file name: it is not UTF-8 text"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("Invalid file name: it holds a NUL character"), std::string::npos) << result.output;
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"names.scr"});
}

// Under a file size limit the write fails like any other: the old file stays, the
// temporary file goes, and cadhost goes on to say so.
TEST(RefusedInput, ASaveBeyondTheFileSizeLimitFailsAndKeepsTheOldFile) {
  TempDir dir;
  const std::string target = (dir / "big.drw").string();
  {
    std::ofstream(target, std::ios::binary) << "old";
  }
  std::string commands = "LINE; 0,0; 100,0";
  for (int i = 1; i < 40; ++i) commands += "; CIRCLE; " + std::to_string(i) + ",0; 5";
  commands += "; SAVE " + target + "; QUIT";
  // The limit is in blocks of 512 or 1024 bytes, as the shell counts them.
  const auto result = RunProcess("/bin/sh", {"-c", "ulimit -f 1 && exec \"$0\" --module \"$1\" -c \"$2\"",
                                             BinPath("cadhost"), BinPath("libcadhost_test_marker.so"), commands});
  EXPECT_EQ(result.exitCode, 1) << result.output;
  EXPECT_NE(result.output.find("Cannot save drawing: cannot write " + target + ": File too large"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("cadhost: 1 command failed, the first SAVE"), std::string::npos) << result.output;
  EXPECT_EQ(ReadFileBytes(target), "old");
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"big.drw"});
}

// The rename that replaces a file lives in its folder: the folder is synced after it, so
// a power cut cannot bring the old file back. Seen through strace where it can trace.
TEST(RefusedInput, TheFolderIsSyncedAfterEachReplacingWrite) {
  if (!std::filesystem::exists("/usr/bin/strace")) GTEST_SKIP() << "strace is not installed";
  TempDir dir;
  const std::string trace = (dir / "trace").string();
  const std::string out = (dir / "out").string();
  std::filesystem::create_directory(out);
  const std::string commands = "LINE; 0,0; 100,0; SAVE " + out + "/a.drw; DXFOUT " + out + "/a.dxf; WBLOCK " + out +
                               "/b.drw; PLOT " + out + "/a.svg; QUIT";
  const auto result = RunProcess("/usr/bin/strace", {"-f", "-o", trace, "-e", "trace=openat,rename,renameat,renameat2,fsync,close",
                                                     BinPath("cadhost"), "--module",
                                                     BinPath("libcadhost_test_marker.so"), "-c", commands});
  if (result.exitCode != 0 && result.output.find("ptrace") != std::string::npos) GTEST_SKIP() << result.output;
  ASSERT_EQ(result.exitCode, 0) << result.output;
  std::ifstream in(trace);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // After each rename onto a file of the folder: the folder opened as a directory, then
  // that descriptor synced.
  int synced = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("rename(") == std::string::npos || lines[i].find("\"" + out + "/") == std::string::npos) continue;
    std::string fd;
    for (size_t k = i + 1; k < lines.size() && k < i + 20; ++k) {
      const bool opensFolder = lines[k].find("openat(AT_FDCWD, \"" + out + "\", ") != std::string::npos &&
                               lines[k].find("O_DIRECTORY") != std::string::npos;
      if (fd.empty() && opensFolder) fd = lines[k].substr(lines[k].rfind("= ") + 2);
      if (!fd.empty() && lines[k].find("fsync(" + fd + ")") != std::string::npos && lines[k].find("= 0") != std::string::npos) {
        ++synced;
        break;
      }
    }
  }
  EXPECT_EQ(synced, 4) << "each of SAVE, DXFOUT, WBLOCK and PLOT syncs the folder";
}

namespace {

std::string SampleDrawing() { return BinPath("../data/Samples/DuctRun.drw"); }

}  // namespace

// A drawing that cannot be opened leaves the document that was current before current,
// and unchanged.
TEST(RefusedInput, ARefusedOpenLeavesTheCurrentDocumentAlone) {
  TempDir dir;
  const std::string sample = ReadFileBytes(SampleDrawing());
  ASSERT_GT(sample.size(), 64u);
  std::string damaged = sample;
  damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x55);
  const std::string checksum = (dir / "checksum.drw").string();
  const std::string cut = (dir / "cut.drw").string();
  std::ofstream(checksum, std::ios::binary) << damaged;
  std::ofstream(cut, std::ios::binary) << sample.substr(0, sample.size() - 40);
  const std::string before = (dir / "before.drw").string();
  const std::string after = (dir / "after.drw").string();
  const auto result = RunProcess(BinPath("cadhost"), {"-c", "OPEN " + SampleDrawing() + "; SAVE " + before + "; OPEN " +
                                                                checksum + "; OPEN " + cut + "; DOCS; SAVE " + after +
                                                                "; QUIT"});
  EXPECT_EQ(result.exitCode, 1) << result.output;
  EXPECT_NE(result.output.find("checksum mismatch"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("\n2 " + SampleDrawing() + " (current)\n2 document(s) open\n"), std::string::npos)
      << result.output;
  EXPECT_EQ(ReadFileBytes(after), ReadFileBytes(before));
}

// Listing shows what it computes and stores nothing: the drawing saved after LIST is the
// one saved before it.
TEST(RefusedInput, ListChangesNothingThatSaveWrites) {
  TempDir dir;
  const std::string before = (dir / "before.drw").string();
  const std::string after = (dir / "after.drw").string();
  const auto result = RunProcess(BinPath("cadhost"), {"-c", "OPEN " + SampleDrawing() + "; SAVE " + before +
                                                                "; LIST; SAVE " + after + "; QUIT"});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_NE(result.output.find("Product code: "), std::string::npos) << result.output;
  EXPECT_EQ(ReadFileBytes(after), ReadFileBytes(before));
}

// A resolution the modeler cannot facet with is refused as out of range, and asked
// again; nothing is regenerated until one is taken.
TEST(RefusedInput, AduxResolutionTakesOnlyResolutionsTheModelerFacetsWith) {
  const auto result = RunProcess(BinPath("cadhost"), {"-c", "ADUXRESOLUTION; 0; -1; 257; 1.5; 12; QUIT"});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  size_t asked = 0;
  for (size_t at = result.output.find("Specify resolution"); at != std::string::npos;
       at = result.output.find("Specify resolution", at + 1)) {
    ++asked;
  }
  EXPECT_EQ(asked, 5u) << result.output;
  // Each answer gets its own reason: out of range for whole numbers, not an integer for 1.5.
  EXPECT_NE(result.output.find("257\nValue out of range: 257 (the resolution is from 1 to 256).\n"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("0\nValue out of range: 0 (the resolution is from 1 to 256).\n"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("-1\nValue out of range: -1 (the resolution is from 1 to 256).\n"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("1.5\nRequires an integer value.\n"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("Regenerated"), result.output.rfind("Regenerated")) << result.output;
  EXPECT_LT(result.output.find("12\n"), result.output.find("Regenerated")) << result.output;
}

namespace {

// The commands that write a file, each with its line for a target.
struct Writer {
  const char* name;
  std::string (*line)(const std::string& target);
};
const Writer kWriters[] = {
    {"SAVE", [](const std::string& t) { return "SAVE " + t; }},
    {"DXFOUT", [](const std::string& t) { return "DXFOUT " + t; }},
    {"WBLOCK", [](const std::string& t) { return "WBLOCK " + t; }},
    {"PLOT", [](const std::string& t) { return "PLOT " + t; }},
    {"MODELCHECK", [](const std::string& t) { return "MODELCHECK " + t + " 0"; }},
    {"MODELEXPORT", [](const std::string& t) { return "MODELEXPORT " + t; }},
    {"SETTINGSEXPORT", [](const std::string& t) { return "SETTINGSEXPORT " + t; }},
};

// The sample drawing saved, the commands run, and the drawing saved again.
aerodux::test::ProcessResult AroundSample(const std::filesystem::path& dir, const std::string& commands) {
  return RunProcess(BinPath("cadhost"), {"-c", "OPEN " + SampleDrawing() + "; SAVE " + (dir / "before.drw").string() +
                                                   "; " + commands + "; SAVE " + (dir / "after.drw").string() + "; QUIT"});
}

// The line of the output that holds the text; empty when none does.
std::string LineWith(const std::string& output, const std::string& text) {
  const size_t at = output.find(text);
  if (at == std::string::npos) return std::string();
  const size_t from = output.rfind('\n', at) + 1;
  return output.substr(from, output.find('\n', at) - from);
}

}  // namespace

// Every writer refuses every target that is no regular file, or a read-only one, with
// its reason on the line naming it: the command fails, the target is what it was, no
// temporary file is left and the drawing is unchanged.
TEST(RefusedInput, NoWriterReplacesAnythingButAWritableRegularFile) {
  for (const Writer& writer : kWriters) {
    TempDir dir;
    const std::filesystem::path out = dir / "out";
    std::filesystem::create_directory(out);
    for (const auto& target : aerodux::test::MakeEveryTarget(out, "t")) {
      SCOPED_TRACE(writer.line(target.path.string()));
      const std::vector<std::string> files = FilesIn(out);
      const std::string state = aerodux::test::TargetState(target.path);
      const auto result = AroundSample(dir.path(), writer.line(target.path.string()));
      EXPECT_EQ(result.exitCode, 1) << result.output;
      EXPECT_NE(result.output.find("cadhost: 1 command failed, the first " + std::string(writer.name)), std::string::npos)
          << result.output;
      // The host refuses a folder by its name before it writes: "DIR is a folder, not a file".
      const std::string reason = target.kind == aerodux::test::TargetKind::kFolder ? "folder, not a file" : target.reason;
      EXPECT_NE(LineWith(result.output, reason).find(target.path.string()), std::string::npos) << result.output;
      EXPECT_EQ(aerodux::test::TargetState(target.path), state);
      EXPECT_EQ(FilesIn(out), files);
      EXPECT_EQ(ReadFileBytes(dir / "after.drw"), ReadFileBytes(dir / "before.drw"));
    }
  }
}

// What every writer does with a regular file: the name is taken as typed (UTF-8, no other
// file of the name in another case), a replaced file keeps its permissions, a link to a
// file is replaced by the new file and the file it named is kept, and a file that cannot
// be made is refused with the system's reason.
TEST(RefusedInput, EveryWriterTreatsFileNamesAndFilesAsSaveDoes) {
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    TempDir dir;
    const std::filesystem::path out = dir / "out";
    std::filesystem::create_directory(out);
    aerodux::test::WriteFileBytes(out / "lower.xml", "old");
    aerodux::test::WriteFileBytes(out / "private.xml", "old");
    std::filesystem::permissions(out / "private.xml",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    aerodux::test::WriteFileBytes(out / "named.xml", "old");
    std::filesystem::create_symlink("named.xml", out / "link.xml");
    const std::string missing = (out / "nofolder" / "f.xml").string();
    const auto result = AroundSample(dir.path(), writer.line((out / "\xe5\xa0\xb1\xe5\x91\x8a.xml").string()) + "; " +
                                                     writer.line((out / "LOWER.xml").string()) + "; " +
                                                     writer.line((out / "private.xml").string()) + "; " +
                                                     writer.line((out / "link.xml").string()) + "; " + writer.line(missing));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("cadhost: 1 command failed, the first " + std::string(writer.name)), std::string::npos)
        << result.output;
    EXPECT_NE(LineWith(result.output, "annot write " + missing + ": No such file or directory"), "") << result.output;
    EXPECT_EQ(FilesIn(out), (std::vector<std::string>{"LOWER.xml", "link.xml", "lower.xml", "named.xml", "private.xml",
                                                       "\xe5\xa0\xb1\xe5\x91\x8a.xml"}));
    EXPECT_EQ(ReadFileBytes(out / "lower.xml"), "old");
    EXPECT_NE(ReadFileBytes(out / "private.xml"), "old");
    EXPECT_EQ(std::filesystem::status(out / "private.xml").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(std::filesystem::is_symlink(out / "link.xml"));
    EXPECT_EQ(ReadFileBytes(out / "named.xml"), "old");
    EXPECT_EQ(ReadFileBytes(dir / "after.drw"), ReadFileBytes(dir / "before.drw"));
  }
}
