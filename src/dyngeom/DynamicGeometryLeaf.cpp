/*
 * Stores a geometry definition in the drawing as a shape followed by the text of its product
 * instance. Reading fills a temporary shape and text, writes them again into a byte filer and
 * compares the result with the bytes just read; a mismatch makes the record a proxy, and otherwise
 * the leaf takes them over. WriteDefinition serves both the save and this check, so the two share
 * one layout.
 */
#include "dyngeom/DynamicGeometryLeaf.h"

#include <algorithm>
#include <new>

#include "arx/AcDbDwgByteFiler.h"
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

// Gives null when the class is not found by name. The default constructor keeps that null,
// dwgInFields answers it with a proxy.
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
  // An older unread text has to go, since dwgOutFields would prefer it to the new instance.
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
  // Reading into a local shape leaves the leaf's own shape and instance untouched when a later
  // step fails.
  std::unique_ptr<MvObject> readShape = NewShape();
  if (!readShape) return Acad::eMakeMeProxy;
  // Taken after the base class's fields, so that the check covers only the shape and the text.
  const Adesk::Int64 start = filer->tell();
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
  if (!ReadAsWritten(filer, start, *readShape, text)) return Acad::eMakeMeProxy;
  shape = std::move(readShape);
  // A false result does not fail the read, because the text is then kept for the next save.
  SetInstanceText(text);
  return filer->filerStatus();
}

// Tells whether writing the definition again gives the very bytes it was read from; a difference
// means that a save would alter the record.
bool DynamicGeometryLeaf::ReadAsWritten(AcDbDwgFiler* filer, Adesk::Int64 start, MvObject& readShape,
                                        const std::string& text) {
  std::string read;
  const Adesk::Int64 end = filer->tell();
  // A filer that cannot hand its items out again (the host's byte filer can) is not
  // checked.
  if (filer->seek(start, AcDb::kSeekFromStart) != Acad::eOk) return true;
  const bool handed = filer->readRemainingItems(read) == Acad::eOk;
  // Puts the filer back behind the record, where the caller's reading had left it.
  filer->seek(end, AcDb::kSeekFromStart);
  if (!handed) return true;
  // The remaining items can run past this definition, so the tail is cut: start 40 and end 100
  // leave at most 60 bytes.
  read.resize(std::min(read.size(), static_cast<std::size_t>(end - start)));
  DynamicGeometry::ProductInstance parsed;
  AcDbDwgByteFiler again(filer->filerType(), filer->database());
  // Chooses the text as a save after this read would: the parsed instance turned back into text,
  // or the raw text when it does not parse.
  WriteDefinition(&again, readShape,
                  DynamicGeometry::ProductInstanceFromText(text, parsed) ? DynamicGeometry::ProductInstanceToText(parsed)
                                                                         : text);
  return again.bytes() == read;
}

void DynamicGeometryLeaf::WriteDefinition(AcDbDwgFiler* filer, MvObject& definitionShape, const std::string& text) {
  MvAcDwgFiler adapter(filer);
  // The shape goes first because dwgInFields reads it first.
  definitionShape.OutFields(&adapter);
  adapter.WriteString(text);
}

Acad::ErrorStatus DynamicGeometryLeaf::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  // Without the shape class there is no record to write that a reader could follow.
  if (!shape) return Acad::eNullObjectPointer;
  WriteDefinition(filer, *shape,
                  unreadInstanceText.empty()
                      ? DynamicGeometry::ProductInstanceToText(const_cast<DynamicGeometry::ProductInstance&>(instance))
                      : unreadInstanceText);
  return filer->filerStatus();
}
