/*
 * Holds the properties that entities share (layer, linetype, color, visibility and linetype scale)
 * and carries them to and from callers, DWG filers and DXF filers. Layer and linetype are stored
 * as ids; the setters by name look the name up and pass the id to their overloads. Setters that
 * check their argument do so before asking for write access, so a refused value leaves the entity
 * unchanged. The filer readers instead replace an unusable color or scale with its default. The
 * grip, stretch and snap functions are plain defaults, whose moves shift the whole entity.
 */
#include "arx/AcDbEntity.h"

#include <algorithm>

#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfNamedRecords.h"
#include "arx/AcDbDxfRead.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLinetypeTable.h"
#include "arx/AcGiDxfProxyGraphics.h"
#include "arx/AcRxClass.h"
#include "arx/AcUt.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbEntity, AcDbObject, L"", nullptr)

namespace {

// A missing database, name or table gives a null id, which the setters by name report as
// eKeyNotFound.
template <class Table>
AcDbObjectId LookUp(AcDbDatabase* db, const ACHAR* name) {
  AcDbObjectId id;
  Table* table = nullptr;
  if (db == nullptr || name == nullptr || db->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(name, id);
  // The table must be closed on this path, since an open reader would keep others from opening it
  // for writing.
  table->close();
  return id;
}

// The last argument opens erased records too, so an entity on an erased layer still reports its
// name. The fallback serves a null id and a record that cannot be opened.
std::wstring NameOf(AcDbObjectId id, const wchar_t* fallback) {
  AcDbSymbolTableRecord* record = nullptr;
  if (acdbOpenObject(record, id, AcDb::kForRead, true) != Acad::eOk) return fallback;
  std::wstring name = record->getName();
  record->close();
  return name;
}

}  // namespace

// An entity not yet added to a database resolves names in the working database. The result may be
// null, which LookUp and setDatabaseDefaults both allow for.
AcDbDatabase* AcDbEntity::lookupDatabase() const {
  return database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
}

bool AcDbEntity::isOnLockedLayer() const {
  AcDbLayerTableRecord* record = nullptr;
  // A layer that cannot be opened counts as unlocked.
  if (acdbOpenObject(record, layerId_, AcDb::kForRead, true) != Acad::eOk) return false;
  const bool locked = record->isLocked();
  record->close();
  return locked;
}

// The fallbacks are names that every drawing has, so dxfOutFields can write the layer name without
// a test.
std::wstring AcDbEntity::layer() const { return NameOf(layerId_, L"0"); }
std::wstring AcDbEntity::linetype() const { return NameOf(linetypeId_, L"ByLayer"); }

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* newVal, bool doSubents, bool allowHiddenLayer) {
  const AcDbObjectId id = LookUp<AcDbLayerTable>(lookupDatabase(), newVal);
  if (id.isNull()) return Acad::eKeyNotFound;
  return setLayer(id, doSubents, allowHiddenLayer);
}

