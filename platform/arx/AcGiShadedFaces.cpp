#include "arx/AcGiShadedFaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "acge/AcGeVector3d.h"

namespace {

// One face of a surface: its loops as indices of the surface's distinct points.
struct IndexedFace {
  std::vector<std::vector<size_t>> loops;
  AcGeVector3d normal;  // unit, or zero for a degenerate face
};

// Newell's normal of a loop, as long as twice the loop's area.
AcGeVector3d AreaNormal(const std::vector<AcGePoint3d>& at, const std::vector<size_t>& loop) {
  AcGeVector3d n(0, 0, 0);
  for (size_t i = 0; i < loop.size(); ++i) {
    const AcGePoint3d& a = at[loop[i]];
    const AcGePoint3d& b = at[loop[(i + 1) % loop.size()]];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

}  // namespace

// The faces of one shell or mesh over its distinct points: points repeated under several
// indices count as one, so that faces that share an edge are seen as neighbours.
struct AcGiShadedFaces::Surface {
  std::vector<AcGePoint3d> points;
  std::vector<IndexedFace> faces;
  std::map<std::array<double, 3>, size_t> index;

  size_t Point(const AcGePoint3d& p) {
    const auto [it, added] = index.try_emplace({p.x, p.y, p.z}, points.size());
    if (added) points.push_back(p);
    return it->second;
  }
};

void AcGiShadedFaces::AddShell(const std::vector<AcGePoint3d>& points, const std::vector<std::int32_t>& faceList,
                               size_t style) {
  Surface surface;
  for (size_t at = 0; at < faceList.size();) {
    const std::int32_t count = faceList[at];
    const size_t n = static_cast<size_t>(std::abs(static_cast<long long>(count)));
    std::vector<size_t> loop;
    bool inside = at + n < faceList.size();
    for (size_t k = 0; inside && k < n; ++k) {
      const std::int32_t i = faceList[at + 1 + k];
      inside = i >= 0 && static_cast<size_t>(i) < points.size();
      if (inside) loop.push_back(surface.Point(points[static_cast<size_t>(i)]));
    }
    at += n + 1;
    if (!inside || loop.size() < 3) continue;
    if (count < 0 && !surface.faces.empty()) {
      surface.faces.back().loops.push_back(std::move(loop));
    } else if (count > 0) {
      surface.faces.push_back({{std::move(loop)}, {}});
    }
  }
  Add(surface, style);
}

void AcGiShadedFaces::AddMesh(const std::vector<AcGePoint3d>& points, size_t rows, size_t columns, size_t style) {
  if (points.size() < rows * columns) return;
  Surface surface;
  for (size_t r = 0; r + 1 < rows; ++r) {
    for (size_t c = 0; c + 1 < columns; ++c) {
      std::vector<size_t> loop = {surface.Point(points[r * columns + c]), surface.Point(points[r * columns + c + 1]),
                                  surface.Point(points[(r + 1) * columns + c + 1]),
                                  surface.Point(points[(r + 1) * columns + c])};
      surface.faces.push_back({{std::move(loop)}, {}});
    }
  }
  Add(surface, style);
}

void AcGiShadedFaces::Add(Surface& surface, size_t style) {
  // Each edge with the faces on it, by its two ends.
  std::map<std::pair<size_t, size_t>, std::vector<size_t>> edges;
  double signedVolume = 0.0;  // six times the enclosed volume: positive when the faces turn outward
  for (size_t f = 0; f < surface.faces.size(); ++f) {
    IndexedFace& face = surface.faces[f];
    const AcGeVector3d area = AreaNormal(surface.points, face.loops.front());
    const double length = area.length();
    face.normal = length > 0.0 ? area / length : AcGeVector3d(0, 0, 0);
    const AcGePoint3d& first = surface.points[face.loops.front().front()];
    signedVolume += first.asVector().dotProduct(area);
    for (const auto& loop : face.loops) {
      for (size_t i = 0; i < loop.size(); ++i) {
        const size_t a = loop[i], b = loop[(i + 1) % loop.size()];
        if (a != b) edges[{std::min(a, b), std::max(a, b)}].push_back(f);
      }
    }
  }
  const bool closed = !edges.empty() && std::all_of(edges.begin(), edges.end(),
                                                    [](const auto& e) { return e.second.size() == 2; });
  // A closed body whose faces were listed turned inward is seen from outside all the same.
  if (closed && signedVolume < 0.0) {
    for (IndexedFace& face : surface.faces) face.normal = -face.normal;
  }
  auto kept = [&](size_t f) { return !closed || surface.faces[f].normal.z > 0.0; };

  std::vector<size_t> placed(surface.faces.size(), SIZE_MAX);
  for (size_t f = 0; f < surface.faces.size(); ++f) {
    if (!kept(f)) continue;
    const IndexedFace& face = surface.faces[f];
    AcGiShadedFace out;
    for (const auto& loop : face.loops) {
      std::vector<AcGePoint3d> points;
      for (const size_t i : loop) points.push_back(surface.points[i]);
      out.loops.push_back(std::move(points));
    }
    for (const AcGePoint3d& p : out.loops.front()) out.depth += p.z;
    out.depth /= static_cast<double>(out.loops.front().size());
    out.light = std::fabs(face.normal.z);
    out.style = style;
    placed[f] = faces_.size();
    faces_.push_back(std::move(out));
  }
  const double featureCos = std::cos(kFeatureAngle);
  for (const auto& [ends, on] : edges) {
    bool outline = on.size() != 2;
    if (!outline) {
      const AcGeVector3d& n0 = surface.faces[on[0]].normal;
      const AcGeVector3d& n1 = surface.faces[on[1]].normal;
      outline = (n0.z > 0.0) != (n1.z > 0.0) || n0.dotProduct(n1) < featureCos;
    }
    if (!outline) continue;
    // The edge goes with the nearest face on it that is kept.
    size_t owner = SIZE_MAX;
    for (const size_t f : on) {
      if (placed[f] != SIZE_MAX && (owner == SIZE_MAX || faces_[placed[f]].depth > faces_[owner].depth)) {
        owner = placed[f];
      }
    }
    if (owner != SIZE_MAX) faces_[owner].edges.emplace_back(surface.points[ends.first], surface.points[ends.second]);
  }
}

std::vector<AcGiShadedFace> AcGiShadedFaces::TakeBackToFront() {
  std::stable_sort(faces_.begin(), faces_.end(),
                   [](const AcGiShadedFace& a, const AcGiShadedFace& b) { return a.depth < b.depth; });
  return std::move(faces_);
}
