// A drawing made by a script is regenerated and plotted by cadhost: the SVG renders with
// rsvg-convert and shows the entities where they are; a marker whose drawing throws is
// reported and left out while the host goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::ProcessResult;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;

namespace {

constexpr const char* kRsvg = "/usr/bin/rsvg-convert";

ProcessResult RunWithMarkers(const std::string& commands) {
  return RunProcess(BinPath("cadhost"), {"--module", BinPath("libcadhost_test_marker.so"), "-c", commands});
}

struct Sample {
  double x, y;  // drawing units
  bool drawn;   // black stroke near the point, or white
};

}  // namespace

TEST(CadhostPlot, ScriptedDrawingPlotsWhereItIsAndAFailingMarkerIsLeftOut) {
  if (!std::filesystem::exists(kRsvg)) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) missing";
  TempDir dir;
  const std::string svg = (dir / "out.svg").string(), png = (dir / "out.png").string();
  // The line and circle span 0..100 both ways; both markers lie inside.
  const ProcessResult run = RunWithMarkers(
      "LINE; 0,0; 100,0; CIRCLE; 50,50; 50; MARKER; inlet; 50,50; 1; MARKER; fail; 20,50; 2; REGEN; PLOT " + svg +
      "; LIST; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Regenerated 3 entities, 1 could not be drawn"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("marker drawing failed"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Plotted " + svg), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("4 entities listed"), std::string::npos) << "the host goes on\n" << run.output;
  EXPECT_NE(ReadFileBytes(svg).find(">inlet<"), std::string::npos);

  const ProcessResult converted = RunProcess(kRsvg, {svg, "-o", png});
  ASSERT_EQ(converted.exitCode, 0) << converted.output;

  // Extents 0..100 both ways: 960 pixels inside the margin, so 9.6 pixels a unit, centred.
  const Sample samples[] = {
      {75, 0, true},     // the line
      {50, 100, true},   // top of the circle
      {49.5, 50, true},  // the marker's cross
      {50, 49.5, true},
      {20, 50, false},   // the failing marker drew its first stroke, then threw: dropped
      {30, 50, false},   // empty inside the circle
  };
  std::vector<std::string> args = {std::string(AERODUX_SOURCE_DIR) + "/tests/platform/arx/SamplePng.py", png};
  for (const auto& s : samples) {
    args.push_back(std::to_string(static_cast<int>(500 + (s.x - 50) * 9.6)) + "," +
                   std::to_string(static_cast<int>(500 - (s.y - 50) * 9.6)));
  }
  const ProcessResult sampled = RunProcess("/usr/bin/python3", args);
  ASSERT_EQ(sampled.exitCode, 0) << sampled.output;
  std::istringstream in(sampled.output);
  for (const auto& s : samples) {
    int r = -1, g = -1, b = -1;
    ASSERT_TRUE(in >> r >> g >> b) << sampled.output;
    for (const int channel : {r, g, b}) {
      if (s.drawn) {
        EXPECT_LT(channel, 150) << "at " << s.x << "," << s.y;
      } else {
        EXPECT_GT(channel, 200) << "at " << s.x << "," << s.y;
      }
    }
  }
}
