// The model check of the sample drawing through cadhost and the system probe: the
// report of its one free end, a report without issues, and a report that cannot be
// written; the findings of a drawing with planted faults in the order of its handles.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "product/MvProduct.h"
#include "support/SystemCadhost.h"
#include "support/SystemWorkspace.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::RunSystemProbe;
using aerodux::test::SampleDrawing;
using aerodux::test::SampleInstallDir;

constexpr char kHead[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Report>";

TEST(ModelCheckInCadhost, TheSampleRunHasOneUnconnectedEdge) {
  aerodux::test::TempDir dir;
  const std::string report = (dir / "report.xml").string();
  const auto run = RunSystemProbe(SampleInstallDir(), SampleDrawing(), {"SYSMODELCHECK", report, "3"});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  EXPECT_NE(run.process.output.find("\nissues 1\n"), std::string::npos) << run.process.output;
  EXPECT_EQ(ReadFileBytes(report), std::string(kHead) +
                                       "\r\n<Issue>"
                                       "\r\n<Category>3</Category>"
                                       "\r\n<Name></Name>"
                                       "\r\n<Description>Unconnected edge [Circular straight duct]</Description>"
                                       "\r\n<Position x=\"0\" y=\"0\" z=\"0\"/>"
                                       "\r\n<ElementRefs>"
                                       "\r\n<ElementRef drawing=\"\" handle=\"16\"/>"
                                       "\r\n</ElementRefs>"
                                       "\r\n</Issue>"
                                       "\r\n</Report>");
  if (std::filesystem::exists("/usr/bin/xmllint")) {
    const auto lint = aerodux::test::RunProcess("/usr/bin/xmllint", {"--noout", report});
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
  }
}

TEST(ModelCheckInCadhost, IntersectionsGiveAReportWithoutIssues) {
  aerodux::test::TempDir dir;
  const std::string report = (dir / "report.xml").string();
  const auto run = RunSystemProbe(SampleInstallDir(), SampleDrawing(), {"SYSMODELCHECK", report, "1"});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  EXPECT_NE(run.process.output.find("\nissues 0\n"), std::string::npos) << run.process.output;
  EXPECT_EQ(ReadFileBytes(report), std::string(kHead) + "\r\n</Report>");
}

TEST(ModelCheckInCadhost, AReportIntoAMissingFolderIsNotWritten) {
  aerodux::test::TempDir dir;
  const std::filesystem::path report = dir / "missing" / "report.xml";
  const auto run = RunSystemProbe(SampleInstallDir(), SampleDrawing(), {"SYSMODELCHECK", report.string(), "0"});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  EXPECT_NE(run.process.output.find("\nnot written\n"), std::string::npos) << run.process.output;
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// The walk through the free ends of the sample run: one, the first straight's, whose
// origin the view is centred on.
TEST(ModelCheckInCadhost, TheWalkZoomsToTheOneFreeEnd) {
  const auto run = RunSystemProbe(SampleInstallDir(), SampleDrawing(), {"SYSWALK", "", "GETVAR VIEWCTR"});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  const std::string& output = run.process.output;
  const std::size_t count = output.find("\n1 product(s) has unconnected edges\n");
  ASSERT_NE(count, std::string::npos) << output;
  const std::size_t prompt = output.find("\nUnconnected object #1 (of 1)... Action: Next/<Quit>", count);
  ASSERT_NE(prompt, std::string::npos) << output;
  EXPECT_EQ(output.find("Action:", prompt + 40), std::string::npos) << "quit at the empty answer\n" << output;
  EXPECT_NE(output.find("\nVIEWCTR = 750,0,0\n", prompt), std::string::npos) << output;
}

// One issue of a model-check report, as far as the order tests read it.
struct ReportIssue {
  std::string category;
  std::string description;
  std::string position;
  std::vector<std::string> handles;
};

// The text between the first open and close tag after from, or empty.
std::string Between(const std::string& text, const std::string& open, const std::string& close,
                    std::size_t from = 0) {
  const std::size_t begin = text.find(open, from);
  if (begin == std::string::npos) return "";
  const std::size_t end = text.find(close, begin + open.size());
  return end == std::string::npos ? "" : text.substr(begin + open.size(), end - begin - open.size());
}

std::vector<ReportIssue> ReadIssues(const std::string& report) {
  std::vector<ReportIssue> issues;
  for (std::size_t at = report.find("<Issue>"); at != std::string::npos; at = report.find("<Issue>", at + 1)) {
    const std::string text = Between(report, "<Issue>", "</Issue>", at);
    ReportIssue& issue = issues.emplace_back();
    issue.category = Between(text, "<Category>", "</Category>");
    issue.description = Between(text, "<Description>", "</Description>");
    issue.position = Between(text, "<Position ", "/>");
    for (std::size_t ref = text.find("handle=\""); ref != std::string::npos; ref = text.find("handle=\"", ref + 1))
      issue.handles.push_back(Between(text, "handle=\"", "\"", ref));
  }
  return issues;
}

// Ten SR straights in five joined pairs, 2000 apart: the first of each pair ends at x 0
// facing +x, the second starts there facing -x. The fourth pair joins a Ø250 to a Ø160,
// the fifth's second starts 100 off. The report lists each category's findings in
// ascending handle, and reports a pair from its lower handle, placed at its joint.
TEST(ModelCheckInCadhost, FindingsComeInHandleOrderEachPairFromItsLowerHandle) {
  aerodux::test::TempDir dir;
  const std::filesystem::path drawing = dir / "pairs.drw";
  std::vector<std::string> handles;
  {
    aerodux::test::SystemWorkspace workspace(SampleInstallDir());
    std::vector<MvProduct*> products;
    std::vector<aerodux::test::DrawingJoin> joins;
    for (int pair = 0; pair < 5; ++pair) {
      const double y = 2000.0 * pair;
      MvProduct* first = workspace.NewProduct("VCircStraight", {{"diameter", 250}}).release();
      MvProduct* second = workspace.NewProduct("VCircStraight", {{"diameter", pair == 3 ? 160.0 : 250.0}}).release();
      ASSERT_NE(first, nullptr);
      ASSERT_NE(second, nullptr);
      first->SetLength(1000);
      second->SetLength(1000);
      aerodux::test::PutJoint(first, 1, AcGePoint3d(0, y, 0), AcGeVector3d::kXAxis);
      aerodux::test::PutJoint(second, 0, AcGePoint3d(pair == 4 ? 100 : 0, y, 0), -AcGeVector3d::kXAxis);
      joins.push_back({products.size(), 1, products.size() + 1, 0});
      products.insert(products.end(), {first, second});
    }
    handles = aerodux::test::WriteProductDrawing(drawing, products, joins);
  }
  ASSERT_EQ(handles.size(), 10u);
  for (std::size_t i = 1; i < handles.size(); ++i)
    ASSERT_LT(std::stoul(handles[i - 1], nullptr, 16), std::stoul(handles[i], nullptr, 16));
  const std::string report = (dir / "report.xml").string();
  aerodux::test::WriteFileBytes(dir / "run.scr", "MODELCHECK " + report + " 0\nQUIT\n");
  const auto run = aerodux::test::RunProcess(aerodux::test::BinPath("cadhost"),
                                             {"--drawing", drawing.string(), "--script", (dir / "run.scr").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<ReportIssue> issues = ReadIssues(ReadFileBytes(report));

  std::vector<std::string> unconnected;
  std::string sizes;
  std::string remote;
  for (const ReportIssue& issue : issues) {
    SCOPED_TRACE(issue.description);
    if (issue.category == "3") {
      ASSERT_EQ(issue.handles.size(), 1u);
      unconnected.push_back(issue.handles[0]);
      continue;
    }
    ASSERT_EQ(issue.category, "2");
    ASSERT_EQ(issue.handles.size(), 2u);
    EXPECT_LT(std::stoul(issue.handles[0], nullptr, 16), std::stoul(issue.handles[1], nullptr, 16));
    if (issue.description.find("size") != std::string::npos) sizes = issue.description + " " + issue.handles[0];
    if (issue.description.find("Remote") != std::string::npos) remote = issue.position + " " + issue.handles[0];
  }
  EXPECT_EQ(unconnected, handles) << "one free end a straight, in handle order";
  EXPECT_NE(sizes.find("250 with 160"), std::string::npos) << sizes;
  EXPECT_NE(sizes.find(" " + handles[6]), std::string::npos) << sizes;
  EXPECT_EQ(remote, "x=\"0\" y=\"8000\" z=\"0\" " + handles[8]);
}

}  // namespace
