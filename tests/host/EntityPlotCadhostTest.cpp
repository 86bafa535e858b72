// The sample drawing of circular products through cadhost: plotted in the wireframe
// display and shaded (rsvg-convert renders both), turned by the plot rotation, and,
// opened again once the module is unloaded, drawn by its proxies from the graphics saved
// with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;

namespace {

constexpr const char* kRsvg = "/usr/bin/rsvg-convert";

std::string Sample() { return std::string(AERODUX_DATA_DIR) + "/Samples/DuctRun.drw"; }

size_t Count(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

TEST(EntityPlotInCadhost, TheSampleIsPlottedWireframeShadedTurnedAndThroughItsProxies) {
  TempDir dir;
  const std::string regen = (dir / "regen.svg").string(), shaded = (dir / "shaded.svg").string(),
                    turned = (dir / "turned.svg").string(), proxies = (dir / "proxies.svg").string(),
                    saved = (dir / "saved.drw").string();
  const auto run = RunProcess(
      BinPath("cadhost"),
      {"--install", AERODUX_DATA_DIR, "-c",
       "OPEN " + Sample() + "; VPOINT 1,-1,1; REGEN; PLOT " + regen + "; SHADE; PLOT " + shaded + "; HIDE" +
           "; PLOTROTATION 1; PLOT " + turned + "; SAVE " + saved + "; CLOSE; APPUNLOAD; OPEN " + saved +
           "; VPOINT 1,-1,1; SHADE; PLOT " + proxies + "; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Plot rotation 1"), std::string::npos) << run.output;
  EXPECT_EQ(Count(run.output, "Regenerated 6 entities"), 8u) << run.output;
  for (const std::string& svg : {regen, shaded, turned, proxies}) {
    ASSERT_NE(run.output.find("Plotted " + svg), std::string::npos) << run.output;
    if (std::filesystem::exists(kRsvg)) {
      const auto converted = RunProcess(kRsvg, {svg, "-o", svg + ".png"});
      EXPECT_EQ(converted.exitCode, 0) << svg << converted.output;
    }
  }
  // Shaded, the straights are meshes: more strokes than their wireframe line model.
  const std::string wire = ReadFileBytes(regen), shade = ReadFileBytes(shaded);
  EXPECT_GT(Count(shade, "<polyline"), Count(wire, "<polyline"));
  // The proxies draw the graphics saved for them: as many strokes as the shaded picture
  // at the resolution of proxy graphics, and never none.
  const std::string proxy = ReadFileBytes(proxies);
  EXPECT_GT(Count(proxy, "<polyline"), Count(wire, "<polyline"));
  EXPECT_NE(ReadFileBytes(turned), ReadFileBytes(shaded));
}

}  // namespace
