// The faces of shells and meshes as a shaded picture paints them: each face a filled
// polygon, painted back to front, lit by the angle of its normal to the view, with only
// the edges that show an outline stroked: the boundary of an open surface, the silhouette
// (where the faces on either side turn from the viewer) and feature edges (where the
// faces meet at more than kFeatureAngle). The edges between the facets of a smooth
// surface are not drawn. Of a closed body only the faces turned to the viewer are kept.
//
// Everything is in eye coordinates: x to the right, y up, z toward the viewer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "acge/AcGePoint3d.h"

struct AcGiShadedFace {
  // The outer loop first, then the holes.
  std::vector<std::vector<AcGePoint3d>> loops;
  double depth = 0.0;  // the mean z of the outer loop
  double light = 1.0;  // 0 for a face seen edge-on to 1 for one facing the viewer
  // The edges stroked with the face, so that faces painted later cover them.
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> edges;
  size_t style = 0;
};

class AcGiShadedFaces {
 public:
  static constexpr double kFeatureAngle = 50.0 * std::numbers::pi / 180.0;

  // A shell's face list: a count and that many vertex indices per loop; a negative count
  // is a hole of the face before it. Indices outside the points are skipped with their loop.
  void AddShell(const std::vector<AcGePoint3d>& points, const std::vector<std::int32_t>& faceList, size_t style);
  // A mesh of rows x columns vertices, row by row: one quadrilateral face per cell.
  void AddMesh(const std::vector<AcGePoint3d>& points, size_t rows, size_t columns, size_t style);

  // The faces kept, back to front.
  std::vector<AcGiShadedFace> TakeBackToFront();

 private:
  struct Surface;
  void Add(Surface& surface, size_t style);

  std::vector<AcGiShadedFace> faces_;
};
