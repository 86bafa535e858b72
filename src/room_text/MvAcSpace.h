// The room entity of a drawing: one room record (MvSpace) drawn as its outline at four
// heights with its name, edited by its vertex, edge and location grips, snapped to at its
// vertices, centre and boundary, and moved with its plane.
//
// Its record, after the host entity's items: UInt32 version (1; a later one is kept as a
// proxy), then the room record through the DWG adapter (MvSpace.h). A record the room
// cannot read whole (a later version of either, a record cut short, a record damaged
// into one its writer never writes: MvSpace::InFieldsAsWritten) answers eMakeMeProxy:
// nothing of it is taken, and the host keeps the record as it was. DXF carries the record
// after the entity's groups (AcDbDxfCarrier.h).
//
// Ownership: the entity owns its record; GetSpace hands out a pointer the entity keeps.
#pragma once

#include <map>
#include <memory>

#include "acge/AcGePoint2d.h"
#include "acge/AcGePoint3d.h"
#include "arx/AcDbDxfCarrier.h"
#include "arx/AcDbEntity.h"
#include "arx/AcRxClass.h"

class MvSpace;

class MvAcSpace : public AcDbDxfCarried<AcDbEntity> {
  ACRX_DECLARE_MEMBERS(MvAcSpace)

  // A default room record: normal (0, 0, 1), elevation 0, no vertices, the default
  // properties.
  MvAcSpace();
  ~MvAcSpace() override;
  MvAcSpace(const MvAcSpace&) = delete;
  MvAcSpace& operator=(const MvAcSpace&) = delete;

  // Registers the class with the host once per load (see MvAcRegisterClass); the
  // second form passes an application-name-change callback and gives the class object.
  static void rxInit();
  static AcRxClass* rxInitClass(AppNameChangeFuncPtr appNameChange);
  // Deletes the class object from the host (at unload).
  static void rxUninit();

  // The room's record, never null; change it only on a room open for write.
  MvSpace* GetSpace() { return space.get(); }
  const MvSpace* GetSpace() const { return space.get(); }

  // Vertex index as (x, y, elevation); eInvalidIndex past the last vertex.
  Acad::ErrorStatus getPointAt(int index, AcGePoint3d& point) const;
  // Replaces x and y of the vertex (its bulge stays); eInvalidIndex past the last vertex.
  // Neither checks the boundary nor marks the room modified.
  Acad::ErrorStatus setPointAt(int index, const AcGePoint2d& point);
  // The floor area (square drawing units) of the closed boundary in the room's plane; 0
  // with fewer than three vertices.
  double Area() const;
  // The ceiling height "B" times the area.
  double Volume() const;

  // The grip numbers' cells: one per number, made the first time it is asked for and
  // shared by every room while the module is loaded (the grips carry a pointer to it).
  static std::map<int, int*>& GripIndexTable();
  static int* GripIndexHolder(int index);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

 protected:
  // False: the room draws per viewport.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // The closed outline at the elevation, at "B", at "B" + "D" and at "A" above it, and
  // the name at the centre; nothing with fewer than two vertices.
  void subViewportDraw(AcGiViewportDraw* mode) override;
  // The lines of the outlines it draws, edge by edge, and its name as a text, with the
  // room's properties; nothing with fewer than two vertices.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // End and Node: the nearest vertex; Mid and Ins: the centre; Cen and Near: the
  // nearest boundary point; no others. Always eOk.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // The vertices in the plane the matrix carries the room's plane to, with its new
  // normal and elevation.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // Per vertex k the vertex (number 2k, mode 0) and the midpoint of its edge to the next
  // (number 2k + 1, mode 2); the geometry ids stay untouched.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  // The points above as "Vertex" and "Edge" grips, then the "Location" grip (number 2n)
  // at the centre, each with its number's cell as application data.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  // The location grip first moves the whole room; otherwise the vertices and edges of
  // the numbers move by the offset in the room's plane, and are put back when that
  // leaves no valid closed boundary. Always eOk.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;

 private:
  std::unique_ptr<MvSpace> space;  // owned, never null
};

// The object of the id opened as a room; closed again and null when it is another kind
// of object, null when it cannot be opened. The caller closes the room.
MvAcSpace* OpenMvAcSpace(const AcDbObjectId& id, AcDb::OpenMode mode, bool openErased = false);
