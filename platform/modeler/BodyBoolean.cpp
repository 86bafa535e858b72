// Booleans, interference, hulls and coplanar merging of Body: bodies go to the exact
// kernel as triangles that remember their face, and come back regrouped into faces that
// keep their source face's plane, surface and flags.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <cmath>
#include <memory>
#include <numeric>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "modeler/Body.h"
#include "modeler/BooleanKernel.h"
#include "modeler/EarClipper.h"
#include "modeler/FaceRegrouper.h"
#include "modeler/PolyMesh.h"

namespace AModeler {
namespace {

// How an operand that a Boolean made goes to the kernel (one that was built, not made
// by a Boolean, always goes as its faces triangulated).
enum class Operand {
  kKept,          // the kernel's triangles of it, on the points it was left to start from
  kCornersExact,  // the same, with the corners of all its triangles that cross once rounded exact
  kFaces,         // its faces triangulated afresh
  kExact,         // the kernel's triangles of it, on every point exactly as it made them
};

// One operand of the kernel: the body's faces as triangles, sources numbered from
// groups.size() on. The faces of a subtracted body come back turned inside out (the
// kernel reverses their triangles), so their groups take the reversed plane: every
// result face then has its normal pointing out of the solid, as its loop does.
TriangleSoup operandSoup(const Body& body, std::vector<FaceGroup>& groups, bool subtracted, Operand as) {
  const int groupBase = static_cast<int>(groups.size());
  const PolyMesh mesh = body.toMesh();
  for (const PolyFace& f : mesh.faces)
    groups.push_back({subtracted ? f.plane.reversed() : f.plane, true, f.surface, f.flags});
  if (const TriangleSoup* own = as != Operand::kFaces ? body.kernelTriangles().get() : nullptr) {
    TriangleSoup soup = *own;
    if (as == Operand::kCornersExact) soup.start = crossingCornersExact(soup);
    if (as == Operand::kExact) soup.start = exactPointsOf(soup);
    for (int& source : soup.source) source += groupBase;
    return soup;
  }
  TriangleSoup soup;
  soup.points = mesh.points;
  std::vector<Point3d> loop;
  for (size_t fi = 0; fi < mesh.faces.size(); ++fi) {
    const PolyFace& f = mesh.faces[fi];
    const int src = groupBase + static_cast<int>(fi);
    // A built face without area (a ring of radius 0 keeps its layout, all its points at one
    // place) bounds nothing: corefinement assumes no such face, and the body is no solid.
    // (A Boolean's result can hold slivers thinner than rounding; its own triangles tell.)
    if (!body.kernelTriangles() && newellVector(mesh.points, f.loop).isZero(0)) throw eInvalidBody;
    loop.clear();
    for (int v : f.loop) loop.push_back(mesh.points[v]);
    for (const auto& t : clipEars(loop, f.plane.normal)) {
      const std::array<int, 3> tri{f.loop[t[0]], f.loop[t[1]], f.loop[t[2]]};
      if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2]) continue;
      soup.triangles.push_back(tri);
      soup.source.push_back(src);
    }
  }
  return soup;
}

// Both operands of the kernel, the second subtracted or not. Throws eBooleanFailed where
// exact corners are asked for and neither operand has corners that cross: the kernel
// would get what it had for the kept triangles.
std::pair<TriangleSoup, TriangleSoup> operandSoups(const Body& a, const Body& b, std::vector<FaceGroup>& groups,
                                                   bool subtractB, Operand as) {
  std::pair<TriangleSoup, TriangleSoup> soups{operandSoup(a, groups, false, as), operandSoup(b, groups, subtractB, as)};
  if (as == Operand::kCornersExact && !soups.first.start && !soups.second.start) throw eBooleanFailed;
  return soups;
}

