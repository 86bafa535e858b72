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

}  // namespace
