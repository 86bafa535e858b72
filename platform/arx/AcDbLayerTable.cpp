/*
 * Keeps a layer's colour, linetype and switches and moves them between the record and the two file
 * forms. The setters call assertWriteEnabled before they change a field. Binary filing is
 * positional, so dwgInFields and dwgOutFields must take the fields in one order, while DXF goes by
 * group code and packs frozen, frozen-in-new-viewports and locked into one flag word. The off
 * switch has no group of its own in DXF: it travels as the sign of the colour.
 */
#include "arx/AcDbLayerTable.h"

#include <cstdlib>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfFiler.h"
#include "arx/AcDbDxfNamedRecords.h"
#include "arx/AcDbLinetypeTable.h"
#include "arx/AcRxClass.h"

namespace {
AcRxObject* NewLayerRecord() { return new AcDbLayerTableRecord; }
AcRxObject* NewLayerTable() { return new AcDbLayerTable; }
}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord, L"LAYER", NewLayerRecord)
ACRX_DEFINE_BUILTIN_MEMBERS(AcDbLayerTable, AcDbSymbolTable, L"TABLE", NewLayerTable)

const ACHAR* AcDbLayerTable::recordDxfName() const { return L"LAYER"; }

void AcDbLayerTableRecord::setColorIndex(Adesk::UInt16 color) {
  // A colour outside 1 to 255 is dropped without a report and the old one stays.
  if (color < 1 || color > 255) return;
  assertWriteEnabled();
  colorIndex_ = color;
}
void AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId id) {
  assertWriteEnabled();
  linetypeId_ = id;
}
void AcDbLayerTableRecord::setIsOff(bool off) {
  assertWriteEnabled();
  off_ = off;
}
Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen) {
  assertWriteEnabled();
  frozen_ = frozen;
  return Acad::eOk;
}
void AcDbLayerTableRecord::setVPDFLT(bool frozen) {
  assertWriteEnabled();
  vpFrozen_ = frozen;
}
void AcDbLayerTableRecord::setIsLocked(bool locked) {
  assertWriteEnabled();
  locked_ = locked;
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer); es != Acad::eOk) return es;
  // Values go into locals first, so a read that fails partway leaves this class's own fields as
  // they were.
  Adesk::UInt16 color = 7;
  AcDbHardPointerId linetype;
  bool off = false, frozen = false, locked = false, vpFrozen = false;
  filer->readUInt16(&color);
  filer->readHardPointerId(&linetype);
  filer->readBool(&off);
  filer->readBool(&frozen);
  filer->readBool(&locked);
  AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT;
  AcDb::MaintenanceReleaseVersion maintenance = AcDb::kMReleaseCurrent;
  filer->dwgVersion(version, maintenance);
  // Files older than version 3 hold no such flag; reading it there would consume data that belongs
  // to something else, so it stays false.
  if (version >= AcDb::kDHL_3) filer->readBool(&vpFrozen);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The setter's range holds for filed colours too: 0 or 300 becomes 7.
  colorIndex_ = color >= 1 && color <= 255 ? color : 7;
  linetypeId_ = linetype;
  off_ = off;
  frozen_ = frozen;
  locked_ = locked;
  vpFrozen_ = vpFrozen;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(colorIndex_);
  filer->writeHardPointerId(linetypeId_);
  filer->writeBool(off_);
  filer->writeBool(frozen_);
  filer->writeBool(locked_);
  filer->writeBool(vpFrozen_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbLayerTableRecord");
  filer->writeString(2, getName());
  // A layer both frozen and locked gives 1 | 4 = 5.
  filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>((frozen_ ? 1 : 0) | (vpFrozen_ ? 2 : 0) | (locked_ ? 4 : 0)));
  // A layer that is off has a negative colour.
  filer->writeInt16(AcDb::kDxfColor, static_cast<Adesk::Int16>(off_ ? -colorIndex_ : colorIndex_));
  // Continuous is written when linetypeId_ cannot be opened; the final true lets an erased
  // linetype still give its name.
  std::wstring linetype = L"Continuous";
  AcDbLinetypeTableRecord* record = nullptr;
  if (acdbOpenObject(record, linetypeId_, AcDb::kForRead, true) == Acad::eOk) {
    linetype = record->getName();
    record->close();
  }
  filer->writeString(AcDb::kDxfLinetypeName, linetype);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  // Cleared first, since a group absent from the record would otherwise leave an old switch set;
  // colour and linetype are not reset.
  off_ = frozen_ = locked_ = vpFrozen_ = false;
  return readDxfRecord(filer, L"AcDbLayerTableRecord");
}

void AcDbLayerTableRecord::readDxfField(AcDbDxfFiler* filer, const resbuf& item) {
  if (item.restype == AcDb::kDxfInt16) {
    frozen_ = (item.resval.rint & 1) != 0;
    vpFrozen_ = (item.resval.rint & 2) != 0;
    locked_ = (item.resval.rint & 4) != 0;
  } else if (item.restype == AcDb::kDxfColor) {
    // The sign is the off switch and the magnitude the colour: -3 gives off with colour 3, 0 gives
    // on with colour 7.
    const int color = std::abs(static_cast<int>(item.resval.rint));
    off_ = item.resval.rint < 0;
    colorIndex_ = color >= 1 && color <= 255 ? static_cast<Adesk::UInt16>(color) : 7;
  } else if (item.restype == AcDb::kDxfLinetypeName) {
    // A linetype the file does not hold is made as an entity's is, so the layer keeps
    // its name.
    linetypeId_ = acdbDxfNamedRecord(filer, AcDbDatabase::kLinetypeTable, item.resval.rstring);
  }
}
