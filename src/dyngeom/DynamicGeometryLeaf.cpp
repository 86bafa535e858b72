#include "dyngeom/DynamicGeometryLeaf.h"

#include <new>

#include "arx/AcDbDwgFiler.h"
#include "dyngeom/ProductInstanceText.h"
#include "filing/MvAcDwgFiler.h"
#include "filing/MvDef.h"
#include "filing/MvRecordRead.h"
#include "object/MvAcClassRegistration.h"
#include "object/MvObjectClass.h"
#include "settings/MvDebugLog.h"

namespace {

AcRxClass* gClass = nullptr;  // owned by the host's class dictionary while registered

AcRxObject* CreateDynamicGeometryLeaf() { return new (std::nothrow) DynamicGeometryLeaf; }

std::unique_ptr<MvObject> NewShape() {
  MvObjectClass* shapeClass = MvObjectClass::Get("MvGeomDataShape");
  return std::unique_ptr<MvObject>(shapeClass != nullptr ? shapeClass->CreateMvObject() : nullptr);
}

}  // namespace

AcRxClass* DynamicGeometryLeaf::desc() { return gClass; }
AcRxClass* DynamicGeometryLeaf::isA() const { return gClass; }

DynamicGeometryLeaf::DynamicGeometryLeaf() : shape(NewShape()) {}

DynamicGeometryLeaf::DynamicGeometryLeaf(std::unique_ptr<MvObject> shape, const DynamicGeometry::ProductInstance& instance)
    : shape(std::move(shape)), instance(instance) {}

DynamicGeometryLeaf::~DynamicGeometryLeaf() = default;

void DynamicGeometryLeaf::rxInit() { rxInitClass(nullptr); }

AcRxClass* DynamicGeometryLeaf::rxInitClass(AppNameChangeFuncPtr appNameChange) {
  MvAcClassInfo info(L"DynamicGeometryLeaf", L"AcDbObject", L"MV_DG_DICT_LEAF", CreateDynamicGeometryLeaf);
  return MvAcRegisterClass(gClass, info, appNameChange);
}

void DynamicGeometryLeaf::rxUninit() { MvAcDeleteClass(gClass); }

void DynamicGeometryLeaf::SetDefinition(std::unique_ptr<MvObject> newShape,
                                        const DynamicGeometry::ProductInstance& newInstance) {
  assertWriteEnabled();
  shape = std::move(newShape);
  instance = newInstance;
  unreadInstanceText.clear();
}

bool DynamicGeometryLeaf::SetInstanceText(const std::string& text) {
  unreadInstanceText.clear();
  if (DynamicGeometry::ProductInstanceFromText(text, instance)) return true;
  // Kept for the next save, so that the definition is not lost with it.
  unreadInstanceText = text;
  MvWriteDebugLog("A dynamic-geometry definition's product instance text does not parse; it is kept unread.");
  return false;
}

Acad::ErrorStatus DynamicGeometryLeaf::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  std::unique_ptr<MvObject> readShape = NewShape();
  if (!readShape) return Acad::eMakeMeProxy;
  MvAcDwgFiler adapter(filer);
  std::string text;
  try {
    readShape->InFields(&adapter);
    MvRecordRead::Read(&adapter, &text);
  } catch (MvDef::ErrorStatus) {
    // A shape this build cannot read: the drawing keeps the record whole.
    return Acad::eMakeMeProxy;
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  shape = std::move(readShape);
  SetInstanceText(text);
  return filer->filerStatus();
}

Acad::ErrorStatus DynamicGeometryLeaf::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  // Without the shape class there is no record to write that a reader could follow.
  if (!shape) return Acad::eNullObjectPointer;
  MvAcDwgFiler adapter(filer);
  shape->OutFields(&adapter);
  adapter.WriteString(unreadInstanceText.empty()
                          ? DynamicGeometry::ProductInstanceToText(const_cast<DynamicGeometry::ProductInstance&>(instance))
                          : unreadInstanceText);
  return filer->filerStatus();
}
