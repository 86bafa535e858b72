// The room record: its default properties and their rules, the heights kept consistent,
// the outline's geometry (validity, perimeter, label point, points inside, checked
// against Boost.Geometry), and its record against bytes written out by hand.
#include <gtest/gtest.h>

// Boost.Geometry pulls in a header of Boost's own that Boost marks deprecated; the note it
// prints says nothing about this code.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "filing/MvCopyFiler.h"
#include "filing/MvFileFiler.h"
#include "room_text/MvSpace.h"
#include "support/Bytes.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::Bytes;
using Storage = MvPropertyStorage;

// Gives each vertex its point alone and names no bulge.
MvSpace::Vertices Outline(std::initializer_list<AcGePoint2d> points) {
  MvSpace::Vertices vertices;
  for (const AcGePoint2d& p : points) vertices.push_back({p});
  return vertices;
}

TEST(Space, ANewRoomHasItsEighteenProperties) {
  MvSpace room;
  const std::set<std::string> names = {"A", "B", "CoolingLoad", "D", "ExhaustAirFlow", "MaxSoundPressureLevel",
                                       "MaxVelocity", "Name", "OccupationDistance", "OccupationHeight",
                                       "PrimarySupplyAirTemperature", "ReverbationTime", "SupplyAirFlow",
                                       "SupplyAirTemperature", "Temperature", "TemperatureGradient",
                                       "VentilationType", "Zone"};
  const Storage& p = room.GetProperties();
  EXPECT_EQ(p.GetPropertyNames(), names);
  EXPECT_EQ(p.GetType("Name"), Storage::String);
  EXPECT_EQ(p.GetType("VentilationType"), Storage::Integer);
  EXPECT_EQ(room.GetVentilationType(), 1);
  EXPECT_EQ(room.GetTotalHeight(), 3000);
  for (const auto& [name, value] : std::vector<std::pair<const char*, double>>{
           {"B", 2300}, {"D", 50}, {"OccupationHeight", 1800}, {"SupplyAirTemperature", 16},
           {"PrimarySupplyAirTemperature", 22}, {"ReverbationTime", 1}, {"MaxSoundPressureLevel", 35},
           {"Temperature", 22}, {"MaxVelocity", 0.2}, {"OccupationDistance", 1500}, {"CoolingLoad", 0}}) {
    // For CoolingLoad the expected 0 says little by itself; the type on the next line shows that
    // the property is really stored, and stored as a double.
    EXPECT_EQ(p.GetValueDouble(name), value) << name;
    EXPECT_EQ(p.GetType(name), Storage::Double) << name;
  }
  EXPECT_EQ(room.normal, AcGeVector3d(0, 0, 1));
  EXPECT_EQ(room.elevation, 0.0);
  EXPECT_TRUE(room.boundary.empty());
}

