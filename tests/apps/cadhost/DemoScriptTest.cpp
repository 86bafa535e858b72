// The road ./run.sh shows a new user, run as it runs there: scripts/demo.scr in cadhost in a
// demo folder of its own beside a copy of the sample installation. A supply line comes in
// as a product-selection project, its two gaps are joined, and the model check, the two
// exports, the saved and reopened drawing, the DXF file and the plan are what the README
// promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::ProcessResult;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;

namespace {

constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kRsvg = "/usr/bin/rsvg-convert";
constexpr const char* kXmllint = "/usr/bin/xmllint";

// One <Part> of Parts.xml: its class, its length and where its connectors lead.
struct ExportedPart {
  std::string objectClass;
  double length = 0.0;
  std::vector<std::string> connectedTo;  // by connector index, "" for a free one
};

std::map<std::string, ExportedPart> ExportedParts(const std::string& xml) {
  std::map<std::string, ExportedPart> parts;
  const std::regex handle("<Handle>([0-9A-F]+)</Handle>"), objectClass("<ObjectClass>([^<]*)</ObjectClass>"),
      length("<Dimension name=\"length\" value=\"([^\"]*)\"/>"), connector("connectedTo=\"([^\"]*)\"");
  for (std::size_t at = xml.find("<Part>"); at != std::string::npos; at = xml.find("<Part>", at + 1)) {
    const std::string part = xml.substr(at, xml.find("</Part>", at) - at);
    std::smatch match;
    if (!std::regex_search(part, match, handle)) continue;
    ExportedPart& exported = parts[match[1]];
    if (std::regex_search(part, match, objectClass)) exported.objectClass = match[1];
    if (std::regex_search(part, match, length)) exported.length = std::stod(match[1]);
    for (auto it = std::sregex_iterator(part.begin(), part.end(), connector); it != std::sregex_iterator(); ++it)
      exported.connectedTo.push_back((*it)[1]);
  }
  return parts;
}

// The handles LIST printed after the text, up to the next command's echo of "PLOT".
std::vector<std::string> ListedHandles(const std::string& output, std::size_t from, std::size_t to) {
  std::vector<std::string> handles;
  const std::string key = "Handle = ";
  for (auto at = output.find(key, from); at != std::string::npos && at < to; at = output.find(key, at + 1)) {
    const auto start = at + key.size();
    handles.push_back(output.substr(start, output.find('\n', start) - start));
  }
  return handles;
}

int Count(const std::string& text, const std::string& what) {
  int count = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

class DemoScript : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // As ./run.sh does it: the demo folder beside a copy of the sample installation.
    demo = new TempDir("demo");
    std::filesystem::copy(AERODUX_DATA_DIR, (*demo / "install"), std::filesystem::copy_options::recursive);
    run = new ProcessResult(RunProcess(BinPath("cadhost"),
                                       {"--install", "install", "--script",
                                        std::string(AERODUX_SOURCE_DIR) + "/scripts/demo.scr"},
                                       demo->path()));
  }
  static void TearDownTestSuite() {
    delete run;
    delete demo;
  }
  static std::filesystem::path File(const char* name) { return *demo / name; }

  static TempDir* demo;
  static ProcessResult* run;
};

TempDir* DemoScript::demo = nullptr;
ProcessResult* DemoScript::run = nullptr;

TEST_F(DemoScript, RunsToTheEndAndImportsThreeProducts) {
  ASSERT_EQ(run->exitCode, 0) << run->output;
  const std::size_t imported = run->output.find("\nPXIMPORT inserted 3 products\n");
  ASSERT_NE(imported, std::string::npos) << run->output;
  const std::size_t joined = run->output.find("Select first object", imported);
  EXPECT_EQ(Count(run->output.substr(imported, joined - imported), "MV_HVAC_ENTITY"), 3) << run->output;
}