// The mesh of a convex hull in an order of its own. The hull's algorithm breaks ties by
// where its records lie in memory, so which vertex comes first, where a loop starts and
// how points in one plane are cut into triangles (and so which of them gives the merged
// face its plane) would follow the heap. The hull is one solid whatever the cut, so its
// points go lexicographically, each loop from its least sequence of points, the faces in
// the order of their loops, each face on the plane of its own loop.
PolyMesh inCanonicalOrder(const PolyMesh& mesh) {
  std::vector<int> byPlace(mesh.points.size());
  std::iota(byPlace.begin(), byPlace.end(), 0);
  const auto coordinates = [&](int i) { return std::tie(mesh.points[i].x, mesh.points[i].y, mesh.points[i].z); };
  std::sort(byPlace.begin(), byPlace.end(), [&](int a, int b) { return coordinates(a) < coordinates(b); });
  std::vector<int> place(byPlace.size());
  PolyMesh out;
  for (size_t i = 0; i < byPlace.size(); ++i) {
    place[byPlace[i]] = static_cast<int>(i);
    out.points.push_back(mesh.points[byPlace[i]]);
  }
  for (const PolyFace& f : mesh.faces) {
    PolyFace g = f;
    for (int& v : g.loop) v = place[v];
    // The rotation of the loop (with its bridge flags) that reads least.
    const size_t n = g.loop.size();
    size_t best = 0;
    for (size_t r = 1; r < n; ++r)
      for (size_t k = 0; k < n; ++k) {
        const int a = g.loop[(r + k) % n], b = g.loop[(best + k) % n];
        if (a != b) {
          if (a < b) best = r;
          break;
        }
      }
    std::rotate(g.loop.begin(), g.loop.begin() + static_cast<std::ptrdiff_t>(best), g.loop.end());
    if (!g.bridge.empty())
      std::rotate(g.bridge.begin(), g.bridge.begin() + static_cast<std::ptrdiff_t>(best), g.bridge.end());
    g.hasPlane = false;
    out.faces.push_back(std::move(g));
  }
  std::sort(out.faces.begin(), out.faces.end(), [](const PolyFace& a, const PolyFace& b) { return a.loop < b.loop; });
  return out;
}

// For each point, the first point with the same coordinates.
std::vector<int> firstAtSamePlace(const std::vector<Point3d>& points) {
  struct Hash {
    size_t operator()(const std::array<double, 3>& c) const {
      size_t h = 0;
      for (double d : c) h = h * 1000003u ^ std::hash<double>()(d);
      return h;
    }
  };
  std::unordered_map<std::array<double, 3>, int, Hash> first;
  first.reserve(points.size());
  std::vector<int> at(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    // + 0.0 makes -0.0 the same key as 0.0.
    const std::array<double, 3> c{points[i].x + 0.0, points[i].y + 0.0, points[i].z + 0.0};
    at[i] = first.emplace(c, static_cast<int>(i)).first->second;
  }
  return at;
}

// The faces of the soup's triangles with their corners taken as `vertex` gives them;
// `triangleFace` gets the face each triangle lies in (-1 for none). A triangle whose
// corners `vertex` takes as one has no area and lies in the face of a neighbour.
Body facesOf(const TriangleSoup& soup, const std::vector<int>& vertex, const std::vector<FaceGroup>& groups,
             std::vector<int>& triangleFace) {
  const size_t n = soup.triangles.size();
  std::vector<std::vector<int>> polys;
  std::vector<int> polyGroup;
  std::vector<int> polyOf(n, -1);
  polys.reserve(n);
  polyGroup.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const auto& t = soup.triangles[i];
    const int a = vertex[t[0]], b = vertex[t[1]], c = vertex[t[2]];
    if (a == b || b == c || a == c) continue;
    polyOf[i] = static_cast<int>(polys.size());
    polys.push_back({a, b, c});
    polyGroup.push_back(soup.source[i]);
  }
  std::vector<int> faceOf;
  Body body = Body::fromMesh(FaceRegrouper::regroup(soup.points, polys, polyGroup, groups, true, &faceOf));
  triangleFace.assign(n, -1);
  for (size_t i = 0; i < n; ++i)
    if (polyOf[i] >= 0) triangleFace[i] = faceOf[polyOf[i]];
  if (polys.size() == n) return body;
  std::unordered_map<uint64_t, int> owner;  // half-edge -> triangle
  owner.reserve(n * 3);
  auto key = [](int from, int to) {
    return static_cast<uint64_t>(static_cast<uint32_t>(from)) << 32 | static_cast<uint32_t>(to);
  };
  for (size_t i = 0; i < n; ++i)
    for (int k = 0; k < 3; ++k)
      owner.emplace(key(soup.triangles[i][k], soup.triangles[i][(k + 1) % 3]), static_cast<int>(i));
  takeNeighbourFaces(
      soup.triangles,
      [&](int a, int b) {
        const auto twin = owner.find(key(b, a));
        return twin == owner.end() ? -1 : twin->second;
      },
      triangleFace);
  return body;
}

