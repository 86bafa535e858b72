/*
 * Holds a room's outline and named values, answers geometric questions about them and files them
 * as one record. The edge walk ForEachEdge serves the crossing test, the perimeter and the
 * nearest-point search, while the inside test runs its own loop. GetCenter builds on the inside
 * test and the nearest-point search. Reading gathers a whole record in locals, throws on anything
 * it refuses, and only then replaces the room's state and adds missing defaults. CopySpaceRecord
 * runs a write and a read back to back and turns the throw into false.
 */
#include "room_text/MvSpace.h"

#include <cstddef>
#include <limits>
#include <utility>

#include "acge/AcGeContext.h"
#include "acge/AcGeLineSeg2d.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvFiler.h"
#include "util/MvGe.h"

namespace {

// The version written and the latest one accepted. It is also the one version for which a read as
// written demands every default property.
constexpr int kVersion = 600;
// How far beyond the nearest boundary point a label moves when the mean of the vertices
// lies outside the room.
constexpr double kLabelInset = 150.0;

using Storage = MvPropertyStorage;

struct DefaultProperty {
  const char* name;
  double value;
};
// The double properties between "Zone" and "VentilationType", in the order they are made.
constexpr DefaultProperty kDefaultDoubles[] = {
    {"A", 3000},
    {"B", 2300},
    {"D", 50},
    {"OccupationHeight", 1800},
    {"SupplyAirFlow", 0},
    {"ExhaustAirFlow", 0},
    {"SupplyAirTemperature", 16},
    {"PrimarySupplyAirTemperature", 22},
    {"ReverbationTime", 1},
    {"MaxSoundPressureLevel", 35},
    {"Temperature", 22},
    {"TemperatureGradient", 0},
    {"CoolingLoad", 0},
    {"MaxVelocity", 0.2},
    {"OccupationDistance", 1500},
};

// The edges of the vertices: each vertex to its successor, and closed the last to the
// first.
template <class Visit>
void ForEachEdge(const MvSpace::Vertices& vertices, bool open, Visit visit) {
  // Written as i + 1 < size because size() - 1 would wrap for an empty list. Two vertices walked
  // closed give the same segment there and back, so a perimeter of two points 100 apart is 200.
  for (std::size_t i = 0; i + 1 < vertices.size(); ++i) visit(vertices[i].point, vertices[i + 1].point);
  if (!open && vertices.size() > 1) visit(vertices.back().point, vertices.front().point);
}

// Whether every default property (InitializeProperties) is there with its type.
bool HoldsEveryDefault(const MvPropertyStorage& properties) {
  // GetType answers None for an absent name, so a missing property and one of the wrong type fail
  // the same test.
  if (properties.GetType("Name") != Storage::String || properties.GetType("Zone") != Storage::String ||
      properties.GetType("VentilationType") != Storage::Integer) {
    return false;
  }
  for (const DefaultProperty& property : kDefaultDoubles) {
    if (properties.GetType(property.name) != Storage::Double) return false;
  }
  return true;
}

template <class T>
void Read(MvFiler* filer, T* value) {
  // Whatever status the filer gave, the caller sees eRecordRefused, the one status ReadRecord
  // throws itself.
  if (filer->ReadItem(value) != MvDef::eOk) throw MvDef::eRecordRefused;
}

}  // namespace

MvSpace::MvSpace() { Initialize(); }

void MvSpace::Initialize() {
  normal = AcGeVector3d(0, 0, 1);
  elevation = 0.0;
  InitializeProperties();
}

void MvSpace::InitializeProperties() {
  // CreateOnly leaves a property that exists untouched, its type included, so this can run after a
  // read without overriding stored values.
  properties.Set("Name", std::string(), Storage::CreateOnly);
  properties.Set("Zone", std::string(), Storage::CreateOnly);
  for (const DefaultProperty& property : kDefaultDoubles) {
    properties.Set(property.name, property.value, Storage::CreateOnly);
  }
  properties.Set("VentilationType", 1, Storage::CreateOnly);
}

void MvSpace::AuditDimensions(const std::string& changedName) {
  const double a = properties.GetValueDouble("A");
  const double b = properties.GetValueDouble("B");
  const double d = properties.GetValueDouble("D");
  // With the defaults, 2300 + 50 fits under 3000 and nothing happens. Changing "A" to 2000 lowers
  // "B" to 1950; changing it to 40 leaves no room above "D", so "A" goes back up to 2350. Changing
  // "B" to 3200 raises "A" to 3250.
  if (b + d <= a) return;
  if (changedName == "A" && a - d > 0) {
    properties.Set("B", a - d, Storage::CreateOrUpdate);
  } else {
    properties.Set("A", b + d, Storage::CreateOrUpdate);
  }
}

