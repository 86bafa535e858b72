/*
 * Replaces the recorded shells and meshes by the parts of their edges that stay visible when all
 * of them hide one another. ShellMesh and MeshMesh feed each item's faces in eye coordinates to a
 * SurfaceBuilder, whose Take gives the mesh for a modeler body. HideAcrossEntities chains the
 * bodies, runs one hidden-line pass over the chain and lets VisiblePieces sort the output by item.
 * The pieces go back into the recording as world polylines at their item's place; other items pass
 * through unchanged.
 */
#include "HiddenLineView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "arx/AcGiShadedFaces.h"
#include "modeler/Body.h"
#include "modeler/PolyMesh.h"

namespace {

using Kind = AcGiRecordedItem::Kind;

// The faces of one shell or mesh over its distinct points (in eye coordinates), with
// each loop edge's hint: smooth when the drawing marked it invisible or a silhouette.
class SurfaceBuilder {
 public:
  // Equal coordinates share one index, compared exactly and without a tolerance. Take relies on
  // this: faces count as neighbours only when their edges have the same two indices.
  int Point(const AcGePoint3d& p) {
    const auto [it, added] = index_.try_emplace({p.x, p.y, p.z}, static_cast<int>(mesh_.points.size()));
    if (added) mesh_.addPoint(AModeler::Point3d(p.x, p.y, p.z));
    return it->second;
  }

  // A face of at least three distinct corners; smooth holds one hint per loop edge.
  void Face(std::vector<int> loop, std::vector<char> smooth) {
    std::vector<int> kept;
    std::vector<char> keptSmooth;
    for (size_t i = 0; i < loop.size(); ++i) {
      // A corner equal to the next one is dropped with the hint of the zero-length edge between
      // them; the modulo compares the last corner with the first. The loop 3,3,5,7 becomes 3,5,7,
      // while 3,3,5 keeps two corners and gives no face.
      if (loop[i] == loop[(i + 1) % loop.size()]) continue;
      kept.push_back(loop[i]);
      keptSmooth.push_back(smooth[i]);
    }
    if (kept.size() < 3) return;
    mesh_.addFace(std::move(kept));
    smooth_.push_back(std::move(keptSmooth));
  }

  // The mesh with its faces turned outward and the faces joined across smooth edges
  // (marked so, or, without marks, meeting at less than the crease angle) on one surface.
  AModeler::PolyMesh Take(bool marked) {
    TurnOutward();
    std::vector<size_t> root(mesh_.faces.size());
    std::iota(root.begin(), root.end(), 0);
    // Faces are joined as a union-find forest in which each face starts as its own root. The
    // search shortens the path as it climbs, so later searches stay quick.
    auto find = [&](size_t f) {
      while (root[f] != f) f = root[f] = root[root[f]];
      return f;
    };
    // The smaller index comes first in the key, so an edge run from 2 to 5 by one face and from 5
    // to 2 by its neighbour lands in one entry.
    std::map<std::pair<int, int>, std::vector<std::pair<size_t, bool>>> edges;
    for (size_t f = 0; f < mesh_.faces.size(); ++f) {
      const std::vector<int>& loop = mesh_.faces[f].loop;
      for (size_t i = 0; i < loop.size(); ++i) {
        const int a = loop[i], b = loop[(i + 1) % loop.size()];
        edges[{std::min(a, b), std::max(a, b)}].emplace_back(f, smooth_[f][i] != 0);
      }
    }
    const double creaseCos = std::cos(AcGiShadedFaces::kFeatureAngle);
    for (const auto& [ends, on] : edges) {
      // An edge with one face is a border, and one with three or more has no clear pair; neither
      // joins faces.
      if (on.size() != 2) continue;
      // With marks, both faces must call the edge smooth. Without them the cosines are compared, a
      // larger cosine meaning a smaller angle between the normals.
      const bool smooth = marked ? on[0].second && on[1].second
                                 : Normal(on[0].first).dot(Normal(on[1].first)) > creaseCos;
      if (smooth) root[find(on[0].first)] = find(on[1].first);
    }
    std::map<size_t, std::pair<int, int>> groups;  // root -> (faces, surface)
    for (size_t f = 0; f < root.size(); ++f) ++groups[find(f)].first;
    // Only groups of two or more faces get a surface number of their own; a face alone keeps 0. If
    // the first two of three faces are joined, those two share a new number and the third has 0.
    for (auto& [r, group] : groups) group.second = group.first > 1 ? AModeler::Body::newSurface() : 0;
    for (size_t f = 0; f < root.size(); ++f) mesh_.faces[f].surface = groups[find(f)].second;
    // The mesh is moved out, so a builder is good for one Take.
    return std::move(mesh_);
  }

  bool empty() const { return mesh_.faces.empty(); }

