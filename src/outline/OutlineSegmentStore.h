// The module's store of plan segments: two-dimensional segments filed under the layer
// name and linetype name they are to get, and joined end to end into as few lightweight
// polylines as possible. One store serves the whole module (OutlineSegments); the plan
// outline passes fill it and write it out, so it is empty between projections. Main
// thread only.
//
// Points closer than kPointTolerance are one point. Such a relation is not transitive,
// so points are put into clusters instead: a point added joins the cluster of an earlier
// point within the tolerance (found through a grid of cells of that size) or starts its
// own. A group keeps every segment twice, once from each end, ordered by the first point
// of the start's cluster (x, then y) and then by insertion.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "acge/AcGePoint2d.h"

class OutlineTarget;

// True when P lies on the straight segment from A to B: |A−B| + tolerance > |A−P| + |P−B|.
bool LiesBetween(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p, double tolerance);

// The segments of one (layer name, linetype name).
class OutlineSegmentGroup {
 public:
  static constexpr int kNone = -1;

  // Files p → q and then q → p.
  void Add(const AcGePoint2d& p, const AcGePoint2d& q);
  bool IsEmpty() const { return liveEntries == 0; }
  // The first entry of the group, or kNone.
  int First() const;
  // The first entry whose start is the point, or kNone.
  int FindSegmentAt(const AcGePoint2d& point) const;
  // The first entry that starts where the entry ends (in its end's cluster), or kNone.
  int FindSegmentAfter(int entry) const { return FirstLiveEntry(entries[entry].endCluster); }
  const AcGePoint2d& Start(int entry) const { return entries[entry].start; }
  const AcGePoint2d& End(int entry) const { return entries[entry].end; }
  // Both starts and both ends closer than the point tolerance.
  bool SameSegment(int a, int b) const;
  // Removes the entry and the first entry of its end's cluster that leads back to its
  // start, unless that is the same segment (so a segment whose ends meet leaves its
  // twin behind).
  void RemoveSegmentPair(int entry);
  // Segments still filed (each counted once per entry, that is twice).
  size_t EntryCount() const { return liveEntries; }

 private:
  struct Entry {
    AcGePoint2d start, end;
    int cluster;     // of the start
    int endCluster;  // of the end
    int next;        // the next entry of the start's cluster, in insertion order
    bool alive;
  };
  struct Cluster {
    AcGePoint2d first;
    int head;  // its first entry not known to be removed, or kNone
    int tail;  // its last entry, or kNone
    int live;
  };
  struct ClusterKey {
    double x, y;
    bool operator<(const ClusterKey& other) const { return x < other.x || (x == other.x && y < other.y); }
  };
  struct CellHash {
    // Neighbouring cells are spread over the buckets (the mix of splitmix64).
    size_t operator()(const std::pair<std::int64_t, std::int64_t>& cell) const {
      std::uint64_t h = static_cast<std::uint64_t>(cell.first) * 0x9E3779B97F4A7C15ull ^
                        static_cast<std::uint64_t>(cell.second);
      h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
      h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
      return static_cast<size_t>(h ^ (h >> 31));
    }
  };
  using Cell = std::pair<std::int64_t, std::int64_t>;
  struct GridPoint {
    AcGePoint2d point;
    int cluster;
  };

  static Cell CellOf(const AcGePoint2d& point);
  // Calls visit for every grid point within the tolerance of the point.
  template <class Visit>
  void ForEachNear(const AcGePoint2d& point, Visit visit) const;
  // The cluster of a point within the tolerance: for adding, the earliest one, else a
  // new cluster; for looking up, the first in group order that still holds entries.
  int ClusterForAdding(const AcGePoint2d& point);
  int ClusterHolding(const AcGePoint2d& point) const;
  int FirstLiveEntry(int cluster) const;
  void Insert(const AcGePoint2d& start, int startCluster, const AcGePoint2d& end, int endCluster);
  void Remove(int entry);

  // The clusters by their first point, sorted when first asked for after adding; the
  // ones before `firstInOrder` hold no entries any more.
  void SortClusters() const;

  std::vector<Entry> entries;
  std::vector<Cluster> clusters;
  mutable std::vector<int> order;
  mutable size_t firstInOrder = 0;
  mutable bool orderValid = true;
  std::unordered_map<Cell, std::vector<GridPoint>, CellHash> grid;
  size_t liveEntries = 0;
};

class OutlineSegmentStore {
 public:
  static constexpr double kPointTolerance = 1e-4;
  static constexpr double kStraightTolerance = 1e-6;

  // The one store of the module, a load-time object.
  static OutlineSegmentStore& Module();

  void Add(const std::string& layer, const std::string& linetype, const AcGePoint2d& p, const AcGePoint2d& q);
  void Clear() { groups.clear(); }
  bool IsEmpty() const { return groups.empty(); }
  // Joins every group, in (layer name, linetype name) order, into polylines appended to
  // the target with their layer (made in the target's database when missing) and
  // linetype (kept when the database lacks it), then empties the store. Without an open
  // target the polylines are made and deleted again.
  void JoinSegmentsToPolylines(OutlineTarget& target);

 private:
  std::map<std::pair<std::string, std::string>, OutlineSegmentGroup> groups;
};
