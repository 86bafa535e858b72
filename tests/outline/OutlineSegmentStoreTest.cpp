// Joining of plan segments into polylines in a drawing's model space.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "arx/AcDbLayerTable.h"
#include "outline/OutlineSegmentStore.h"
#include "outline/OutlineTarget.h"
#include "OutlineTestSupport.h"
#include "support/BlockRecords.h"

namespace {

using outline_test::ModelSpacePolylines;
using outline_test::Polyline;
using P = AcGePoint2d;

struct Segment {
  P a, b;
};

// The database is replaced by Reset while the store lives for the whole test. Looping tests
// therefore count on each join leaving the store empty; leftover segments would turn up in the
// next case's drawing.
class SegmentJoining : public ::testing::Test {
 protected:
  SegmentJoining() { Reset(); }

  void Reset() {
    db = std::make_unique<AcDbDatabase>(true, true);
    db->loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
  }
  // Files the segments under the key and joins them into model space.
  std::vector<Polyline> Join(const std::vector<Segment>& segments, const std::string& layer = "",
                             const std::string& linetype = "AERODUX_HIDDEN") {
    for (const Segment& s : segments) store.Add(layer, linetype, s.a, s.b);
    Flush();
    return ModelSpacePolylines(*db);
  }
  // Looks up model space in the current db on each call, since Reset replaces the database and a
  // target kept from before would refer to the old one.
  void Flush() {
    OutlineTarget target;
    target.Open(aerodux::test::BlockRecordId(*db, ACDB_MODEL_SPACE));
    store.JoinSegmentsToPolylines(target);
  }

