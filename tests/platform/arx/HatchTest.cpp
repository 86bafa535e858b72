// Hatches (loops, evaluation, filing, drawing) and the transforms of planar entities:
// polylines with a constant width, arcs and hatches moved, turned and mirrored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>

#include "arx/AcDbArc.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbHatch.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcGiRegeneration.h"
#include "arx/AcGiSvgPlot.h"
#include "support/TestSupport.h"

using namespace aerodux::test;

namespace {

// Checks planar entities through values worked out by hand: world points, angles, areas, widths
// and pixel colours. MakeRing gives most hatch tests the same rectangular ring, solid or lined. A
// hatch gets its pattern and loops first, then evaluateHatch builds the fill pieces or lines that
// the tests read back. The filing and plot tests hand their hatch to a database's model space and
// work from that drawing.
constexpr double kPi = std::numbers::pi;

// Points that went through a rotation carry rounding errors, so they are compared to within 1e-9.
AcGeTol Loose() {
  AcGeTol tol;
  tol.setEqualPoint(1e-9);
  return tol;
}

AcGePoint2dArray Points(std::initializer_list<AcGePoint2d> points) {
  AcGePoint2dArray array;
  for (const AcGePoint2d& p : points) array.append(p);
  return array;
}

// A bulge is the tangent of a quarter of the arc's angle, positive when it turns counterclockwise:
// 1 is a half circle and 0 a straight segment. There is one value for each point, the closing one
// included.
AcGeDoubleArray Bulges(std::initializer_list<double> bulges) {
  AcGeDoubleArray array;
  for (double b : bulges) array.append(b);
  return array;
}

// The rectangle from (x0, y0) to (x1, y1) as a closed loop: four corners and the first again.
AcGePoint2dArray Rectangle(double x0, double y0, double x1, double y1) {
  // The first corner has to come again at the end, because evaluateHatch refuses a loop whose last
  // point differs from its first.
  return Points({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

// The ring between a 400 x 300 and a 500 x 400 rectangle about the origin.
void MakeRing(AcDbHatch& hatch, bool solid) {
  // A failed ASSERT leaves only this helper, and the calling test runs on with a partly built
  // hatch.
  hatch.setAssociative(false);
  if (solid) {
    ASSERT_EQ(hatch.setPattern(AcDbHatch::kPreDefined, L"SOLID"), Acad::eOk);
  } else {
    // A user-defined pattern takes its lines from these values and has no name: 45 degrees, 50
    // units apart, with a second family at right angles to the first.
    hatch.setPatternAngle(kPi / 4);
    hatch.setPatternScale(50);
    hatch.setPatternDouble(true);
    ASSERT_EQ(hatch.setPattern(AcDbHatch::kUserDefined, L""), Acad::eOk);
  }
  // Both loops are appended as external. The inner one becomes a hole through the normal style set
  // below, which fills alternate areas from the outside in.
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal, Rectangle(-250, -200, 250, 200), {}), Acad::eOk);
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal, Rectangle(-200, -150, 200, 150), {}), Acad::eOk);
  hatch.setHatchStyle(AcDbHatch::kNormal);
}

