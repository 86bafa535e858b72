#include "outline/OutlineSegmentStore.h"

#include <cmath>

#include "arx/AcDbPolyline.h"
#include "host/MvAcLayers.h"
#include "outline/OutlineTarget.h"
#include "win/WinCodePage.h"

namespace {

constexpr double kTolerance = OutlineSegmentStore::kPointTolerance;

bool Near(const AcGePoint2d& a, const AcGePoint2d& b) { return a.distanceTo(b) < kTolerance; }

// The chain of points of one polyline: consecutive segments end to end, each junction
// point twice.
std::vector<AcGePoint2d> TakeChain(OutlineSegmentGroup& group) {
  const int first = group.First();
  std::vector<AcGePoint2d> chain{group.Start(first), group.End(first)};
  group.RemoveSegmentPair(first);
  // A segment whose ends meet is closed already; extending it would only take up its
  // own twin and give a closed polyline of one point.
  if (Near(chain.front(), chain.back())) return chain;
  // The chain grows forward only, from its first segment.
  for (;;) {
    const int next = group.FindSegmentAt(chain.back());
    if (next == OutlineSegmentGroup::kNone) break;
    chain.push_back(group.Start(next));
    chain.push_back(group.End(next));
    const bool closes = Near(group.End(next), chain.front());
    group.RemoveSegmentPair(next);
    if (closes) break;
  }
  return chain;
}

// The polyline of a chain, without the points that lie straight between their
// neighbours; null for a chain of one segment whose ends meet.
AcDbPolyline* MakePolyline(std::vector<AcGePoint2d> chain) {
  const bool closed = Near(chain.front(), chain.back());
  if (closed) {
    if (chain.size() == 2) return nullptr;
    chain.pop_back();
  }
  auto* polyline = new AcDbPolyline;
  polyline->addVertexAt(0, chain[0]);
  AcGePoint2d last = chain[0];
  for (size_t k = 1; k < chain.size(); ++k) {
    const bool isLast = k + 1 == chain.size();
    if (!isLast && LiesBetween(last, chain[k + 1], chain[k], OutlineSegmentStore::kStraightTolerance)) continue;
    polyline->addVertexAt(polyline->numVerts(), chain[k]);
    last = chain[k];
  }
  polyline->setClosed(closed);
  return polyline;
}

}  // namespace

bool LiesBetween(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p, double tolerance) {
  return a.distanceTo(b) + tolerance > a.distanceTo(p) + p.distanceTo(b);
}

OutlineSegmentGroup::Cell OutlineSegmentGroup::CellOf(const AcGePoint2d& point) {
  return {static_cast<std::int64_t>(std::floor(point.x / kTolerance)),
          static_cast<std::int64_t>(std::floor(point.y / kTolerance))};
}

int OutlineSegmentGroup::ClusterForAdding(const AcGePoint2d& point) {
  const Cell cell = CellOf(point);
  int found = kNone;
  bool stored = false;
  for (std::int64_t dx = -1; dx <= 1; ++dx) {
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      const auto it = grid.find({cell.first + dx, cell.second + dy});
      if (it == grid.end()) continue;
      for (const GridPoint& g : it->second) {
        if (!Near(g.point, point)) continue;
        if (found == kNone || g.cluster < found) found = g.cluster;
        if (g.point == point) stored = true;
      }
    }
  }
  if (found == kNone) {
    found = static_cast<int>(clusters.size());
    clusters.push_back(Cluster{point, {}, 0, 0});
  }
  if (!stored) grid[cell].push_back(GridPoint{point, found});
  return found;
}

