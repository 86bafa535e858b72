// The sample drawing of circular products through cadhost: plotted in the wireframe
// display and shaded (rsvg-convert renders both), turned by the plot rotation, and,
// opened again once the module is unloaded, drawn by its proxies from the graphics saved
// with it; and written as DXF, drawn by another program's reader from the proxy graphics.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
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

// How many polylines of the SVG have each number of points.
std::map<size_t, size_t> StrokesByPoints(const std::string& svg) {
  std::map<size_t, size_t> strokes;
  const std::string open = "<polyline points=\"";
  for (size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
    const size_t begin = at + open.size(), end = svg.find('"', begin);
    std::istringstream points(svg.substr(begin, end - begin));
    size_t count = 0;
    for (std::string point; points >> point;) ++count;
    ++strokes[count];
  }
  return strokes;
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
  // REGEN, SHADE, HIDE and SHADE again; each plot says what it drew in its own line.
  EXPECT_EQ(Count(run.output, "Regenerated 6 entities"), 4u) << run.output;
  EXPECT_EQ(Count(run.output, " (6 entities)\n"), 4u) << run.output;
  for (const std::string& svg : {regen, shaded, turned, proxies}) {
    ASSERT_NE(run.output.find("Plotted " + svg), std::string::npos) << run.output;
    if (std::filesystem::exists(kRsvg)) {
      const auto converted = RunProcess(kRsvg, {svg, "-o", svg + ".png"});
      EXPECT_EQ(converted.exitCode, 0) << svg << converted.output;
    }
  }
  // The wireframe outlines the faces of every product's line model (closed polylines);
  // shaded, the products are meshes and shells, drawn in single segments.
  const std::string wire = ReadFileBytes(regen), shade = ReadFileBytes(shaded);
  std::map<size_t, size_t> wireStrokes = StrokesByPoints(wire), shadeStrokes = StrokesByPoints(shade);
  EXPECT_FALSE(wireStrokes.empty());
  EXPECT_EQ(wireStrokes.count(2), 0u);
  EXPECT_EQ(shadeStrokes.size(), 1u);
  EXPECT_GT(shadeStrokes[2], 0u);
  // The proxies draw the graphics saved for them: segments like the shaded picture, at
  // the lower resolution of proxy graphics, and never none.
  std::map<size_t, size_t> proxyStrokes = StrokesByPoints(ReadFileBytes(proxies));
  EXPECT_EQ(proxyStrokes.size(), 1u);
  EXPECT_GT(proxyStrokes[2], 0u);
  EXPECT_LE(proxyStrokes[2], shadeStrokes[2]);
  EXPECT_NE(ReadFileBytes(turned), ReadFileBytes(shaded));
}

TEST(EntityPlotInCadhost, TheSampleWrittenAsDxfIsDrawnByAnotherReaderFromItsProxyGraphics) {
  TempDir dir;
  const std::string dxf = (dir / "run.dxf").string();
  const auto run = RunProcess(BinPath("cadhost"), {"--install", AERODUX_DATA_DIR, "-c",
                                                   "OPEN " + Sample() + "; DXFOUT " + dxf + "; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto rendered =
      RunProcess("/usr/bin/python3", {std::string(AERODUX_SOURCE_DIR) + "/tests/host/RenderDxf.py", dxf});
  ASSERT_EQ(rendered.exitCode, 0) << rendered.output;
  std::istringstream output(rendered.output);
  std::string line;
  int products = 0;
  long strokes = 0, lit = 0;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  while (std::getline(output, line)) {
    std::istringstream lines(line);
    std::string word;
    lines >> word;
    if (word == "proxy") {
      std::string type;
      int primitives = 0;
      lines >> type >> primitives;
      EXPECT_EQ(type, "MV_HVAC_ENTITY");
      EXPECT_GE(primitives, 1) << rendered.output;
      ++products;
    } else if (word == "strokes") {
      lines >> strokes;
    } else if (word == "lit") {
      lines >> lit;
    } else if (word == "extents") {
      lines >> x0 >> y0 >> x1 >> y1;
    }
  }
  EXPECT_EQ(products, 6) << rendered.output;
  EXPECT_GT(strokes, 6) << rendered.output;
  // Not a blank picture: the ducts' outlines light a good part of the 200 by 200 raster,
  // and the run spreads over both axes.
  EXPECT_GT(lit, 400) << rendered.output;
  EXPECT_GT(x1 - x0, 500.0) << rendered.output;
  EXPECT_GT(y1 - y0, 500.0) << rendered.output;
}

}  // namespace