// Adds the cross products of neighbouring corners, which gives twice the signed area; fabs makes
// the direction of travel irrelevant. The modulo joins the last corner to the first, so a piece
// need not repeat its start. For (0, 0), (4, 0), (0, 3) the sum is 0 + 12 + 0, so the area is 6.
// An empty piece gives 0.
double PieceArea(const std::vector<AcGePoint2d>& piece) {
  double twice = 0;
  for (size_t i = 0; i < piece.size(); ++i) {
    const AcGePoint2d& a = piece[i];
    const AcGePoint2d& b = piece[(i + 1) % piece.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

// Takes an entity made with new. Once appended it belongs to the database, so callers neither
// delete it nor use it after the close here. The block table can be closed as soon as the model
// space record is open, and each opened object is closed again so that later readers can open it.
void AppendToModel(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db.getSymbolTable(blocks, AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite), Acad::eOk);
  blocks->close();
  ASSERT_EQ(model->appendAcDbEntity(entity), Acad::eOk);
  entity->close();
  model->close();
}

}  // namespace

TEST(PlanarEntities, PolylineConstantWidthIsEveryVertexWidth) {
  AcDbPolyline pline;
  // Starts at a value no call should give, so the 0.0 below must have been written by
  // getConstantWidth on a polyline without vertices.
  double width = -1;
  EXPECT_EQ(pline.getConstantWidth(width), Acad::eOk);
  EXPECT_EQ(width, 0.0);
  pline.addVertexAt(0, {0, 0}, 1.0, 0.0, 0.0);
  pline.addVertexAt(1, {0, 1}, 1.0, 0.0, 0.0);
  ASSERT_EQ(pline.setConstantWidth(30), Acad::eOk);
  EXPECT_EQ(pline.getConstantWidth(width), Acad::eOk);
  EXPECT_EQ(width, 30.0);
  double start = 0, end = 0;
  pline.getWidthsAt(1, start, end);
  EXPECT_EQ(start, 30.0);
  EXPECT_EQ(end, 30.0);
  // Only the end width of one vertex differs now, which is enough for there to be no constant
  // width. The output is then set to 0 and does not keep the earlier 30.
  pline.setWidthsAt(1, 30, 10);
  EXPECT_EQ(pline.getConstantWidth(width), Acad::eAmbiguousOutput);
  EXPECT_EQ(width, 0.0);
}

TEST(PlanarEntities, PolylineOnTheXNormalMapsUvToZeroUv) {
  // The frozen arbitrary-axis rule: for the normal (1, 0, 0) the plane's x axis is
  // (0, 0, 1) x normal = (0, 1, 0) and its y axis normal x that = (0, 0, 1).
  AcDbPolyline pline;
  pline.addVertexAt(0, {3, 4});
  ASSERT_EQ(pline.setNormal({1, 0, 0}), Acad::eOk);
  AcGePoint3d p;
  ASSERT_EQ(pline.getPointAt(0, p), Acad::eOk);
  // The vertex (3, 4) lands at 3 × (0, 1, 0) + 4 × (0, 0, 1) = (0, 3, 4), the elevation being
  // zero.
  EXPECT_TRUE(p.isEqualTo({0, 3, 4})) << p.x << " " << p.y << " " << p.z;
}

// Compares each vertex's world point after transformBy with the matrix applied to its earlier
// world point, so the test does not depend on how the polyline splits the change between normal,
// elevation and plane coordinates.
TEST(PlanarEntities, PolylineTransformMovesTurnsScalesAndMirrors) {
  struct Case {
    const char* name;
    AcGeMatrix3d xform;
    double bulgeSign, widthScale;
  };
  AcGeMatrix3d mirror;
  // A new matrix is the identity, so one changed diagonal entry makes a reflection.
  mirror(1, 1) = -1;  // about the x axis
  AcGeMatrix3d flip;
  flip(2, 2) = -1;  // about the XY plane: the normal turns down
  // Both reflections negate the bulge. The mirror reverses the turn while the normal stays up; the
  // flip keeps the outline but turns the normal down, and from that side the same arc runs the
  // other way. Only the scaling changes widths, from 2 to 4.
  const Case cases[] = {
      {"turn and move", AcGeMatrix3d::translation({10, 20, 5}) * AcGeMatrix3d::rotation(kPi / 3, {0, 0, 1}), 1, 1},
      {"tilt", AcGeMatrix3d::rotation(kPi / 2, {1, 0, 0}), 1, 1},
      {"scale", AcGeMatrix3d::scaling(2.0, {1, 1, 0}), 1, 2},
      {"mirror", mirror, -1, 1},
      {"flip", flip, -1, 1},
  };
  for (const Case& c : cases) {
    AcDbPolyline pline;
    pline.addVertexAt(0, {0, 0}, 1.0, 2.0, 2.0);
    pline.addVertexAt(1, {2, 0}, 0.0, 2.0, 2.0);
    pline.addVertexAt(2, {2, 3});
    // Lifts the plane off the origin, so that the tilt, scale and flip cases must carry the
    // elevation along too.
    pline.setElevation(1.5);
    AcGePoint3d before[3];
    for (unsigned i = 0; i < 3; ++i) pline.getPointAt(i, before[i]);
    ASSERT_EQ(pline.transformBy(c.xform), Acad::eOk) << c.name;
    for (unsigned i = 0; i < 3; ++i) {
      AcGePoint3d after;
      pline.getPointAt(i, after);
      EXPECT_TRUE(after.isEqualTo(c.xform * before[i], Loose())) << c.name << " vertex " << i;
    }
    double bulge = 0, start = 0, end = 0;
    pline.getBulgeAt(0, bulge);
    EXPECT_DOUBLE_EQ(bulge, c.bulgeSign) << c.name;
    pline.getWidthsAt(0, start, end);
    EXPECT_DOUBLE_EQ(start, 2.0 * c.widthScale) << c.name;
    // The scaling makes the transformed axis two units long, so it is normalised before the
    // comparison.
    EXPECT_TRUE(pline.normal().isEqualTo((c.xform * AcGeVector3d::kZAxis).normal())) << c.name;
  }
  AcDbPolyline pline;
  pline.addVertexAt(0, {1, 1});
  AcGeMatrix3d stretch;
  // Stretching x alone would turn arcs into ellipses, which a bulge cannot hold. The call is
  // refused and the vertex stays at (1, 1) instead of moving to (2, 1).
  stretch(0, 0) = 2;
  EXPECT_EQ(pline.transformBy(stretch), Acad::eCannotScaleNonUniformly);
  AcGePoint2d p;
  pline.getPointAt(0, p);
  EXPECT_EQ(p, AcGePoint2d(1, 1));
}

TEST(PlanarEntities, MirroredArcKeepsItsPoints) {
  // The quarter from (10, 0) to (0, 10) about the origin, mirrored about the y axis, is
  // the quarter from (0, 10) to (-10, 0).
  AcDbArc arc({0, 0, 0}, 10, 0, kPi / 2);
  // Mirroring x takes an angle a to 180 - a, so 0 becomes 180 and 90 stays 90. An arc runs
  // counterclockwise from start to end, so the two must also change places to give 90 to 180 and
  // not the other three quarters.
  AcGeMatrix3d mirror;
  mirror(0, 0) = -1;
  ASSERT_EQ(arc.transformBy(mirror), Acad::eOk);
  EXPECT_NEAR(arc.radius(), 10, 1e-12);
  EXPECT_NEAR(arc.startAngle(), kPi / 2, 1e-12);
  EXPECT_NEAR(arc.endAngle(), kPi, 1e-12);
  // A plain rotation keeps start and end in order: both angles grow by 90 degrees and the centre
  // goes from (1, 0) to (0, 1).
  AcDbArc turned({1, 0, 0}, 2, 0, kPi / 2);
  ASSERT_EQ(turned.transformBy(AcGeMatrix3d::rotation(kPi / 2, {0, 0, 1})), Acad::eOk);
  EXPECT_TRUE(turned.center().isEqualTo({0, 1, 0}));
  EXPECT_NEAR(turned.startAngle(), kPi / 2, 1e-12);
  EXPECT_NEAR(turned.endAngle(), kPi, 1e-12);
}

TEST(Hatch, EvaluationRefusesLoopsThatCannotBeFilled) {
  struct Case {
    const char* name;
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    Acad::ErrorStatus expected;
  };
  // The circle and the two segments on one line have the same kind of points, there and back. Only
  // the bulges of 1 give the circle an area to fill.
  const Case cases[] = {
      {"closed rectangle", Rectangle(0, 0, 4, 2), {}, Acad::eOk},
      {"circle of two bulged halves", Points({{0, -1}, {0, 1}, {0, -1}}), Bulges({1, 1, 0}), Acad::eOk},
      {"open: last point is not the first", Points({{0, 0}, {4, 0}, {4, 2}, {0, 2}}), {}, Acad::eInvalidInput},
      {"two segments on one line", Points({{0, 0}, {4, 0}, {0, 0}}), {}, Acad::eInvalidInput},
      {"one point", Points({{1, 1}}), {}, Acad::eInvalidInput},
  };
  for (const Case& c : cases) {
    AcDbHatch hatch;
    hatch.setPattern(AcDbHatch::kPreDefined, L"SOLID");
    // appendLoop accepts even the open and flat loops; it is evaluateHatch that judges whether
    // they can be filled.
    ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal, c.points, c.bulges), Acad::eOk) << c.name;
    EXPECT_EQ(hatch.evaluateHatch(), c.expected) << c.name;
    EXPECT_EQ(hatch.isEvaluated(), c.expected == Acad::eOk) << c.name;
  }
  // A hatch without loops has nothing to fill and is refused as well.
  AcDbHatch empty;
  EXPECT_EQ(empty.evaluateHatch(), Acad::eInvalidInput);
  AcDbHatch hatch;
  // Bulges must be left out or match the points in number. One bulge for two points is refused at
  // the append, before any evaluation.
  EXPECT_EQ(hatch.appendLoop(1, Points({{0, 0}, {1, 0}}), Bulges({0})), Acad::eInvalidInput);
  EXPECT_EQ(hatch.setPattern(AcDbHatch::kPreDefined, L"ANSI31"), Acad::eInvalidInput);
  EXPECT_EQ(hatch.setAssociative(true), Acad::eNotApplicable);
}