TEST(Space, SetAndAuditDimensions) {
  struct Case {
    const char* what;
    double a, b;
    const char* changed;
    double newA, newB;
  };
  // The rule is that A is at least B + D, with D at its default of 50. When A was changed, B gives
  // way: 2000 - 50 = 1950. With A at 40 that would be -10, so A is raised to 2300 + 50 = 2350
  // instead. When another name was changed, A gives way: 3000 + 50 = 3050. Exactly B + D needs no
  // change. The name "a" does not count as "A" here, so A is raised to 2350.
  const Case cases[] = {
      {"A lowered below B", 2000, 2300, "A", 2000, 1950},
      {"A with no room for B", 40, 2300, "A", 2350, 2300},
      {"B raised to A", 3000, 3000, "B", 3050, 3000},
      {"exactly B + D", 2350, 2300, "A", 2350, 2300},
      {"the name compares exactly", 2000, 2300, "a", 2350, 2300},
  };
  for (const Case& c : cases) {
    MvSpace room;
    Storage& p = room.GetProperties();
    p.Set("A", c.a, Storage::UpdateOnly);
    p.Set("B", c.b, Storage::UpdateOnly);
    room.AuditDimensions(c.changed);
    EXPECT_EQ(p.GetValueDouble("A"), c.newA) << c.what;
    EXPECT_EQ(p.GetValueDouble("B"), c.newB) << c.what;
  }

  MvSpace room;
  Storage& p = room.GetProperties();
  // Names in any case of A to Z are one property; the first spelling stays.
  EXPECT_TRUE(p.Set("a", 4000.0, Storage::UpdateOnly));
  EXPECT_EQ(p.GetValueDouble("A"), 4000);
  EXPECT_TRUE(p.Exists("oCCUPATIONheight"));
  EXPECT_EQ(p.GetPropertyNames().count("a"), 0u);
  // UpdateOnly refuses a name that is not there and does not create it; CreateOnly refuses one
  // that is there and leaves its value. CreateOrUpdate does whichever fits.
  EXPECT_FALSE(p.Set("Absent", 1.0, Storage::UpdateOnly));
  EXPECT_FALSE(p.Exists("Absent"));
  EXPECT_EQ(p.GetType("Absent"), Storage::None);
  EXPECT_FALSE(p.Set("Name", std::string("Office"), Storage::CreateOnly));
  EXPECT_EQ(p.GetValueString("Name"), "");
  EXPECT_TRUE(p.Set("Name", std::string("Office"), Storage::CreateOrUpdate));
  EXPECT_EQ(p.GetValueString("NAME"), "Office");
  // "_" sorts before the letters, as the runtime's comparison lowers A to Z.
  EXPECT_TRUE(p.Set("A_1", 1, Storage::CreateOnly));
  // In ASCII "_" lies between the capitals and the small letters, so A_1 comes before AB when
  // letters are lowered and would come after it if they were raised. Both must be found again
  // whatever the case of the name asked for.
  EXPECT_TRUE(p.Set("AB", 2, Storage::CreateOnly));
  EXPECT_TRUE(p.Exists("a_1"));
  // A Set of another kind fills that slot; only the typed slot is filed.
  EXPECT_TRUE(p.Set("A", 7, Storage::CreateOrUpdate));
  EXPECT_EQ(p.GetValueInteger("A"), 7);
  EXPECT_EQ(p.GetValueDouble("A"), 4000);
  EXPECT_EQ(p.GetType("A"), Storage::Double);
  // The copy filer takes the record from one room and gives it to the other. The 7 sits in a slot
  // that is not the type of A and is lost on the way, whereas AB was created as an integer and
  // arrives with its 2.
  MvCopyFiler filer;
  room.OutFields(&filer);
  MvSpace read;
  read.InFields(&filer);
  EXPECT_EQ(read.GetProperties().GetValueInteger("A"), 0);
  EXPECT_EQ(read.GetProperties().GetValueDouble("A"), 4000);
  EXPECT_EQ(read.GetProperties().GetValueInteger("AB"), 2);
  // Assignment goes through the filing too; the copy constructor takes every slot.
  Storage assigned;
  assigned = p;
  EXPECT_EQ(assigned.GetValueInteger("A"), 0);
  EXPECT_EQ(Storage(p).GetValueInteger("A"), 7);
  EXPECT_EQ(assigned.GetPropertyNames(), p.GetPropertyNames());
}

TEST(Space, TheRectangleAndItsGeometry) {
  MvSpace room;
  // A rectangle of half a unit is refused and leaves the outline empty. The calls after it show
  // what an empty outline gives: the origin as centre, a perimeter of 0 and no point inside.
  EXPECT_FALSE(room.SetBoundary({0, 0}, {0.5, 0.5}));
  EXPECT_TRUE(room.boundary.empty());
  EXPECT_EQ(room.GetCenter(), AcGePoint2d(0, 0));
  EXPECT_EQ(room.GetPerimiter(), 0.0);
  // The nines show that the result is not written to when there is no boundary to be near.
  AcGePoint3d untouched(9, 9, 9);
  EXPECT_FALSE(ClosestPointOnSpaceBoundary(room, AcGePoint3d(1, 1, 0), untouched));
  EXPECT_EQ(untouched, AcGePoint3d(9, 9, 9));
  EXPECT_FALSE(IsPointInSpace(room, {1, 1}));

  ASSERT_TRUE(room.SetBoundary({0, 0}, {4000, 3000}));
  ASSERT_EQ(room.boundary.size(), 4u);
  const AcGePoint2d corners[] = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(room.boundary[i].point, corners[i]);
    EXPECT_EQ(room.boundary[i].bulge, 0.0);
  }
  EXPECT_EQ(room.GetPerimiter(), 14000);
  EXPECT_EQ(room.GetCenter(), AcGePoint2d(2000, 1500));
  EXPECT_TRUE(room.IsValid(false));
  // A point on the outline counts by its side: the left and lower edges are outside, the right and
  // upper edges inside. Where two such rectangles share an edge, a point on it therefore belongs
  // to just one of them.
  const std::pair<AcGePoint2d, bool> points[] = {
      {{0, 1500}, false},   {{2000, 0}, false},   {{4000, 1500}, true}, {{2000, 3000}, true},
      {{4000, 3000}, true}, {{-1, 1500}, false},  {{1, 1}, true},       {{2000, 3001}, false},
  };
  for (const auto& [point, inside] : points) {
    EXPECT_EQ(IsPointInSpace(room, point), inside) << point.x << "," << point.y;
  }

  // The nearest boundary point, the closing edge included, at the room's elevation.
  room.elevation = 2700;
  AcGePoint3d nearest;
  // The left side runs from the last vertex (0, 3000) back to the first, so this point is answered
  // correctly only if the closing edge is looked at as well. The z of the answer is the elevation
  // 2700, not the 0 passed in.
  ASSERT_TRUE(ClosestPointOnSpaceBoundary(room, AcGePoint3d(-10, 1000, 0), nearest));
  EXPECT_EQ(nearest, AcGePoint3d(0, 1000, 2700));
}

