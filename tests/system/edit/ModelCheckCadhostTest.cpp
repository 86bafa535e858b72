// The model check of the sample drawing through cadhost and the system probe: the
// report of its one free end, a report without issues, and a report that cannot be
// written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/SystemCadhost.h"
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

}  // namespace