int OutlineSegmentGroup::ClusterHolding(const AcGePoint2d& point) const {
  const Cell cell = CellOf(point);
  int found = kNone;
  for (std::int64_t dx = -1; dx <= 1; ++dx) {
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      const auto it = grid.find({cell.first + dx, cell.second + dy});
      if (it == grid.end()) continue;
      for (const GridPoint& g : it->second) {
        if (g.cluster == found || clusters[g.cluster].live == 0 || !Near(g.point, point)) continue;
        const Cluster& candidate = clusters[g.cluster];
        if (found == kNone || ClusterKey{candidate.first.x, candidate.first.y} <
                                  ClusterKey{clusters[found].first.x, clusters[found].first.y}) {
          found = g.cluster;
        }
      }
    }
  }
  return found;
}

int OutlineSegmentGroup::FirstLiveEntry(int cluster) const {
  const Cluster& c = clusters[cluster];
  for (size_t i = c.head; i < c.entries.size(); ++i) {
    if (entries[c.entries[i]].alive) return c.entries[i];
  }
  return kNone;
}

void OutlineSegmentGroup::Insert(const AcGePoint2d& start, const AcGePoint2d& end) {
  const int cluster = ClusterForAdding(start);
  const int index = static_cast<int>(entries.size());
  entries.push_back(Entry{start, end, cluster, true});
  Cluster& c = clusters[cluster];
  c.entries.push_back(index);
  if (c.live++ == 0) order.emplace(ClusterKey{c.first.x, c.first.y}, cluster);
  ++liveEntries;
}

void OutlineSegmentGroup::Add(const AcGePoint2d& p, const AcGePoint2d& q) {
  Insert(p, q);
  Insert(q, p);
}

void OutlineSegmentGroup::Remove(int entry) {
  Entry& e = entries[entry];
  if (!e.alive) return;
  e.alive = false;
  --liveEntries;
  Cluster& c = clusters[e.cluster];
  while (c.head < c.entries.size() && !entries[c.entries[c.head]].alive) ++c.head;
  if (--c.live == 0) order.erase(ClusterKey{c.first.x, c.first.y});
}

int OutlineSegmentGroup::First() const { return order.empty() ? kNone : FirstLiveEntry(order.begin()->second); }

int OutlineSegmentGroup::FindSegmentAt(const AcGePoint2d& point) const {
  const int cluster = ClusterHolding(point);
  return cluster == kNone ? kNone : FirstLiveEntry(cluster);
}

bool OutlineSegmentGroup::SameSegment(int a, int b) const {
  return Near(entries[a].start, entries[b].start) && Near(entries[a].end, entries[b].end);
}

void OutlineSegmentGroup::RemoveSegmentPair(int entry) {
  const AcGePoint2d start = entries[entry].start;
  const int cluster = ClusterHolding(entries[entry].end);
  if (cluster != kNone) {
    const Cluster& c = clusters[cluster];
    for (size_t i = c.head; i < c.entries.size(); ++i) {
      const int candidate = c.entries[i];
      if (!entries[candidate].alive || !Near(entries[candidate].end, start)) continue;
      if (!SameSegment(candidate, entry)) Remove(candidate);
      break;
    }
  }
  Remove(entry);
}

void OutlineSegmentStore::Add(const std::string& layer, const std::string& linetype, const AcGePoint2d& p,
                              const AcGePoint2d& q) {
  groups[{layer, linetype}].Add(p, q);
}

void OutlineSegmentStore::JoinSegmentsToPolylines(OutlineTarget& target) {
  for (auto& [key, group] : groups) {
    const auto& [layer, linetype] = key;
    while (!group.IsEmpty()) {
      AcDbPolyline* polyline = MakePolyline(TakeChain(group));
      if (polyline == nullptr) continue;
      target.Append(polyline);
      if (!layer.empty()) MvAcSetEntityLayer(polyline, layer, polyline->database());
      // The host's status is not looked at: a linetype the drawing lacks leaves the
      // polyline's own.
      if (!linetype.empty()) polyline->setLinetype(win::AnsiToWide(linetype).c_str(), true);
      if (polyline->objectId().isNull()) {
        delete polyline;
      } else {
        polyline->close();
      }
    }
  }
  groups.clear();
}