TEST_F(DemoScript, TheJoinsAddTwoStraightsAndTheExportLeadsFromTheSilencerToTheFlowPoint) {
  const auto parts = ExportedParts(ReadFileBytes(File("Parts.xml")));
  std::multiset<std::string> classes;
  std::multiset<double> straights;
  for (const auto& [handle, part] : parts) {
    classes.insert(part.objectClass);
    if (part.objectClass == "VCircStraight") straights.insert(part.length);
  }
  EXPECT_EQ(classes, (std::multiset<std::string>{"VCircSilencer", "VCircDamper", "VCircFlowPoint", "VCircStraight",
                                                 "VCircStraight"}));
  EXPECT_EQ(straights, (std::multiset<double>{800, 850}));
  // Every connection names a part of the file that names the first back.
  for (const auto& [handle, part] : parts)
    for (const std::string& other : part.connectedTo) {
      if (other.empty()) continue;
      ASSERT_TRUE(parts.contains(other)) << handle << " -> " << other;
      const auto& back = parts.at(other).connectedTo;
      EXPECT_NE(std::find(back.begin(), back.end(), handle), back.end()) << handle << " -> " << other;
    }
  // From the silencer's connected end the run leads over every part to the flow point.
  std::string at;
  for (const auto& [handle, part] : parts)
    if (part.objectClass == "VCircSilencer") at = handle;
  std::set<std::string> seen = {at};
  for (std::string previous; !at.empty();) {
    std::string next;
    for (const std::string& other : parts.at(at).connectedTo)
      if (!other.empty() && other != previous && !seen.contains(other)) next = other;
    previous = at;
    at = next;
    if (at.empty()) {
      EXPECT_EQ(parts.at(previous).objectClass, "VCircFlowPoint");
    } else {
      seen.insert(at);
    }
  }
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(DemoScript, TheModelCheckFindsOnlyTheSilencersFreeEnd) {
  const std::string report = ReadFileBytes(File("ModelCheck.xml"));
  EXPECT_EQ(Count(report, "<Issue>"), 1) << report;
  EXPECT_NE(report.find("<Category>3</Category>"), std::string::npos) << report;
  EXPECT_NE(report.find("<Description>Unconnected edge [VCircSilencer]</Description>"), std::string::npos) << report;
  EXPECT_NE(report.find("<Position x=\"0\" y=\"0\" z=\"0\"/>"), std::string::npos) << report;
}

TEST_F(DemoScript, TheXmlFilesAreWellFormedAndTheDxfPassesTheAudit) {
  for (const char* name : {"ModelCheck.xml", "Parts.xml", "ProjectSettings.xml"}) {
    const ProcessResult lint = RunProcess(kXmllint, {"--noout", File(name).string()});
    EXPECT_EQ(lint.exitCode, 0) << name << "\n" << lint.output;
    EXPECT_EQ(lint.output, "") << name;
  }
  const ProcessResult audit =
      RunProcess(kPython, {std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/AuditDxf.py",
                           File("SupplyLine.dxf").string()});
  EXPECT_EQ(audit.exitCode, 0) << audit.output;
  EXPECT_NE(audit.output.find("errors 0\n"), std::string::npos) << audit.output;
}

TEST_F(DemoScript, TheReopenedDrawingHoldsTheExportedProductsUnderTheirHandles) {
  const auto parts = ExportedParts(ReadFileBytes(File("Parts.xml")));
  std::set<std::string> exported;
  for (const auto& [handle, part] : parts) exported.insert(handle);
  const std::size_t opened = run->output.find("Opened SupplyLine.drw");
  ASSERT_NE(opened, std::string::npos) << run->output;
  const auto listed = ListedHandles(run->output, opened, run->output.find("entities listed", opened));
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), exported);
  EXPECT_EQ(listed.size(), 5u);
}

// Whether the places of the plot, in drawing units, are inked: in plan, in the window
// of the height centred on (x, y), at the screen's proportions on the 1000-pixel canvas.
struct Sample {
  double x, y;
  bool inked;
};

void ExpectInked(const std::filesystem::path& svg, double x, double y, double height, const std::vector<Sample>& samples) {
  if (!std::filesystem::exists(kRsvg)) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) missing";
  const std::string png = svg.string() + ".png";
  const ProcessResult converted = RunProcess(kRsvg, {svg.string(), "-o", png});
  ASSERT_EQ(converted.exitCode, 0) << converted.output;
  const double scale = 750.0 / height;
  std::vector<std::string> args = {std::string(AERODUX_SOURCE_DIR) + "/tests/platform/arx/SamplePng.py", png};
  for (const Sample& s : samples)
    args.push_back(std::to_string(static_cast<int>(500 + (s.x - x) * scale)) + "," +
                   std::to_string(static_cast<int>(375 - (s.y - y) * scale)));
  const ProcessResult sampled = RunProcess(kPython, args);
  ASSERT_EQ(sampled.exitCode, 0) << sampled.output;
  std::istringstream in(sampled.output);
  for (const Sample& s : samples) {
    int r = -1, g = -1, b = -1;
    ASSERT_TRUE(in >> r >> g >> b) << sampled.output;
    const bool white = r > 230 && g > 230 && b > 230;
    EXPECT_EQ(!white, s.inked) << svg.filename() << " at " << s.x << "," << s.y << ": " << r << " " << g << " " << b;
  }
}

