#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "calc/MvSoundPointGrid.h"

namespace {

// A point whose every band holds level.
MvSoundPoint Point(double flow, double pressure, double level) {
  MvSoundPoint p;
  p.flow = flow;
  p.pressure = pressure;
  for (int i = 0; i < MvSoundArray::kBandCount; ++i) p.sound.SetAt(i, level);
  return p;
}

MvSoundPointGrid Built(const MvSoundPoints& points) {
  MvSoundPointGrid grid;
  grid.Build(points);
  return grid;
}

double Level(const MvSoundPointGrid& grid, double flow, double pressure, int band = 0) {
  double level = -1.0;
  EXPECT_TRUE(grid.GetLevel(band, flow, pressure, level)) << flow << ", " << pressure;
  return level;
}

TEST(MvSoundPointGrid, WithoutPointsAnswersNothing) {
  const MvSoundPointGrid grid = Built({});
  EXPECT_EQ(grid.GetMode(), MvSoundPointGrid::eNothing);
  double level = 7.0;
  EXPECT_FALSE(grid.GetLevel(0, 1.0, 1.0, level));
  EXPECT_EQ(level, 7.0);
}

TEST(MvSoundPointGrid, OnePointAnswersItsSpectrumEverywhere) {
  MvSoundPoint p;
  p.flow = 10;
  p.pressure = 20;
  p.sound = MvSoundArray(1, 2, 3, 4, 5, 6, 7, 8);
  const MvSoundPointGrid grid = Built({p});
  EXPECT_EQ(grid.GetMode(), MvSoundPointGrid::eSinglePoint);
  for (int band = 0; band < 8; ++band) {
    EXPECT_EQ(Level(grid, 10, 20, band), band + 1.0);
    EXPECT_EQ(Level(grid, -1e6, 1e9, band), band + 1.0);
  }
}

TEST(MvSoundPointGrid, ARepeatedPointKeepsTheFirstSpectrum) {
  const MvSoundPointGrid grid = Built({Point(1, 2, 40), Point(1, 2, 60)});
  EXPECT_EQ(grid.GetMode(), MvSoundPointGrid::eSinglePoint);
  EXPECT_EQ(grid.GetUniquePoints().size(), 1u);
  EXPECT_EQ(Level(grid, 5, 5), 40.0);

  const MvSoundPointGrid four =
      Built({Point(0, 0, 10), Point(1, 0, 20), Point(0, 0, 99), Point(0, 1, 30)});
  EXPECT_EQ(four.GetUniquePoints().size(), 3u);
  EXPECT_EQ(four.GetMode(), MvSoundPointGrid::eTriangles);
  EXPECT_NEAR(Level(four, 0, 0), 10.0, 1e-9);
}

TEST(MvSoundPointGrid, NearlyCollinearPointsUseTheLineUnlessFartherThanTheTolerance) {
  EXPECT_EQ(Built({Point(0, 0, 1), Point(1, 1, 2), Point(2, 2.0005, 3)}).GetMode(),
            MvSoundPointGrid::eLine);
  EXPECT_EQ(Built({Point(0, 0, 1), Point(1, 1, 2), Point(2, 2.01, 3)}).GetMode(),
            MvSoundPointGrid::eTriangles);
  // Two distinct points are always a line.
  EXPECT_EQ(Built({Point(5, 1, 1), Point(1, 5, 2)}).GetMode(), MvSoundPointGrid::eLine);
}

// Along a line the level runs linearly with the position in the flow/pressure plane, so
// a measured point gives its own level (a projection that also counted the level as a
// coordinate would give 0.396 at the 40 dB point below).
TEST(MvSoundPointGrid, LineModeInterpolatesAlongTheMeasuredSegment) {
  struct Case {
    MvSoundPoints points;
    double flow, pressure, level;
  };
  const Case cases[] = {
      {{Point(1, 100, 40), Point(2, 100, 50)}, 1.5, 100, 45.0},
      {{Point(1, 100, 40), Point(2, 100, 50)}, 1.0, 100, 40.0},
      {{Point(1, 100, 40), Point(2, 100, 50)}, 2.0, 100, 50.0},
      {{Point(100, 100, 40), Point(200, 100, 50)}, 150, 100, 45.0},
      // Off the line: the foot of the perpendicular counts.
      {{Point(100, 100, 40), Point(200, 100, 50)}, 125, 300, 42.5},
      // Beyond the ends the line continues.
      {{Point(1, 100, 40), Point(2, 100, 50)}, 3.0, 100, 60.0},
      // Listed in any order; the nearest segment answers.
      {{Point(3, 3, 70), Point(1, 1, 10), Point(2, 2, 30)}, 2.5, 2.5, 50.0},
      {{Point(3, 3, 70), Point(1, 1, 10), Point(2, 2, 30)}, 1.5, 1.5, 20.0},
      {{Point(3, 3, 70), Point(1, 1, 10), Point(2, 2, 30)}, 2.0, 2.0, 30.0},
  };
  for (const Case& c : cases) {
    const MvSoundPointGrid grid = Built(c.points);
    ASSERT_EQ(grid.GetMode(), MvSoundPointGrid::eLine);
    EXPECT_NEAR(Level(grid, c.flow, c.pressure), c.level, 1e-9) << c.flow << ", " << c.pressure;
  }
}

TEST(MvSoundPointGrid, RectangleKeepsTheDiagonalInsertionMade) {
  // Distinct corner levels, so the two diagonals give different centres.
  const MvSoundPointGrid grid = Built(
      {Point(10, 100, 30), Point(20, 100, 40), Point(10, 300, 50), Point(20, 300, 80)});
  ASSERT_EQ(grid.GetMode(), MvSoundPointGrid::eTriangles);
  ASSERT_EQ(grid.GetTriangles().size(), 2u);
  for (const MvSoundTriangle& t : grid.GetTriangles()) {
    const std::set<int> corners(t.cornerIndices.begin(), t.cornerIndices.end());
    // Both triangles hold the diagonal from (10, 300) to (20, 100).
    EXPECT_TRUE(corners.count(1) && corners.count(2));
    for (int k = 0; k < 3; ++k) {
      const MvSoundPoint& p = grid.GetUniquePoints()[static_cast<std::size_t>(t.cornerIndices[k])];
      EXPECT_EQ(t.corners[k].x, p.flow);
      EXPECT_EQ(t.corners[k].y, p.pressure);
    }
  }
  EXPECT_NEAR(Level(grid, 15, 200), (40.0 + 50.0) / 2, 1e-9);
}

TEST(MvSoundPointGrid, TrianglesInterpolateAndExtrapolateOnTheirPlanes) {
  // Level = 2 flow + pressure / 10 + 5 on every triangle.
  const auto plane = [](double q, double p) { return 2 * q + p / 10 + 5; };
  MvSoundPoints points;
  for (const auto& [q, p] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 100.0}, {12.0, 90.0}, {4.0, 40.0}})
    points.push_back(Point(q, p, plane(q, p)));
  const MvSoundPointGrid grid = Built(points);
  ASSERT_EQ(grid.GetMode(), MvSoundPointGrid::eTriangles);
  for (const MvSoundPoint& p : points) EXPECT_NEAR(Level(grid, p.flow, p.pressure), p.sound.GetAt(0), 1e-9);
  EXPECT_NEAR(Level(grid, 3, 30), plane(3, 30), 1e-9);
  EXPECT_NEAR(Level(grid, 5, 50), plane(5, 50), 1e-9);  // on an inner edge
  EXPECT_NEAR(Level(grid, -100, -1000), plane(-100, -1000), 1e-6);
  EXPECT_NEAR(Level(grid, 200, 50), plane(200, 50), 1e-6);
}

