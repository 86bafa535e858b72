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

// For each "x,y", the pixel of the 7x7 window around it that lies farthest from white,
// as "r g b" lines. The PNG is decoded with python's zlib: 8-bit RGB or RGBA only.
const char* const kSampler = R"(
import sys, zlib, struct
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n'
pos, idat = 8, b''
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b'IHDR':
        w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
    elif kind == b'IDAT':
        idat += body
    pos += 12 + n
assert depth == 8 and ctype in (2, 6)
bpp = 4 if ctype == 6 else 3
raw, stride = zlib.decompress(idat), w * bpp
rows, prev, at = [], bytearray(stride), 0
for y in range(h):
    f, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
    at += 1 + stride
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
def rgb(x, y):
    px = rows[y][x * bpp:x * bpp + 3]
    alpha = rows[y][x * bpp + 3] if bpp == 4 else 255
    return [round(v * alpha / 255 + 255 * (1 - alpha / 255)) for v in px]
for arg in sys.argv[2:]:
    x, y = map(int, arg.split(','))
    best = max((rgb(i, j) for i in range(x - 3, x + 4) for j in range(y - 3, y + 4)),
               key=lambda c: sum(255 - v for v in c))
    print(*best)
)";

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
  std::vector<std::string> args = {"-c", kSampler, png};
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