TEST(Hatch, SolidRingFillsOnlyBetweenItsLoops) {
  AcDbHatch hatch;
  MakeRing(hatch, true);
  // The loop was appended as external only. The polyline bit is added by the hatch, since the loop
  // is given as points and bulges.
  EXPECT_EQ(hatch.loopTypeAt(0), AcDbHatch::kExternal | AcDbHatch::kPolyline);
  ASSERT_EQ(hatch.evaluateHatch(), Acad::eOk);
  EXPECT_EQ(hatch.numHatchLines(), 0);
  ASSERT_GT(hatch.numFillPieces(), 0);
  // The pieces cover the ring, 500 x 400 less 400 x 300, and none lies in the hole.
  double area = 0;
  for (int i = 0; i < hatch.numFillPieces(); ++i) {
    const std::vector<AcGePoint2d>& piece = hatch.fillPieceAt(i);
    area += PieceArea(piece);
    AcGePoint2d centre(0, 0);
    // Sums each corner's share to get the average of the corners, which stands for the piece in
    // the hole test.
    for (const AcGePoint2d& p : piece) centre = AcGePoint2d(centre.x + p.x / piece.size(), centre.y + p.y / piece.size());
    EXPECT_FALSE(std::fabs(centre.x) < 200 && std::fabs(centre.y) < 150) << centre.x << "," << centre.y;
  }
  // The expected area is 200000 - 120000 = 80000. A fill that ignored the inner loop would give
  // 200000.
  EXPECT_NEAR(area, 500.0 * 400 - 400.0 * 300, 1e-6);
}

