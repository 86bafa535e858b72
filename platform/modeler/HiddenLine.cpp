// Hidden-line removal over a chain of polyhedral bodies for a parallel view: every drawn
// edge is cut at the projected outlines of the front faces near it (found through a
// uniform grid of square cells over the view), and each piece is classed by the depth of the faces that
// cover its midpoint.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <unordered_set>

#include "modeler/Body.h"
#include "modeler/EarClipper.h"

namespace AModeler {
namespace {

struct P2 {
  double x, y;
};

struct ViewFace {
  Face* face;
  uint32_t first, count;  // its outline: FrontFaces::corners[first, first + count)
  Vector3d normal;        // of the plane normal · p + d = 0 in view space
  double d;
  double minX, minY, maxX, maxY;
};

// The faces turned towards the viewer, with their outlines in one shared array so that a
// run over many bodies does not allocate per face.
struct FrontFaces {
  std::vector<ViewFace> faces;
  std::vector<P2> corners;

  std::span<const P2> outline(const ViewFace& f) const { return {corners.data() + f.first, f.count}; }
};

double distToSegment(const P2& p, const P2& a, const P2& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Inside, or on the outline within tol. Crossing parity copes with bridge edges, which
// are run over twice and cancel.
bool covers(const ViewFace& f, std::span<const P2> outline, const P2& p, double tol) {
  if (p.x < f.minX - tol || p.x > f.maxX + tol || p.y < f.minY - tol || p.y > f.maxY + tol) return false;
  bool inside = false;
  const size_t n = outline.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const P2& a = outline[i];
    const P2& b = outline[j];
    if (distToSegment(p, a, b) <= tol) return true;
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

double depthAt(const ViewFace& f, const P2& p) {
  return -(f.normal.x * p.x + f.normal.y * p.y + f.d) / f.normal.z;
}

// The faces by the cells of a uniform grid over their common box that their boxes meet.
// The cells are square and about as many as the faces whatever the scene's shape: with
// a fixed count per side a long scene would get long thin cells, and a face lying across
// them would meet more of them the longer the scene grew. Each cell's faces lie in one
// array (cell c holds entries_[start_[c], start_[c + 1])), filled in face order.
class FaceGrid {
 public:
  explicit FaceGrid(const std::vector<ViewFace>& faces) : faces_(faces), stamp_(faces.size(), 0) {
    if (faces.empty()) return;
    minX_ = minY_ = 1e300;
    double maxX = -1e300, maxY = -1e300;
    for (const ViewFace& f : faces) {
      minX_ = std::min(minX_, f.minX);
      minY_ = std::min(minY_, f.minY);
      maxX = std::max(maxX, f.maxX);
      maxY = std::max(maxY, f.maxY);
    }
    // A side of at least the longer extent over the face count keeps a scene that is
    // flat in one direction to about as many cells as faces too: nx·ny ≤ 3·count + 1.
    const double w = maxX - minX_, h = maxY - minY_, count = static_cast<double>(faces.size());
    side_ = std::max({std::sqrt(w * h / count), std::max(w, h) / count, 1e-300});
    nx_ = static_cast<int>(std::min(w / side_, count)) + 1;
    ny_ = static_cast<int>(std::min(h / side_, count)) + 1;

    start_.assign(static_cast<size_t>(nx_) * ny_ + 1, 0);
    for (const ViewFace& f : faces) forCells(f.minX, f.minY, f.maxX, f.maxY, [&](size_t c) { ++start_[c + 1]; });
    for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
    entries_.resize(start_.back());
    std::vector<uint32_t> fill(start_.begin(), start_.end() - 1);
    for (size_t i = 0; i < faces.size(); ++i)
      forCells(faces[i].minX, faces[i].minY, faces[i].maxX, faces[i].maxY,
               [&](size_t c) { entries_[fill[c]++] = static_cast<uint32_t>(i); });
  }

  // The faces whose boxes meet the box given, each once.
  void query(double x0, double y0, double x1, double y1, std::vector<int>& out) {
    out.clear();
    if (entries_.empty()) return;
    ++round_;
    forCells(x0, y0, x1, y1, [&](size_t c) {
      for (uint32_t k = start_[c]; k < start_[c + 1]; ++k) {
        const uint32_t i = entries_[k];
        if (stamp_[i] == round_) continue;
        stamp_[i] = round_;
        const ViewFace& f = faces_[i];
        if (f.maxX >= x0 && f.minX <= x1 && f.maxY >= y0 && f.minY <= y1) out.push_back(static_cast<int>(i));
      }
    });
  }

 private:
  // Cells are found by clamping, so a box reaching beyond the grid still meets the border
  // cells, and two boxes that meet always share a cell.
  template <class F>
  void forCells(double x0, double y0, double x1, double y1, F&& fn) const {
    const int i0 = cellOf((x0 - minX_) / side_, nx_), i1 = cellOf((x1 - minX_) / side_, nx_);
    const int j0 = cellOf((y0 - minY_) / side_, ny_), j1 = cellOf((y1 - minY_) / side_, ny_);
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i) fn(static_cast<size_t>(j) * nx_ + i);
  }
  static int cellOf(double v, int n) {
    return v <= 0 ? 0 : v >= n - 1 ? n - 1 : static_cast<int>(v);
  }

  const std::vector<ViewFace>& faces_;
  std::vector<uint32_t> start_;
  std::vector<uint32_t> entries_;
  std::vector<unsigned> stamp_;
  unsigned round_ = 0;
  int nx_ = 1, ny_ = 1;
  double minX_ = 0, minY_ = 0, side_ = 1;
};

}  // namespace

void Body::hideDisplay(const Transf3d& view, OutputPolylineCallback* callback, bool dummy,
                       int improvement, const Transf3d* integerTransform) {
  std::vector<Body*> chain;
  std::unordered_set<const Body*> seen;
  for (Body* b = this; b && seen.insert(b).second; b = b->next_) chain.push_back(b);

  // View positions of every vertex, body k's vertex i at at[vertexBase[k] + i]; and the
  // front face each face is, body k's face i at frontOf[faceBase[k] + i] (-1: none).
  std::vector<size_t> vertexBase(chain.size() + 1, 0), faceBase(chain.size() + 1, 0);
  for (size_t k = 0; k < chain.size(); ++k) {
    vertexBase[k + 1] = vertexBase[k] + chain[k]->vertices_.size();
    faceBase[k + 1] = faceBase[k] + chain[k]->faces_.size();
  }
  std::vector<Point3d> at;
  at.reserve(vertexBase.back());
  double extent = 1;
  for (size_t k = 0; k < chain.size(); ++k) {
    chain[k]->refreshPlanes();
    for (const Vertex& v : chain[k]->vertices_) {
      const Point3d p = view * v.point_;
      at.push_back(p);
      extent = std::max({extent, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    }
  }
  const double tol = 1e-9 * extent;
  auto pos = [&](size_t k, const Vertex* v) -> const Point3d& { return at[vertexBase[k] + v->index_]; };

  // Front faces (normal towards the viewer) are the only ones that can cover anything.
  FrontFaces front;
  std::vector<int> frontOf(faceBase.back(), -1);
  size_t halfEdges = 0;
  for (const Body* b : chain) halfEdges += b->edges_.size();
  front.faces.reserve(faceBase.back());
  front.corners.reserve(halfEdges);
  for (size_t k = 0; k < chain.size(); ++k)
    for (Face& f : chain[k]->faces_) {
      f.setFlagOff(Entity::kVisibleFlag);
      const Vector3d n = (view * f.plane_.normal).normalize();
      if (n.z <= 1e-12) continue;
      ViewFace vf{&f, static_cast<uint32_t>(front.corners.size()), 0, n, 0, 1e300, 1e300, -1e300, -1e300};
      const Edge* e = f.loop_;
      do {
        const Point3d& p = pos(k, e->vertex_);
        front.corners.push_back({p.x, p.y});
        vf.minX = std::min(vf.minX, p.x);
        vf.minY = std::min(vf.minY, p.y);
        vf.maxX = std::max(vf.maxX, p.x);
        vf.maxY = std::max(vf.maxY, p.y);
        e = e->next_;
      } while (e != f.loop_);
      vf.count = static_cast<uint32_t>(front.corners.size() - vf.first);
      vf.d = -n.dot(pos(k, f.loop_->vertex_).asVector());
      frontOf[faceBase[k] + f.index_] = static_cast<int>(front.faces.size());
      front.faces.push_back(vf);
    }
  FaceGrid grid(front.faces);
  std::vector<int> near;

  auto hiddenAt = [&](const Point3d& m, const Face* own1, const Face* own2) {
    const P2 p{m.x, m.y};
    grid.query(p.x - tol, p.y - tol, p.x + tol, p.y + tol, near);
    for (int i : near) {
      const ViewFace& f = front.faces[i];
      if (f.face == own1 || f.face == own2) continue;
      if (covers(f, front.outline(f), p, tol) && depthAt(f, p) > m.z + tol) return true;
    }
    return false;
  };

  std::vector<double> cuts;
  std::vector<int> candidates;
  for (size_t k = 0; k < chain.size(); ++k) {
    Body& body = *chain[k];
    const bool showHidden = body.hiddenLines_ == 1;
    for (Face& f : body.faces_) {
      Edge* e = f.loop_;
      do {
        Edge* cur = e;
        e = e->next_;
        Edge* other = cur->partner_;
        // Each edge once, along the half that runs to the higher vertex index: the output
        // then depends on the body's own numbering only, never on where it was allocated.
        if (cur->bridge_ || (other && cur->vertex_->index_ >= cur->next_->vertex_->index_)) continue;
        const bool f1 = frontOf[faceBase[k] + cur->face_->index_] >= 0;
        const bool f2 = other && frontOf[faceBase[k] + other->face_->index_] >= 0;
        const bool sharp = !cur->approximating_ && cur->isFlagOff(Entity::kSmoothFlag);
        if (!sharp && (!other || f1 == f2)) continue;  // a facet edge off the silhouette
        const Point3d P = pos(k, cur->vertex_), Q = pos(k, cur->next_->vertex_);
        const P2 a{P.x, P.y}, b{Q.x, Q.y};
        if (std::hypot(b.x - a.x, b.y - a.y) <= tol) continue;  // seen end-on
        const Face* own1 = cur->face_;
        const Face* own2 = other ? other->face_ : nullptr;

        cuts.assign({0.0, 1.0});
        grid.query(std::min(a.x, b.x) - tol, std::min(a.y, b.y) - tol, std::max(a.x, b.x) + tol,
                   std::max(a.y, b.y) + tol, candidates);
        for (int i : candidates) {
          const ViewFace& vf = front.faces[i];
          if (vf.face == own1 || vf.face == own2) continue;
          const std::span<const P2> outline = front.outline(vf);
          const size_t n = outline.size();
          for (size_t j = 0; j < n; ++j) {
            const P2& c = outline[j];
            const P2& d = outline[(j + 1) % n];
            const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
            if (std::fabs(den) > 1e-300) {
              const double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
              const double s = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
              if (t > 0 && t < 1 && s >= -1e-12 && s <= 1 + 1e-12) cuts.push_back(t);
            }
            // Outline corners on the edge (also for outline sides along it).
            if (distToSegment(c, a, b) <= tol) {
              const double l2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
              const double t = ((c.x - a.x) * (b.x - a.x) + (c.y - a.y) * (b.y - a.y)) / l2;
              if (t > 0 && t < 1) cuts.push_back(t);
            }
          }
        }
        std::sort(cuts.begin(), cuts.end());
        // Pieces: runs of equal visibility between the cuts.
        double runStart = 0;
        int runHidden = -1;
        auto emit = [&](double t0, double t1, bool hidden) {
          if (hidden && !showHidden) return;
          if (!hidden) {
            if (f1) cur->face_->setFlagOn(Entity::kVisibleFlag);
            if (f2) other->face_->setFlagOn(Entity::kVisibleFlag);
          }
          if (!callback) return;
          Edge* edges[2] = {cur, cur};
          const Point3d pts[2] = {P + (Q - P) * t0, P + (Q - P) * t1};
          callback->outputPolyline(edges, pts, 2, false, !hidden);
        };
        for (size_t i = 0; i + 1 < cuts.size(); ++i) {
          const double t0 = cuts[i], t1 = cuts[i + 1];
          if (t1 - t0 <= 1e-12) continue;
          const int hidden = hiddenAt(P + (Q - P) * ((t0 + t1) / 2), own1, own2) ? 1 : 0;
          if (runHidden < 0) {
            runHidden = hidden;
          } else if (hidden != runHidden) {
            emit(runStart, t0, runHidden == 1);
            runStart = t0;
            runHidden = hidden;
          }
        }
        if (runHidden >= 0) emit(runStart, 1.0, runHidden == 1);
      } while (e != f.loop_);
    }
  }

  // A front face none of whose drawn edges showed may still show inside: sample the
  // centroids of its triangles.
  std::vector<Point3d> loop;
  for (const ViewFace& vf : front.faces) {
    if (vf.face->isFlagOn(Entity::kVisibleFlag)) continue;
    loop.clear();
    for (const P2& p : front.outline(vf)) {
      loop.emplace_back(p.x, p.y, -(vf.normal.x * p.x + vf.normal.y * p.y + vf.d) / vf.normal.z);
    }
    for (const auto& t : clipEars(loop, Vector3d(0, 0, 1))) {
      const Point3d c((loop[t[0]].x + loop[t[1]].x + loop[t[2]].x) / 3,
                      (loop[t[0]].y + loop[t[1]].y + loop[t[2]].y) / 3,
                      (loop[t[0]].z + loop[t[1]].z + loop[t[2]].z) / 3);
      if (!hiddenAt(c, vf.face, nullptr)) {
        vf.face->setFlagOn(Entity::kVisibleFlag);
        break;
      }
    }
  }
}

}  // namespace AModeler
