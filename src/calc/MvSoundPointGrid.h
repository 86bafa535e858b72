// Interpolates a sound level at any flow and pressure from measured sound points: from
// the one point when there is one, along the measured segments when all points lie on
// one line, and otherwise linearly over a Delaunay triangulation of the points in the
// flow/pressure plane, extrapolating from the nearest triangle outside it.
//
// A grid is built once from a diagram's points and then only queried; it owns copies of
// the points it keeps. It is cheap enough to build for every sound query.
#pragma once

#include <cstdint>
#include <vector>

#include "calc/MvSoundPoint.h"
#include "calc/MvSoundTriangle.h"

class MvSoundPointGrid {
 public:
  // What the grid can answer.
  enum Mode : std::int32_t {
    eNothing = 0,  // no points, or the triangulation failed
    eSinglePoint = 1,
    eLine = 2,  // all points within kLineTolerance of one line
    eTriangles = 3,
  };

  // Farthest distance, in plain flow/pressure units, of a point still taken to lie on
  // the line through the first two points.
  static constexpr double kLineTolerance = 0.001;

  MvSoundPointGrid() = default;

  // Fills the grid from points; a point at exactly the flow and pressure of an earlier
  // one is dropped (the first spectrum counts). Call once, on an empty grid.
  void Build(const MvSoundPoints& points);

  // The level of band (0..7) at flow and pressure. False, level untouched, when the
  // grid holds nothing or the triangle that answers is degenerate.
  bool GetLevel(int band, double flow, double pressure, double& level) const;

  Mode GetMode() const { return mode; }
  // In the order the triangulation delivered them.
  const std::vector<MvSoundTriangle>& GetTriangles() const { return triangles; }
  const MvSoundPoints& GetUniquePoints() const { return uniquePoints; }

 private:
  bool OnOneLine() const;
  void SortLinePoints();
  bool Triangulate();
  double LineLevel(int band, double flow, double pressure) const;
  bool TriangleLevel(int band, double flow, double pressure, double& level) const;
  // The triangle holding the working point, else the one nearest to it; null without
  // triangles.
  const MvSoundTriangle* ChooseTriangle(double flow, double pressure) const;

  Mode mode = eNothing;
  std::vector<MvSoundTriangle> triangles;
  MvSoundPoints uniquePoints;
  MvSoundPoints linePoints;
  MvSoundPoint singlePoint;
};