// The plan is plotted in the window the script zooms to, 1325,0 with a height of 2250:
// the whole line, from the silencer's free end at 0 to the flow point's end at 2650.
TEST_F(DemoScript, ThePlanShowsTheWholeLineWhereItIs) {
  // The silencer (its casing 130 off the axis) at both ends and its middle, the damper,
  // the flow point, the two straights' middles, and the same places 500 beside the line.
  ExpectInked(File("SupplyLine.svg"), 1325, 0, 2250,
              {{10, 130, true}, {300, 130, true}, {590, 130, true}, {1600, 80, true}, {2550, 80, true},
               {1025, 80, true}, {2150, 80, true}, {300, 630, false}, {1600, 580, false}, {2550, 580, false},
               {1025, -580, false}});
}

// The last step: the plan outlines inserted as the block "Aerodux_2D" and moved 500 below
// the line are erased by ADUXHIDE2D and brought back by UNDO; each plot shows it.
TEST_F(DemoScript, TheOutlineBlockIsErasedAndBroughtBack) {
  const std::string& out = run->output;
  std::size_t at = 0;
  for (const std::string line : {"\nInserted block Aerodux_2D\n", "\n1 moved\n", "\nPlotted SupplyLine-2d.svg (6 entities)\n",
                                 "\nPlotted SupplyLine-2d-erased.svg (5 entities)\n", "\nUndone: ADUXHIDE2D\n",
                                 "\nPlotted SupplyLine-2d-undone.svg (6 entities)\n"}) {
    const std::size_t found = out.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << out;
    at = found + line.size();
  }
  EXPECT_EQ(ReadFileBytes(File("SupplyLine-2d-undone.svg")), ReadFileBytes(File("SupplyLine-2d.svg")));
  const std::vector<Sample> line = {{300, 130, true}, {1600, 80, true}, {2550, 80, true}};
  std::vector<Sample> outlines = {{300, -370, true}, {1600, -420, true}, {2550, -420, true}};
  ExpectInked(File("SupplyLine-2d.svg"), 1325, -250, 2250, line);
  ExpectInked(File("SupplyLine-2d.svg"), 1325, -250, 2250, outlines);
  for (Sample& s : outlines) s.inked = false;
  ExpectInked(File("SupplyLine-2d-erased.svg"), 1325, -250, 2250, line);
  ExpectInked(File("SupplyLine-2d-erased.svg"), 1325, -250, 2250, outlines);
}

// Every step tells what it did: each regeneration once, with the display it drew in, the
// solids at 16 facets round, and nothing left to say "Nothing to undo".
TEST_F(DemoScript, EveryStepSaysWhatItDid) {
  const std::string& out = run->output;
  EXPECT_NE(out.find("\nSpecify resolution: <16>16\n"), std::string::npos) << out;
  EXPECT_EQ(Count(out, "Regenerated "), 4) << out;
  EXPECT_NE(out.find("\nRegenerated 5 entities (hidden lines removed)\n\nPlotted SupplyLine-hidden.svg (5 entities)\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\nRegenerated 5 entities (shaded)\n\nPlotted SupplyLine-shaded.svg (5 entities)\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("Nothing to undo"), std::string::npos) << out;
  // The three pictures of the line differ from one another.
  const std::string plan = ReadFileBytes(File("SupplyLine.svg")), hidden = ReadFileBytes(File("SupplyLine-hidden.svg")),
                    shaded = ReadFileBytes(File("SupplyLine-shaded.svg"));
  EXPECT_NE(plan, hidden);
  EXPECT_NE(hidden, shaded);
}

}  // namespace