// The faces of a Boolean's result; the body keeps the kernel's triangles when each of them
// lies in one of its faces.
// Points the kernel tells apart can round to one double. The faces take them as one
// vertex where they still close that way. Where they do not (the points bound a sliver
// thinner than rounding, which joined leaves edges without a partner), the faces keep the
// points apart, with edges of no length between them; where even that leaves the faces
// open, doubles cannot show the result. The kept triangles tell the points apart either way.
Body fromSoup(TriangleSoup soup, const std::vector<FaceGroup>& groups) {
  if (soup.triangles.empty()) return Body();
  std::vector<int> vertex = firstAtSamePlace(soup.points);
  std::vector<int> triangleFace;
  Body body = facesOf(soup, vertex, groups, triangleFace);
  if (!body.isValid()) {
    const bool joined = std::any_of(vertex.begin(), vertex.end(), [i = 0](int v) mutable { return v != i++; });
    if (!joined) throw eBooleanFailed;
    std::iota(vertex.begin(), vertex.end(), 0);
    body = facesOf(soup, vertex, groups, triangleFace);
    if (!body.isValid()) throw eBooleanFailed;
  }
  if (std::find(triangleFace.begin(), triangleFace.end(), -1) == triangleFace.end()) {
    soup.source = std::move(triangleFace);
    body.setKernelTriangles(std::make_shared<const TriangleSoup>(std::move(soup)));
  }
  return body;
}

// Runs `run(as)` on the operands, trying the ways of passing them in turn until the kernel
// takes them. The kept triangles come first: a result can hold a solid thinner than
// rounding (where near-coplanar faces of its operands crossed), whose faces above and
// below come out on one plane facing apart, so triangles of those faces made afresh
// overlap and no longer form a closed 2-manifold. Rounded, though, points constructed
// where faces meet at a shallow angle can fold a triangle through another, which the
// kernel refuses; then the corners of every pair of triangles that cross go in exact. Where
// the kernel still refuses them, the faces, whose loops have lost the points that only
// split a straight edge, are triangulated afresh. Last come all the exact points, which
// always form the mesh the last Boolean made but cost exact arithmetic on numbers that
// grow with each construction.
template <class Run>
auto onKernelTriangles(const Body& a, const Body& b, const Run& run) {
  if (!a.kernelTriangles() && !b.kernelTriangles()) return run(Operand::kFaces);
  for (Operand as : {Operand::kKept, Operand::kCornersExact, Operand::kFaces}) {
    try {
      return run(as);
    } catch (ErrorCode) {
    }
  }
  return run(Operand::kExact);
}

// The Boolean on corefinement, the fast path, in each way of passing the operands; where
// it refuses every one of them (operands that share faces or touch along a face, coplanar
// overlaps, a result that is non-manifold on the way or that doubles cannot show), on Nef
// polyhedra: the operands' faces first (what the bodies show, and always a closed surface
// for a valid body), then the kernel's exact triangles, where the faces rounded fold
// through one another. Only invalid input is refused by both.
Body combine(const Body& a, const Body& b, BooleanOp op) {
  if (b.isNull()) return op == BooleanOp::kIntersection ? Body() : a;
  if (a.isNull()) return op == BooleanOp::kUnion ? b : Body();
  const auto on = [&](Operand as, bool nef) {
    std::vector<FaceGroup> groups;
    const auto [sa, sb] = operandSoups(a, b, groups, op == BooleanOp::kDifference, as);
    return fromSoup(nef ? nefBooleanOf(sa, sb, op) : booleanOf(sa, sb, op), groups);
  };
  try {
    return onKernelTriangles(a, b, [&](Operand as) { return on(as, false); });
  } catch (ErrorCode) {
  }
  if (!a.kernelTriangles() && !b.kernelTriangles()) return on(Operand::kFaces, true);
  try {
    return on(Operand::kFaces, true);
  } catch (ErrorCode) {
  }
  return on(Operand::kExact, true);
}

}  // namespace

Body& Body::operator+=(const Body& other) {
  Body next = combine(*this, other, BooleanOp::kUnion);
  Body* link = next_;
  *this = std::move(next);
  next_ = link;
  return *this;
}

Body& Body::operator-=(const Body& other) {
  Body next = combine(*this, other, BooleanOp::kDifference);
  Body* link = next_;
  *this = std::move(next);
  next_ = link;
  return *this;
}

Body& Body::operator*=(const Body& other) {
  Body next = combine(*this, other, BooleanOp::kIntersection);
  Body* link = next_;
  *this = std::move(next);
  next_ = link;
  return *this;
}

Body Body::operator+(const Body& other) const { return combine(*this, other, BooleanOp::kUnion); }
Body Body::operator-(const Body& other) const { return combine(*this, other, BooleanOp::kDifference); }
Body Body::operator*(const Body& other) const { return combine(*this, other, BooleanOp::kIntersection); }

