#include "geompack/dtris2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <vector>

#include "QhullReference.h"

namespace geompack {
namespace {

using test::TriangleSet;

// The outcome of one call, with room for 3n triangles as the sound-point grid gives.
struct Result {
  int status = -1;
  int count = 0;
  std::vector<int> vert;
  std::vector<int> nabe;
};

Result Triangulate(const std::vector<double>& xy, int base = 1) {
  const int n = static_cast<int>(xy.size() / 2);
  Result r;
  r.vert.assign(9 * static_cast<std::size_t>(std::max(n, 1)), 0);
  r.nabe.assign(r.vert.size(), 0);
  r.status = dtris2(n, base, xy, r.count, r.vert, r.nabe);
  return r;
}

TriangleSet AsSet(const Result& r, int base) {
  TriangleSet set;
  for (int t = 0; t < r.count; ++t) {
    std::array<int, 3> tri{r.vert[3 * t] - base, r.vert[3 * t + 1] - base,
                           r.vert[3 * t + 2] - base};
    std::sort(tri.begin(), tri.end());
    set.insert(tri);
  }
  return set;
}

std::vector<double> RandomPoints(unsigned seed, int n, double scale = 1000.0,
                                 double offset = 0.0) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> dist(0.0, scale);
  std::vector<double> xy;
  for (int i = 0; i < 2 * n; ++i) xy.push_back(offset + dist(gen));
  return xy;
}

double Orientation(const std::vector<double>& xy, int a, int b, int c) {
  return (xy[2 * b] - xy[2 * a]) * (xy[2 * c + 1] - xy[2 * a + 1]) -
         (xy[2 * b + 1] - xy[2 * a + 1]) * (xy[2 * c] - xy[2 * a]);
}

// Every triangle counter-clockwise, every neighbour entry answered by the neighbour
// across the same edge, and the count that Euler's formula gives for the hull size.
void ExpectWellFormed(const std::vector<double>& xy, const Result& r, int base) {
  const int n = static_cast<int>(xy.size() / 2);
  int hullEdges = 0;
  for (int t = 0; t < r.count; ++t) {
    const int* v = &r.vert[3 * t];
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(v[i] >= base && v[i] < n + base);
    EXPECT_GT(Orientation(xy, v[0] - base, v[1] - base, v[2] - base), 0.0) << "triangle " << t;
    for (int i = 0; i < 3; ++i) {
      const int u = r.nabe[3 * t + i];
      if (u == -1) {
        ++hullEdges;
        continue;
      }
      ASSERT_TRUE(u >= base && u < r.count + base);
      const int a = v[i], b = v[(i + 1) % 3];
      const int* w = &r.vert[3 * (u - base)];
      bool back = false;
      for (int j = 0; j < 3; ++j) {
        if (w[j] == b && w[(j + 1) % 3] == a) back = r.nabe[3 * (u - base) + j] == t + base;
      }
      EXPECT_TRUE(back) << "triangle " << t << " edge " << i;
    }
  }
  EXPECT_EQ(r.count, 2 * n - 2 - hullEdges);
}

// No point lies clearly inside the circle through any triangle's corners.
void ExpectEmptyCircles(const std::vector<double>& xy, const Result& r, int base) {
  const int n = static_cast<int>(xy.size() / 2);
  for (int t = 0; t < r.count; ++t) {
    double m[3][3];
    double scale = 0.0;
    for (int p = 0; p < n; ++p) {
      for (int i = 0; i < 3; ++i) {
        const int v = r.vert[3 * t + i] - base;
        const double dx = xy[2 * v] - xy[2 * p], dy = xy[2 * v + 1] - xy[2 * p + 1];
        m[i][0] = dx, m[i][1] = dy, m[i][2] = dx * dx + dy * dy;
        scale = std::max(scale, m[i][2]);
      }
      const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                         m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
      EXPECT_LE(det, 1e-9 * scale * scale) << "point " << p << " in circle of triangle " << t;
    }
  }
}

TEST(Dtris2, RandomPointsGiveQhullsTriangles) {
  for (unsigned seed : {1u, 7u, 2024u}) {
    const auto xy = RandomPoints(seed, 200);
    const Result r = Triangulate(xy);
    ASSERT_EQ(r.status, kDtris2Ok);
    ExpectWellFormed(xy, r, 1);
    ExpectEmptyCircles(xy, r, 1);
    const TriangleSet reference = test::QhullDelaunay(xy);
    ASSERT_FALSE(reference.empty());
    EXPECT_EQ(AsSet(r, 1), reference) << "seed " << seed;
  }
}

TEST(Dtris2, ScaledAndShiftedPointsGiveTheSameTriangles) {
  const auto unit = RandomPoints(5, 60, 1.0);
  const auto large = RandomPoints(5, 60, 1.0e6, 3.0e6);
  const Result a = Triangulate(unit);
  const Result b = Triangulate(large);
  ASSERT_EQ(a.status, kDtris2Ok);
  ASSERT_EQ(b.status, kDtris2Ok);
  EXPECT_EQ(AsSet(a, 1), AsSet(b, 1));
}

TEST(Dtris2, BaseShiftsPointAndTriangleNumbers) {
  const auto xy = RandomPoints(11, 30);
  const Result zero = Triangulate(xy, 0);
  const Result one = Triangulate(xy, 1);
  ASSERT_EQ(zero.status, kDtris2Ok);
  ASSERT_EQ(one.status, kDtris2Ok);
  ASSERT_EQ(zero.count, one.count);
  ExpectWellFormed(xy, zero, 0);
  for (int i = 0; i < 3 * zero.count; ++i) {
    EXPECT_EQ(zero.vert[i] + 1, one.vert[i]);
    EXPECT_EQ(zero.nabe[i] == -1 ? -1 : zero.nabe[i] + 1, one.nabe[i]);
  }
}

// The corners of an axis-parallel rectangle are co-circular: the diagonal that insertion
// in x-then-y order makes, from (f1, p2) to (f2, p1), stays.
TEST(Dtris2, RectangleKeepsTheDiagonalInsertionMade) {
  const std::vector<double> xy = {100, 20, 300, 80, 100, 80, 300, 20};
  const Result r = Triangulate(xy);
  ASSERT_EQ(r.status, kDtris2Ok);
  ExpectWellFormed(xy, r, 1);
  // Points 3 = (100, 80) and 4 = (300, 20) are the diagonal's ends (1-based).
  EXPECT_EQ(AsSet(r, 1), (TriangleSet{{0, 2, 3}, {1, 2, 3}}));
}

// A diamond on a circle keeps its vertical diagonal; pulling the right corner inside the
// circle of the other three makes the horizontal one strictly better.
TEST(Dtris2, DiagonalIsSwappedOnlyWhenStrictlyBetter) {
  const Result onCircle = Triangulate({0, 1, 1, 0, 1, 2, 2, 1});
  ASSERT_EQ(onCircle.status, kDtris2Ok);
  EXPECT_EQ(AsSet(onCircle, 1), (TriangleSet{{0, 1, 2}, {1, 2, 3}}));

  const Result inside = Triangulate({0, 1, 1, 0, 1, 2, 1.9, 1});
  ASSERT_EQ(inside.status, kDtris2Ok);
  EXPECT_EQ(AsSet(inside, 1), (TriangleSet{{0, 1, 3}, {0, 2, 3}}));

  // Within the tolerance the quadruple still counts as co-circular.
  const double nudge = 2.0 - 10 * std::numeric_limits<double>::epsilon();
  const Result nearly = Triangulate({0, 1, 1, 0, 1, 2, nudge, 1});
  ASSERT_EQ(nearly.status, kDtris2Ok);
  EXPECT_EQ(AsSet(nearly, 1), (TriangleSet{{0, 1, 2}, {1, 2, 3}}));
}

// Points on a regular grid are co-circular in every cell; the result is still a
// triangulation of the whole grid with only empty circumcircles.
TEST(Dtris2, RegularGridIsTriangulatedWhole) {
  std::vector<double> xy;
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 4; ++j) xy.insert(xy.end(), {10.0 * j, 5.0 * i});
  }
  const Result r = Triangulate(xy);
  ASSERT_EQ(r.status, kDtris2Ok);
  ExpectWellFormed(xy, r, 1);
  ExpectEmptyCircles(xy, r, 1);
  EXPECT_EQ(r.count, 2 * 3 * 4);
}

