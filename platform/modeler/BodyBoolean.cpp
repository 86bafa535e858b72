// Booleans, interference, hulls and coplanar merging of Body: bodies go to the exact
// kernel as triangles that remember their face, and come back regrouped into faces that
// keep their source face's plane, surface and flags.
#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "modeler/Body.h"
#include "modeler/BooleanKernel.h"
#include "modeler/EarClipper.h"
#include "modeler/FaceRegrouper.h"
#include "modeler/PolyMesh.h"

namespace AModeler {
namespace {

// Appends the body's faces as triangles, sources numbered from groups.size() on. The
// faces of a subtracted body come back turned inside out (the kernel reverses their
// triangles), so their groups take the reversed plane: every result face then has its
// normal pointing out of the solid, as its loop does.
// A body a Boolean made goes in as the kernel's own triangles of it (`kept`), otherwise
// its faces are triangulated.
void appendSoup(const Body& body, TriangleSoup& soup, std::vector<FaceGroup>& groups, bool subtracted,
                bool kept) {
  const int base = static_cast<int>(soup.points.size());
  const int groupBase = static_cast<int>(groups.size());
  const PolyMesh mesh = body.toMesh();
  for (const PolyFace& f : mesh.faces)
    groups.push_back({subtracted ? f.plane.reversed() : f.plane, true, f.surface, f.flags});
  if (const TriangleSoup* own = kept ? body.kernelTriangles().get() : nullptr) {
    soup.points.insert(soup.points.end(), own->points.begin(), own->points.end());
    for (size_t i = 0; i < own->triangles.size(); ++i) {
      const auto& t = own->triangles[i];
      soup.triangles.push_back({base + t[0], base + t[1], base + t[2]});
      soup.source.push_back(groupBase + own->source[i]);
    }
    return;
  }
  soup.points.insert(soup.points.end(), mesh.points.begin(), mesh.points.end());
  std::vector<Point3d> loop;
  for (size_t fi = 0; fi < mesh.faces.size(); ++fi) {
    const PolyFace& f = mesh.faces[fi];
    const int src = groupBase + static_cast<int>(fi);
    loop.clear();
    for (int v : f.loop) loop.push_back(mesh.points[v]);
    for (const auto& t : clipEars(loop, f.plane.normal)) {
      const std::array<int, 3> tri{base + f.loop[t[0]], base + f.loop[t[1]], base + f.loop[t[2]]};
      if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2]) continue;
      soup.triangles.push_back(tri);
      soup.source.push_back(src);
    }
  }
}

// The faces of a Boolean's result; the body keeps the kernel's triangles when each of them
// lies in one of its faces.
Body fromSoup(TriangleSoup soup, const std::vector<FaceGroup>& groups) {
  std::vector<std::vector<int>> polys;
  polys.reserve(soup.triangles.size());
  for (const auto& t : soup.triangles) polys.push_back({t[0], t[1], t[2]});
  std::vector<int> faceOf;
  Body body = Body::fromMesh(FaceRegrouper::regroup(soup.points, polys, soup.source, groups, true, &faceOf));
  if (std::find(faceOf.begin(), faceOf.end(), -1) == faceOf.end()) {
    soup.source = std::move(faceOf);
    body.setKernelTriangles(std::make_shared<const TriangleSoup>(std::move(soup)));
  }
  return body;
}

// Runs `run(kept)` on the kernel's own triangles of a and b where either has them, and
// on their faces triangulated afresh otherwise. The kept triangles are the ones to prefer:
// a result can hold a solid thinner than rounding (where near-coplanar faces of its
// operands crossed), whose faces above and below come out on one plane facing apart, so
// triangles of those faces made afresh overlap and no longer form a closed 2-manifold.
// They hold every point the last Boolean made, rounded to doubles, though; where that
// rounding folds two of them into each other the kernel refuses the mesh, and the faces
// (whose loops have lost the points that only split a straight edge) are triangulated
// afresh instead.
template <class Run>
auto onKernelTriangles(const Body& a, const Body& b, const Run& run) {
  if (!a.kernelTriangles() && !b.kernelTriangles()) return run(false);
  try {
    return run(true);
  } catch (ErrorCode) {
    return run(false);
  }
}

Body combine(const Body& a, const Body& b, BooleanOp op) {
  if (b.isNull()) return op == BooleanOp::kIntersection ? Body() : a;
  if (a.isNull()) return op == BooleanOp::kUnion ? b : Body();
  return onKernelTriangles(a, b, [&](bool kept) {
    TriangleSoup sa, sb;
    std::vector<FaceGroup> groups;
    appendSoup(a, sa, groups, false, kept);
    appendSoup(b, sb, groups, op == BooleanOp::kDifference, kept);
    return fromSoup(booleanOf(sa, sb, op), groups);
  });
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
  return onKernelTriangles(*this, other, [&](bool kept) {
    TriangleSoup sa, sb;
    std::vector<FaceGroup> groups;
    appendSoup(*this, sa, groups, false, kept);
    appendSoup(other, sb, groups, false, kept);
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
  return hull;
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
