// The host's typed binary filer, through which every database object files itself
// (dwgOutFields / dwgInFields) for drawing files, copies and undo. Reads give the
// filer's status; a failed read leaves its target unchanged and makes the status
// sticky, so that a reader can test the status once at the end.
#pragma once

#include <string>
#include <string_view>

#include "arx/AcDb.h"
#include "arx/AcDbObjectId.h"
#include "arx/AcRxObject.h"
#include "arx/Acad.h"

class AcGePoint2d;
class AcGePoint3d;
class AcGeVector3d;

class AcDbDwgFiler : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcDbDwgFiler)

  virtual Acad::ErrorStatus filerStatus() const = 0;
  virtual AcDb::FilerType filerType() const = 0;
  virtual void setFilerStatus(Acad::ErrorStatus status) = 0;
  virtual void resetFilerStatus() = 0;
  // The database whose ids the filer reads and writes (null when it has none).
  virtual AcDbDatabase* database() const = 0;

  // The version of the data filed: the drawing file's version for a reader of an older
  // file, the current version otherwise.
  virtual Acad::ErrorStatus dwgVersion(AcDb::AcDbDwgVersion& version, AcDb::MaintenanceReleaseVersion& maintenance) const {
    version = AcDb::kDHL_CURRENT;
    maintenance = AcDb::kMReleaseCurrent;
    return Acad::eOk;
  }

  virtual Acad::ErrorStatus readString(std::wstring& value) = 0;
  // Up to the first NUL character.
  virtual Acad::ErrorStatus writeString(const ACHAR* value) = 0;
  // The whole text, NUL characters included.
  virtual Acad::ErrorStatus writeString(const std::wstring& value) = 0;

  virtual Acad::ErrorStatus readBool(bool* value) = 0;
  virtual Acad::ErrorStatus writeBool(bool value) = 0;
  Acad::ErrorStatus readBoolean(Adesk::Boolean* value) { return readBool(value); }
  Acad::ErrorStatus writeBoolean(Adesk::Boolean value) { return writeBool(value); }
  virtual Acad::ErrorStatus readInt8(Adesk::Int8* value) = 0;
  virtual Acad::ErrorStatus writeInt8(Adesk::Int8 value) = 0;
  virtual Acad::ErrorStatus readInt16(Adesk::Int16* value) = 0;
  virtual Acad::ErrorStatus writeInt16(Adesk::Int16 value) = 0;
  virtual Acad::ErrorStatus readUInt16(Adesk::UInt16* value) = 0;
  virtual Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) = 0;
  virtual Acad::ErrorStatus readInt32(Adesk::Int32* value) = 0;
  virtual Acad::ErrorStatus writeInt32(Adesk::Int32 value) = 0;
  virtual Acad::ErrorStatus readUInt32(Adesk::UInt32* value) = 0;
  virtual Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) = 0;
  virtual Acad::ErrorStatus readInt64(Adesk::Int64* value) = 0;
  virtual Acad::ErrorStatus writeInt64(Adesk::Int64 value) = 0;
  virtual Acad::ErrorStatus readDouble(double* value) = 0;
  virtual Acad::ErrorStatus writeDouble(double value) = 0;

  virtual Acad::ErrorStatus readPoint2d(AcGePoint2d* value) = 0;
  virtual Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) = 0;
  virtual Acad::ErrorStatus readPoint3d(AcGePoint3d* value) = 0;
  virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) = 0;
  virtual Acad::ErrorStatus readVector3d(AcGeVector3d* value) = 0;
  virtual Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) = 0;

  virtual Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) = 0;
  virtual Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) = 0;
  virtual Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) = 0;
  virtual Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) = 0;
  virtual Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) = 0;
  virtual Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) = 0;
  virtual Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) = 0;
  virtual Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) = 0;
  virtual Acad::ErrorStatus readAcDbHandle(AcDbHandle* handle) = 0;
  virtual Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& handle) = 0;

  // Raw bytes of a known length.
  virtual Acad::ErrorStatus readBytes(void* buffer, Adesk::UInt32 length) = 0;
  virtual Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UInt32 length) = 0;
  // In-memory addresses: only the undo filer keeps them (a partial-undo record begins
  // with its object's class); other filers refuse them with eFilerError.
  virtual Acad::ErrorStatus readAddress(const void** value) = 0;
  virtual Acad::ErrorStatus writeAddress(const void* value) = 0;

  // The position of the next item, and moving the reader there again (from the start,
  // AcDb::kSeekFromStart, or from the current position). Filers without positions
  // give 0 and eNotApplicable.
  virtual Adesk::Int64 tell() const { return 0; }
  virtual Acad::ErrorStatus seek(Adesk::Int64 /*offset*/, int /*method*/) { return Acad::eNotApplicable; }
  // The unread rest of the current object's record, as its stored items, and writing
  // such items back as they are: an object that meets data it cannot interpret keeps
  // them this way and writes them back unchanged when it is saved, as proxies do.
  // Filers that cannot do this give eNotApplicable.
  virtual Acad::ErrorStatus readRemainingItems(std::string& /*items*/) { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus writeStoredItems(std::string_view /*items*/) { return Acad::eNotApplicable; }
};