// Points on a line before the first point off it are joined to that point as a fan,
// whichever side of the line it lies on.
TEST(Dtris2, CollinearStartIsFannedToTheFirstPointOffTheLine) {
  for (double apexY : {1.0, -1.0}) {
    const std::vector<double> xy = {3, 0, 0, 0, 2, 0, 1, 0, 4, apexY, 5, 3};
    const Result r = Triangulate(xy);
    ASSERT_EQ(r.status, kDtris2Ok) << apexY;
    ExpectWellFormed(xy, r, 1);
    const TriangleSet reference = test::QhullDelaunay(xy);
    EXPECT_EQ(AsSet(r, 1), reference) << apexY;
  }
}

struct FailureCase {
  const char* name;
  std::vector<double> xy;
  int base;
  int status;
};

TEST(Dtris2, RefusesInputItCannotTriangulate) {
  const double tiny = 1.0e-15;
  const std::vector<FailureCase> cases = {
      {"two points", {0, 0, 1, 1}, 1, kDtris2BadInput},
      {"base 2", {0, 0, 1, 0, 0, 1}, 2, kDtris2BadInput},
      {"not finite", {0, 0, 1, 0, std::nan(""), 1}, 1, kDtris2BadInput},
      {"collinear", {0, 0, 1, 1, 2, 2, 3, 3}, 1, kDtris2CollinearPoints},
      {"collinear within tolerance", {0, 0, 1, 1, 2, 2 + 1e-15}, 1, kDtris2CollinearPoints},
      {"vertical line", {5, 0, 5, 3, 5, 1}, 1, kDtris2CollinearPoints},
      {"neighbours nearly coincide", {0, 0, 1, 0, 1 + tiny, tiny, 0, 1}, 1,
       kDtris2CoincidentPoints},
      {"exact repetition", {0, 0, 1, 0, 0, 1, 1, 0}, 1, kDtris2CoincidentPoints},
      // (1, 0) and (1 + tiny, tiny) are not neighbours in x-then-y order: (1 + tiny/2, 5)
      // sorts between them.
      {"nearly coincident apart in order", {0, 0, 1, 0, 1 + tiny / 2, 5, 1 + tiny, tiny}, 1,
       kDtris2CoincidentPoints},
  };
  for (const auto& c : cases) {
    const int n = static_cast<int>(c.xy.size() / 2);
    std::vector<int> vert(30), nabe(30);
    int count = 99;
    EXPECT_EQ(dtris2(n, c.base, c.xy, count, vert, nabe), c.status) << c.name;
    EXPECT_EQ(count, 0) << c.name;
  }
}

TEST(Dtris2, RefusesArraysTooSmallAndArgumentsThatOverrun) {
  const std::vector<double> xy = {0, 0, 1, 0, 0, 1, 1, 1};
  int count = 0;
  std::vector<int> vert(5), nabe(6);
  EXPECT_EQ(dtris2(4, 1, xy, count, vert, nabe), kDtris2NoRoom);
  std::vector<int> room(6);
  EXPECT_EQ(dtris2(4, 1, xy, count, room, room), kDtris2Ok);
  EXPECT_EQ(dtris2(5, 1, xy, count, room, room), kDtris2BadInput);
}

}  // namespace
}  // namespace geompack
