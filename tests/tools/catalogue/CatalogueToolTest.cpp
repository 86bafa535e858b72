#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>

#include "support/TestSupport.h"

namespace {

using aerodux::test::BinPath;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

class CatalogueToolTest : public ::testing::Test {
 protected:
  // Runs the tool; its exit code.
  int Run(const std::string& command, const std::string& in, const std::string& out) {
    last = RunProcess(BinPath("catalogue"), {command, in, out});
    return last.exitCode;
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }

  TempDir dir;
  aerodux::test::ProcessResult last;
};

TEST_F(CatalogueToolTest, SampleCataloguesComeBackByteForByte) {
  for (const std::string country : {"SE", "DK"}) {
    const std::string source = std::string(AERODUX_SOURCE_DIR) + "/data/Db/" + country + "/products.json";
    ASSERT_EQ(Run("qpd", source, Path("p.qpd")), 0) << last.output;
    ASSERT_EQ(Run("json", Path("p.qpd"), Path("p.json")), 0) << last.output;
    EXPECT_EQ(ReadFileBytes(Path("p.json")), ReadFileBytes(source)) << country;
    // The build's sample installation holds the same catalogue.
    EXPECT_EQ(ReadFileBytes(std::string(AERODUX_DATA_DIR) + "/Db/" + country + "/products.qpd"),
              ReadFileBytes(Path("p.qpd")))
        << country;
  }
}

// Every table, texts outside ASCII, links without a group record, a size that only has
// an article number, a NaN value: written, read back and written again, nothing changes.
TEST_F(CatalogueToolTest, EveryTableSurvivesTheRoundTrip) {
  WriteFileBytes(Path("in.json"), R"json({
    "typeDescriptions": {"VCircBend": "Böj §"},
    "setNames": ["Vexa", "Åsa"],
    "groups": {"B": {"class": "VCircBend", "set": "Vexa", "priority": 2, "female": true,
                     "codePattern": "STR(B)§STRID(diameter1)", "sizes": ["B 100", "B 125"]}},
    "links": {"ORPHAN": ["B 100"]},
    "sizes": {"B 100": {"params": [100, 90, 125.5, NaN], "artNr": "€1",
                        "insulation": {"external": false, "thickness": 20}},
              "B 125": {"artNr": ""}},
    "proportions": {"foFlangeLimit": 300, "circMinLengths": [[200, 1000], [100, 500]]},
    "dimensionGroups": {"FO": [[100, 150], [300, 400, 500], []]},
    "setGroups": {"Vexa": {"firstText": "a", "option": true, "liningThickness": 25}},
    "jointGroups": {"MM": ["VCircMale", "VCircMale"]},
    "classMeasures": {"VCircBend": [["diameter1", true], ["angle", false]]},
    "definitions": {"GEN": ["box(1;2;3)", ""]},
    "grilles": [{"name": "G", "length1": 1, "width": 0.1}],
    "valuePairs": [[1.5, -2.5]]
  })json");
  ASSERT_EQ(Run("qpd", Path("in.json"), Path("a.qpd")), 0) << last.output;
  ASSERT_EQ(Run("json", Path("a.qpd"), Path("a.json")), 0) << last.output;
  ASSERT_EQ(Run("qpd", Path("a.json"), Path("b.qpd")), 0) << last.output;
  ASSERT_EQ(Run("json", Path("b.qpd"), Path("b.json")), 0) << last.output;
  const std::string json = ReadFileBytes(Path("a.json"));
  EXPECT_EQ(ReadFileBytes(Path("b.json")), json);
  EXPECT_EQ(ReadFileBytes(Path("b.qpd")), ReadFileBytes(Path("a.qpd")));
  for (const char* part : {"\"Böj §\"", "\"€1\"", "NaN", "\"ORPHAN\": [\"B 100\"]",
                           "[100.0, 500.0], [200.0, 1000.0]", "\"foFlangeLimit\": 300.0",
                           "[300.0, 400.0, 500.0], []", "0.1", "[1.5, -2.5]"})
    EXPECT_NE(json.find(part), std::string::npos) << part;
  // The qpd holds the Windows-1252 bytes of the texts.
  EXPECT_NE(ReadFileBytes(Path("a.qpd")).find("B\xF6j \xA7"), std::string::npos);
}

TEST_F(CatalogueToolTest, RefusesWhatItCannotWriteFaithfully) {
  struct Case { const char* json; const char* message; };
  for (const Case& c : {Case{R"({"group": {}})", "unknown key \"group\""},
                        Case{R"({"groups": {"B": {"class": 5}}})", "groups.B.class"},
                        Case{R"({"setNames": ["Ω"]})", "Windows-1252"},
                        Case{R"({"setNames": ["a\u0000b"]})", "Windows-1252"},
                        Case{R"({"proportions": {"spigot": 1}})", "unknown key \"spigot\""},
                        Case{R"({"valuePairs": [[1]]})", "pair"},
                        Case{R"({"setNames": [], "setNames": ["a"]})",
                             "document: repeated key \"setNames\""},
                        Case{R"({"groups": {"B": {"class": "VCircBend"},
                                            "B": {"class": "VCircTee", "sizes": ["B 1"]}}})",
                             "groups: repeated key \"B\""},
                        Case{R"({"groups": {"B": {"set": "a", "set": "b"}}})",
                             "groups.B: repeated key \"set\""},
                        Case{R"({"sizes": {"S": {"insulation": {"external": true,
                                                               "external": false}}}})",
                             "sizes.S.insulation: repeated key \"external\""},
                        Case{R"({"proportions": {"foFlangeLimit": 1, "foFlangeLimit": 2}})",
                             "proportions: repeated key \"foFlangeLimit\""},
                        Case{R"({"groups": )", "offset"}}) {
    WriteFileBytes(Path("bad.json"), c.json);
    EXPECT_EQ(Run("qpd", Path("bad.json"), Path("bad.qpd")), 1) << c.json;
    EXPECT_NE(last.output.find(c.message), std::string::npos) << c.json << " -> " << last.output;
    EXPECT_TRUE(ReadFileBytes(Path("bad.qpd")).empty()) << c.json;
  }
  EXPECT_EQ(Run("json", Path("missing.qpd"), Path("out.json")), 1);
  EXPECT_EQ(Run("convert", Path("a"), Path("b")), 1);
}

// A write that fails part-way (a file-size limit stands in for a full disk) leaves the
// old file as it was, with no temporary file beside it.
TEST_F(CatalogueToolTest, FailedWriteLeavesTheOldFile) {
  const std::string sample = std::string(AERODUX_SOURCE_DIR) + "/data/Db/SE/products.json";
  ASSERT_EQ(Run("qpd", sample, Path("sample.qpd")), 0) << last.output;
  const struct {
    const char* command;
    std::string in;
    const char* out;
  } cases[] = {{"json", Path("sample.qpd"), "old.json"}, {"qpd", sample, "old.qpd"}};
  for (const auto& c : cases) {
    WriteFileBytes(Path(c.out), "old");
    // The tool inherits both: its writes beyond the limit fail instead of ending it.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int exitCode = Run(c.command, c.in, Path(c.out));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(exitCode, 1) << c.command << ": " << last.output;
    EXPECT_NE(last.output.find("cannot write"), std::string::npos) << last.output;
    EXPECT_EQ(ReadFileBytes(Path(c.out)), "old") << c.command;
  }
  // Only the sample and the two old files.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            3);
}

}  // namespace
