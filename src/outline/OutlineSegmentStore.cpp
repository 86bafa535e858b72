/*
 * Joins loose plan segments into polylines, group by group in key order. Each segment is filed as
 * two directed entries, each listed in the cluster of its start point, so a walk can take it from
 * either end. Joining follows the end cluster of the last entry taken, removes each segment as it
 * is used, thins out the points and hands the polyline to the target, until the group has no live
 * entry. Entries and clusters refer to each other by index, and removal only marks an entry, so
 * indices hold while a group is emptied.
 */
#include "outline/OutlineSegmentStore.h"

#include <algorithm>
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
  for (int last = first;;) {
    // The entry `last` is removed by now, but Remove only clears its alive flag, so its end
    // cluster can still be read.
    const int next = group.FindSegmentAfter(last);
    if (next == OutlineSegmentGroup::kNone) break;
    last = next;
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
    // The last point repeats the first; setClosed draws the closing edge instead.
    chain.pop_back();
  }
  auto* polyline = new AcDbPolyline;
  polyline->addVertexAt(0, chain[0]);
  AcGePoint2d last = chain[0];
  for (size_t k = 1; k < chain.size(); ++k) {
    const bool isLast = k + 1 == chain.size();
    // The same test drops one of the two copies of each junction. For (0,0), (5,0), (5,0), (5,3)
    // the first (5,0) goes, since 5 + tolerance > 5 + 0; the second stays as a corner, since 5.83
    // is less than 5 + 3. The first and last points are kept even on a straight run.
    if (!isLast && LiesBetween(last, chain[k + 1], chain[k], OutlineSegmentStore::kStraightTolerance)) continue;
    polyline->addVertexAt(polyline->numVerts(), chain[k]);
    last = chain[k];
  }
  polyline->setClosed(closed);
  return polyline;
}

}  // namespace

// Measures the detour over P, not its distance from the line, so the sideways play grows with the
// length. With tolerance 1e-6 and A and B 10 apart, a midpoint 0.002 off the line passes (detour
// 8e-7) and one 0.003 off does not (1.8e-6).
bool LiesBetween(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p, double tolerance) {
  return a.distanceTo(b) + tolerance > a.distanceTo(p) + p.distanceTo(b);
}

OutlineSegmentGroup::Cell OutlineSegmentGroup::CellOf(const AcGePoint2d& point) {
  return {static_cast<std::int64_t>(std::floor(point.x / kTolerance)),
          static_cast<std::int64_t>(std::floor(point.y / kTolerance))};
}

// A cell is as wide as the tolerance, so two points within it differ by at most one cell on each
// axis, and the nine cells around the point are enough. Enlarging the tolerance without the cells
// would lose neighbours.
template <class Visit>
void OutlineSegmentGroup::ForEachNear(const AcGePoint2d& point, Visit visit) const {
  const Cell cell = CellOf(point);
  for (std::int64_t dx = -1; dx <= 1; ++dx) {
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      const auto it = grid.find({cell.first + dx, cell.second + dy});
      if (it == grid.end()) continue;
      for (const GridPoint& g : it->second) {
        if (Near(g.point, point)) visit(g);
      }
    }
  }
}

int OutlineSegmentGroup::ClusterForAdding(const AcGePoint2d& point) {
  const Cell cell = CellOf(point);
  // A point met before (the usual case: every corner is the end of two segments) is in
  // the earliest cluster near it already.
  if (const auto own = grid.find(cell); own != grid.end()) {
    for (const GridPoint& g : own->second) {
      if (g.point.x == point.x && g.point.y == point.y) return g.cluster;
    }
  }
  int found = kNone;
  ForEachNear(point, [&](const GridPoint& g) {
    if (found == kNone || g.cluster < found) found = g.cluster;
  });
  if (found == kNone) {
    found = static_cast<int>(clusters.size());
    clusters.push_back(Cluster{point, kNone, kNone, 0});
  }
  // Each distinct point goes into the grid, not just the first of its cluster, so a cluster can
  // grow wider than the tolerance. Points at x = 0, 0.00008 and 0.00016 share one cluster: the
  // third is too far from the first but near the second.
  grid[cell].push_back(GridPoint{point, found});
  return found;
}

int OutlineSegmentGroup::ClusterHolding(const AcGePoint2d& point) const {
  int found = kNone;
  ForEachNear(point, [&](const GridPoint& g) {
    if (g.cluster == found || clusters[g.cluster].live == 0) return;
    const Cluster& candidate = clusters[g.cluster];
    if (found == kNone ||
        ClusterKey{candidate.first.x, candidate.first.y} < ClusterKey{clusters[found].first.x, clusters[found].first.y}) {
      found = g.cluster;
    }
  });
  return found;
}

