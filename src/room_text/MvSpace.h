// The record of a room: a boundary polygon in a plane (a normal and an elevation) and the
// room's named values (name, zone, heights, air flows, temperatures, acoustic and
// comfort targets, ventilation type). It answers the geometric questions of the room
// entity (a valid outline, a label point, the perimeter, whether a point lies inside),
// keeps the three heights consistent, and files itself.
//
// Every edge counts as a straight segment; a vertex's bulge is kept for the room entity
// but not filed. The boundary closes implicitly from the last vertex to the first.
//
// The record, through the typed filer: Int version (600 written; a later one is
// refused), Vector normal, Double elevation, Int vertex count and per vertex Double x,
// Double y, then the property storage (MvPropertyStorage.h). Reading adds the default
// properties a stored record lacks; the stored values win. Reading a record as written
// (InFieldsAsWritten, the drawing's records) takes only what OutFields writes: a record
// of the current version holds every default property, so one that lacks any is damaged.
#pragma once

#include <vector>

#include "acge/AcGePoint2d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "room_text/MvPropertyStorage.h"

class MvFiler;

class MvSpace {
 public:
  struct Vertex {
    AcGePoint2d point;  // in drawing units
    double bulge = 0.0;
  };
  using Vertices = std::vector<Vertex>;
  // The value of the integer property "VentilationType"; a new room has 1.
  using VentilationType = int;

  // No boundary; Initialize.
  MvSpace();

  // normal (0, 0, 1) and elevation 0; the default properties added where missing. The
  // boundary and the other properties stay.
  void Initialize();
  // The eighteen default properties, each made only when missing.
  void InitializeProperties();

  MvPropertyStorage& GetProperties() { return properties; }
  const MvPropertyStorage& GetProperties() const { return properties; }
  // The total height, property "A".
  double GetTotalHeight() const { return properties.GetValueDouble("A"); }
  VentilationType GetVentilationType() const { return properties.GetValueInteger("VentilationType"); }
  // After the named property changed, restores "A" >= "B" + "D": a changed "A" with room
  // for it lowers "B", anything else raises "A".
  void AuditDimensions(const std::string& changedName);

  // Makes the boundary the axis-parallel rectangle of the two corners; false, the
  // boundary kept, when they lie less than 1.0 apart.
  bool SetBoundary(const AcGePoint2d& corner1, const AcGePoint2d& corner2);
  // With open, the vertices are a polyline still being drawn: no closing edge and no
  // least number of vertices. Invalid: fewer than 3 vertices when closed, two equal
  // vertices, or crossing edges.
  bool IsValid(bool open) const { return IsValid(boundary, open); }
  static bool IsValid(Vertices vertices, bool open);
  // Whether two edges that share no end point cross.
  static bool IsSelfIntersecting(Vertices vertices, bool open);

  // A label point inside the room: the mean of the vertices, or, when that lies outside,
  // the point 150 beyond the nearest boundary point on the line from the mean through
  // it; (0, 0) without vertices.
  AcGePoint2d GetCenter() const;
  // The length of the closed boundary.
  double GetPerimiter() const;

  // Reads the record; throws MvDef::eRecordRefused for a later version or a record that
  // cannot be read whole, the room then as it was.
  virtual void InFields(MvFiler* filer);
  // As InFields, and refuses too a record its writer would not have written: one whose
  // properties are out of order or twice (MvPropertyStorage::InFieldsAsWritten), or one
  // of the current version that lacks a default property (of its type).
  void InFieldsAsWritten(MvFiler* filer);
  virtual void OutFields(MvFiler* filer) const;

  AcGeVector3d normal{0, 0, 1};
  double elevation = 0.0;  // the boundary lies at z = elevation
  Vertices boundary;

 private:
  void ReadRecord(MvFiler* filer, bool asWritten);

  MvPropertyStorage properties;
};

// Copies the record into to through an in-memory copy filer, as rooms hand their records
// on; false, to unchanged, when to refuses what from wrote.
bool CopySpaceRecord(const MvSpace& from, MvSpace& to);
// Even-odd test of the point against the room's boundary, the ray running towards -x:
// points of the left and bottom edges of a rectangle lie outside, those of its right and
// top edges inside. False for an empty boundary.
bool IsPointInSpace(const MvSpace& room, const AcGePoint2d& point);
// The nearest point to point on the room's closed boundary, its vertices taken at the
// room's elevation; of equally near edges the first wins. False, result untouched, with
// fewer than two vertices.
bool ClosestPointOnSpaceBoundary(const MvSpace& room, const AcGePoint3d& point, AcGePoint3d& result);