bool MvSpace::SetBoundary(const AcGePoint2d& corner1, const AcGePoint2d& corner2) {
  if (corner1.distanceTo(corner2) < 1.0) return false;
  // The vertices run around the rectangle with the two given corners opposite each other: (0, 0)
  // and (4000, 3000) give (0, 0), (4000, 0), (4000, 3000), (0, 3000). The direction of travel
  // depends on how the corners lie.
  boundary = {{AcGePoint2d(corner1.x, corner1.y)},
              {AcGePoint2d(corner2.x, corner1.y)},
              {AcGePoint2d(corner2.x, corner2.y)},
              {AcGePoint2d(corner1.x, corner2.y)}};
  return true;
}

bool MvSpace::IsValid(Vertices vertices, bool open) {
  if (!open && vertices.size() < 3) return false;
  // Every pair is compared, not just neighbours, so an outline that returns to an earlier vertex
  // is refused. The crossing test could not find that case, as it skips edges that share an end.
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    for (std::size_t j = i + 1; j < vertices.size(); ++j) {
      if (vertices[i].point.isEqualTo(vertices[j].point, AcGeContext::gTol)) return false;
    }
  }
  return !IsSelfIntersecting(std::move(vertices), open);
}

bool MvSpace::IsSelfIntersecting(Vertices vertices, bool open) {
  std::vector<std::pair<AcGePoint2d, AcGePoint2d>> edges;
  ForEachEdge(vertices, open, [&edges](const AcGePoint2d& a, const AcGePoint2d& b) { edges.emplace_back(a, b); });
  const AcGeTol& tol = AcGeContext::gTol;
  // Each pair of edges is tested once. For (0, 0), (10, 10), (10, 0), (0, 10) the first and third
  // edges share no end and meet at (5, 5), so the answer is true.
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const auto& [a1, a2] = edges[i];
    for (std::size_t j = i + 1; j < edges.size(); ++j) {
      const auto& [b1, b2] = edges[j];
      // Edges that share an end are neighbours and never tested against each other.
      if (a1.isEqualTo(b1, tol) || a1.isEqualTo(b2, tol) || a2.isEqualTo(b1, tol) || a2.isEqualTo(b2, tol)) continue;
      AcGePoint2d crossing;
      if (AcGeLineSeg2d(a1, a2).intersectWith(AcGeLineSeg2d(b1, b2), crossing, tol)) return true;
    }
  }
  return false;
}

AcGePoint2d MvSpace::GetCenter() const {
  if (boundary.empty()) return AcGePoint2d(0, 0);
  double x = 0.0;
  double y = 0.0;
  for (const Vertex& vertex : boundary) {
    x += vertex.point.x;
    y += vertex.point.y;
  }
  // This is the mean of the vertices, not of the area, so many vertices along one wall pull it
  // towards that wall. In an L or U shape it can fall outside the room.
  const AcGePoint2d mean(x / static_cast<double>(boundary.size()), y / static_cast<double>(boundary.size()));
  if (IsPointInSpace(*this, mean)) return mean;
  const AcGePoint3d from(mean.x, mean.y, elevation);
  AcGePoint3d nearest;
  // Fails only for a single vertex here, and the mean is then that vertex itself.
  if (!ClosestPointOnSpaceBoundary(*this, from, nearest)) return mean;
  // The direction runs from the mean to the nearest wall point, so the label passes through the
  // wall into the room. A mean at (0, 0) with its nearest point at (100, 0) gives (250, 0).
  const AcGePoint3d label = MvGe::Polar(nearest, nearest - from, kLabelInset);
  return AcGePoint2d(label.x, label.y);
}

double MvSpace::GetPerimiter() const {
  double length = 0.0;
  ForEachEdge(boundary, false, [&length](const AcGePoint2d& a, const AcGePoint2d& b) { length += a.distanceTo(b); });
  return length;
}

void MvSpace::OutFields(MvFiler* filer) const {
  filer->WriteItem(kVersion);
  filer->WriteItem(normal);
  filer->WriteItem(elevation);
  filer->WriteItem(static_cast<int>(boundary.size()));
  for (const Vertex& vertex : boundary) {
    filer->WriteItem(vertex.point.x);
    filer->WriteItem(vertex.point.y);
  }
  properties.OutFields(filer);
}