// The two flags are ignored. A null id is refused here, whereas setLinetype accepts one:
// linetype() then answers "ByLayer", and dxfOutFields leaves the linetype group out.
Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId newVal, bool, bool) {
  if (newVal.isNull()) return Acad::eNullObjectId;
  assertWriteEnabled();
  layerId_ = newVal;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* newVal, bool doSubents) {
  const AcDbObjectId id = LookUp<AcDbLinetypeTable>(lookupDatabase(), newVal);
  if (id.isNull()) return Acad::eKeyNotFound;
  return setLinetype(id, doSubents);
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId newVal, bool) {
  assertWriteEnabled();
  linetypeId_ = newVal;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 color, bool) {
  // 0 stands for ByBlock, 1 to 255 are the palette, and 256 stands for ByLayer.
  if (color > 256) return Acad::eInvalidInput;
  assertWriteEnabled();
  colorIndex_ = color;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility newVal, bool) {
  assertWriteEnabled();
  visibility_ = newVal;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double newVal, bool) {
  // Written as a negation so that a NaN is refused as well; a test for "at most 0" would let it
  // through.
  if (!(newVal > 0.0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  linetypeScale_ = newVal;
  return Acad::eOk;
}

// Sets layer, linetype and color only; visibility and linetype scale keep their values. The layer
// is the database's current one.
void AcDbEntity::setDatabaseDefaults(AcDbDatabase* database) {
  AcDbDatabase* db = database != nullptr ? database : lookupDatabase();
  if (db == nullptr) return;
  assertWriteEnabled();
  layerId_ = db->clayer();
  linetypeId_ = LookUp<AcDbLinetypeTable>(db, L"ByLayer");
  colorIndex_ = 256;
}

Acad::ErrorStatus AcDbEntity::highlight() {
  // Only sets a flag and asks for no write access, so an entity open for reading can be
  // highlighted.
  highlighted_ = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::unhighlight() {
  highlighted_ = false;
  return Acad::eOk;
}

void AcDbEntity::subList() const {
  const AcRxClass* cls = isA();
  const std::wstring dxf = cls->dxfName();
  // A class without a DXF name is listed under its class name.
  listCommon(dxf.empty() ? cls->name() : dxf);
}

void AcDbEntity::listCommon(const std::wstring& type) const {
  // Stays "Block" for an owner with any other name, and also when the owner cannot be opened.
  std::wstring space = L"Block";
  AcDbBlockTableRecord* owner = nullptr;
  if (acdbOpenObject(owner, blockId(), AcDb::kForRead, true) == Acad::eOk) {
    if (owner->getName() == ACDB_MODEL_SPACE) space = L"Model space";
    if (owner->getName() == ACDB_PAPER_SPACE) space = L"Paper space";
    owner->close();
  }
  acutPrintf(L"\n%ls  Layer: \"%ls\"\n", type.c_str(), layer().c_str());
  acutPrintf(L"  Space: %ls\n", space.c_str());
  acutPrintf(L"  Handle = %ls\n", objectHandle().text().c_str());
}

// The order of the reads must match the writes in dwgOutFields, as the values carry no tags. They
// go into locals first, so a filer error leaves these properties as they were.
Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  AcDbHardPointerId layerId;
  AcDbHardPointerId linetypeId;
  Adesk::UInt16 color = 256;
  Adesk::Int16 visibility = 0;
  double scale = 1.0;
  filer->readHardPointerId(&layerId);
  filer->readHardPointerId(&linetypeId);
  filer->readUInt16(&color);
  filer->readInt16(&visibility);
  filer->readDouble(&scale);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  layerId_ = layerId;
  linetypeId_ = linetypeId;
  // Values outside the setters' ranges are replaced rather than refused, so the entity still
  // loads: color 300 becomes 256, and a scale of -2 or NaN becomes 1.0.
  colorIndex_ = color <= 256 ? color : 256;
  visibility_ = visibility != 0 ? AcDb::kInvisible : AcDb::kVisible;
  linetypeScale_ = scale > 0.0 ? scale : 1.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeHardPointerId(layerId_);
  filer->writeHardPointerId(linetypeId_);
  filer->writeUInt16(colorIndex_);
  filer->writeInt16(visibility_ == AcDb::kInvisible ? 1 : 0);
  filer->writeDouble(linetypeScale_);
  return filer->filerStatus();
}

namespace {

// The entity's proxy graphics as a DXF file holds them: the byte count, then the bytes
// in chunks.
void WriteDxfProxyGraphics(const AcDbEntity& entity, AcDbDxfFiler* filer) {
  std::string graphics;
  try {
    graphics = acgiDxfProxyGraphicsOf(const_cast<AcDbEntity*>(&entity));
  } catch (...) {
    // An entity whose drawing fails is still written, only without its picture: its
    // data is what this host reads back.
    return;
  }
  // No picture means no groups at all, not a count of 0.
  if (graphics.empty()) return;
  filer->writeInt32(92, static_cast<Adesk::Int32>(graphics.size()));
  filer->writeBinaryChunks(310, graphics);
}

}  // namespace

// Groups with default values are left out: color 256, scale 1.0, visible. dxfInFields leaves a
// property without a group untouched, so an entity being read must start with these defaults.
Acad::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbEntity");
  AcDbBlockTableRecord* owner = nullptr;
  if (acdbOpenObject(owner, blockId(), AcDb::kForRead, true) == Acad::eOk) {
    // Group 67 is written for paper space only; in DXF its absence means model space.
    if (owner->getName() == ACDB_PAPER_SPACE) filer->writeInt16(67, 1);
    owner->close();
  }
  filer->writeString(AcDb::kDxfLayerName, layer());
  if (!linetypeId_.isNull()) filer->writeString(AcDb::kDxfLinetypeName, linetype());
  if (colorIndex_ != 256) filer->writeInt16(AcDb::kDxfColor, static_cast<Adesk::Int16>(colorIndex_));
  if (linetypeScale_ != 1.0) filer->writeDouble(48, linetypeScale_);
  if (visibility_ == AcDb::kInvisible) filer->writeInt16(AcDb::kDxfVisibility, 1);
  // Other programs know an application's entity only by the graphics it leaves behind.
  if (filer->filerType() == AcDb::kFileFiler && !isA()->isBuiltin()) WriteDxfProxyGraphics(*this, filer);
  return filer->filerStatus();
}


Acad::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  // Without its marker the class reads nothing and the position stays, so the groups remain for
  // whoever reads next.
  if (!filer->atSubclassData(L"AcDbEntity")) return filer->filerStatus();
  return acdb_detail::ReadDxfGroups(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      // Not stored, because dxfOutFields works it out anew from the owning block.
      case 67:
      // Proxy graphics: the picture of an application's entity, drawn anew for writing.
      case 92:
      case 310:
        return true;
      case AcDb::kDxfLayerName: {
        const AcDbObjectId id = acdbDxfNamedRecord(filer, AcDbDatabase::kLayerTable, acdb_detail::Text(rb));
        // An entity must have a layer, so a name that yields no record leaves the present one. The
        // linetype below may become null.
        if (!id.isNull()) layerId_ = id;
        return true;
      }
      case AcDb::kDxfLinetypeName:
        linetypeId_ = acdbDxfNamedRecord(filer, AcDbDatabase::kLinetypeTable, acdb_detail::Text(rb));
        return true;
      case AcDb::kDxfColor:
        // A negative index or one above 256 becomes ByLayer: -3 and 300 both give 256.
        colorIndex_ = rb.resval.rint >= 0 && rb.resval.rint <= 256 ? static_cast<Adesk::UInt16>(rb.resval.rint) : 256;
        return true;
      case 48:
        linetypeScale_ = rb.resval.rreal > 0.0 ? rb.resval.rreal : 1.0;
        return true;
      case AcDb::kDxfVisibility:
        visibility_ = rb.resval.rint != 0 ? AcDb::kInvisible : AcDb::kVisible;
        return true;
      default:
        // Tells the caller that this class does not model the group.
        return false;
    }
  });
}