Interference Body::interfere(const Body& other) const {
  if (isNull() || other.isNull()) return kApart;
  return onKernelTriangles(*this, other, [&](Operand as) {
    std::vector<FaceGroup> groups;
    const auto [sa, sb] = operandSoups(*this, other, groups, false, as);
    return interferenceOf(sa, sb);
  });
}

Body Body::convexHull(const Point3d* points, int count) {
  if (!points || count < 4) throw eInvalidInput;
  const TriangleSoup soup = convexHullOf(std::vector<Point3d>(points, points + count));
  std::vector<FaceGroup> groups;
  for (const auto& t : soup.triangles) {
    const Vector3d n = (soup.points[t[1]] - soup.points[t[0]]).cross(soup.points[t[2]] - soup.points[t[0]]);
    groups.push_back({Plane(soup.points[t[0]], n), false, 0, 0});
  }
  std::vector<int> own(soup.triangles.size());
  for (size_t i = 0; i < own.size(); ++i) own[i] = static_cast<int>(i);
  TriangleSoup tagged = soup;
  tagged.source = own;
  Body hull = fromSoup(tagged, groups);
  hull.mergeCoplanarEntities(true, true);
  return Body::fromMesh(inCanonicalOrder(hull.toMesh()));
}

void Body::mergeCoplanarEntities(bool mergeFaces, bool mergeEdges, MergeCallback* callback) {
  if (isNull()) return;
  refreshPlanes();
  const PolyMesh mesh = toMesh();
  double size = 1;
  for (const Point3d& p : mesh.points)
    size = std::fmax(size, std::fmax(std::fabs(p.x), std::fmax(std::fabs(p.y), std::fabs(p.z))));
  const double distTol = 1e-7 * size, angleTol = 1e-9, areaTol = 1e-12 * size * size;

  // Faces of zero area go; the others are grouped: a face joins the group of an adjacent
  // coplanar face (union-find over shared edges).
  std::vector<int> keep;
  for (size_t i = 0; i < mesh.faces.size(); ++i)
    if (newellVector(mesh.points, mesh.faces[i].loop).length() / 2 > areaTol) keep.push_back(static_cast<int>(i));
  std::vector<int> root(mesh.faces.size());
  for (size_t i = 0; i < root.size(); ++i) root[i] = static_cast<int>(i);
  auto find = [&](int i) {
    while (root[i] != i) i = root[i] = root[root[i]];
    return i;
  };
  std::vector<Face*> faceAt;
  for (Face* f = faceList(); f; f = f->next()) faceAt.push_back(f);
  if (mergeFaces) {
    std::unordered_map<uint64_t, int> owner;
    for (int i : keep) {
      const auto& l = mesh.faces[i].loop;
      for (size_t k = 0; k < l.size(); ++k)
        owner.emplace((static_cast<uint64_t>(l[k]) << 32) | static_cast<uint32_t>(l[(k + 1) % l.size()]), i);
    }
    for (int i : keep) {
      const auto& l = mesh.faces[i].loop;
      for (size_t k = 0; k < l.size(); ++k) {
        auto it = owner.find((static_cast<uint64_t>(l[(k + 1) % l.size()]) << 32) | static_cast<uint32_t>(l[k]));
        if (it == owner.end()) continue;
        const int j = it->second;
        const int ri = find(i), rj = find(j);
        if (ri == rj || !mesh.faces[i].plane.isCoplanarTo(mesh.faces[j].plane, angleTol, distTol)) continue;
        if (callback) callback->facesMerged(faceAt[ri], faceAt[rj]);
        root[rj] = ri;
      }
    }
  }
  std::vector<std::vector<int>> polys;
  std::vector<int> polyGroup;
  std::vector<FaceGroup> groups(mesh.faces.size());
  for (int i : keep) {
    polys.push_back(mesh.faces[i].loop);
    const int r = find(i);
    polyGroup.push_back(r);
    const PolyFace& rf = mesh.faces[r];
    // A merged face is flat, not a facet: it keeps a surface only when all agreed.
    groups[r] = {rf.plane, true, rf.surface, rf.flags};
  }
  for (int i : keep)
    if (mesh.faces[i].surface != groups[find(i)].surface) groups[find(i)].surface = 0;
  Body* link = next_;
  build(FaceRegrouper::regroup(mesh.points, polys, polyGroup, groups, mergeEdges));
  next_ = link;
}

}  // namespace AModeler
