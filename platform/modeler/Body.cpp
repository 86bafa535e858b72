// The B-rep core of Body: building from the indexed form, copying, queries, transforms
// and triangulation. Primitives, Booleans and merges live in their own files.
#include "modeler/Body.h"

#include <atomic>
#include <cmath>
#include <utility>
#include <vector>

#include "modeler/BooleanKernel.h"
#include "modeler/EarClipper.h"
#include "modeler/PolyMesh.h"

namespace AModeler {

Vector3d newellVector(const std::vector<Point3d>& pts, const std::vector<int>& loop) {
  Vector3d n;
  const size_t m = loop.size();
  for (size_t i = 0; i < m; ++i) {
    const Point3d& a = pts[loop[i]];
    const Point3d& b = pts[loop[(i + 1) % m]];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

namespace {

Vector3d loopNewell(const Edge* first) {
  Vector3d n;
  const Edge* e = first;
  do {
    const Point3d& a = e->point();
    const Point3d& b = e->next()->point();
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
    e = e->next();
  } while (e != first);
  return n;
}

}  // namespace

void Vertex::setPoint(const Point3d& p) {
  point_ = p;
  if (body_) body_->planesChanged();
}

const Plane& Face::plane() const {
  if (body_) body_->refreshPlanes();
  return plane_;
}

double Face::area() const { return loop_ ? loopNewell(loop_).length() / 2 : 0.0; }

Body::Body() = default;
Body::~Body() = default;

Body::Body(const Body& other) : Entity(other), next_(nullptr) { copyFrom(other); }

Body::Body(Body&& other) noexcept { *this = std::move(other); }

Body& Body::operator=(const Body& other) {
  if (this != &other) copyFrom(other);
  return *this;
}

Body& Body::operator=(Body&& other) noexcept {
  if (this == &other) return *this;
  vertices_ = std::move(other.vertices_);
  edges_ = std::move(other.edges_);
  faces_ = std::move(other.faces_);
  kernelTriangles_ = std::move(other.kernelTriangles_);
  planesDirty_ = other.planesDirty_;
  // std::deque keeps its elements in place on move, so only the owner links change.
  for (Vertex& v : vertices_) v.body_ = this;
  for (Face& f : faces_) f.body_ = this;
  other.vertices_.clear();
  other.edges_.clear();
  other.faces_.clear();
  return *this;
}

void Body::init(bool clearNext) {
  vertices_.clear();
  edges_.clear();
  faces_.clear();
  kernelTriangles_.reset();
  planesDirty_ = false;
  if (clearNext) next_ = nullptr;
}

int Body::newSurface() {
  static std::atomic<int> last{0};
  return ++last;
}

Body Body::fromMesh(const PolyMesh& mesh) {
  // A NaN or infinite measure given to a builder ends up in its points: no body has them.
  for (const Point3d& p : mesh.points)
    if (!isFinite(p)) throw eInvalidInput;
  Body b;
  b.build(mesh);
  return b;
}

Body Body::lumps(const Body* const* bodies, int count) {
  PolyMesh all;
  for (int i = 0; i < count; ++i) {
    PolyMesh lump = bodies[i]->toMesh();
    const int base = static_cast<int>(all.points.size());
    all.points.insert(all.points.end(), lump.points.begin(), lump.points.end());
    for (PolyFace& f : lump.faces) {
      for (int& v : f.loop) v += base;
      all.faces.push_back(std::move(f));
    }
  }
  Body b;
  b.build(all);
  return b;
}

void Body::build(const PolyMesh& mesh) {
  init(false);
  appendVertices(mesh.points.size(), [&](size_t i) { return mesh.points[i]; });
  for (const PolyFace& pf : mesh.faces) {
    const size_t m = pf.loop.size();
    if (m < 2) continue;
    Face& f = appendFace(pf.surface, pf.flags, m, [&](size_t i) {
      return std::pair<int, bool>(pf.loop[i], !pf.bridge.empty() && pf.bridge[i]);
    });
    if (pf.hasPlane) {
      f.plane_ = pf.plane;
    } else {
      const Vector3d n = newellVector(mesh.points, pf.loop).normalize();
      f.plane_ = Plane(mesh.points[pf.loop[0]], n.isZero() ? Vector3d::kZDir : n);
    }
  }
  finishBuild();
}

void Body::copyFrom(const Body& other) {
  // What building from other.toMesh() makes, without the indexed form in between: the
  // points, each face with its loop from its first edge, surface, flags and plane, the
  // halves paired and the edge flags taken afresh.
  other.refreshPlanes();
  init(false);
  appendVertices(other.vertices_.size(), [&](size_t i) { return other.vertices_[i].point_; });
  for (const Face& of : other.faces_) {
    const Edge* e = of.loop_;
    Face& f = appendFace(of.surface_, of.flags(), static_cast<size_t>(of.edgeCount_), [&](size_t) {
      const Edge* at = e;
      e = e->next_;
      return std::pair<int, bool>(at->vertex_->index_, at->bridge_);
    });
    f.plane_ = of.plane_;
  }
  finishBuild();
  kernelTriangles_ = other.kernelTriangles_;
}

template <class PointAt>
void Body::appendVertices(size_t count, const PointAt& pointAt) {
  for (size_t i = 0; i < count; ++i) {
    vertices_.emplace_back(this, pointAt(i));
    vertices_.back().index_ = static_cast<int>(i);
  }
  for (size_t i = 0; i + 1 < vertices_.size(); ++i) vertices_[i].next_ = &vertices_[i + 1];
}

template <class CornerAt>
Face& Body::appendFace(int surface, uint32_t flags, size_t count, const CornerAt& cornerAt) {
  faces_.emplace_back();
  Face& f = faces_.back();
  f.body_ = this;
  f.index_ = static_cast<int>(faces_.size() - 1);
  f.surface_ = surface;
  f.setFlags(flags);
  f.edgeCount_ = static_cast<int>(count);
  Edge* first = nullptr;
  Edge* prev = nullptr;
  for (size_t i = 0; i < count; ++i) {
    const auto [vertex, bridge] = cornerAt(i);
    edges_.emplace_back();
    Edge& e = edges_.back();
    e.vertex_ = &vertices_[vertex];
    e.face_ = &f;
    e.bridge_ = bridge;
    if (prev) {
      prev->next_ = &e;
      e.prev_ = prev;
    } else {
      first = &e;
    }
    prev = &e;
  }
  prev->next_ = first;
  first->prev_ = prev;
  f.loop_ = first;
  return f;
}

void Body::finishBuild() {
  pairHalfEdges();
  for (size_t i = 0; i + 1 < faces_.size(); ++i) faces_[i].next_ = &faces_[i + 1];
  updateEdgeFlags();
}

void Body::pairHalfEdges() {
  // The half-edges by the vertex they leave, each with the vertex it runs to, in the
  // order they were made: a vertex leads to a few of them, so pairing costs what the
  // edges cost, with no table of every edge to search.
  struct Leaving {
    Edge* edge;
    int to;
  };
  std::vector<int> first(vertices_.size() + 1, 0);
  for (const Edge& e : edges_) ++first[e.vertex_->index_ + 1];
  for (size_t v = 0; v < vertices_.size(); ++v) first[v + 1] += first[v];
  std::vector<Leaving> leaving(edges_.size());
  std::vector<int> filled(first.begin(), first.end() - 1);
  for (Edge& e : edges_) leaving[filled[e.vertex_->index_]++] = {&e, e.next_->vertex_->index_};
  // a -> b pairs with the first half-edge b -> a made, unless that one is taken already.
  for (Edge& e : edges_) {
    if (e.partner_) continue;
    const int a = e.vertex_->index_, b = e.next_->vertex_->index_;
    for (int k = first[b]; k < first[b + 1]; ++k) {
      if (leaving[k].to != a) continue;
      Edge* other = leaving[k].edge;
      if (!other->partner_ && other != &e) {
        e.partner_ = other;
        other->partner_ = &e;
      }
      break;
    }
  }
}

void Body::updateEdgeFlags() {
  for (Edge& e : edges_) {
    if (e.approximating_) e.setFlagOff(Entity::kSmoothFlag);
    e.approximating_ = !e.bridge_ && e.partner_ && e.face_->surface_ != 0 &&
                       e.face_->surface_ == e.partner_->face_->surface_;
    if (e.approximating_ || e.bridge_) e.setFlagOn(Entity::kSmoothFlag);
  }
}

void Body::setOneSurface() {
  const int s = newSurface();
  for (Face& f : faces_) f.surface_ = s;
  updateEdgeFlags();
}

PolyMesh Body::toMesh() const {
  refreshPlanes();
  PolyMesh mesh;
  mesh.points.reserve(vertices_.size());
  for (const Vertex& v : vertices_) mesh.points.push_back(v.point_);
  mesh.faces.reserve(faces_.size());
  for (const Face& f : faces_) {
    PolyFace& pf = mesh.addFace({}, f.surface_);
    pf.flags = f.flags();
    pf.plane = f.plane_;
    pf.hasPlane = true;
    bool anyBridge = false;
    const Edge* e = f.loop_;
    do {
      pf.loop.push_back(e->vertex_->index_);
      pf.bridge.push_back(e->bridge_);
      anyBridge = anyBridge || e->bridge_;
      e = e->next_;
    } while (e != f.loop_);
    if (!anyBridge) pf.bridge.clear();
  }
  return mesh;
}

void Body::refreshPlanes() const {
  if (!planesDirty_) return;
  planesDirty_ = false;
  for (const Face& f : faces_) {
    const Vector3d n = loopNewell(f.loop_).normalize();
    if (!n.isZero()) f.plane_ = Plane(f.loop_->point(), n);
    else f.plane_ = Plane(f.loop_->point(), f.plane_.normal);
  }
}

int Body::edgeCount() const {
  int halvesPaired = 0, single = 0;
  for (const Edge& e : edges_) (e.partner_ ? halvesPaired : single)++;
  return halvesPaired / 2 + single;
}

bool Body::isValid(int checks) const {
  if (faces_.empty()) return false;
  for (const Face& f : faces_)
    if (f.edgeCount_ < 3) return false;
  for (const Edge& e : edges_) {
    if (!e.partner_ || e.partner_->partner_ != &e) return false;
    if (e.vertex_ == e.next_->vertex_) return false;
  }
  return true;
}

double Body::volume() const {
  double six = 0;
  for (const Face& f : faces_) {
    // Fan about the loop's first point; exact for planar loops, holes included.
    const Point3d& o = f.loop_->point();
    const Edge* e = f.loop_->next_;
    while (e->next_ != f.loop_) {
      const Vector3d a = e->point().asVector(), b = e->next_->point().asVector();
      six += o.asVector().dot(a.cross(b));
      e = e->next_;
    }
  }
  return six / 6;
}

void Body::translate(const Vector3d& v) { transform(Transf3d::translation(v)); }

void Body::rotate(const Line3d& axis, double angle) { transform(Transf3d::rotation(angle, axis)); }

void Body::transform(const Transf3d& t) {
  // A matrix with a NaN or infinite entry moves no body: its points, and the kernel's
  // exact ones, would be no numbers.
  for (const auto& row : t.m)
    for (double c : row)
      if (!std::isfinite(c)) throw eInvalidInput;
  for (Vertex& v : vertices_) v.point_ = t * v.point_;
  const bool mirror = t.determinant() < 0;
  if (kernelTriangles_) {
    auto moved = std::make_shared<TriangleSoup>(*kernelTriangles_);
    transformSoup(*moved, t);
    kernelTriangles_ = std::move(moved);
  }
  for (Face& f : faces_) {
    Plane& p = f.plane_;
    const Point3d on = t * p.pointOnPlane();
    // Normals go with the inverse transpose; for the rigid and uniformly scaled
    // matrices the builders use, the linear part does (up to scale).
    // A mirror keeps outward normals outward; only the loops turn (below).
    p = Plane(on, (t * p.normal).normalize());
  }
  if (mirror) {
    // A mirror turns every loop inside out; reverse them so faces face outwards again.
    for (Face& f : faces_) {
      std::vector<Edge*> loop;
      Edge* e = f.loop_;
      do {
        loop.push_back(e);
        e = e->next_;
      } while (e != f.loop_);
      std::vector<Vertex*> ends(loop.size());
      for (size_t i = 0; i < loop.size(); ++i) ends[i] = loop[i]->next_->vertex_;
      for (size_t i = 0; i < loop.size(); ++i) {
        std::swap(loop[i]->next_, loop[i]->prev_);
        loop[i]->vertex_ = ends[i];
      }
    }
  }
  // Only rigid motions and mirrors carry planes over exactly; anything that scales or
  // shears has them recomputed from the moved loops.
  bool orthonormal = true;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double dot = 0;
      for (int k = 0; k < 3; ++k) dot += t.m[k][i] * t.m[k][j];
      orthonormal = orthonormal && std::fabs(dot - (i == j ? 1.0 : 0.0)) <= 1e-12;
    }
  if (!orthonormal) planesDirty_ = true;
}

void Body::triangulate(OutputTriangleCallback* callback, TriangulationType type,
                       bool allFaces) const {
  if (!callback) return;
  std::vector<Edge*> loop;
  std::vector<Point3d> pts;
  for (const Face& f : faces_) {
    loop.clear();
    pts.clear();
    Edge* e = f.loop_;
    do {
      loop.push_back(e);
      pts.push_back(e->point());
      e = e->next_;
    } while (e != f.loop_);
    if (loop.size() == 3 || (type == kTrianglesAndQuads && loop.size() == 4 &&
                             clipEars(pts, f.plane().normal).size() == 2 &&
                             [&] {
                               // Whole only when convex: every corner turns the same way.
                               const Vector3d n = f.plane().normal;
                               for (int i = 0; i < 4; ++i) {
                                 const Vector3d a = pts[(i + 1) % 4] - pts[i];
                                 const Vector3d b = pts[(i + 2) % 4] - pts[(i + 1) % 4];
                                 if (a.cross(b).dot(n) <= 0) return false;
                               }
                               return true;
                             }())) {
      callback->outputTriangle(loop.data(), static_cast<int>(loop.size()));
      continue;
    }
    for (const auto& tri : clipEars(pts, f.plane().normal)) {
      Edge* corners[3] = {loop[tri[0]], loop[tri[1]], loop[tri[2]]};
      callback->outputTriangle(corners, 3);
    }
  }
}

}  // namespace AModeler
