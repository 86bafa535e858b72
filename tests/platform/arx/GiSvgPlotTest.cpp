#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <sstream>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbLine.h"
#include "arx/AcGiRegeneration.h"
#include "arx/AcGiSvgPlot.h"
#include "arx/AcGiWorldDraw.h"
#include "support/TestSupport.h"

using namespace aerodux::test;

namespace {

// A square shell from (10, 20) to (20, 30), drawn under a model transform.
class PlacedShell : public AcDbEntity {
 protected:
  bool subWorldDraw(AcGiWorldDraw* mode) override {
    AcGiWorldGeometry& g = mode->geometry();
    g.pushModelTransform(AcGeMatrix3d::translation({20, 20, 0}) *
                         AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis));
    const AcGePoint3d square[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const Adesk::Int32 faces[5] = {4, 0, 1, 2, 3};
    g.shell(4, square, 5, faces);
    g.text({1, 1, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.5, 1.0, 0.0, L"A & B");
    g.popModelTransform();
    return true;
  }
};

void Append(AcDbDatabase& db, AcDbEntity* entity, Adesk::UInt16 colour) {
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db.getSymbolTable(blocks, AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite), Acad::eOk);
  blocks->close();
  ASSERT_EQ(model->appendAcDbEntity(entity), Acad::eOk);
  entity->setColorIndex(colour);
  entity->close();
  model->close();
}

// Prints, for each "x,y" of a PNG, the pixel of the 7x7 window around it farthest from white.
const std::string kSampler = std::string(AERODUX_SOURCE_DIR) + "/tests/platform/arx/SamplePng.py";

struct Sample {
  double x, y;  // drawing units
  int r, g, b;  // expected colour; white means nothing drawn near the point
};

}  // namespace

TEST(GiSvgPlot, PictureShowsLinesCirclesAndShellWhereTheyAre) {
  if (!std::filesystem::exists("/usr/bin/rsvg-convert")) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) missing";
  AcDbDatabase db;
  Append(db, new AcDbLine({0, 0, 0}, {100, 0, 0}), 1);
  Append(db, new AcDbCircle({50, 50, 0}, AcGeVector3d::kZAxis, 50.0), 3);
  Append(db, new PlacedShell, 5);
  AcGiGeometryRecorder recorder;
  const AcGiRecordingViewport plan;
  AcGiRegeneration::regenerate(&db, plan, recorder);

  TempDir dir;
  const std::string svg = (dir / "plan.svg").string(), png = (dir / "plan.png").string();
  ASSERT_TRUE(AcGiSvgPlot::Write(svg, recorder, plan));
  EXPECT_NE(ReadFileBytes(svg).find("A &amp; B"), std::string::npos);
  const ProcessResult converted = RunProcess("/usr/bin/rsvg-convert", {svg, "-o", png});
  ASSERT_EQ(converted.exitCode, 0) << converted.output;

  // Extents 0..100 both ways: 960 pixels inside the margin, so 9.6 pixels a unit.
  const Sample samples[] = {
      {75, 0, 255, 0, 0},      // the red line
      {50, 100, 0, 255, 0},    // top of the green circle
      {100, 50, 0, 255, 0},    // right of the green circle
      {20, 25, 0, 0, 255},     // the shell's transformed edge x = 20
      {15, 30, 0, 0, 255},     // and y = 30
      {50, 50, 255, 255, 255}, // empty middle
      {35, 25, 255, 255, 255},
  };
  std::vector<std::string> args = {kSampler, png};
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
    // Anti-aliasing blends strokes with white: the expected channels stay high and the
    // others stay clearly below them.
    const int expected[3] = {s.r, s.g, s.b}, got[3] = {r, g, b};
    for (int c = 0; c < 3; ++c) {
      if (expected[c] == 255) {
        EXPECT_GT(got[c], 200) << "at " << s.x << "," << s.y << " channel " << c;
      } else {
        EXPECT_LT(got[c], 150) << "at " << s.x << "," << s.y << " channel " << c;
      }
    }
  }
}