  std::unique_ptr<AcDbDatabase> db;
  OutlineSegmentStore store;
};

// Whether the polyline runs through the points in this or the reverse order, from any
// of its vertices when it is closed.
bool HasVertices(const Polyline& p, std::vector<P> expected) {
  // Comparing counts first means that a closing vertex repeated at the end, or a collinear vertex
  // left in, fails even though the shape is the same.
  if (p.vertices.size() != expected.size()) return false;
  for (int pass = 0; pass < 2; ++pass) {
    // An open polyline has fixed ends, so only shift 0 is tried. A closed one of four vertices is
    // tried from all four starts, with the index wrapping round.
    for (size_t shift = 0; shift < (p.closed ? expected.size() : 1); ++shift) {
      bool all = true;
      for (size_t i = 0; i < expected.size() && all; ++i) {
        // The tolerance is wider than the 1e-4 within which ends are joined, so either of two
        // joined ends may supply the vertex: 5.00005 passes for 5.
        all = p.vertices[i].distanceTo(expected[(i + shift) % expected.size()]) < 1e-3;
      }
      if (all) return true;
    }
    std::reverse(expected.begin(), expected.end());
  }
  return false;
}

TEST_F(SegmentJoining, TheFourSidesOfASquareInAnyOrderAndDirectionGiveOneClosedPolylineOfFourVertices) {
  const std::vector<Segment> sides = {{P(0, 0), P(10, 0)}, {P(10, 0), P(10, 10)}, {P(10, 10), P(0, 10)},
                                      {P(0, 10), P(0, 0)}};
  std::vector<int> order = {0, 1, 2, 3};
  // next_permutation reaches all 24 orders only because order starts out sorted.
  do {
    // The step of 5 gives the masks 0, 5, 10 and 15: no side reversed, sides 0 and 2, sides 1 and
    // 3, and all four. With the 24 orders that makes 96 joins.
    for (int flips = 0; flips < 16; flips += 5) {
      Reset();
      std::vector<Segment> given;
      // The bit belongs to the side's own number, not to its place in the order, so a mask
      // reverses the same sides in every permutation.
      for (int i : order) given.push_back((flips >> i) & 1 ? Segment{sides[i].b, sides[i].a} : sides[i]);
      const auto polylines = Join(given);
      ASSERT_EQ(polylines.size(), 1u);
      EXPECT_TRUE(polylines[0].closed);
      EXPECT_TRUE(HasVertices(polylines[0], {P(0, 0), P(10, 0), P(10, 10), P(0, 10)}));
      EXPECT_EQ(polylines[0].linetype, L"AERODUX_HIDDEN");
      EXPECT_TRUE(store.IsEmpty());
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

struct JoinCase {
  const char* name;
  std::vector<Segment> segments;
  std::vector<std::vector<P>> polylines;  // the vertices of each, in drawing order
  std::vector<bool> closed;
};

// In the last case (0, 0) is the lowest point, so the chain starts there and not at (1, 5). The
// entry filed first at (0, 0) leads to (1, 5), where nothing continues, and that closes the first
// polyline. The second then runs from (0, 0) over (2, 0) to (3, 5).
TEST_F(SegmentJoining, Cases) {
  const std::vector<JoinCase> cases = {
      {"three collinear segments end to end give one open polyline of two vertices",
       {{P(0, 0), P(1, 0)}, {P(1, 0), P(2, 0)}, {P(2, 0), P(3, 0)}},
       {{P(0, 0), P(3, 0)}},
       {false}},
      {"shared ends 0.5e-4 apart are joined",
       {{P(0, 0), P(5, 0)}, {P(5.00005, 0), P(5, 5)}},
       {{P(0, 0), P(5, 0), P(5, 5)}},
       {false}},
      {"a segment whose ends lie closer than 1e-4 is discarded", {{P(3, 3), P(3.00005, 3)}}, {}, {}},
      {"a short segment beside a real one leaves the real one alone",
       {{P(0, 0), P(0, 4)}, {P(7, 7), P(7, 7.00002)}},
       {{P(0, 0), P(0, 4)}},
       {false}},
      {"an open path whose first stored segment lies in its middle gives two polylines (the chain grows "
       "forward only)",
       {{P(1, 5), P(0, 0)}, {P(0, 0), P(2, 0)}, {P(2, 0), P(3, 5)}},
       {{P(0, 0), P(1, 5)}, {P(0, 0), P(2, 0), P(3, 5)}},
       {false, false}},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    const auto polylines = Join(c.segments);
    // Must be an ASSERT, because the loop below indexes the expected lists by the number of
    // polylines found.
    ASSERT_EQ(polylines.size(), c.polylines.size());
    for (size_t i = 0; i < polylines.size(); ++i) {
      EXPECT_TRUE(HasVertices(polylines[i], c.polylines[i])) << i;
      EXPECT_EQ(polylines[i].closed, c.closed[i]) << i;
    }
    EXPECT_TRUE(store.IsEmpty());
  }
}

// The two keys differ in linetype alone, so identical segments must neither merge nor cancel each
// other across keys.
TEST_F(SegmentJoining, TheSameGeometryUnderTwoLinetypesGivesTwoPolylinesWithThoseLinetypes) {
  const P a(0, 0), b(100, 0);
  store.Add("", "AERODUX_HIDDEN", a, b);
  store.Add("", "AERODUX_LINING", a, b);
  Flush();
  const auto polylines = ModelSpacePolylines(*db);
  ASSERT_EQ(polylines.size(), 2u);
  EXPECT_EQ(polylines[0].linetype, L"AERODUX_HIDDEN");
  EXPECT_EQ(polylines[1].linetype, L"AERODUX_LINING");
  EXPECT_TRUE(HasVertices(polylines[0], {a, b}));
  EXPECT_TRUE(HasVertices(polylines[1], {a, b}));
}

TEST_F(SegmentJoining, AMissingLayerIsMadeAndAMissingLinetypeLeavesThePolylinesOwn) {
  const auto polylines = Join({{P(0, 0), P(1, 1)}}, "Outline plane", "NO_SUCH_LINETYPE");
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_EQ(polylines[0].layer, L"Outline plane");
  EXPECT_EQ(polylines[0].linetype, L"ByLayer");
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db->getSymbolTable(layers, AcDb::kForRead), Acad::eOk);
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(layers->getAt(L"Outline plane", layer, AcDb::kForRead), Acad::eOk);
  // The table can be closed as soon as the record is open; the record stays open by itself and
  // needs its own close.
  layers->close();
  EXPECT_EQ(layer->colorIndex(), 1);
  EXPECT_FALSE(layer->isFrozen());
  EXPECT_FALSE(layer->isOff());
  EXPECT_FALSE(layer->isLocked());
  layer->close();
}

// The segments are dropped, not kept for a later target, so a join that fails to open its target
// cannot leak into the next one.
TEST_F(SegmentJoining, WithoutAnOpenTargetNothingIsDrawnAndTheStoreIsEmptied) {
  store.Add("L", "", P(0, 0), P(1, 0));
  OutlineTarget none;
  store.JoinSegmentsToPolylines(none);
  EXPECT_TRUE(store.IsEmpty());
  EXPECT_TRUE(ModelSpacePolylines(*db).empty());
}

// Add files a segment once from each end. These ends are 2e-5 apart and share a cluster, yet each
// removal takes out a single entry, so the count goes 2, 1, 0.
TEST(SegmentGroup, RemovingASegmentWhoseEndsMeetLeavesItsTwin) {
  OutlineSegmentGroup group;
  group.Add(P(1, 1), P(1.00002, 1));
  ASSERT_EQ(group.EntryCount(), 2u);
  group.RemoveSegmentPair(group.First());
  EXPECT_EQ(group.EntryCount(), 1u);
  group.RemoveSegmentPair(group.First());
  EXPECT_TRUE(group.IsEmpty());
}

TEST(SegmentGroup, EntriesFollowTheFirstPointOfTheirClusterThenInsertion) {
  OutlineSegmentGroup group;
  group.Add(P(5, 0), P(6, 0));
  group.Add(P(1, 0), P(5.00003, 0));  // its end joins the cluster of (5, 0)
  const int first = group.First();
  EXPECT_EQ(group.Start(first), P(1, 0));
  // The point lies 4e-5 from (5, 0), so it finds that cluster without being equal to any filed
  // end.
  const int at = group.FindSegmentAt(P(4.99996, 0));
  ASSERT_NE(at, OutlineSegmentGroup::kNone);
  EXPECT_EQ(group.End(at), P(6, 0));  // (5, 0) → (6, 0) was filed first in that cluster
  // (3, 0) lies on the segment from (1, 0) to (5, 0), but only ends are looked up.
  EXPECT_EQ(group.FindSegmentAt(P(3, 0)), OutlineSegmentGroup::kNone);
}

// Both ways of missing are covered: beside the line by more than the tolerance, and on the line
// but past its end.
TEST(SegmentGeometry, LiesBetweenHoldsOnTheSegmentOnly) {
  EXPECT_TRUE(LiesBetween(P(0, 0), P(2, 0), P(1, 0), 1e-6));
  EXPECT_TRUE(LiesBetween(P(0, 0), P(2, 0), P(2, 0), 1e-6));
  EXPECT_FALSE(LiesBetween(P(0, 0), P(2, 0), P(1, 0.01), 1e-6));
  EXPECT_FALSE(LiesBetween(P(0, 0), P(2, 0), P(3, 0), 1e-6));
}

TEST(SegmentStoreOfTheModule, IsALoadTimeObjectThatStartsEmpty) {
  EXPECT_TRUE(OutlineSegmentStore::Module().IsEmpty());
  EXPECT_EQ(&OutlineSegmentStore::Module(), &OutlineSegmentStore::Module());
}

}  // namespace