 private:
  // Newell's sum over the edges, which also works for concave or slightly bent loops. The unit
  // square 0,0 1,0 1,1 0,1 in the xy plane sums to 0,0,2 and gives 0,0,1: counterclockwise loops
  // face the viewer on the positive z side.
  AModeler::Vector3d Normal(size_t f) const {
    const std::vector<int>& loop = mesh_.faces[f].loop;
    AModeler::Vector3d n(0, 0, 0);
    for (size_t i = 0; i < loop.size(); ++i) {
      const AModeler::Point3d& a = mesh_.points[static_cast<size_t>(loop[i])];
      const AModeler::Point3d& b = mesh_.points[static_cast<size_t>(loop[(i + 1) % loop.size()])];
      n.x += (a.y - b.y) * (a.z + b.z);
      n.y += (a.z - b.z) * (a.x + b.x);
      n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n.normalize();
  }

  // The modeler takes a face's loop as seen from outside: a shell or mesh listed the other
  // way round (its faces turned toward its middle) is turned over.
  void TurnOutward() {
    AModeler::Vector3d middle(0, 0, 0);
    for (const auto& p : mesh_.points) middle = middle + p.asVector();
    // The lower limit of 1 avoids dividing by zero when there are no points.
    middle = middle / static_cast<double>(std::max<size_t>(mesh_.points.size(), 1));
    double outward = 0.0;
    for (size_t f = 0; f < mesh_.faces.size(); ++f) {
      const AModeler::Point3d& corner = mesh_.points[static_cast<size_t>(mesh_.faces[f].loop.front())];
      // Each face adds the distance of its plane from the middle, positive when its normal points
      // away. A unit cube gives 6 times 0.5, so 3, or -3 when listed inside out. The sign of the
      // sum turns all faces or none, never single ones.
      outward += (corner.asVector() - middle).dot(Normal(f));
    }
    if (outward >= 0.0) return;
    for (size_t f = 0; f < mesh_.faces.size(); ++f) {
      std::vector<int>& loop = mesh_.faces[f].loop;
      std::vector<char>& smooth = smooth_[f];
      // Reversed, each edge keeps its hint: edge i (loop[i] to loop[i+1]) becomes the
      // edge from loop[i+1] to loop[i].
      std::vector<int> reversed(loop.rbegin(), loop.rend());
      std::vector<char> hints(smooth.size());
      for (size_t i = 0; i < smooth.size(); ++i) hints[smooth.size() - 1 - i] = smooth[i];
      // Reversing alone leaves the hints one place off. The loop a,b,c,d has hints for ab, bc, cd,
      // da; reversed to d,c,b,a it needs cd, bc, ab, da, which is the reversed list da, cd, bc, ab
      // moved on by one.
      std::rotate(hints.begin(), hints.begin() + 1, hints.end());
      loop = std::move(reversed);
      smooth = std::move(hints);
    }
  }

  AModeler::PolyMesh mesh_;
  // Parallel to mesh_.faces: one entry per face, one hint per loop edge, so both have to be
  // changed together.
  std::vector<std::vector<char>> smooth_;
  std::map<std::array<double, 3>, int> index_;
};

// The face list holds a count followed by that many point indices, a negative count marking a
// hole. For 4,0,1,2,3,-3,4,5,6 the position goes 0, 5, 9 and the edge counter 0, 4, 7.
AModeler::PolyMesh ShellMesh(const AcGiRecordedItem& item, const AcGeMatrix3d& toEye) {
  SurfaceBuilder builder;
  size_t edge = 0;
  for (size_t at = 0; at < item.faceList.size();) {
    const std::int32_t count = item.faceList[at];
    // Widened before abs, since the smallest 32-bit value has no positive counterpart in 32 bits.
    const size_t n = static_cast<size_t>(std::abs(static_cast<long long>(count)));
    std::vector<int> loop;
    std::vector<char> smooth;
    // A count that runs past the end of the list, or an index outside the points, drops that face
    // only.
    bool inside = at + n < item.faceList.size();
    for (size_t k = 0; inside && k < n; ++k) {
      const std::int32_t i = item.faceList[at + 1 + k];
      inside = i >= 0 && static_cast<size_t>(i) < item.points.size();
      if (!inside) break;
      loop.push_back(builder.Point(toEye * item.points[static_cast<size_t>(i)]));
      // An edge beyond the end of the visibility list counts as visible, so it is no smooth edge.
      smooth.push_back(edge + k < item.edgeVisibility.size() && item.edgeVisibility[edge + k] != kAcGiVisible);
    }
    // Both counters advance for holes and dropped faces too; otherwise the following faces would
    // read the wrong indices and hints.
    at += n + 1;
    edge += n;
    // A hole's edges show where visible; the face around it is taken whole.
    if (inside && count > 0) builder.Face(std::move(loop), std::move(smooth));
  }
  return builder.Take(!item.edgeVisibility.empty());
}

AModeler::PolyMesh MeshMesh(const AcGiRecordedItem& item, const AcGeMatrix3d& toEye) {
  SurfaceBuilder builder;
  const size_t rows = item.rows, columns = item.columns;
  // Too few points for the grid give an empty mesh, and the caller then leaves the item as
  // recorded.
  if (item.points.size() < rows * columns) return builder.Take(false);
  std::vector<int> at;
  for (const auto& p : item.points) at.push_back(builder.Point(toEye * p));
  for (size_t r = 0; r + 1 < rows; ++r) {
    for (size_t c = 0; c + 1 < columns; ++c) {
      // The points lie row by row, and the corners go round the cell: with 4 columns the first
      // cell is 0,1,5,4. A grid of 3 by 4 points gives 6 cells. The zero hints go unused, as Take
      // is told there are no marks.
      builder.Face({at[r * columns + c], at[r * columns + c + 1], at[(r + 1) * columns + c + 1], at[(r + 1) * columns + c]},
                   {0, 0, 0, 0});
    }
  }
  return builder.Take(false);
}

// Collects the visible pieces by the body they lie on.
class VisiblePieces : public AModeler::OutputPolylineCallback {
 public:
  explicit VisiblePieces(const std::map<const AModeler::Body*, size_t>& itemOf) : itemOf_(itemOf) {}

