// Hidden-line removal over a chain of polyhedral bodies for a parallel view: every drawn
// edge is cut at the projected outlines of the front faces near it (found through a
// uniform grid over the view), and each piece is classed by the depth of the faces that
// cover its midpoint.
#include <algorithm>
#include <cmath>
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
  std::vector<P2> outline;
  Vector3d normal;  // of the plane normal · p + d = 0 in view space
  double d;
  double minX, minY, maxX, maxY;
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
bool covers(const ViewFace& f, const P2& p, double tol) {
  if (p.x < f.minX - tol || p.x > f.maxX + tol || p.y < f.minY - tol || p.y > f.maxY + tol) return false;
  bool inside = false;
  const size_t n = f.outline.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const P2& a = f.outline[i];
    const P2& b = f.outline[j];
    if (distToSegment(p, a, b) <= tol) return true;
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

double depthAt(const ViewFace& f, const P2& p) {
  return -(f.normal.x * p.x + f.normal.y * p.y + f.d) / f.normal.z;
}

class Grid {
 public:
  Grid(const std::vector<ViewFace>& faces) : faces_(faces), stamp_(faces.size(), 0) {
    if (faces.empty()) return;
    minX_ = minY_ = 1e300;
    double maxX = -1e300, maxY = -1e300;
    for (const ViewFace& f : faces) {
      minX_ = std::min(minX_, f.minX);
      minY_ = std::min(minY_, f.minY);
      maxX = std::max(maxX, f.maxX);
      maxY = std::max(maxY, f.maxY);
    }
    n_ = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(faces.size()))), 1, 512);
    cellX_ = std::max((maxX - minX_) / n_, 1e-300);
    cellY_ = std::max((maxY - minY_) / n_, 1e-300);
    cells_.resize(static_cast<size_t>(n_) * n_);
    for (size_t i = 0; i < faces.size(); ++i)
      forCells(faces[i].minX, faces[i].minY, faces[i].maxX, faces[i].maxY,
               [&](std::vector<int>& c) { c.push_back(static_cast<int>(i)); });
  }

  // The faces whose boxes may meet the box given, each once.
  void query(double x0, double y0, double x1, double y1, std::vector<int>& out) {
    out.clear();
    if (cells_.empty()) return;
    ++round_;
    forCells(x0, y0, x1, y1, [&](std::vector<int>& c) {
      for (int i : c)
        if (stamp_[i] != round_) {
          stamp_[i] = round_;
          const ViewFace& f = faces_[i];
          if (f.maxX >= x0 && f.minX <= x1 && f.maxY >= y0 && f.minY <= y1) out.push_back(i);
        }
    });
  }

 private:
  template <class F>
  void forCells(double x0, double y0, double x1, double y1, F&& fn) {
    const int i0 = clampCell((x0 - minX_) / cellX_), i1 = clampCell((x1 - minX_) / cellX_);
    const int j0 = clampCell((y0 - minY_) / cellY_), j1 = clampCell((y1 - minY_) / cellY_);
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i) fn(cells_[static_cast<size_t>(j) * n_ + i]);
  }
  int clampCell(double v) const { return std::clamp(static_cast<int>(std::floor(v)), 0, n_ - 1); }

  const std::vector<ViewFace>& faces_;
  std::vector<std::vector<int>> cells_;
  std::vector<unsigned> stamp_;
  unsigned round_ = 0;
  int n_ = 0;
  double minX_ = 0, minY_ = 0, cellX_ = 1, cellY_ = 1;
};

}  // namespace

void Body::hideDisplay(const Transf3d& view, OutputPolylineCallback* callback, bool dummy,
                       int improvement, const Transf3d* integerTransform) {
  std::vector<Body*> chain;
  std::unordered_set<const Body*> seen;
  for (Body* b = this; b && seen.insert(b).second; b = b->next_) chain.push_back(b);

  // View positions of every vertex, by body and vertex index.
  std::vector<std::vector<Point3d>> at(chain.size());
  double extent = 1;
  for (size_t k = 0; k < chain.size(); ++k) {
    chain[k]->refreshPlanes();
    for (const Vertex& v : chain[k]->vertices_) {
      const Point3d p = view * v.point_;
      at[k].push_back(p);
      extent = std::max({extent, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    }
  }
  const double tol = 1e-9 * extent;
  auto pos = [&](size_t k, const Vertex* v) -> const Point3d& { return at[k][v->index_]; };

  // Front faces (normal towards the viewer) are the only ones that can cover anything.
  std::vector<ViewFace> front;
  std::unordered_set<const Face*> isFront;
  for (size_t k = 0; k < chain.size(); ++k)
    for (Face& f : chain[k]->faces_) {
      f.setFlagOff(Entity::kVisibleFlag);
      const Vector3d n = (view * f.plane_.normal).normalize();
      if (n.z <= 1e-12) continue;
      ViewFace vf{&f, {}, n, 0, 1e300, 1e300, -1e300, -1e300};
      const Edge* e = f.loop_;
      do {
        const Point3d& p = pos(k, e->vertex_);
        vf.outline.push_back({p.x, p.y});
        vf.minX = std::min(vf.minX, p.x);
        vf.minY = std::min(vf.minY, p.y);
        vf.maxX = std::max(vf.maxX, p.x);
        vf.maxY = std::max(vf.maxY, p.y);
        e = e->next_;
      } while (e != f.loop_);
      vf.d = -n.dot(pos(k, f.loop_->vertex_).asVector());
      front.push_back(std::move(vf));
      isFront.insert(&f);
    }
  Grid grid(front);
  std::vector<int> near;

  auto hiddenAt = [&](const Point3d& m, const Face* own1, const Face* own2) {
    const P2 p{m.x, m.y};
    grid.query(p.x - tol, p.y - tol, p.x + tol, p.y + tol, near);
    for (int i : near) {
      const ViewFace& f = front[i];
      if (f.face == own1 || f.face == own2) continue;
      if (covers(f, p, tol) && depthAt(f, p) > m.z + tol) return true;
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
        const bool f1 = isFront.count(cur->face_) > 0;
        const bool f2 = other && isFront.count(other->face_) > 0;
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
          const ViewFace& vf = front[i];
          if (vf.face == own1 || vf.face == own2) continue;
          const size_t n = vf.outline.size();
          for (size_t j = 0; j < n; ++j) {
            const P2& c = vf.outline[j];
            const P2& d = vf.outline[(j + 1) % n];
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
            if (isFront.count(cur->face_)) cur->face_->setFlagOn(Entity::kVisibleFlag);
            if (other && isFront.count(other->face_)) other->face_->setFlagOn(Entity::kVisibleFlag);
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
  for (const ViewFace& vf : front) {
    if (vf.face->isFlagOn(Entity::kVisibleFlag)) continue;
    loop.clear();
    for (const P2& p : vf.outline) {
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