int OutlineSegmentGroup::FirstLiveEntry(int cluster) const {
  for (int e = clusters[cluster].head; e != kNone; e = entries[e].next) {
    if (entries[e].alive) return e;
  }
  return kNone;
}

// Appends at the tail, which keeps the cluster's list in insertion order. The links are indices
// because push_back may move the entries.
void OutlineSegmentGroup::Insert(const AcGePoint2d& start, int startCluster, const AcGePoint2d& end,
                                 int endCluster) {
  const int index = static_cast<int>(entries.size());
  entries.push_back(Entry{start, end, startCluster, endCluster, kNone, true});
  Cluster& c = clusters[startCluster];
  if (c.tail == kNone) {
    c.head = index;
  } else {
    entries[c.tail].next = index;
  }
  c.tail = index;
  ++c.live;
  ++liveEntries;
  // The entry may sit in a new cluster, or in one that was empty and so left out at the last sort.
  orderValid = false;
}

void OutlineSegmentGroup::Add(const AcGePoint2d& p, const AcGePoint2d& q) {
  const int pc = ClusterForAdding(p);
  const int qc = ClusterForAdding(q);
  Insert(p, pc, q, qc);
  Insert(q, qc, p, pc);
}

// Does nothing for an entry removed before. Only dead entries at the head are unlinked; those
// further down stay in the list, and FirstLiveEntry steps over them. The sorted order stays
// usable, as First passes clusters without live entries.
void OutlineSegmentGroup::Remove(int entry) {
  Entry& e = entries[entry];
  if (!e.alive) return;
  e.alive = false;
  --liveEntries;
  Cluster& c = clusters[e.cluster];
  --c.live;
  while (c.head != kNone && !entries[c.head].alive) c.head = entries[c.head].next;
}

void OutlineSegmentGroup::SortClusters() const {
  if (orderValid) return;
  order.clear();
  for (int i = 0; i < static_cast<int>(clusters.size()); ++i) {
    if (clusters[i].live > 0) order.push_back(i);
  }
  std::sort(order.begin(), order.end(), [this](int a, int b) {
    return ClusterKey{clusters[a].first.x, clusters[a].first.y} < ClusterKey{clusters[b].first.x, clusters[b].first.y};
  });
  firstInOrder = 0;
  orderValid = true;
}

// The position only moves forward between sorts, because a cluster can gain entries only through
// Insert, which forces a new sort.
int OutlineSegmentGroup::First() const {
  SortClusters();
  while (firstInOrder < order.size() && clusters[order[firstInOrder]].live == 0) ++firstInOrder;
  return firstInOrder < order.size() ? FirstLiveEntry(order[firstInOrder]) : kNone;
}

int OutlineSegmentGroup::FindSegmentAt(const AcGePoint2d& point) const {
  const int cluster = ClusterHolding(point);
  return cluster == kNone ? kNone : FirstLiveEntry(cluster);
}

bool OutlineSegmentGroup::SameSegment(int a, int b) const {
  return Near(entries[a].start, entries[b].start) && Near(entries[a].end, entries[b].end);
}

// For A to B filed as entries 0 and 1, removing 0 searches B's list, finds 1 leading back to A and
// removes both. When the ends meet, the search can find entry 0 itself; then only 0 goes, and its
// twin comes up as a chain of its own later.
void OutlineSegmentGroup::RemoveSegmentPair(int entry) {
  const AcGePoint2d start = entries[entry].start;
  for (int candidate = clusters[entries[entry].endCluster].head; candidate != kNone;
       candidate = entries[candidate].next) {
    if (!entries[candidate].alive || !Near(entries[candidate].end, start)) continue;
    if (!SameSegment(candidate, entry)) Remove(candidate);
    break;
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
      // The loop still ends, since TakeChain has removed at least one entry.
      if (polyline == nullptr) continue;
      target.Append(polyline);
      // Has to follow Append: the polyline has no database to find the layer in before that.
      if (!layer.empty()) MvAcSetEntityLayer(polyline, layer, polyline->database());
      // The host's status is not looked at: a linetype the drawing lacks leaves the
      // polyline's own.
      if (!linetype.empty()) polyline->setLinetype(win::AnsiToWide(linetype).c_str(), true);
      // A null id means that no database took the polyline, so it is still ours to delete; one
      // that was taken may only be closed.
      if (polyline->objectId().isNull()) {
        delete polyline;
      } else {
        polyline->close();
      }
    }
  }
  // IsEmpty of the store counts groups, not segments, so the emptied groups must go as well.
  groups.clear();
}
