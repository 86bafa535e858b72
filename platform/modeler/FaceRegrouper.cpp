#include "modeler/FaceRegrouper.h"

#include <cmath>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

namespace AModeler {
namespace {

uint64_t key(int a, int b) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

struct HalfEdge {
  int from, to;
  bool bridge;
};

// Left-face walk over the half-edges of one face: from a half-edge a->b the next one
// leaves b as the first outgoing half-edge clockwise from b->a, which keeps the face
// on the left and enters every bridge and hole in turn.
std::vector<std::vector<HalfEdge>> walkLoops(const std::vector<HalfEdge>& hes,
                                             const std::vector<Point3d>& pts, const Vector3d& normal) {
  const Vector3d u = normal.ringStart(), v = normal.cross(u);
  std::unordered_map<int, std::vector<int>> out;
  for (size_t i = 0; i < hes.size(); ++i) out[hes[i].from].push_back(static_cast<int>(i));
  auto angleOf = [&](int from, int to) {
    const Vector3d d = pts[to] - pts[from];
    return std::atan2(d.dot(v), d.dot(u));
  };
  std::vector<char> used(hes.size(), 0);
  std::vector<std::vector<HalfEdge>> loops;
  for (size_t s = 0; s < hes.size(); ++s) {
    if (used[s] || hes[s].bridge) continue;
    std::vector<HalfEdge> loop;
    int cur = static_cast<int>(s);
    while (!used[cur]) {
      used[cur] = 1;
      loop.push_back(hes[cur]);
      const HalfEdge& h = hes[cur];
      const double back = angleOf(h.to, h.from);
      int best = -1;
      double bestTurn = 1e300;
      for (int c : out[h.to]) {
        if (used[c]) continue;
        double turn = back - angleOf(h.to, hes[c].to);
        while (turn <= 1e-15) turn += 2 * std::numbers::pi;
        if (hes[c].to == h.from) turn = 4 * std::numbers::pi;  // straight back: last resort
        if (turn < bestTurn) {
          bestTurn = turn;
          best = c;
        }
      }
      if (best < 0) break;
      cur = best;
    }
    loops.push_back(std::move(loop));
  }
  return loops;
}

}  // namespace

PolyMesh FaceRegrouper::regroup(const std::vector<Point3d>& points,
                                const std::vector<std::vector<int>>& polygons,
                                const std::vector<int>& polygonGroup,
                                const std::vector<FaceGroup>& groups, bool dropStraight,
                                std::vector<int>* polygonFace) {
  const size_t np = polygons.size();
  std::unordered_map<uint64_t, int> owner;  // half-edge -> polygon
  owner.reserve(np * 4);
  for (size_t i = 0; i < np; ++i) {
    const auto& p = polygons[i];
    for (size_t k = 0; k < p.size(); ++k) owner.emplace(key(p[k], p[(k + 1) % p.size()]), static_cast<int>(i));
  }
  auto twinOf = [&](int a, int b) {
    auto it = owner.find(key(b, a));
    return it == owner.end() ? -1 : it->second;
  };

  // Parts: polygons of one group joined across shared edges.
  std::vector<int> part(np, -1);
  int partCount = 0;
  std::vector<int> stack;
  for (size_t s = 0; s < np; ++s) {
    if (part[s] >= 0) continue;
    part[s] = partCount;
    stack.assign(1, static_cast<int>(s));
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const auto& p = polygons[i];
      for (size_t k = 0; k < p.size(); ++k) {
        const int t = twinOf(p[k], p[(k + 1) % p.size()]);
        if (t >= 0 && part[t] < 0 && polygonGroup[t] == polygonGroup[i]) {
          part[t] = partCount;
          stack.push_back(t);
        }
      }
    }
    ++partCount;
  }
  std::vector<std::vector<int>> partPolys(partCount);
  for (size_t i = 0; i < np; ++i) partPolys[part[i]].push_back(static_cast<int>(i));