TEST(MvSoundPointGrid, OutsideTheNearestTrianglesPlaneAnswers) {
  // Two triangles with different slopes: far to the right the right-hand one answers.
  const MvSoundPointGrid grid =
      Built({Point(0, 0, 0), Point(1, 0, 10), Point(0, 1, 0), Point(1, 1, 40)});
  ASSERT_EQ(grid.GetMode(), MvSoundPointGrid::eTriangles);
  // The right-hand triangle (1,0), (0,1), (1,1) lies on L = 40 q + 30 p - 30; the
  // left-hand one on L = 10 q.
  EXPECT_NEAR(Level(grid, 3, 1), 40 * 3 + 30 * 1 - 30, 1e-9);
  EXPECT_NEAR(Level(grid, -2, 0.5), -20, 1e-9);
}

TEST(MvSoundPointGrid, NearlyCoincidentPointsFailTheTriangulation) {
  const double f = 1.0;
  const double g = std::nextafter(f, 2.0);
  const MvSoundPointGrid grid = Built({Point(f, f, 40), Point(g, g, 50), Point(0, 5, 60)});
  EXPECT_EQ(grid.GetUniquePoints().size(), 3u);
  EXPECT_EQ(grid.GetMode(), MvSoundPointGrid::eNothing);
  double level = 3.0;
  EXPECT_FALSE(grid.GetLevel(0, 1, 1, level));
  EXPECT_EQ(level, 3.0);
}

// The triangles of a random set are a Delaunay triangulation: they cover the hull with
// 2n - 2 - h triangles and no point lies strictly inside any triangle's circumcircle.
TEST(MvSoundPointGrid, RandomPointsGiveADelaunayTriangulation) {
  std::mt19937 random(18);
  std::uniform_real_distribution<double> flow(10.0, 500.0), pressure(5.0, 400.0);
  MvSoundPoints points;
  for (int i = 0; i < 200; ++i) points.push_back(Point(flow(random), pressure(random), 40));
  const MvSoundPointGrid grid = Built(points);
  ASSERT_EQ(grid.GetMode(), MvSoundPointGrid::eTriangles);

  std::set<std::pair<int, int>> hullEdges;
  for (const MvSoundTriangle& t : grid.GetTriangles()) {
    for (int k = 0; k < 3; ++k) {
      const int a = t.cornerIndices[k];
      const int b = t.cornerIndices[(k + 1) % 3];
      // An edge seen once is on the hull; the second sight removes it.
      if (!hullEdges.erase({b, a})) hullEdges.insert({a, b});
    }
    const auto& c = t.corners;
    for (const MvSoundPoint& p : points) {
      // In-circle determinant (positive inside for counter-clockwise corners).
      const double ax = c[0].x - p.flow, ay = c[0].y - p.pressure;
      const double bx = c[1].x - p.flow, by = c[1].y - p.pressure;
      const double cx = c[2].x - p.flow, cy = c[2].y - p.pressure;
      const double det = (ax * ax + ay * ay) * (bx * cy - cx * by) -
                         (bx * bx + by * by) * (ax * cy - cx * ay) +
                         (cx * cx + cy * cy) * (ax * by - bx * ay);
      EXPECT_LE(det, 1e-3);
    }
  }
  EXPECT_EQ(grid.GetTriangles().size(), 2 * points.size() - 2 - hullEdges.size());
}

}  // namespace