// Ids are copied as they stand, without translation, so both entities should belong to the same
// database.
Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* entity, bool) {
  if (entity == nullptr) return Acad::eNullObjectPointer;
  assertWriteEnabled();
  layerId_ = entity->layerId_;
  linetypeId_ = entity->linetypeId_;
  colorIndex_ = entity->colorIndex_;
  visibility_ = entity->visibility_;
  linetypeScale_ = entity->linetypeScale_;
  return Acad::eOk;
}

void AcDbEntity::recordGraphicsModified(bool setModified) {
  assertWriteEnabled(false, true);
  graphicsModified_ = setModified;
}

Acad::ErrorStatus AcDbEntity::subOpen(AcDb::OpenMode mode) {
  // Each opening for writing starts with the flag cleared, so it tells of changes since then;
  // opening for reading leaves it alone.
  if (mode == AcDb::kForWrite) graphicsModified_ = false;
  return AcDbObject::subOpen(mode);
}

Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                               int) const {
  // Builds on the point version, so a class that supplies only grip points also serves this form.
  // Snap modes and marker ids are dropped, and the grip objects made here pass to the caller with
  // the array.
  AcGePoint3dArray points;
  AcDbIntArray osnapModes;
  AcDbIntArray geomIds;
  const Acad::ErrorStatus es = getGripPoints(points, osnapModes, geomIds);
  for (const AcGePoint3d& point : points) grips.append(new AcDbGripData(point, nullptr));
  return es;
}

Acad::ErrorStatus AcDbEntity::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  // The indices are not looked at beyond this: any grip moves the entity as a whole by the offset,
  // and none leaves it in place.
  if (indices.isEmpty()) return Acad::eOk;
  return transformBy(AcGeMatrix3d::translation(offset));
}

Acad::ErrorStatus AcDbEntity::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                  int) {
  // Only the number of entries counts. The default grips carry null data, so a null entry still
  // stands for a chosen grip.
  if (gripAppData.isEmpty()) return Acad::eOk;
  return transformBy(AcGeMatrix3d::translation(offset));
}

// The stretch points are the grip points in the same order, so an index means the same point when
// subMoveStretchPointsAt hands it to the grip move.
Acad::ErrorStatus AcDbEntity::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  AcDbIntArray osnapModes;
  AcDbIntArray geomIds;
  return getGripPoints(stretchPoints, osnapModes, geomIds);
}

Acad::ErrorStatus AcDbEntity::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbEntity::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray&,
                                                AcDbIntArray&) const {
  // No snap points is a valid answer, so it is not reported as an error.
  return Acad::eOk;
}