  void outputPolyline(AModeler::Edge* edges[], const AModeler::Point3d points[], int count, bool closed,
                      bool visible) override {
    if (!visible || count < 2) return;
    // The first edge of a piece leads through its face to the body, and the map from there to the
    // recorded item.
    const auto item = itemOf_.find(edges[0]->face()->body());
    if (item == itemOf_.end()) return;
    std::vector<AcGePoint3d>& piece = pieces_[item->second].emplace_back();
    for (int i = 0; i < count; ++i) piece.emplace_back(points[i].x, points[i].y, points[i].z);
    // The first point is repeated to close the ring, because the piece is recorded as a plain list
    // of points.
    if (closed) piece.push_back(piece.front());
  }

  std::map<size_t, std::vector<std::vector<AcGePoint3d>>>& pieces() { return pieces_; }

 private:
  // Held by reference, so the map has to outlive the collector.
  const std::map<const AModeler::Body*, size_t>& itemOf_;
  std::map<size_t, std::vector<std::vector<AcGePoint3d>>> pieces_;
};

}  // namespace

void HideAcrossEntities(AcGiGeometryRecorder& recording, const AcGiRecordingViewport& view) {
  AcGeMatrix3d toEye, toWorld;
  view.getWorldToEyeTransform(toEye);
  view.getEyeToWorldTransform(toWorld);
  const std::vector<AcGiRecordedItem>& items = recording.items();
  std::deque<AModeler::Body> bodies;  // a deque: the chain links stay valid as it grows
  std::map<const AModeler::Body*, size_t> itemOf;
  std::vector<char> seen(items.size(), 0);
  for (size_t i = 0; i < items.size(); ++i) {
    const AcGiRecordedItem& item = items[i];
    if (item.kind != Kind::kShell && item.kind != Kind::kMesh) continue;
    const AModeler::PolyMesh mesh = item.kind == Kind::kShell ? ShellMesh(item, toEye) : MeshMesh(item, toEye);
    if (mesh.faces.empty()) continue;
    try {
      bodies.push_back(AModeler::Body::fromMesh(mesh));
    } catch (const AModeler::ErrorCode&) {
      // An item whose mesh the modeler refuses is not marked as seen, so it stays in the recording
      // as it was and hides nothing.
      continue;
    }
    bodies.back().setHiddenLineParams(0);
    // Each new body is linked behind the one before, so the single call on the first body reaches
    // all of them.
    if (bodies.size() > 1) bodies[bodies.size() - 2].setNext(&bodies.back());
    itemOf.emplace(&bodies.back(), i);
    seen[i] = 1;
  }
  // Without bodies the recording is left untouched.
  if (bodies.empty()) return;
  VisiblePieces visible(itemOf);
  // The points are in eye coordinates already, so no view transformation is passed.
  bodies.front().hideDisplay(AModeler::Transf3d(), &visible);

  // Copied before clear(), because items may refer to the recording's own list.
  std::vector<AcGiRecordedItem> kept = items;
  recording.clear();
  for (size_t i = 0; i < kept.size(); ++i) {
    if (seen[i] == 0) {
      recording.append(std::move(kept[i]));
      continue;
    }
    // An item that is wholly hidden has no pieces and so disappears from the recording.
    for (std::vector<AcGePoint3d>& piece : visible.pieces()[i]) {
      AcGiRecordedItem line;
      line.kind = Kind::kPolyline;
      line.entityId = kept[i].entityId;
      line.fromViewportDraw = kept[i].fromViewportDraw;
      line.traits = kept[i].traits;
      // Brought back from eye to world coordinates, which the other items of the recording use.
      for (AcGePoint3d& p : piece) p = toWorld * p;
      line.points = std::move(piece);
      recording.append(std::move(line));
    }
  }
}