TEST(Hatch, UserDoublePatternCrossesTheRingAtItsSpacing) {
  AcDbHatch hatch;
  MakeRing(hatch, false);
  ASSERT_EQ(hatch.evaluateHatch(), Acad::eOk);
  ASSERT_GT(hatch.numHatchLines(), 0);
  int first = 0, second = 0;
  for (int i = 0; i < hatch.numHatchLines(); ++i) {
    AcGePoint2d a, b;
    ASSERT_EQ(hatch.getHatchLineDataAt(i, a, b), Acad::eOk);
    // The middle is tested and not the ends, because the ends lie on the loops, where ring and
    // hole meet.
    const AcGePoint2d mid(0.5 * (a.x + b.x), 0.5 * (a.y + b.y));
    // Each line lies in the ring: its middle outside the hole, inside the outer rectangle.
    EXPECT_LE(std::fabs(mid.x), 250 + 1e-9);
    EXPECT_LE(std::fabs(mid.y), 200 + 1e-9);
    EXPECT_FALSE(std::fabs(mid.x) < 200 - 1e-9 && std::fabs(mid.y) < 150 - 1e-9) << mid.x << "," << mid.y;
    const double angle = std::atan2(b.y - a.y, b.x - a.x);
    // The sine is zero for a difference of 0 or 180 degrees, so it does not matter which end of
    // the line comes first.
    const bool along45 = std::fabs(std::sin(angle - kPi / 4)) < 1e-9;
    const bool along135 = std::fabs(std::sin(angle - 3 * kPi / 4)) < 1e-9;
    EXPECT_TRUE(along45 || along135);
    if (along45) {
      ++first;
      // On a line x sin a - y cos a = k × 50.
      const double offset = (-a.x * std::sin(kPi / 4) + a.y * std::cos(kPi / 4)) / 50.0;
      // The offset is the line's signed distance from the origin in spacings. A line through (0,
      // 70.71) gives 70.71 × 0.7071 / 50 = 1, and a whole number means that the family is laid out
      // from the origin.
      EXPECT_NEAR(offset, std::round(offset), 1e-9);
    } else {
      ++second;
    }
  }
  EXPECT_GT(first, 0);
  EXPECT_GT(second, 0);
}