TEST(Space, ValidityAndCrossings) {
  // Only the closing edge from (10, 10) to (0, 0) crosses another one, the second edge, at (5, 5).
  // With the flag true the closing edge is left out, so the same four points neither cross nor are
  // refused.
  const auto bow = Outline({{0, 0}, {10, 0}, {0, 10}, {10, 10}});
  EXPECT_TRUE(MvSpace::IsSelfIntersecting(bow, false));
  EXPECT_FALSE(MvSpace::IsSelfIntersecting(bow, true));
  EXPECT_FALSE(MvSpace::IsValid(bow, false));
  EXPECT_TRUE(MvSpace::IsValid(bow, true));
  // Two points are enough while the outline is not closed, but a closed one needs at least three.
  const auto two = Outline({{0, 0}, {10, 0}});
  EXPECT_TRUE(MvSpace::IsValid(two, true));
  EXPECT_FALSE(MvSpace::IsValid(two, false));
  // The last vertex returns to the second one over the edge just drawn, which is refused even for
  // an outline that is not closed.
  EXPECT_FALSE(MvSpace::IsValid(Outline({{0, 0}, {10, 0}, {10, 10}, {10, 0}}), true));
  // The last vertex practically falls on the first, so the closing edge has no length to speak of
  // and the closed outline is refused.
  EXPECT_FALSE(MvSpace::IsValid(Outline({{0, 0}, {10, 0}, {10, 10}, {0, 1e-12}}), false));
  EXPECT_TRUE(MvSpace::IsValid(Outline({{0, 0}, {10, 0}, {10, 10}}), false));
}

// A U-shaped room whose vertex mean lies in its notch: the label goes 150 beyond the
// nearest boundary point, which lies on the closing edge.
TEST(Space, TheLabelOfAURoom) {
  MvSpace room;
  room.boundary = Outline({{1800, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}, {0, 0}, {3000, 0}, {3000, 3000},
                           {1800, 3000}});
  EXPECT_FALSE(IsPointInSpace(room, {1450, 1750}));
  // The mean of the eight vertices is (11600 / 8, 14000 / 8) = (1450, 1750), inside the notch
  // between x = 1000 and x = 1800. The edge at 1800 is 350 away and the one at 1000 is 450 away,
  // so the label crosses the nearer one and stops at 1800 + 150 = 1950, with y unchanged.
  const AcGePoint2d label = room.GetCenter();
  EXPECT_NEAR(label.x, 1950, 1e-9);
  EXPECT_NEAR(label.y, 1750, 1e-9);
  EXPECT_TRUE(IsPointInSpace(room, label));
}

