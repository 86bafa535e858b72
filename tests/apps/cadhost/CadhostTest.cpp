/*
 * Starts the cadhost program as a child process and judges it from outside, by its exit status and
 * its printed output. Commands are given in one -c text, separated by semicolons, or in a script
 * file, and answers to prompts follow their command in the same way. The exit status is 0 for a
 * good run, 1 when a command failed and 2 when the run could not start, and most tests check it
 * before they search the output. Where order matters, the positions of the found texts are
 * compared. Tests that write files do so in a temporary folder of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::RunProcess;

TEST(Cadhost, LoadsRunsAndUnloadsTheModule) {
  // The unknown command comes first and the run goes on to QUIT, so one run shows both that a
  // failure doesn't stop the commands and that QUIT does.
  const auto result = RunProcess(BinPath("cadhost"), {"-c", "NOSUCHCOMMAND; QUIT; NEVERRUN"});
  EXPECT_EQ(result.exitCode, 1) << "an unknown command fails the run\n" << result.output;
  const auto loaded = result.output.find("cadhost: loaded");
  const auto unknown = result.output.find("Unknown command \"NOSUCHCOMMAND\"");
  const auto unloaded = result.output.find("cadhost: unloaded");
  ASSERT_NE(loaded, std::string::npos) << result.output;
  ASSERT_NE(unknown, std::string::npos) << result.output;
  ASSERT_NE(unloaded, std::string::npos) << result.output;
  // The three positions are known to be valid here, so comparing them proves the order: load,
  // commands, unload.
  EXPECT_LT(loaded, unknown);
  EXPECT_LT(unknown, unloaded);
  EXPECT_EQ(result.output.find("NEVERRUN"), std::string::npos) << "commands after QUIT must not run";
}

TEST(Cadhost, MissingModuleIsAClearErrorAndNonZeroExit) {
  const auto result = RunProcess(BinPath("cadhost"), {"--module", "/nonexistent/libnothing.so", "-c", "QUIT"});
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.output.find("cannot load module /nonexistent/libnothing.so"), std::string::npos)
      << result.output;
}

TEST(Cadhost, BadOptionsPrintUsage) {
  // A script and a command text exclude each other. This is refused while the options are read, so
  // the status is 2 and the missing script "a" plays no part.
  const auto result = RunProcess(BinPath("cadhost"), {"--script", "a", "-c", "QUIT"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.output.find("usage: cadhost"), std::string::npos);
}

TEST(Cadhost, SystemVariablesAreSetCheckedAndRead) {
  // Three of these fail: PICKSTYLE 7 is out of range, UCSORG is read-only and NOSUCH is unknown.
  // GETVAR PICKSTYLE comes after the refused 7 and must still print 1. The name typed as elevation
  // is answered in capitals.
  const auto result = RunProcess(BinPath("cadhost"), {"-c", "SETVAR elevation 12.5; SETVAR PICKSTYLE 7; "
                                                            "SETVAR UCSORG 1; GETVAR PICKSTYLE; GETVAR NOSUCH; QUIT"});
  EXPECT_EQ(result.exitCode, 1) << result.output;
  EXPECT_NE(result.output.find("cadhost: 3 commands failed, the first SETVAR\n"), std::string::npos) << result.output;
  // A refusal names what the variable takes, or that it is read-only.
  for (const char* line : {"\nELEVATION = 12.5\n", "\nCannot set PICKSTYLE to \"7\": it takes a whole number from 0 to 3\n",
                           "\nCannot set UCSORG: it is read-only\n", "\nPICKSTYLE = 1\n",
                           "\nUnknown variable name: NOSUCH\n"}) {
    // Each text is looked for by itself, so the order of the answers is not checked here.
    EXPECT_NE(result.output.find(line), std::string::npos) << line << result.output;
  }
}

TEST(Cadhost, ViewAndUcsCommands) {
  // UCS Origin is taken in the current UCS, so 10,0,0 followed by 0,5,0 gives 10,5,0, and World
  // returns to 0,0,0. TARGET is given in UCS coordinates: the world origin seen from an origin at
  // x 10 is -10,0,0. The three failures are SETVAR VIEWSIZE, VPOINT 0,0,0 and ZOOM Sideways. ZOOM
  // E on an empty drawing just reports that there is nothing to zoom to and is not counted.
  const auto result = RunProcess(
      BinPath("cadhost"), {"-c", "VPOINT 1,-1,1; GETVAR VIEWDIR; SETVAR VIEWSIZE 5; VPOINT 0,0,0; UCS Origin 10,0,0; "
                                 "GETVAR UCSORG; GETVAR TARGET; UCS Origin 0,5,0; GETVAR UCSORG; UCS World; "
                                 "GETVAR UCSORG; ZOOM Center 5,5 100; GETVAR VIEWSIZE; ZOOM E; ZOOM Sideways; QUIT"});
  EXPECT_EQ(result.exitCode, 1) << result.output;
  EXPECT_NE(result.output.find("cadhost: 3 commands failed, the first SETVAR\n"), std::string::npos) << result.output;
  for (const char* line :
       {"\nVIEWDIR = 1,-1,1\n", "\nCannot set VIEWSIZE: it is read-only\n", "\nUsage: VPOINT x,y,z (not 0,0,0)\n",
        "\nUCSORG = 10,0,0\n", "\nTARGET = -10,0,0\n", "\nUCSORG = 10,5,0\n", "\nUCSORG = 0,0,0\n",
        "\nVIEWSIZE = 100\n", "\nNothing to zoom to\n", "\nUsage: ZOOM Extents | ZOOM Center x,y height\n"}) {
    EXPECT_NE(result.output.find(line), std::string::npos) << line << result.output;
  }
}

TEST(Cadhost, ZoomExtentsFitsWhatTheDrawingDraws) {
  // A line along the bottom and a circle of radius 50 span 0..100 both ways.
  const auto result = RunProcess(BinPath("cadhost"),
                                 {"--module", BinPath("libcadhost_test_marker.so"), "-c",
                                  "LINE; 0,0; 100,0; CIRCLE; 50,50; 50; ZOOM E; GETVAR VIEWSIZE; GETVAR VIEWCTR; QUIT"});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  // The circle reaches from 50 - 50 = 0 to 50 + 50 = 100 both ways and the line adds nothing
  // beyond that, so the height is 100 without a margin and the centre is 50,50.
  EXPECT_NE(result.output.find("\nVIEWSIZE = 100\n"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("\nVIEWCTR = 50,50,0\n"), std::string::npos) << result.output;
}

// A script is told good from failed by the exit status: 0 when every command did what it
// was asked, 1 when one failed (the run goes on), 2 when the run could not start.
TEST(Cadhost, ExitStatusTellsAFailedRunFromAGoodOne) {
  // The folder stays empty on purpose: missing.drw and none are never created, and the check after
  // the loop relies on nothing being written here.
  aerodux::test::TempDir dir;
  const std::string plot = (dir / "v.svg").string();
  const struct {
    std::vector<std::string> args;
    int exitCode;
    const char* message;  // on standard output or error
  } cases[] = {
      {{"-c", "NEW; GETVAR VIEWDIR; REGEN; UNDO; UNDO; QUIT"}, 0, "cadhost: unloaded"},
      {{"-c", "OPEN " + (dir / "missing.drw").string() + "; NEW; QUIT"}, 1, "cadhost: 1 command failed, the first OPEN\n"},
      {{"-c", "PLOT " + plot + " 0,0,0; QUIT"}, 1, "Invalid view direction \"0,0,0\""},
      {{"-c", "PLOT " + plot + " 1,x,2; QUIT"}, 1, "Invalid view direction \"1,x,2\""},
      {{"--install", (dir / "none").string(), "-c", "QUIT"}, 2, "the installation folder"},
      {{"--drawing", (dir / "missing.drw").string(), "-c", "NEW; QUIT"}, 2, "cadhost: cannot open the drawing"},
  };
  // The second argument names the failing case in the messages, so each row needs at least two
  // arguments. The first row also shows that UNDO with nothing left to take back does not fail a
  // run.
  for (const auto& c : cases) {
    const auto result = RunProcess(BinPath("cadhost"), c.args);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.args[1] << "\n" << result.output;
    EXPECT_NE(result.output.find(c.message), std::string::npos) << c.args[1] << "\n" << result.output;
  }
  // Neither refused plot wrote a file, under its name or the whole argument.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "a refused plot wrote a file";
  // A start-up drawing that cannot be opened runs no command.
  const auto result = RunProcess(BinPath("cadhost"), {"--drawing", (dir / "missing.drw").string(), "-c", "NEW; QUIT"});
  // NEW prints "New drawing" when it runs, so the absence of that text shows that the commands
  // were not started.
  EXPECT_EQ(result.output.find("New drawing"), std::string::npos) << result.output;
}

TEST(Cadhost, PrintsItsVersion) {
  const auto result = RunProcess(BinPath("cadhost"), {"--version"});
  EXPECT_EQ(result.exitCode, 0);
  // rfind with position 0 can match only at the very start, so this asks whether the output begins
  // with the version line. The macro is a string literal that joins its neighbours at compile
  // time.
  EXPECT_EQ(result.output.rfind("cadhost " AERODUX_VERSION "\n", 0), 0u) << result.output;
}

// The command line's options and the file commands' usage, as a user meets them.
TEST(Cadhost, OptionsAndFileCommandsSayWhatIsWrong) {
  aerodux::test::TempDir dir;
  const std::string script = (dir / "commented.scr").string();
  // In a script a line whose first character after any blanks is a semicolon is a comment. Both
  // forms stand before commands that must still run.
  aerodux::test::WriteFileBytes(script, "; a comment line\nNEW\n  ; indented, and a comment too\nQUIT\n");
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string message;
  } cases[] = {
      {{"--help"}, 0, "usage: cadhost [--install DIR]"},
      {{"-h"}, 0, "cadhost --help\n"},
      {{"--bogus"}, 2, "cadhost: unknown option --bogus\nusage: cadhost"},
      {{"--install"}, 2, "cadhost: option --install needs a value"},
      {{"--module", "/nonexistent/libnothing.so", "-c", "QUIT"}, 2, "cannot load module /nonexistent/libnothing.so"},
      {{"-c", "SAVE; QUIT"}, 1, "\nUsage: SAVE file (a name with blanks in double quotes)\n"},
      {{"-c", "OPEN; QUIT"}, 1, "\nUsage: OPEN file (a name with blanks in double quotes)\n"},
      {{"-c", "DXFIN; QUIT"}, 1, "\nUsage: DXFIN file (a name with blanks in double quotes)\n"},
      {{"-c", "DXFOUT; QUIT"}, 1, "\nUsage: DXFOUT file [R2000|R2004|R2007|R2010|R2013|R2018] (a name with blanks"},
      {{"-c", "INSERT; QUIT"}, 1, "\nUsage: INSERT file (a name with blanks in double quotes)\n"},
      {{"-c", "WBLOCK; QUIT"}, 1, "\nUsage: WBLOCK file (a name with blanks in double quotes)\n"},
      {{"-c", "OPEN " + dir.path().string() + "; QUIT"}, 1, "\n" + dir.path().string() + " is a folder, not a file\n"},
      {{"-c", "SAVE " + dir.path().string() + "; QUIT"}, 1, " is a folder, not a file\n"},
      {{"-c", "ZOOM Center 1.25,0 3474.9998999999998; UCS Origin 0.1,0.2,0; VPOINT 1,-1,1; QUIT"}, 0,
       "\nView size 3475\n"},
      {{"-c", "UCS Origin 0.1,0.2,0; QUIT"}, 0, "\nUCS origin 0.1,0.2,0\n"},
      {{"--script", script}, 0, "\nNew drawing\n"},
  };
  // The rows mix option errors (2), command errors (1) and good runs (0). In the ZOOM row,
  // 3474.9998999999998 must be printed as 3475, and the UCS row expects 0.1,0.2,0 without rounding
  // noise.
  for (const auto& c : cases) {
    const auto result = RunProcess(BinPath("cadhost"), c.args);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.args[0] << "\n" << result.output;
    EXPECT_NE(result.output.find(c.message), std::string::npos) << c.args[0] << "\n" << result.output;
    // For the script row this proves that the comment lines were not taken for commands; for the
    // file commands it shows that the refusal came from the command itself.
    EXPECT_EQ(result.output.find("Unknown command"), std::string::npos) << result.output;
  }
}

// What the module says at start-up (here: a catalogue it refuses) follows the host's line
// that names the module, and shows the path as the user types it.
TEST(Cadhost, TheModulesStartUpMessagesFollowTheLoadedLine) {
  aerodux::test::TempDir install;
  std::filesystem::create_directories(install / "Db" / "SE");
  // Any content that is not a catalogue will do: the file must exist and be refused, so that the
  // module has something to say while it starts.
  aerodux::test::WriteFileBytes(install / "Db" / "SE" / "products.qpd", "not a catalogue");
  const auto result = RunProcess(BinPath("cadhost"), {"--install", install.path().string(), "-c", "QUIT"});
  // A refused catalogue is reported but does not fail the run, as no command failed.
  EXPECT_EQ(result.exitCode, 0) << result.output;
  const auto loaded = result.output.find("cadhost: loaded");
  const auto refused = result.output.find("The product catalogue " + install.path().string() + "/Db/SE/products.qpd is refused");
  ASSERT_NE(refused, std::string::npos) << result.output;
  // If the loaded line were absent, its position would be npos, the largest value, and this
  // comparison would fail as well.
  EXPECT_LT(loaded, refused) << result.output;
}

// The drawing named at start-up is the only document: closing it leaves a new drawing.
TEST(Cadhost, TheStartUpDrawingIsTheOnlyDocument) {
  const std::string sample = std::string(AERODUX_DATA_DIR) + "/Samples/DuctRun.drw";
  // DOCS is run before and after CLOSE: the first list must name the sample as document 1, and the
  // second a new drawing in its place, with a count of one each time.
  const auto result = RunProcess(BinPath("cadhost"), {"--drawing", sample, "-c", "DOCS; CLOSE; DOCS; QUIT"});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_NE(result.output.find("\n1 " + sample + " (current)\n1 document(s) open\n"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("\n1 (new drawing) (current)\n1 document(s) open\n"), std::string::npos)
      << result.output;
}

// A drawing saved after an erase is inserted as a block of what it still holds.
TEST(Cadhost, ADrawingSavedAfterAnEraseIsInserted) {
  aerodux::test::TempDir dir;
  const std::string saved = (dir / "part.drw").string();
  // Two lines are drawn; ERASE takes L, the last one, and the empty answer ends its selection. The
  // saved file thus holds a drawing with an erased entity. NEW clears the way, so that INSERT has
  // to read it from the file.
  const auto result = RunProcess(BinPath("cadhost"), {"--module", BinPath("libcadhost_test_marker.so"), "-c",
                                                      "LINE; 0,0; 1,1; LINE; 0,0; 2,1; ERASE; L; ; SAVE " + saved +
                                                          "; NEW; INSERT " + saved + "; QUIT"});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  // The block is named after the file without its folder and extension: part.drw gives part.
  EXPECT_NE(result.output.find("\nInserted block part\n"), std::string::npos) << result.output;
}

// --help and the README's table of the host's commands name every command of the host,
// each on a line of its own, and point to the module's commands.
TEST(Cadhost, HelpAndTheReadmeListEveryCommand) {
  const auto help = RunProcess(BinPath("cadhost"), {"--help"});
  ASSERT_EQ(help.exitCode, 0) << help.output;
  const std::string readme = aerodux::test::ReadFileBytes(std::string(AERODUX_SOURCE_DIR) + "/README.md");
  // A name counts as listed when it starts an indented line, followed by a blank or a comma, or
  // when it comes after a comma and is followed by a blank. The character after the name matters:
  // without it, DOC would be found inside DOCS.
  const auto helpLine = [&](const std::string& name) {
    for (const std::string& start : {"\n  " + name + " ", "\n  " + name + ",", ", " + name + " "}) {
      if (help.output.find(start) != std::string::npos) return true;
    }
    return false;
  };
  // A command added to the host has to be added to this list by hand; the test does not ask the
  // program for its commands.
  for (const char* name : {"NEW",     "OPEN",     "CLOSE",   "DOCS",         "DOC",     "SAVE",     "INSERT",
                           "WBLOCK",  "DXFIN",    "DXFOUT",  "LIST",         "CLASSES", "COPY",     "MOVE",
                           "ROTATE",  "ERASE",    "GRIPS",   "GRIPMOVE",     "EXPLODE", "UNDO",     "SETVAR",
                           "GETVAR",  "REGEN",    "REGENALL", "HIDE",        "SHADE",   "PLOT",     "PLOTROTATION",
                           "VPOINT",  "ZOOM",     "UCS",     "APPLOAD",      "APPUNLOAD", "QUIT"}) {
    EXPECT_TRUE(helpLine(name)) << name << "\n" << help.output;
    const std::string cell = "`" + std::string(name) + "`";
    // The three forms are a name alone in the first cell, the first of several names and the last
    // of several. A name in the middle of three would match none of them, so a README row should
    // hold at most two.
    const bool row = readme.find("\n| " + cell + " |") != std::string::npos ||
                     readme.find("\n| " + cell + ", ") != std::string::npos ||
                     readme.find(", " + cell + " |") != std::string::npos;
    EXPECT_TRUE(row) << name << " has no row in the README's table";
  }
  // The help need not list the module's commands in full; it must mention these two and refer to
  // the README for the rest.
  EXPECT_NE(help.output.find("AduxResolution"), std::string::npos) << help.output;
  EXPECT_NE(help.output.find("PXIMPORT"), std::string::npos) << help.output;
  EXPECT_NE(help.output.find("README.md"), std::string::npos) << help.output;
}