void MvSpace::InFields(MvFiler* filer) { ReadRecord(filer, false); }

void MvSpace::InFieldsAsWritten(MvFiler* filer) { ReadRecord(filer, true); }

void MvSpace::ReadRecord(MvFiler* filer, bool asWritten) {
  int version = 0;
  Read(filer, &version);
  if (version > kVersion) throw MvDef::eRecordRefused;
  filer->SetVersion(version);
  // Read whole before anything is taken over, so a refused record leaves the room as it
  // was.
  AcGeVector3d readNormal;
  double readElevation = 0.0;
  int count = 0;
  Read(filer, &readNormal);
  Read(filer, &readElevation);
  Read(filer, &count);
  if (count < 0) throw MvDef::eRecordRefused;
  Vertices readBoundary;
  for (int i = 0; i < count; ++i) {
    Vertex vertex;
    Read(filer, &vertex.point.x);
    Read(filer, &vertex.point.y);
    readBoundary.push_back(vertex);
  }
  MvPropertyStorage readProperties;
  const MvDef::ErrorStatus es = asWritten ? readProperties.InFieldsAsWritten(filer) : readProperties.InFields(filer);
  // A record of an earlier version may lack defaults even when read as written, and
  // InitializeProperties supplies them below. One of version 600 without "CoolingLoad" is refused
  // as written, but a plain read accepts it and adds 0.
  if (es != MvDef::eOk || (asWritten && version == kVersion && !HoldsEveryDefault(readProperties))) {
    throw MvDef::eRecordRefused;
  }
  normal = readNormal;
  elevation = readElevation;
  boundary = std::move(readBoundary);
  properties = readProperties;
  // Must follow the assignment, which empties the map before filling it.
  InitializeProperties();
}

// The copy passes through the record, so the target's boundary is rebuilt with every bulge 0. Only
// a thrown status becomes false; other exceptions pass on to the caller.
bool CopySpaceRecord(const MvSpace& from, MvSpace& to) {
  MvCopyFiler filer;
  from.OutFields(&filer);
  try {
    to.InFields(&filer);
  } catch (MvDef::ErrorStatus) {
    return false;
  }
  return true;
}

bool IsPointInSpace(const MvSpace& room, const AcGePoint2d& point) {
  const MvSpace::Vertices& vertices = room.boundary;
  if (vertices.empty()) return false;
  bool inside = false;
  // j trails i by one vertex and starts at the last, so the closing edge is tested first.
  std::size_t j = vertices.size() - 1;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const AcGePoint2d& pi = vertices[i].point;
    const AcGePoint2d& pj = vertices[j].point;
    // Each edge counts its upper end but not its lower one, so a ray through a vertex is not
    // counted twice where the outline passes on upwards. Level edges never get in, which keeps the
    // divisor below from being zero.
    if ((point.y > pi.y && point.y <= pj.y) || (point.y > pj.y && point.y <= pi.y)) {
      const double x = pi.x + (point.y - pi.y) / (pj.y - pi.y) * (pj.x - pi.x);
      // In a rectangle from (0, 0) to (4, 3) the point (2, 1) has only the left edge on its -x
      // side, one flip, so it is inside. The point (5, 1) has both side edges there, two flips, so
      // it is outside.
      if (point.x > x) inside = !inside;
    }
    j = i;
  }
  return inside;
}

bool ClosestPointOnSpaceBoundary(const MvSpace& room, const AcGePoint3d& point, AcGePoint3d& result) {
  if (room.boundary.size() < 2) return false;
  // The closing edge is searched too: a label or a snap near it must find it.
  double best = std::numeric_limits<double>::infinity();
  ForEachEdge(room.boundary, false, [&](const AcGePoint2d& a, const AcGePoint2d& b) {
    const AcGePoint3d candidate = MvGe::ClosestPoint(AcGePoint3d(a.x, a.y, room.elevation),
                                                     AcGePoint3d(b.x, b.y, room.elevation), point);
    const double distance = candidate.distanceTo(point);
    // The strict comparison keeps the earlier of two equally near edges, and the infinite start
    // lets the first edge set the result.
    if (distance < best) {
      best = distance;
      result = candidate;
    }
  });
  return true;
}
