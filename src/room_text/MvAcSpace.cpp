/*
 * Puts a room record, MvSpace, into a drawing entity that gives access to its outline points,
 * computes area and volume, and files it. The constructor makes the record, and the geometry
 * methods work directly on its boundary, elevation and normal. Filing writes the host's entity
 * fields, a version number and then the record through an adapter; reading follows the same order
 * and answers a record it cannot take with eMakeMeProxy.
 */
#include "room_text/MvAcSpace.h"

#include <new>

#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbPolyline.h"
#include "filing/MvDef.h"
#include "object/MvAcClassRegistration.h"
#include "filing/MvAcDwgFiler.h"
#include "room_text/MvSpace.h"

namespace {

// The application text the room class has always been registered with.
constexpr const ACHAR* kAppText =
    L"\"MVACAERODUXSPAC\" \"|Product Desc:     A description for your object\" "
    L"\"|Company:          Your company name\" \"|WEB Address:      Your company WEB site address\"";

AcRxClass* gClass = nullptr;  // owned by the host's class dictionary while registered

AcRxObject* CreateMvAcSpace() { return new (std::nothrow) MvAcSpace; }

}  // namespace

AcRxClass* MvAcSpace::desc() { return gClass; }
AcRxClass* MvAcSpace::isA() const { return gClass; }

void MvAcSpace::rxInit() { rxInitClass(nullptr); }

AcRxClass* MvAcSpace::rxInitClass(AppNameChangeFuncPtr appNameChange) {
  MvAcClassInfo info(L"MvAcSpace", L"AcDbEntity", L"MVACSPACE", CreateMvAcSpace);
  // The room entity keeps the filing identity it has always had, not the module's.
  info.dwgVersion = 33;
  info.maintenanceVersion = 55;
  info.proxyFlags = 0;
  info.appName = kAppText;
  return MvAcRegisterClass(gClass, info, appNameChange);
}

void MvAcSpace::rxUninit() { MvAcDeleteClass(gClass); }

MvAcSpace::MvAcSpace() : space(std::make_unique<MvSpace>()) {}

// Defined here, where MvSpace is a complete type, as the unique_ptr needs to delete it.
MvAcSpace::~MvAcSpace() = default;

// The first request for an index puts a heap int into the table and later requests return the same
// pointer, so index 3 keeps one address. The table still refers to it, so a caller must not delete
// it.
int* MvAcSpace::GripIndexHolder(int index) {
  int*& holder = GripIndexTable()[index];
  if (holder == nullptr) holder = new int(index);
  return holder;
}

// Valid indices run from 0 to the vertex count less one, 0 to 3 for a four-cornered room; on
// eInvalidIndex the point is left unchanged.
Acad::ErrorStatus MvAcSpace::getPointAt(int index, AcGePoint3d& point) const {
  if (index < 0 || index >= static_cast<int>(space->boundary.size())) return Acad::eInvalidIndex;
  const AcGePoint2d& vertex = space->boundary[static_cast<size_t>(index)].point;
  point.set(vertex.x, vertex.y, space->elevation);
  return Acad::eOk;
}

Acad::ErrorStatus MvAcSpace::setPointAt(int index, const AcGePoint2d& point) {
  if (index < 0 || index >= static_cast<int>(space->boundary.size())) return Acad::eInvalidIndex;
  space->boundary[static_cast<size_t>(index)].point = point;
  return Acad::eOk;
}

// Lets the host measure a temporary closed polyline that is never added to a drawing: a rectangle
// of 4 by 3 gives 12. Fewer than three vertices, a refused normal or a failed measurement give 0.
double MvAcSpace::Area() const {
  if (space->boundary.size() < 3) return 0.0;
  AcDbPolyline outline(static_cast<unsigned int>(space->boundary.size()));
  if (outline.setNormal(space->normal) != Acad::eOk) return 0.0;
  outline.setElevation(space->elevation);
  outline.setClosed(true);
  for (const MvSpace::Vertex& vertex : space->boundary) {
    // Inserting at the current vertex count appends, which keeps the boundary's order; the bulge
    // of 0 makes every edge straight.
    outline.addVertexAt(outline.numVerts(), vertex.point, 0.0);
  }
  double area = 0.0;
  return outline.getArea(area) == Acad::eOk ? area : 0.0;
}

// A "B" value of 2.5 and an area of 12 give 30.
double MvAcSpace::Volume() const { return space->GetProperties().GetValueDouble("B") * Area(); }

Acad::ErrorStatus MvAcSpace::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (Acad::ErrorStatus es = filer->readUInt32(&version); es != Acad::eOk) return es;
  // Checked before the record is touched, because a newer layout could not be read; the status has
  // the host keep the object as a proxy.
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  MvAcDwgFiler adapter(filer);
  // The record signals failure by an exception, while the host expects a status, so it is
  // converted here.
  try {
    // The record reads itself whole before it takes anything over.
    space->InFieldsAsWritten(&adapter);
  } catch (MvDef::ErrorStatus) {
    return Acad::eMakeMeProxy;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus MvAcSpace::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  if (Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  MvAcDwgFiler adapter(filer);
  space->OutFields(&adapter);
  return filer->filerStatus();
}

// The caller must close the room returned. An object of another class is closed here, since the
// null result leaves the caller nothing to close.
MvAcSpace* OpenMvAcSpace(const AcDbObjectId& id, AcDb::OpenMode mode, bool openErased) {
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, mode, openErased) != Acad::eOk) return nullptr;
  MvAcSpace* room = MvAcSpace::cast(object);
  if (room == nullptr) object->close();
  return room;
}
