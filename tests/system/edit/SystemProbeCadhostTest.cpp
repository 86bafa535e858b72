// The fit check of a drawing through cadhost and the system probe: the sample run fits,
// a moved end cap leaves a gap, and an empty drawing fits.
#include <gtest/gtest.h>

#include <string>

#include "support/SystemCadhost.h"

namespace {

using aerodux::test::RunSystemProbe;
using aerodux::test::SampleDrawing;
using aerodux::test::SampleInstallDir;

// The output from the line that the step before the probe's command ends with.
std::string After(const std::string& output, const std::string& line) {
  const std::size_t at = output.find(line);
  return at == std::string::npos ? std::string() : output.substr(at);
}

TEST(SystemProbeInCadhost, TheSampleRunFits) {
  const auto run = RunSystemProbe(SampleInstallDir(), SampleDrawing(), {"SYSFIT"});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  EXPECT_NE(run.process.output.find("\nfit\n"), std::string::npos) << run.process.output;
  EXPECT_EQ(run.process.output.find("Distance"), std::string::npos) << run.process.output;
  ASSERT_EQ(run.products.size(), 6u);
  EXPECT_EQ(run.products.back().className, "VCircEndCap");
  EXPECT_EQ(run.products.back().productCode, "AXEC 160");
}

// The cap, the last entity, moved off the straight's end: the pair's one finding names
// the straight and the cap by their handles; the connection stays in the drawing.
TEST(SystemProbeInCadhost, AMovedCapIsFiveApart) {
  const auto run = RunSystemProbe(SampleInstallDir(), SampleDrawing(), {"MOVE", "L", "", "0,0,0", "5,0,0", "SYSFIT"});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  EXPECT_NE(After(run.process.output, "1 moved\n").find("\n2 1A 1B Distance 5\nmisfit\n"), std::string::npos)
      << run.process.output;
  ASSERT_EQ(run.products.size(), 6u);
  const auto& straight = run.products[4];
  const auto& cap = run.products[5];
  EXPECT_EQ(straight.handle, "1A");
  EXPECT_EQ(cap.handle, "1B");
  ASSERT_EQ(cap.connections.size(), 1u);
  EXPECT_EQ(cap.connections[0].otherHandle, "1A");
  EXPECT_EQ(cap.connections[0].otherJoint, 1);
}

TEST(SystemProbeInCadhost, ANewDrawingFits) {
  const auto run = RunSystemProbe(SampleInstallDir(), SampleDrawing(), {"NEW", "SYSFIT"});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  EXPECT_NE(After(run.process.output, "New drawing\n").find("\nfit\n"), std::string::npos) << run.process.output;
  EXPECT_TRUE(run.products.empty());
}

}  // namespace