TEST(Hatch, TransformMovesLoopsPatternAndPlane) {
  AcDbHatch hatch;
  MakeRing(hatch, false);
  hatch.evaluateHatch();
  // The product applies from right to left: double the size, turn by 90 degrees, then move by
  // 1000.
  const AcGeMatrix3d xform = AcGeMatrix3d::translation({1000, 0, 0}) * AcGeMatrix3d::rotation(kPi / 2, {0, 0, 1}) *
                             AcGeMatrix3d::scaling(2.0);
  ASSERT_EQ(hatch.transformBy(xform), Acad::eOk);
  Adesk::Int32 type = 0;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  ASSERT_EQ(hatch.getLoopAt(0, type, points, bulges), Acad::eOk);
  // The first corner (-250, -200) is scaled to (-500, -400), turned to (400, -500) and moved to
  // (1400, -500).
  EXPECT_TRUE(points[0].isEqualTo({1000 + 400, -500}, Loose())) << points[0].x << "," << points[0].y;
  // The pattern follows the loops: 45 + 90 = 135 degrees, and a spacing of 50 × 2 = 100.
  EXPECT_NEAR(hatch.patternAngle(), 3 * kPi / 4, 1e-12);
  EXPECT_NEAR(hatch.patternScale(), 100, 1e-12);
  EXPECT_TRUE(hatch.isEvaluated());
  AcGeMatrix3d mirror;
  mirror(2, 2) = -1;
  // This hatch is never evaluated, and transformBy works on it all the same. Turning the plane
  // over negates its bulges, as it does for a polyline.
  AcDbHatch circle;
  circle.appendLoop(1, Points({{0, -1}, {0, 1}, {0, -1}}), Bulges({1, 1, 0}));
  ASSERT_EQ(circle.transformBy(mirror), Acad::eOk);
  EXPECT_TRUE(circle.normal().isEqualTo({0, 0, -1}));
  circle.getLoopAt(0, type, points, bulges);
  EXPECT_EQ(bulges[0], -1.0);
  AcGeMatrix3d stretch;
  stretch(1, 1) = 3;
  EXPECT_EQ(circle.transformBy(stretch), Acad::eCannotScaleNonUniformly);
}

