/*
 * Runs the catalogue tool as a separate process on files in a temporary directory and judges it by
 * its exit code, its output and the bytes it leaves behind. The fixture builds the paths and keeps
 * the result of the latest run, which the checks after that run read. Accepted input goes from
 * JSON to qpd and back and is compared byte for byte; refused input must end with exit code 1 and
 * a message, leaving no new content at the target. A last test outside the fixture runs no tool
 * and compares the sample JSON with the product library's own length rule.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <numbers>
#include <string>

#include "products/flatoval/VFlatOvalBend.h"
#include "util/MvJson.h"

#include "support/Bytes.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::BinPath;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

// Googletest builds a new fixture object for each test, so tests share neither files nor results.
// Names such as bad.json can therefore recur between tests, while within one test a later write
// replaces the earlier file.
class CatalogueToolTest : public ::testing::Test {
 protected:
  // Runs the tool; its exit code.
  int Run(const std::string& command, const std::string& in, const std::string& out) {
    // The result replaces the one before it, so whatever a check needs from a run must be read
    // before the next call. A message streamed behind an assertion is only built once Run has
    // returned, so last.output there belongs to the run being checked.
    last = RunProcess(BinPath("catalogue"), {command, in, out});
    return last.exitCode;
  }
  // Only joins the names and creates nothing. A name may lead through a directory that does not
  // exist, which the sub-class test uses to make a write fail.
  std::string Path(const std::string& name) const { return (dir / name).string(); }

  TempDir dir;
  // Result of the latest Run, empty until the first one. Tests read the output from here because
  // Run itself hands back just the exit code.
  aerodux::test::ProcessResult last;
};

// Equal JSON bytes ask more than equal content: the sample sources must already have the key
// order, number format and layout that the tool writes. A sample edited by hand into another
// layout fails here even when its values are right.
TEST_F(CatalogueToolTest, SampleCataloguesComeBackByteForByte) {
  for (const std::string country : {"SE", "DK"}) {
    const std::string source = std::string(AERODUX_SOURCE_DIR) + "/data/Db/" + country + "/products.json";
    // The conversions are asserted, not just expected, because the comparisons below read the
    // files they make. The same two names serve both countries, so a run that failed quietly could
    // leave the first country's files to be compared.
    ASSERT_EQ(Run("qpd", source, Path("p.qpd")), 0) << last.output;
    ASSERT_EQ(Run("json", Path("p.qpd"), Path("p.json")), 0) << last.output;
    EXPECT_EQ(ReadFileBytes(Path("p.json")), ReadFileBytes(source)) << country;
    // The build's sample installation holds the same catalogue.
    EXPECT_EQ(ReadFileBytes(std::string(AERODUX_DATA_DIR) + "/Db/" + country + "/products.qpd"),
              ReadFileBytes(Path("p.qpd")))
        << country;
  }
}

// A canonical document with a value other than the default in every field of every
// table (texts outside ASCII, links without a group record, sizes out of order, a size
// that only has an article number, a NaN value): written to a catalogue and read back, it
// comes back byte for byte, so no field can be dropped or altered on the way.
constexpr const char* kEveryField = R"json({
  "typeDescriptions": {
    "VCircBend": "Böj §",
    "VCircTee": "Tee"
  },
  "setNames": ["Vexa", "Åsa"],
  "groups": {
    "B": {
      "class": "VCircBend",
      "set": "Vexa",
      "description": "Bend",
      "jointGroup": "MM",
      "codePattern": "STR(B)§STRID(diameter1)",
      "picture": "bend.png",
      "maker": "Maker",
      "artNr": "A-1",
      "female": true,
      "priority": 2,
      "sizes": ["B 125", "B 100"]
    },
    "SR": {
      "class": "VCircStraight",
      "set": "Vexa",
      "sizes": ["SR 100"]
    },
    "T": {
      "class": "VCircTee",
      "priority": -1,
      "sizes": ["T 100"]
    }
  },
  "links": {
    "ORPHAN": ["B 125", "B 100"]
  },
  "sizes": {
    "B 100": {
      "params": [100.0, 90.0, 125.5, NaN],
      "artNr": "€1",
      "insulation": {
        "external": false,
        "thickness": 20.0
      }
    },
    "B 125": {
      "params": [125.0, 45.0],
      "insulation": {
        "external": true,
        "thickness": 50.0
      }
    },
    "B 160": {
      "artNr": ""
    },
    "SR 100": {
      "params": [100.0, 500.0]
    },
    "T 100": {
      "params": [100.0]
    }
  },
  "proportions": {
    "spigotAddition": 1.0,
    "rectBendStraight": 2.0,
    "rectBendRadius": 3.0,
    "reserved2": 4.0,
    "reserved1": 5.0,
    "rectEndCapLength": 6.0,
    "rectConnectorLength": 7.0,
    "rectConnectorThickness": 8.0,
    "rectStraightMinLength": 9.0,
    "foSharpBendAddition": 10.0,
    "foTeeBranchAddition": 11.0,
    "foExpTeeBranchAddition": 12.0,
    "reserved3": 13.0,
    "foYOffset": 14.0,
    "foStraightMinLength": 15.0,
    "foConnectorLength": 16.0,
    "foConnectorThickness": 17.0,
    "foFlangeLimit": 18.0,
    "reserved4": 19.0,
    "foFlangeCollar": 20.0,
    "foFlangeThickness": 21.5,
    "circMinLengths": [[100.0, 500.0], [200.0, 1000.0]]
  },
  "dimensionGroups": {
    "A": [[1.0]],
    "FO": [[100.0, 150.0], [300.0, 400.0, 500.0], []]
  },
  "setGroups": {
    "Vexa": {
      "firstText": "a",
      "secondText": "b",
      "option": true,
      "thirdText": "c",
      "insulationThickness": 50.0,
      "liningThickness": 25.0
    }
  },
  "jointGroups": {
    "F": [],
    "MM": ["VCircMale", "VCircFemale"]
  },
  "classMeasures": {
    "VCircBend": [["diameter1", true], ["angle", false]]
  },
  "definitions": {
    "CYL": ["cyl(4)"],
    "GEN": ["box(1;2;3)", ""]
  },
  "grilles": [{
      "name": "G",
      "length1": 1.0,
      "length2": 2.0,
      "height": 3.0,
      "width": 0.1,
      "extra": 5.0,
      "flag": true
    }, {
      "name": "A",
      "length1": 6.0,
      "length2": 7.0,
      "height": 8.0,
      "width": 9.0,
      "extra": -1.0,
      "flag": false
    }],
  "valuePairs": [[1.5, -2.5], [3.0, 4.0]]
}
)json";

// The text goes in.json, a.qpd, a.json, b.qpd. The first comparison shows that nothing is lost on
// the way through the catalogue, the second that writing the same content again gives the same
// catalogue bytes. A new field in the format needs a value other than its default in kEveryField,
// or losing it would go unnoticed here.
TEST_F(CatalogueToolTest, EveryFieldSurvivesTheRoundTrip) {
  // The literal starts at the brace and ends with the line break after the last one. Both count,
  // since the tool's output is compared with it whole.
  WriteFileBytes(Path("in.json"), kEveryField);
  ASSERT_EQ(Run("qpd", Path("in.json"), Path("a.qpd")), 0) << last.output;
  ASSERT_EQ(Run("json", Path("a.qpd"), Path("a.json")), 0) << last.output;
  EXPECT_EQ(ReadFileBytes(Path("a.json")), kEveryField);
  ASSERT_EQ(Run("qpd", Path("a.json"), Path("b.qpd")), 0) << last.output;
  EXPECT_EQ(ReadFileBytes(Path("b.qpd")), ReadFileBytes(Path("a.qpd")));
  // The qpd holds the Windows-1252 bytes of the texts.
  EXPECT_NE(ReadFileBytes(Path("a.qpd")).find("B\xF6j \xA7"), std::string::npos);
}

// A document that leaves defaults out and lists a table out of order reads as the
// canonical one that says the same.
TEST_F(CatalogueToolTest, DefaultsLeftOutAndTablesOutOfOrderReadAsCanonical) {
  // The pair for 200 stands before the one for 100 and must come back after it, and the whole
  // numbers must come back with a decimal, 200 as 200.0. There is no setNames key, which is
  // accepted here because the document has no groups either.
  WriteFileBytes(Path("in.json"), R"json({
    "proportions": {"circMinLengths": [[200, 1000], [100, 500]]},
    "grilles": [{"name": "G"}]
  })json");
  ASSERT_EQ(Run("qpd", Path("in.json"), Path("a.qpd")), 0) << last.output;
  ASSERT_EQ(Run("json", Path("a.qpd"), Path("a.json")), 0) << last.output;
  const std::string json = ReadFileBytes(Path("a.json"));
  // Just these fragments are looked for, so the test does not fix the rest of what is written for
  // an almost empty document. The three defaults differ in kind: a proportion of 10.0, a measure
  // of 0.0 and a false flag.
  for (const char* part : {"\"circMinLengths\": [[100.0, 500.0], [200.0, 1000.0]]",
                           "\"spigotAddition\": 10.0", "\"width\": 0.0", "\"flag\": false"})
    EXPECT_NE(json.find(part), std::string::npos) << part;
}

TEST_F(CatalogueToolTest, RefusesWhatItCannotWriteFaithfully) {
  struct Case { const char* json; const char* message; };
  for (const Case& c : {Case{R"({"group": {}})", "unknown key \"group\""},
                        Case{R"({"setNames": [], "groups": {"B": {"class": 5}}})", "groups.B.class"},
                        Case{R"({"setNames": ["Ω"]})", "Windows-1252"},
                        Case{R"({"setNames": ["a\u0000b"]})", "Windows-1252"},
                        Case{R"({"proportions": {"spigot": 1}})", "unknown key \"spigot\""},
                        Case{R"({"valuePairs": [[1]]})", "pair"},
                        Case{R"({"setNames": [], "setNames": ["a"]})",
                             "document: repeated key \"setNames\""},
                        Case{R"({"setNames": [], "groups": {"B": {"class": "VCircBend"},
                                            "B": {"class": "VCircTee", "sizes": ["B 1"]}}})",
                             "groups: repeated key \"B\""},
                        Case{R"({"setNames": [], "groups": {"B": {"set": "a", "set": "b"}}})",
                             "groups.B: repeated key \"set\""},
                        Case{R"({"sizes": {"S": {"insulation": {"external": true,
                                                               "external": false}}}})",
                             "sizes.S.insulation: repeated key \"external\""},
                        Case{R"({"proportions": {"foFlangeLimit": 1, "foFlangeLimit": 2}})",
                             "proportions: repeated key \"foFlangeLimit\""},
                        Case{R"({"groups": )", "line 1, column 12"},
                        // The module reads the default series' sizes from its straight.
                        Case{R"({"setNames": ["Vexa"], "groups": {"AXS": {"class": "VCircBend", "set": "Vexa", "sizes": ["A 1"]}},
                                "sizes": {"A 1": {"params": [100]}}})",
                             "the set \"Vexa\" needs the product \"SR\""}}) {
    WriteFileBytes(Path("bad.json"), c.json);
    // The exact code 1 tells a refusal from a crash, which a check for any code other than 0 would
    // let through.
    EXPECT_EQ(Run("qpd", Path("bad.json"), Path("bad.qpd")), 1) << c.json;
    EXPECT_NE(last.output.find(c.message), std::string::npos) << c.json << " -> " << last.output;
    // Asks that no bytes were written. The two tests that follow are stricter and ask that the
    // file does not exist at all.
    EXPECT_TRUE(ReadFileBytes(Path("bad.qpd")).empty()) << c.json;
  }
  // No step of this test creates missing.qpd, so this covers the reading direction with an input
  // that cannot be opened.
  EXPECT_EQ(Run("json", Path("missing.qpd"), Path("out.json")), 1);
  EXPECT_EQ(Run("convert", Path("a"), Path("b")), 1);
}

// Inputs the tool would once take without a word, each refused with the JSON path and
// what is wrong, and syntax errors placed by line and column.
TEST_F(CatalogueToolTest, RefusesIncompleteGroupsAndNamesThePlace) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"setNames": ["Vexa"], "groups": {"AXB15": {"set": "Vexa", "sizes": ["A 1"]}}})",
       "groups.AXB15.class: missing"},
      {R"({"setNames": [], "groups": {"AXB15": {"class": "NoSuchClass", "sizes": ["A 1"]}}})",
       "groups.AXB15.class: unknown product class \"NoSuchClass\""},
      {R"({"setNames": [], "groups": {"AXB15": {"class": "MvObject", "sizes": ["A 1"]}}})",
       "groups.AXB15.class: unknown product class \"MvObject\""},
      {R"({"setNames": [], "groups": {"AXB15": {"class": "VCircBend"}}})", "groups.AXB15.sizes: missing"},
      {R"({"setNames": [], "groups": {"AXB15": {"class": "VCircBend", "sizes": []}}})",
       "groups.AXB15.sizes: no size given"},
      {R"({"groups": {"AXB15": {"class": "VCircBend", "sizes": ["A 1"]}}})", "setNames: missing"},
      {R"({"setNames": ["Vexa"], "groups": {"AXB15": {"class": "VCircBend", "set": "Other", "sizes": ["A 1"]}}})",
       "groups.AXB15.set: unknown set \"Other\""},
      {R"({"setNames": [], "groups": {"AXB15": {"class": "VCircBend", "sizes": ["A 1"], "priority": -99999999999}}})",
       "groups.AXB15.priority: out of range"},
      {R"({"setNames": [], "groups": {"AXB15": {"class": "VCircBend", "sizes": ["A 1"], "priority": 4294967296}}})",
       "groups.AXB15.priority: out of range"},
      {R"({"setNames": [], "groups": {"AXB15": {"class": "VCircBend", "sizes": ["A 1"], "priority": 2.5}}})",
       "groups.AXB15.priority: a whole number is expected"},
      {"{\n  \"setNames\": [\n    \"Vexa\",\n  ]\n}", "line 4, column 3: Invalid value."},
      {"{\"setNames\": [\"\xC3\xA5sa\" \"b\"]}", "line 1, column 21: Missing a comma or ']' after an array element."},
  };
  for (const Case& c : cases) {
    WriteFileBytes(Path("bad.json"), c.json);
    EXPECT_EQ(Run("qpd", Path("bad.json"), Path("bad.qpd")), 1) << c.json;
    // The whole output is compared, so the tool must stop at one finding and print nothing else,
    // neither a second error nor a warning.
    EXPECT_EQ(last.output, std::string("catalogue: ") + c.message + "\n") << c.json;
    EXPECT_FALSE(std::filesystem::exists(Path("bad.qpd"))) << c.json;
  }
  // The same group, complete, is taken.
  WriteFileBytes(Path("good.json"),
                 R"({"setNames": ["Nova"], "groups": {"AXB15": {"class": "VCircBend", "set": "Nova", "sizes": ["A 1"], "priority": -2147483648}},
                     "sizes": {"A 1": {"params": [100]}}})");
  // Nova stands in place of Vexa because a set named Vexa would also need the product SR. Without
  // classMeasures no parameter count is demanded, so the single 100 is enough for the bend. The
  // priority is the lowest 32-bit value, which shows that the range check keeps its lower limit.
  EXPECT_EQ(Run("qpd", Path("good.json"), Path("good.qpd")), 0) << last.output;
}

// The sizes a group names: each with its entry, in one group only, with at least the
// parameters its class reads and a cross-section greater than zero; and a catalogue of
// groups without set names is refused for that first.
TEST_F(CatalogueToolTest, RefusesGroupSizesTheModuleCouldNotMakeAProductOf) {
  // A fragment without outer braces: a case puts it behind its last comma and closes the document
  // itself. The number of entries is the number of parameters a size must have, 2 for the bend and
  // 3 for the straight. The flag does not decide which measures must be above zero: a has false
  // and is still refused at 0, while angle has false and may be 0.
  constexpr const char* kMeasures = R"("classMeasures": {"VCircBend": [["diameter1", true], ["angle", false]],
                                                         "VRectStraight": [["b", true], ["a", false], ["l", false]]})";
  struct Case {
    // A string that owns its text, since some cases are joined from two literals when the test
    // runs.
    std::string json;
    const char* message;
  };
  // A size shared by two groups is reported at the later one, C, with the earlier one named. A
  // size with just an article number counts as 0 parameters. The index in a message counts from 0,
  // so in [300, 0, 1000] the a is params[1]. NaN compares false with everything, so a check
  // written as "less than or equal to 0" would let it pass; it must be refused as not greater than
  // 0.
  const Case cases[] = {
      {R"({"groups": {"B": {"class": "VCircBend", "set": "Vexa", "sizes": ["B 1"]}}})", "setNames: missing"},
      {R"({"setNames": [], "groups": {"B": {"class": "VCircBend", "sizes": ["B 1", "B 2"]}}, "sizes": {"B 1": {}}})",
       "groups.B.sizes: the size \"B 2\" has no entry in sizes"},
      {R"({"setNames": [], "groups": {"B": {"class": "VCircBend", "sizes": ["B 1"]}}})",
       "groups.B.sizes: the size \"B 1\" has no entry in sizes"},
      {R"({"setNames": [], "groups": {"B": {"class": "VCircBend", "sizes": ["B 1"]},
                                     "C": {"class": "VCircBend", "sizes": ["B 1"]}}, "sizes": {"B 1": {}}})",
       "groups.C.sizes: the size \"B 1\" is in the group \"B\" too"},
      {std::string(R"({"setNames": [], "groups": {"B": {"class": "VCircBend", "sizes": ["B 1"]}},
                      "sizes": {"B 1": {"params": [100]}}, )") + kMeasures + "}",
       "sizes.B 1.params: 1 parameters, but VCircBend reads 2"},
      {std::string(R"({"setNames": [], "groups": {"B": {"class": "VCircBend", "sizes": ["B 1"]}},
                      "sizes": {"B 1": {"artNr": "1"}}, )") + kMeasures + "}",
       "sizes.B 1.params: 0 parameters, but VCircBend reads 2"},
      {std::string(R"({"setNames": [], "groups": {"B": {"class": "VCircBend", "sizes": ["B 1"]}},
                      "sizes": {"B 1": {"params": [-100, 90]}}, )") + kMeasures + "}",
       "sizes.B 1.params[0]: the diameter1 must be greater than 0"},
      {std::string(R"({"setNames": [], "groups": {"R": {"class": "VRectStraight", "sizes": ["R 1"]}},
                      "sizes": {"R 1": {"params": [300, 0, 1000]}}, )") + kMeasures + "}",
       "sizes.R 1.params[1]: the a must be greater than 0"},
      {std::string(R"({"setNames": [], "groups": {"R": {"class": "VRectStraight", "sizes": ["R 1"]}},
                      "sizes": {"R 1": {"params": [NaN, 200, 1000]}}, )") + kMeasures + "}",
       "sizes.R 1.params[0]: the b must be greater than 0"},
  };
  for (const Case& c : cases) {
    WriteFileBytes(Path("bad.json"), c.json);
    EXPECT_EQ(Run("qpd", Path("bad.json"), Path("bad.qpd")), 1) << c.json;
    EXPECT_EQ(last.output, std::string("catalogue: ") + c.message + "\n") << c.json;
    // A refused document must not leave even an empty file, which a later step could take for a
    // catalogue.
    EXPECT_FALSE(std::filesystem::exists(Path("bad.qpd"))) << c.json;
  }
  // A size with more parameters than the class reads, and an angle of 0, are taken.
  WriteFileBytes(Path("good.json"), std::string(R"({"setNames": [], "groups": {"B": {"class": "VCircBend", "sizes": ["B 1"]}},
                                     "sizes": {"B 1": {"params": [100, 0, 5]}}, )") + kMeasures + "}");
  EXPECT_EQ(Run("qpd", Path("good.json"), Path("good.qpd")), 0) << last.output;
}

// A write that fails part-way (a file-size limit stands in for a full disk) leaves the
// old file as it was, with no temporary file beside it.
TEST_F(CatalogueToolTest, FailedWriteLeavesTheOldFile) {
  const std::string sample = std::string(AERODUX_SOURCE_DIR) + "/data/Db/SE/products.json";
  // Made before the limit is set, as it is the input of the json case. The sample must be large
  // enough for both its JSON and its qpd form to exceed 4096 bytes, or the writes below would
  // succeed.
  ASSERT_EQ(Run("qpd", sample, Path("sample.qpd")), 0) << last.output;
  const struct {
    const char* command;
    std::string in;
    const char* out;
  } cases[] = {{"json", Path("sample.qpd"), "old.json"}, {"qpd", sample, "old.qpd"}};
  for (const auto& c : cases) {
    // Written under the normal limit. These three bytes are what must still be there after the
    // failed run.
    WriteFileBytes(Path(c.out), "old");
    // The tool inherits both: its writes beyond the limit fail instead of ending it.
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit belongs to the whole process, so the test keeps the old values and lowers its own
    // limit for the one run.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The exit code is stored and checked later, so that the limit and the signal are back to
    // normal before a failing check reports anything. Otherwise the test's own output to a file
    // could hit the limit too.
    const int exitCode = Run(c.command, c.in, Path(c.out));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(exitCode, 1) << c.command << ": " << last.output;
    EXPECT_NE(last.output.find("cannot write"), std::string::npos) << last.output;
    // A tool that opened the target for writing straight away would have emptied it before the
    // failure, so this holds only if the target is left alone until the new content is complete.
    EXPECT_EQ(ReadFileBytes(Path(c.out)), "old") << c.command;
  }
  // Only the sample and the two old files.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            3);
}

// The sub-class file from its readable list: one pair a line, comments and empty lines
// passed over, either line end; a line that is no pair is refused and nothing written.
TEST_F(CatalogueToolTest, SubClassFilesFromTheirReadableList) {
  // The first pair ends in a carriage return and line feed, the other lines in a line feed alone.
  // The tab separates the pair, so the space inside Ceiling Diffuser belongs to the second text,
  // and the carriage return must not become part of it.
  WriteFileBytes(Path("list.txt"), "# pairs\nVTerminal\tCeiling Diffuser\r\n\nVCircDamper\tFire Damper\n");
  ASSERT_EQ(Run("subclasses", Path("list.txt"), Path("subClasses.qpd")), 0) << last.output;
  // Built independently of the tool, value by value. The 2 agrees with the two pairs left once the
  // comment and the empty line are passed over, and the pairs keep the order of the list.
  const std::string expected = aerodux::test::Bytes()
                                   .String("MvSubClasses")
                                   .Int(600)
                                   .Int(2)
                                   .String("VTerminal")
                                   .String("Ceiling Diffuser")
                                   .String("VCircDamper")
                                   .String("Fire Damper")
                                   .data;
  EXPECT_EQ(ReadFileBytes(Path("subClasses.qpd")), expected);

  // The three ways a line is no pair: spaces but no tab, nothing before the tab, and nothing after
  // it.
  for (const char* list : {"VTerminal Ceiling Diffuser\n", "\tNo class\n", "VTerminal\t\n"}) {
    WriteFileBytes(Path("bad.txt"), list);
    EXPECT_EQ(Run("subclasses", Path("bad.txt"), Path("bad.qpd")), 1) << list;
    EXPECT_NE(last.output.find("line 1"), std::string::npos) << last.output;
    EXPECT_FALSE(std::filesystem::exists(Path("bad.qpd")));
  }
  EXPECT_EQ(Run("subclasses", Path("missing.txt"), Path("bad.qpd")), 1);
  // The list is good, but the directory of the target does not exist and the tool must not create
  // it. The message checked next comes from this run, not from the one before.
  EXPECT_EQ(Run("subclasses", Path("list.txt"), Path("missing/subClasses.qpd")), 1);
  EXPECT_NE(last.output.find("cannot write"), std::string::npos) << last.output;
}

}  // namespace

// The sample catalogues' flat-oval bends have the leg length their class gives them by
// its own rule, so a bend read from the catalogue and one the class sizes agree.
TEST(SampleCatalogue, FlatOvalBendLengthsFollowTheBendsRule) {
  for (const std::string country : {"SE", "DK"}) {
    rapidjson::Document document;
    const std::string json = ReadFileBytes(std::string(AERODUX_SOURCE_DIR) + "/data/Db/" + country + "/products.json");
    // The catalogue JSON may hold a bare NaN, which RapidJSON takes for a syntax error unless this
    // flag is given.
    document.Parse<rapidjson::kParseNanAndInfFlag>(json.c_str());
    // Stops here because the lookups below need a parsed object; RapidJSON's operator[] does not
    // report a missing key as an ordinary error but asserts.
    ASSERT_FALSE(document.HasParseError()) << country;
    int bends = 0;
    for (const auto& group : document["groups"].GetObject()) {
      // The text is put in a std::string so that its content is compared, not the pointer.
      if (std::string(group.value["class"].GetString()) != "VFlatOvalBend") continue;
      for (const auto& size : group.value["sizes"].GetArray()) {
        const auto& params = document["sizes"][size.GetString()]["params"];
        // For this class the parameters at 1, 2 and 3 are read as width, length and angle, so each
        // flat-oval size must have at least four.
        const double width = params[1].GetDouble(), length = params[2].GetDouble();
        // The catalogue has the angle in degrees and CalcLength takes radians, so 90 becomes about
        // 1.5708.
        const double angle = params[3].GetDouble() * std::numbers::pi / 180.0;
        // The tolerance allows for rounding in the arithmetic only. A length rounded to, say, two
        // decimals in the catalogue would fail.
        EXPECT_NEAR(length, VFlatOvalBend::CalcLength(width, angle), 1e-9) << country << " " << size.GetString();
        ++bends;
      }
    }
    // Without this count the test would pass with no bend compared. It is asked of SE alone, so
    // the DK catalogue may have no flat-oval bends.
    if (country == "SE") {
      EXPECT_GT(bends, 0);
    }
  }
}
