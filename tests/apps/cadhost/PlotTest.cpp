// A drawing made by a script is regenerated and plotted by cadhost: the SVG renders with
// rsvg-convert and shows the entities where they are; a marker whose drawing throws is
// reported and left out while the host goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <vector>
#include <sstream>
#include <string>

#include "support/TestSupport.h"

using aerodux::test::BinPath;
using aerodux::test::ProcessResult;
using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

namespace {

constexpr const char* kRsvg = "/usr/bin/rsvg-convert";

ProcessResult RunWithMarkers(const std::string& commands) {
  return RunProcess(BinPath("cadhost"), {"--module", BinPath("libcadhost_test_marker.so"), "-c", commands});
}

struct Sample {
  double x, y;  // drawing units
  bool drawn;   // black stroke near the point, or white
};

struct Pixel {
  double x, y;
};

// The point lists of the strokes of a plot, in pixels.
std::vector<std::vector<Pixel>> Polylines(const std::string& svg) {
  std::vector<std::vector<Pixel>> lines;
  const std::string tag = "<polyline points=\"";
  for (size_t at = svg.find(tag); at != std::string::npos; at = svg.find(tag, at + 1)) {
    std::istringstream in(svg.substr(at + tag.size(), svg.find('"', at + tag.size()) - at - tag.size()));
    std::vector<Pixel>& line = lines.emplace_back();
    Pixel p;
    char comma = 0;
    while (in >> p.x >> comma >> p.y) line.push_back(p);
  }
  return lines;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

const std::string kSampleRun = std::string(AERODUX_DATA_DIR) + "/Samples/DuctRun.drw";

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

// PLOT takes a file name (in double quotes when it holds blanks) and an optional
// direction: every other form is refused with the usage, writes nothing and fails.
TEST(CadhostPlot, BadFormsAreRefusedAndWriteNothing) {
  TempDir dir;
  const std::string at = dir.path().string() + "/";
  const struct {
    std::string line;
    const char* message;
  } cases[] = {
      {"PLOT", "Usage: PLOT file.svg [x,y,z]"},
      {"PLOT " + at + "v.svg 1 1 1", "Usage: PLOT file.svg [x,y,z]"},
      {"PLOT " + at + "v.svg abc", "Invalid view direction \"abc\""},
      {"PLOT " + at + "v.svg 1,1", "Invalid view direction \"1,1\""},
      {"PLOT " + at + "v.svg 0,0,0", "Invalid view direction \"0,0,0\""},
      {"PLOT " + at + "v.svg 1,1,1 x", "Usage: PLOT file.svg [x,y,z]"},
      {"PLOT \"" + at + "my plot.svg", "Usage: PLOT file.svg [x,y,z]"},
      {"PLOT \"" + at + "my plot.svg\"x", "Usage: PLOT file.svg [x,y,z]"},
      {"PLOT " + at + "my\"plot.svg", "Usage: PLOT file.svg [x,y,z]"},
      {"PLOT " + at, "is a folder, not a file"},
  };
  for (const auto& c : cases) {
    const ProcessResult run = RunProcess(BinPath("cadhost"), {"-c", c.line + "; QUIT"});
    EXPECT_EQ(run.exitCode, 1) << c.line << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.line << "\n" << run.output;
    EXPECT_NE(run.output.find("cadhost: 1 command failed, the first PLOT"), std::string::npos) << run.output;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "a refused plot wrote a file";
  const ProcessResult quoted = RunProcess(BinPath("cadhost"), {"-c", "PLOT \"" + at + "my plot.svg\" 1,-1,1; QUIT"});
  EXPECT_EQ(quoted.exitCode, 0) << quoted.output;
  EXPECT_TRUE(std::filesystem::exists(dir / "my plot.svg")) << quoted.output;
}

// The plot shows the current view: after a zoom its window, at the screen's proportions;
// the geometry of each layer is one group.
TEST(CadhostPlot, PlotsTheWindowAZoomSet) {
  TempDir dir;
  const std::string fitted = (dir / "fitted.svg").string(), zoomed = (dir / "zoomed.svg").string();
  const ProcessResult run = RunWithMarkers("LINE; 0,0; 100,0; PLOT " + fitted + "; ZOOM Center 75,0 20; PLOT " + zoomed +
                                           "; VPOINT 0,0,1; QUIT");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string before = ReadFileBytes(fitted), after = ReadFileBytes(zoomed);
  EXPECT_NE(before.find("viewBox=\"0 0 1000 1000\""), std::string::npos) << before;
  EXPECT_NE(before.find("<g id=\"0\">"), std::string::npos) << before;
  // 20 units high on 750 pixels: 37.5 pixels a unit, (75, 0) in the middle.
  EXPECT_NE(after.find("viewBox=\"0 0 1000 750\""), std::string::npos) << after;
  EXPECT_NE(after.find("points=\"-2312.50,375.00 1437.50,375.00\""), std::string::npos) << after;
}

// HIDE sees every entity's bodies in one hidden-line run: a copy of the sample run
// placed below it adds nothing to the plan, and the reducer (between y 2225 and 2325 on
// x = 1725) keeps its two sloped sides, its silhouettes, in plan and from the side.
TEST(CadhostPlot, HideHidesAcrossEntitiesAndKeepsSilhouettes) {
  TempDir dir;
  const auto at = [&](const char* name) { return (dir / name).string(); };
  const ProcessResult run = RunProcess(
      BinPath("cadhost"),
      {"-c", "OPEN " + kSampleRun + "; HIDE; PLOT " + at("one.svg") + "; ZOOM Center 1725,2275 400; PLOT " +
                 at("plan.svg") + "; VPOINT 1,0,0; ZOOM Center 1725,2275 400; HIDE; PLOT " + at("side.svg") +
                 "; VPOINT 0,0,1; COPY; ALL; ; 0,0,0; 0,0,-1000; HIDE; PLOT " + at("two.svg") + "; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string one = ReadFileBytes(at("one.svg")), two = ReadFileBytes(at("two.svg"));
  EXPECT_GT(Count(one, "<polyline"), 0u);
  EXPECT_EQ(Count(two, "<polyline"), Count(one, "<polyline")) << "the lower copy shows through";
  EXPECT_EQ(two, one);
  // A plot tells what it drew in its own line; only REGEN, HIDE and SHADE say regenerated.
  EXPECT_EQ(Count(run.output, "Regenerated 6 entities"), 2u) << run.output;
  EXPECT_EQ(Count(run.output, "Regenerated 12 entities"), 1u) << run.output;
  EXPECT_NE(run.output.find("Plotted " + at("two.svg") + " (12 entities)\n"), std::string::npos) << run.output;

  // 400 units on 750 pixels: the reducer's band is 187.5 pixels wide, about the middle.
  const auto slopedSides = [](const std::string& svg, bool acrossX) {
    int sides = 0;
    for (const auto& line : Polylines(svg)) {
      bool inBand = true;
      for (const Pixel& p : line) {
        const double along = acrossX ? p.y : p.x, middle = acrossX ? 375.0 : 500.0;
        inBand = inBand && std::fabs(along - middle) < 93.75 + 1.0;
      }
      const Pixel& a = line.front();
      const Pixel& b = line.back();
      const double run = acrossX ? std::fabs(b.y - a.y) : std::fabs(b.x - a.x);
      const double rise = acrossX ? std::fabs(b.x - a.x) : std::fabs(b.y - a.y);
      if (inBand && run > 100.0 && rise > 10.0 && rise < run) ++sides;
    }
    return sides;
  };
  EXPECT_EQ(slopedSides(ReadFileBytes(at("plan.svg")), true), 2);
  EXPECT_EQ(slopedSides(ReadFileBytes(at("side.svg")), false), 2);
}

// A shaded plot fills the faces back to front and strokes only outlines: at resolution
// 64 there are fewer strokes than faces, and no stroke lies inside a straight's smooth
// side; the faces of a black (colour 7) product are grey, lighter where they face the
// viewer.
TEST(CadhostPlot, ShadedPlotFillsFacesAndStrokesOnlyOutlines) {
  if (!std::filesystem::exists(kRsvg)) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) missing";
  TempDir dir;
  const std::string svg = (dir / "shaded.svg").string(), png = (dir / "shaded.png").string();
  const ProcessResult run = RunProcess(
      BinPath("cadhost"), {"-c", "OPEN " + kSampleRun + "; ADUXRESOLUTION; 64; SHADE; PLOT " +
                                     svg + " 1,-1,1; ZOOM Center 750,0 300; PLOT " + png + ".svg; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string shaded = ReadFileBytes(svg);
  const size_t faces = Count(shaded, "<path d=\"M"), strokes = Count(shaded, "<polyline");
  EXPECT_GT(faces, 100u);
  EXPECT_LT(strokes, faces) << "facet edges are stroked";
  // In plan, zoomed to 2.5 pixels a unit about (750, 0): the top of the first straight
  // (y -100 to 100) is lit grey facets with no stroke between them (its seam runs along
  // y = 0), its side stroked.
  const ProcessResult converted = RunProcess(kRsvg, {png + ".svg", "-o", png});
  ASSERT_EQ(converted.exitCode, 0) << converted.output;
  const ProcessResult sampled =
      RunProcess("/usr/bin/python3", {std::string(AERODUX_SOURCE_DIR) + "/tests/platform/arx/SamplePng.py", png,
                                      "500,330", "500,250", "500,125"});
  ASSERT_EQ(sampled.exitCode, 0) << sampled.output;
  std::istringstream in(sampled.output);
  for (const bool edge : {false, false, true}) {
    int r = -1, g = -1, b = -1;
    ASSERT_TRUE(in >> r >> g >> b) << sampled.output;
    EXPECT_EQ(r, g);
    EXPECT_EQ(g, b);
    if (edge) {
      EXPECT_LT(r, 100) << "the straight's side is stroked";
    } else {
      EXPECT_GT(r, 150) << "a stroke or a dark face on top of the straight";
      EXPECT_LT(r, 230) << "no face on top of the straight";
    }
  }
}

// The sample's plan: its layer is a group, and the centre lines, in the drawing's
// program linetype, are dashed.
TEST(CadhostPlot, TheSamplePlanDashesItsCentreLines) {
  TempDir dir;
  const std::string plan = (dir / "plan.svg").string();
  const ProcessResult run = RunProcess(BinPath("cadhost"), {"-c", "OPEN " + kSampleRun + "; PLOT " + plan + "; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string svg = ReadFileBytes(plan);
  EXPECT_NE(svg.find("<g id=\"0\">"), std::string::npos);
  EXPECT_GE(Count(svg, "stroke-dasharray=\""), 5u) << "one centre line a product";
}

namespace {

// The point lists of the strokes of a plot, sorted: two plots of the same graphics
// compare equal whatever order their layers and entities come in.
std::vector<std::string> SortedStrokes(const std::string& svg) {
  std::vector<std::string> strokes;
  for (const char* tag : {"<polyline points=\"", "<polygon points=\""}) {
    const std::string open = tag;
    for (size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
      const size_t begin = at + open.size();
      strokes.push_back(open + svg.substr(begin, svg.find('"', begin) - begin));
    }
  }
  std::sort(strokes.begin(), strokes.end());
  return strokes;
}

}  // namespace

// The sample written as DXF and read again without the module: its six products are
// kept as records and drawn from the proxy graphics they carry, the same graphics the
// drawing file keeps for its proxies.
TEST(CadhostPlot, ProductsReadFromDxfWithoutTheModuleDrawTheirProxyGraphics) {
  TempDir dir;
  const std::string dxf = (dir / "DuctRun.dxf").string(), fromDxf = (dir / "dxf.svg").string(),
                    fromDrawing = (dir / "drawing.svg").string();
  const ProcessResult run = RunProcess(
      BinPath("cadhost"), {"-c", "OPEN " + kSampleRun + "; DXFOUT " + dxf + "; CLOSE; APPUNLOAD; DXFIN " + dxf +
                                     "; LIST; PLOT " + fromDxf + "; CLOSE; OPEN " + kSampleRun + "; PLOT " +
                                     fromDrawing + "; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "MV_HVAC_ENTITY  Layer: "), 6u) << run.output;
  const std::vector<std::string> dxfStrokes = SortedStrokes(ReadFileBytes(fromDxf));
  EXPECT_GT(dxfStrokes.size(), 6u);
  EXPECT_EQ(dxfStrokes, SortedStrokes(ReadFileBytes(fromDrawing)));
  if (std::filesystem::exists(kRsvg)) {
    EXPECT_EQ(RunProcess(kRsvg, {fromDxf, "-o", fromDxf + ".png"}).exitCode, 0);
  }
}

// A drawing written as DXF holds the layouts other programs expect, its plot unturned:
// ezdxf, which makes layouts of its own (the model's turned a quarter) for a file without
// them, keeps those when it loads and saves the file, so the file it saves plots as the
// drawing does, as the file read back does.
TEST(CadhostPlot, ADxfFileSavedAgainByEzdxfPlotsAsTheDrawing) {
  TempDir dir;
  const auto at = [&](const char* name) { return (dir / name).string(); };
  // An L of two lines, which a quarter turn would stand on its side.
  WriteFileBytes(at("in.dxf"), "  0\nSECTION\n  2\nENTITIES\n"
                               "  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 11\n100.0\n 21\n0.0\n"
                               "  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 11\n0.0\n 21\n20.0\n"
                               "  0\nENDSEC\n  0\nEOF\n");
  const auto plot = [&](const std::string& dxf, const std::string& svg, const std::string& then = "") {
    const ProcessResult run =
        RunProcess(BinPath("cadhost"), {"-c", "DXFIN " + dxf + "; ZOOM Extents; PLOT " + svg + then + "; QUIT"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return SortedStrokes(ReadFileBytes(svg));
  };
  const std::vector<std::string> drawing = plot(at("in.dxf"), at("drawing.svg"), "; DXFOUT " + at("ours.dxf"));
  ASSERT_EQ(drawing.size(), 2u);
  ASSERT_EQ(RunProcess("/usr/bin/python3", {std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/SmallDxf.py",
                                            "resave", at("ours.dxf"), at("resaved.dxf")})
                .exitCode,
            0);
  EXPECT_EQ(plot(at("resaved.dxf"), at("resaved.svg")), drawing);
  EXPECT_EQ(plot(at("ours.dxf"), at("ours.svg")), drawing);
}

// What lies on a layer that is off or frozen is neither drawn, plotted nor picked: an
// entity on it, a block's entity on it, and a reference on it with all its block; a
// block's entity on layer 0 takes the reference's layer. Only the line and the circle of
// the reference on layer 0 are left. ALL takes what lies on a layer that is only off.
TEST(CadhostPlot, OffAndFrozenLayersAreNeitherDrawnPlottedNorPicked) {
  const struct {
    const char* feature;
    const char* layer;
    int allTakes;
  } rows[] = {{"frozen-entities", "Frozen", 2}, {"off-entities", "Off", 4}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.feature);
    TempDir dir;
    const std::string dxf = (dir / "hidden.dxf").string(), svg = (dir / "hidden.svg").string();
    ASSERT_EQ(RunProcess("/usr/bin/python3", {std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/FeatureDxf.py",
                                              "write", row.feature, dxf})
                  .exitCode,
              0);
    // The pick lies on the hidden circle's rightmost point, far from what is drawn.
    const ProcessResult run = RunProcess(BinPath("cadhost"), {"-c", "DXFIN " + dxf + "; PLOT " + svg +
                                                                        "; ZOOM Extents; REGEN; ERASE; 7,5; ; ERASE; "
                                                                        "ALL; ; QUIT"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Plotted " + svg + " (2 entities)\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\nRegenerated 2 entities\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\n0 erased\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\n" + std::to_string(row.allTakes) + " erased\n"), std::string::npos) << run.output;
    const std::string plot = ReadFileBytes(svg);
    EXPECT_EQ(plot.find("<g id=\"" + std::string(row.layer) + "\">"), std::string::npos) << plot;
    EXPECT_EQ(Count(plot, "<polyline") + Count(plot, "<polygon"), 2u) << plot;
  }
}

namespace {

// How far the strokes and the texts' boxes of a plot reach past its page, in pixels;
// a text is turned by its rotate(), its box as high as its font size and as wide a
// character.
double Overreach(const std::string& svg) {
  double width = 0, height = 0;
  std::sscanf(svg.c_str() + svg.find("viewBox=\"0 0 ") + 13, "%lf %lf", &width, &height);
  double worst = 0;
  const auto reach = [&](double x, double y) {
    worst = std::max({worst, -x, x - width, -y, y - height});
  };
  for (const auto& line : Polylines(svg)) {
    for (const Pixel& p : line) reach(p.x, p.y);
  }
  for (size_t at = svg.find("<text x=\""); at != std::string::npos; at = svg.find("<text x=\"", at + 1)) {
    double x = 0, y = 0, size = 0, angle = 0;
    std::sscanf(svg.c_str() + at, "<text x=\"%lf\" y=\"%lf\" font-family=\"sans-serif\" font-size=\"%lf\"", &x, &y,
                &size);
    std::sscanf(svg.c_str() + svg.find("rotate(", at) + 7, "%lf", &angle);
    const size_t open = svg.find('>', at) + 1;
    const double characters = static_cast<double>(svg.find("</text>", open) - open);
    const double a = -angle * 3.141592653589793 / 180.0;  // counter-clockwise on the page
    const double ux = -std::sin(a), uy = -std::cos(a), dx = std::cos(a), dy = -std::sin(a);
    for (const double along : {0.0, size * characters}) {
      for (const double up : {0.0, size}) reach(x + dx * along + ux * up, y + dy * along + uy * up);
    }
  }
  return worst;
}

}  // namespace

// ZOOM Extents takes in the whole height of a text and the dimensions, which draw the
// picture block they name; a plot turned by the layout's rotation (a quarter turn in
// ezdxf's model layout) is fitted into the same page again. Nothing reaches past it.
TEST(CadhostPlot, ZoomExtentsTakesInTextsAndDimensionsAndATurnedPlotIsFittedAgain) {
  TempDir dir;
  const std::string dxf = (dir / "in.dxf").string(), turned = (dir / "turned.svg").string(),
                    upright = (dir / "upright.svg").string();
  ASSERT_EQ(RunProcess("/usr/bin/python3", {std::string(AERODUX_SOURCE_DIR) + "/tests/apps/cadhost/FeatureDxf.py",
                                            "write", "text-and-dimension", dxf})
                .exitCode,
            0);
  const ProcessResult run = RunProcess(
      BinPath("cadhost"), {"-c", "DXFIN " + dxf + "; ZOOM Extents; PLOT " + turned + "; PLOTROTATION 0; PLOT " +
                                     upright + "; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const std::string& file : {turned, upright}) {
    SCOPED_TRACE(file);
    const std::string svg = ReadFileBytes(file);
    EXPECT_NE(svg.find("viewBox=\"0 0 1000 750\""), std::string::npos) << svg;
    // The line, and the dimension's two extension lines, dimension line and arrows.
    EXPECT_GE(Polylines(svg).size() + Count(svg, "<polygon"), 5u) << svg;
    EXPECT_EQ(Count(svg, "<text "), 2u) << "the text and the dimension's measure\n" << svg;
    EXPECT_LT(Overreach(svg), 1.0) << svg;
  }
}

namespace {

// The whole pixels along one axis of the picture (0: x, 1: y) that some stroke of the
// plot spans.
std::set<int> Covered(const std::string& svg, int axis) {
  std::set<int> covered;
  for (const auto& line : Polylines(svg)) {
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      const double a = axis == 0 ? line[i].x : line[i].y, b = axis == 0 ? line[i + 1].x : line[i + 1].y;
      for (int p = static_cast<int>(std::floor(std::min(a, b))); p <= static_cast<int>(std::ceil(std::max(a, b)));
           ++p) {
        covered.insert(p);
      }
    }
  }
  return covered;
}

// The pixels the first plot covers and the second leaves out, a few pixels' slack given
// for the lower resolution of proxy graphics.
std::vector<int> LeftOut(const std::set<int>& drawn, const std::set<int>& other) {
  std::vector<int> missed;
  for (const int p : drawn) {
    if (other.lower_bound(p - 3) == other.upper_bound(p + 3)) missed.push_back(p);
  }
  return missed;
}

}  // namespace

// With the module unloaded the sample's products draw the proxy graphics saved with
// them: in plan and from the side they leave no gap where the module draws its products,
// the circular reducer (a shell) with its sloped sides between its end rings.
TEST(CadhostPlot, TheSampleDrawnFromItsProxyGraphicsLeavesNoGapWhereTheModuleDraws) {
  TempDir dir;
  const auto at = [&](const char* name) { return (dir / name).string(); };
  const ProcessResult run = RunProcess(
      BinPath("cadhost"),
      {"-c", "OPEN " + kSampleRun + "; PLOT " + at("plan.svg") + "; VPOINT 1,0,0; PLOT " + at("side.svg") +
                 "; CLOSE; APPUNLOAD; OPEN " + kSampleRun + "; PLOT " + at("proxy-plan.svg") + "; VPOINT 1,0,0; PLOT " +
                 at("proxy-side.svg") + "; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const std::string view : {"plan", "side"}) {
    const std::string loaded = ReadFileBytes(at((view + ".svg").c_str())),
                      proxies = ReadFileBytes(at(("proxy-" + view + ".svg").c_str()));
    for (const int axis : {0, 1}) {
      SCOPED_TRACE(view + (axis == 0 ? " across" : " down"));
      const std::set<int> drawn = Covered(loaded, axis);
      EXPECT_GT(drawn.size(), 40u);
      EXPECT_EQ(LeftOut(drawn, Covered(proxies, axis)), std::vector<int>{});
    }
  }
}