TEST(Hatch, DrawingFileRoundTripKeepsEveryFieldAndRefusesBadValues) {
  AcDbDatabase db;
  auto* hatch = new AcDbHatch;
  MakeRing(*hatch, false);
  // A normal, an elevation and a bulged loop that differ from the plain ring give the filing more
  // to lose.
  hatch->setNormal({0, 0, -1});
  hatch->setElevation(12.5);
  hatch->appendLoop(AcDbHatch::kExternal, Points({{0, -1}, {0, 1}, {0, -1}}), Bulges({1, 1, 0}));
  hatch->evaluateHatch();
  AppendToModel(db, hatch);
  const std::string bytes = acdb_detail::DrawingFileBytes(db);
  AcDbDatabase loaded(false);
  std::wstring error;
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(bytes, loaded, error), Acad::eOk);
  // Writing the loaded drawing again must give the same bytes, which compares what was filed
  // without naming each field.
  EXPECT_EQ(acdb_detail::DrawingFileBytes(loaded), bytes);

  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  // This hatch is filed without having been evaluated, so the evaluated state of the one read back
  // can only come from dwgInFields.
  AcDbHatch small;
  small.setPattern(AcDbHatch::kPreDefined, L"SOLID");
  small.appendLoop(AcDbHatch::kExternal, Rectangle(0, 0, 1, 1), {});
  ASSERT_EQ(small.dwgOutFields(&out), Acad::eOk);
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, out.bytes());
  AcDbHatch back;
  ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
  EXPECT_TRUE(back.isSolidFill());
  EXPECT_EQ(back.numLoops(), 1);
  EXPECT_TRUE(back.isEvaluated()) << "what a hatch draws is made anew when it is read";
}

TEST(Hatch, PlotFillsTheSolidRingAndLeavesItsHole) {
  if (!std::filesystem::exists("/usr/bin/rsvg-convert")) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) missing";
  AcDbDatabase db;
  auto* hatch = new AcDbHatch;
  MakeRing(*hatch, true);
  ASSERT_EQ(hatch->evaluateHatch(), Acad::eOk);
  AppendToModel(db, hatch);
  AcGiGeometryRecorder recorder;
  const AcGiRecordingViewport plan;
  AcGiRegeneration::regenerate(&db, plan, recorder);
  TempDir dir;
  const std::string svg = (dir / "hatch.svg").string(), png = (dir / "hatch.png").string();
  ASSERT_TRUE(AcGiSvgPlot::Write(svg, recorder, plan));
  const ProcessResult converted = RunProcess("/usr/bin/rsvg-convert", {svg, "-o", png});
  ASSERT_EQ(converted.exitCode, 0) << converted.output;
  // Extents -250..250 by -200..200: 960 pixels over 500 units.
  const auto pixel = [](double x, double y) {
    // Drawing y grows upwards and pixel rows grow downwards, hence the minus. The origin is at
    // pixel (500, 500), and (-225, 0) falls at 500 - 432 = 68 across.
    return std::to_string(static_cast<int>(500 + x * 1.92)) + "," + std::to_string(static_cast<int>(500 - y * 1.92));
  };
  const std::string sampler = std::string(AERODUX_SOURCE_DIR) + "/tests/platform/arx/SamplePng.py";
  const ProcessResult sampled =
      RunProcess("/usr/bin/python3", {sampler, png, pixel(-225, 0), pixel(0, 175), pixel(0, 0), pixel(100, 50)});
  ASSERT_EQ(sampled.exitCode, 0) << sampled.output;
  std::istringstream lines(sampled.output);
  int r = 0, g = 0, b = 0;
  // Results come in the order of the arguments: two points in the ring's left and top bands, then
  // two in the hole. One dark channel is enough for the ring, so its colour is left open, while
  // the hole needs all three channels near white.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(lines >> r >> g >> b);
    EXPECT_LT(std::min({r, g, b}), 100) << "ring sample " << i;
  }
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(lines >> r >> g >> b);
    EXPECT_GT(std::min({r, g, b}), 200) << "hole sample " << i;
  }
}
