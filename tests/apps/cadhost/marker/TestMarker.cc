/*
 * Defines a custom entity by registering a runtime class for it and filing, listing and drawing
 * its three fields. The class descriptor held in this file is shared by registration and type
 * queries, so registration has to come before the entity is used and removal after. When a drawing
 * is read, the class makes a blank marker through its factory function and the input methods fill
 * it. Each input method mirrors its output method, so a change to one needs the same change in the
 * other.
 */
#include "TestMarker.h"

#include <csignal>
#include <stdexcept>

#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfFiler.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcRxClass.h"
#include "arx/AcUt.h"

namespace {

AcRxClass* gClass = nullptr;  // owned by the class dictionary while registered

// Given to the class at registration, so that the platform can create a marker knowing only its
// class.
AcRxObject* NewMarker() { return new TestMarker; }

constexpr const ACHAR* kSubclass = L"TestMarker";

}  // namespace

// Null before registerClass and after unregisterClass.
AcRxClass* TestMarker::desc() { return gClass; }
AcRxClass* TestMarker::isA() const { return gClass; }

void TestMarker::registerClass() {
  // A repeated call does nothing, so the class is not registered twice.
  if (gClass == nullptr) {
    gClass = newAcRxClass(L"TestMarker", L"AcDbEntity", 0, 0, 0, NewMarker, L"TESTMARKER", L"CadhostTestApp");
    // Links the new class to its parent; casts and type tests rely on that link.
    acrxBuildClassHierarchy();
  }
}

void TestMarker::unregisterClass() {
  deleteAcRxClass(gClass);
  // Clearing the pointer avoids a dangling descriptor and lets registerClass run again.
  gClass = nullptr;
}

Acad::ErrorStatus TestMarker::setLocation(const AcGePoint3d& point) {
  // Must precede the change: it checks that the marker is open for write and lets the old state be
  // recorded for undo.
  assertWriteEnabled();
  location_ = point;
  return Acad::eOk;
}
Acad::ErrorStatus TestMarker::setLabel(const std::wstring& label) {
  assertWriteEnabled();
  label_ = label;
  return Acad::eOk;
}
Acad::ErrorStatus TestMarker::setCount(Adesk::Int32 count) {
  assertWriteEnabled();
  count_ = count;
  return Acad::eOk;
}

void TestMarker::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"  Owner = %ls\n", ownerId().handle().text().c_str());
  acutPrintf(L"  marker \"%ls\" count %d at X=%g  Y=%g  Z=%g\n", label_.c_str(), static_cast<int>(count_),
             location_.x, location_.y, location_.z);
}

Acad::ErrorStatus TestMarker::dwgInFields(AcDbDwgFiler* filer) {
  // The base class data comes first in the stream, so it has to be read first.
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  AcGePoint3d location;
  std::wstring label;
  Adesk::Int32 count = 0;
  // DWG values carry no tags, so the order point, string, integer must match dwgOutFields exactly.
  // They go into locals, so a failed read leaves the marker's own three fields as they were.
  filer->readPoint3d(&location);
  filer->readString(label);
  filer->readInt32(&count);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  location_ = location;
  label_ = std::move(label);
  count_ = count;
  return Acad::eOk;
}

Acad::ErrorStatus TestMarker::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writePoint3d(location_);
  filer->writeString(label_);
  filer->writeInt32(count_);
  return filer->filerStatus();
}

Acad::ErrorStatus TestMarker::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  // Divides the marker's groups from those of AcDbEntity; dxfInFields looks for the same name.
  filer->writeString(AcDb::kDxfSubclass, kSubclass);
  filer->writePoint3d(10, location_);
  filer->writeString(1, label_);
  filer->writeInt32(90, count_);
  return filer->filerStatus();
}

Acad::ErrorStatus TestMarker::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
  if (!filer->atSubclassData(kSubclass)) {
    return filer->setError(Acad::eInvalidDxfCode, L"\nTestMarker: the subclass marker is missing");
  }
  // Groups are told apart by code, so they may come in any order, and a missing one leaves its
  // field unchanged.
  for (;;) {
    resbuf rb;
    const Acad::ErrorStatus es = filer->readItem(&rb);
    if (es == Acad::eEndOfObject) break;
    if (es != Acad::eOk) return es;
    switch (rb.restype) {
      case 10: location_.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]); break;
      // A wstring cannot be built from a null pointer, so a null string becomes an empty label.
      case 1: label_ = rb.resval.rstring != nullptr ? rb.resval.rstring : L""; break;
      case 90: count_ = rb.resval.rlong; break;
      default:
        return filer->setError(Acad::eInvalidDxfCode, L"\nTestMarker: unexpected group %d", rb.restype);
    }
  }
  return filer->filerStatus();
}

bool TestMarker::subWorldDraw(AcGiWorldDraw* mode) {
  AcGiWorldGeometry& geometry = mode->geometry();
  const AcGeVector3d dx(kArm, 0, 0), dy(0, kArm, 0);
  // With the location at (5, 5, 0) and an arm of 1, this line runs from (4, 5, 0) to (6, 5, 0) and
  // the label starts at (6, 6, 0).
  const AcGePoint3d across[2] = {location_ - dx, location_ + dx};
  const AcGePoint3d up[2] = {location_ - dy, location_ + dy};
  geometry.polyline(2, across);
  // Thrown after the first line is drawn, so the failure comes in the middle of a drawing.
  if (label_ == kFailingLabel) throw std::runtime_error("marker drawing failed");
  // As a user who presses Ctrl-C while the marker is drawn.
  if (label_ == kBreakingLabel) std::raise(SIGINT);
  geometry.polyline(2, up);
  geometry.text(location_ + dx + dy, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kArm, 1.0, 0.0, label_.c_str());
  // True tells the platform that no per-viewport drawing is needed.
  return true;
}