TEST(Space, TheRecordIsItsBytesAndReadsBack) {
  MvSpace room;
  ASSERT_TRUE(room.SetBoundary({0, 0}, {4000, 3000}));
  aerodux::test::TempDir dir;
  const std::string path = (dir / "room.rec").string();
  {
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    room.OutFields(&filer);
    filer.Close();
    ASSERT_EQ(filer.Status(), MvDef::eOk);
  }
  Bytes b;
  // The record starts with the version 600, the normal, the elevation and the number of vertices.
  // Two numbers per vertex follow, x and y; the bulge is not part of the record.
  b.Int(600).Doubles({0, 0, 1}).Double(0).Int(4);
  b.Doubles({0, 0, 4000, 0, 4000, 3000, 0, 3000});
  // The properties follow in groups by type, integers, then doubles, then strings. Each group is a
  // count and then pairs of name and value in the order of the names: 1 + 15 + 2 make the eighteen
  // of a new room.
  b.Int(1).String("VentilationType").Int(1);
  b.Int(15);
  for (const auto& [name, value] : std::vector<std::pair<const char*, double>>{
           {"A", 3000}, {"B", 2300}, {"CoolingLoad", 0}, {"D", 50}, {"ExhaustAirFlow", 0},
           {"MaxSoundPressureLevel", 35}, {"MaxVelocity", 0.2}, {"OccupationDistance", 1500},
           {"OccupationHeight", 1800}, {"PrimarySupplyAirTemperature", 22}, {"ReverbationTime", 1},
           {"SupplyAirFlow", 0}, {"SupplyAirTemperature", 16}, {"Temperature", 22}, {"TemperatureGradient", 0}}) {
    b.String(name).Double(value);
  }
  b.Int(2).String("Name").String("").String("Zone").String("");
  EXPECT_EQ(aerodux::test::ReadFileBytes(path), b.data);

  // A record lacking default properties gets them; its own values win.
  Bytes partial;
  // Version 500 is read with the same layout. This record has three vertices, the integer Own, the
  // double B and no strings.
  partial.Int(500).Doubles({0, 0, -1}).Double(2700).Int(3).Doubles({0, 0, 10, 0, 0, 10});
  partial.Int(1).String("Own").Int(9).Int(1).String("B").Double(2000).Int(0);
  aerodux::test::WriteFileBytes(path, partial.data);
  MvFileFiler in;
  ASSERT_EQ(in.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
  MvSpace read;
  read.InFields(&in);
  EXPECT_EQ(in.GetVersion(), 500);
  EXPECT_EQ(read.normal, AcGeVector3d(0, 0, -1));
  EXPECT_EQ(read.elevation, 2700);
  ASSERT_EQ(read.boundary.size(), 3u);
  EXPECT_EQ(read.boundary[2].point, AcGePoint2d(0, 10));
  EXPECT_EQ(read.GetProperties().GetValueInteger("Own"), 9);
  EXPECT_EQ(read.GetProperties().GetValueDouble("B"), 2000);
  EXPECT_EQ(read.GetProperties().GetValueDouble("A"), 3000);
  // The eighteen default properties and Own; B is one of the defaults and adds nothing to the
  // count.
  EXPECT_EQ(read.GetProperties().GetPropertyNames().size(), 19u);

  // A later version, or a record cut anywhere, is refused and leaves the room as it was.
  const std::string whole = b.data;
  // Each shorter beginning of the record is tried, from no bytes at all to all but the last one.
  // The final turn, with cut at the full size, takes the complete record and changes only its
  // version.
  for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
    std::string bytes = whole.substr(0, cut);
    // The version is the first four bytes, here replaced by 601, one more than the version written
    // today.
    if (cut == whole.size()) bytes = Bytes().Int(601).data + whole.substr(4);
    aerodux::test::WriteFileBytes(path, bytes);
    MvFileFiler damaged;
    ASSERT_EQ(damaged.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
    // The copy has three vertices and the property Own, while the damaged record has four vertices
    // and no Own, so a reading that stored parts before it failed would show in the checks below.
    MvSpace kept = read;
    EXPECT_THROW(kept.InFields(&damaged), MvDef::ErrorStatus) << cut;
    EXPECT_EQ(kept.boundary.size(), 3u) << cut;
    EXPECT_EQ(kept.GetProperties().GetValueInteger("Own"), 9) << cut;
  }
}

// The even-odd test against Boost.Geometry on random star-shaped (so simple) polygons,
// at random points kept off the edges, where the two rules may differ.
TEST(Space, PointsInRoomsAgreeWithBoostGeometry) {
  namespace bg = boost::geometry;
  using Point = bg::model::d2::point_xy<double>;
  using Polygon = bg::model::polygon<Point, false, false>;  // counter-clockwise, open
  // The fixed seed repeats the same polygons and points on the next run, so a failure can be
  // looked into.
  std::mt19937 random(20240531);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int inside = 0;
  for (int polygon = 0; polygon < 200; ++polygon) {
    // Gives 3 to 12 vertices, as the random number stays below 1.
    const int n = 3 + static_cast<int>(unit(random) * 10);
    std::vector<double> angles;
    for (int i = 0; i < n; ++i) angles.push_back(unit(random) * 2 * M_PI);
    std::sort(angles.begin(), angles.end());
    MvSpace room;
    Polygon shape;
    for (const double angle : angles) {
      const double radius = 100 + unit(random) * 900;
      const AcGePoint2d p(radius * std::cos(angle), radius * std::sin(angle));
      room.boundary.push_back({p});
      bg::append(shape.outer(), Point(p.x, p.y));
    }
    // The edges as a line (the distance to the polygon itself is 0 inside it).
    bg::model::linestring<Point> edges(shape.outer().begin(), shape.outer().end());
    // A linestring does not close itself. Without the first point added again, samples lying on
    // the closing edge would not be skipped.
    edges.push_back(shape.outer().front());
    for (int sample = 0; sample < 100; ++sample) {
      // No vertex is more than 1000 from the origin, so the square from -1100 to 1100 holds each
      // polygon with a margin around it.
      const Point p(-1100 + unit(random) * 2200, -1100 + unit(random) * 2200);
      if (bg::distance(p, edges) < 1e-6) continue;
      const bool expected = bg::within(p, shape);
      inside += expected ? 1 : 0;
      ASSERT_EQ(IsPointInSpace(room, AcGePoint2d(p.x(), p.y())), expected) << polygon << " " << p.x() << "," << p.y();
    }
  }
  EXPECT_GT(inside, 1000);  // both answers were tested
}

}  // namespace