  PolyMesh mesh;
  mesh.points = points;
  std::vector<int> partFace(partCount, -1);
  for (int pi = 0; pi < partCount; ++pi) {
    const FaceGroup& g = groups[polygonGroup[partPolys[pi][0]]];
    std::vector<HalfEdge> hes;
    std::unordered_map<int, std::vector<int>> inner;  // vertex -> neighbours over inner edges
    for (int i : partPolys[pi]) {
      const auto& p = polygons[i];
      for (size_t k = 0; k < p.size(); ++k) {
        const int a = p[k], b = p[(k + 1) % p.size()];
        const int t = twinOf(a, b);
        if (t >= 0 && part[t] == pi) inner[a].push_back(b);
        else hes.push_back({a, b, false});
      }
    }
    if (hes.empty()) continue;  // a closed part (no boundary) has no face to show
    std::vector<std::vector<HalfEdge>> loops = walkLoops(hes, points, g.plane.normal);
    if (loops.size() > 1) {
      // Bridges: from the loops joined so far, search along inner edges for a vertex
      // of another loop and lay the path found as a bridge in both directions.
      std::unordered_map<int, int> loopOf;
      for (size_t l = 0; l < loops.size(); ++l)
        for (const HalfEdge& h : loops[l]) loopOf.emplace(h.from, static_cast<int>(l));
      std::vector<char> joined(loops.size(), 0);
      joined[0] = 1;
      size_t joinedCount = 1;
      while (joinedCount < loops.size()) {
        std::unordered_map<int, int> cameFrom;
        std::vector<int> queue;
        for (size_t l = 0; l < loops.size(); ++l)
          if (joined[l])
            for (const HalfEdge& h : loops[l])
              if (cameFrom.emplace(h.from, -1).second) queue.push_back(h.from);
        int reached = -1;
        for (size_t q = 0; q < queue.size() && reached < 0; ++q) {
          for (int nb : inner[queue[q]]) {
            if (cameFrom.count(nb)) continue;
            cameFrom[nb] = queue[q];
            auto lo = loopOf.find(nb);
            if (lo != loopOf.end() && !joined[lo->second]) {
              reached = nb;
              break;
            }
            queue.push_back(nb);
          }
        }
        if (reached < 0) break;  // no inner path: the rest stay separate faces
        for (int v = reached; cameFrom[v] >= 0; v = cameFrom[v]) {
          hes.push_back({cameFrom[v], v, true});
          hes.push_back({v, cameFrom[v], true});
        }
        joined[loopOf[reached]] = 1;
        ++joinedCount;
      }
      loops = walkLoops(hes, points, g.plane.normal);
    }
    for (auto& loop : loops) {
      if (loop.size() < 3) continue;
      if (partFace[pi] < 0) partFace[pi] = static_cast<int>(mesh.faces.size());
      PolyFace& f = mesh.addFace({}, g.surface);
      f.flags = g.flags;
      f.plane = g.plane;
      f.hasPlane = g.keepPlane;
      bool anyBridge = false;
      for (const HalfEdge& h : loop) {
        f.loop.push_back(h.from);
        f.bridge.push_back(h.bridge);
        anyBridge = anyBridge || h.bridge;
      }
      if (!anyBridge) f.bridge.clear();
    }
  }

  if (dropStraight) {
    // A vertex with exactly two neighbours on a straight line only splits an edge.
    std::vector<std::unordered_set<int>> nbs(points.size());
    std::vector<char> nearBridge(points.size(), 0);
    for (const PolyFace& f : mesh.faces)
      for (size_t k = 0; k < f.loop.size(); ++k) {
        const int a = f.loop[k], b = f.loop[(k + 1) % f.loop.size()];
        nbs[a].insert(b);
        nbs[b].insert(a);
        if (!f.bridge.empty() && f.bridge[k]) nearBridge[a] = nearBridge[b] = 1;
      }
    std::vector<char> drop(points.size(), 0);
    for (size_t v = 0; v < points.size(); ++v) {
      if (nbs[v].size() != 2 || nearBridge[v]) continue;
      auto it = nbs[v].begin();
      const Point3d& a = points[*it];
      const Point3d& b = points[*++it];
      const Vector3d ab = b - a;
      const double off = ab.cross(points[v] - a).length();
      const double along = ab.dot(points[v] - a);
      if (off <= 1e-10 * ab.lengthSqrd() && along > 0 && along < ab.lengthSqrd()) drop[v] = 1;
    }
    for (PolyFace& f : mesh.faces) {
      std::vector<int> loop;
      std::vector<char> bridge;
      for (size_t k = 0; k < f.loop.size(); ++k) {
        if (drop[f.loop[k]]) continue;
        loop.push_back(f.loop[k]);
        if (!f.bridge.empty()) bridge.push_back(f.bridge[k]);
      }
      f.loop = std::move(loop);
      f.bridge = std::move(bridge);
    }
  }
  // A sliver (a triangle whose third corner only splits the edge across from it) has no
  // area and, once that corner is gone, two edges that pair the faces on either side
  // with each other: it goes.
  std::vector<int> faceAt(mesh.faces.size(), -1);
  size_t kept = 0;
  for (size_t f = 0; f < mesh.faces.size(); ++f) {
    if (mesh.faces[f].loop.size() < 3) continue;
    faceAt[f] = static_cast<int>(kept);
    if (kept != f) mesh.faces[kept] = std::move(mesh.faces[f]);
    ++kept;
  }
  mesh.faces.resize(kept);
  if (polygonFace) {
    std::vector<int>& of = *polygonFace;
    of.assign(np, -1);
    for (size_t i = 0; i < np; ++i)
      if (partFace[part[i]] >= 0) of[i] = faceAt[partFace[part[i]]];
    takeNeighbourFaces(polygons, twinOf, of);
  }
  // Keep only the points the faces use, in their first-use order.
  std::vector<int> remap(points.size(), -1);
  std::vector<Point3d> used;
  for (PolyFace& f : mesh.faces)
    for (int& v : f.loop) {
      if (remap[v] < 0) {
        remap[v] = static_cast<int>(used.size());
        used.push_back(points[v]);
      }
      v = remap[v];
    }
  mesh.points = std::move(used);
  return mesh;
}

}  // namespace AModeler
