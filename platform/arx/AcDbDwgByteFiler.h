// The host's DWG filer over a byte buffer: the carrier of drawing files, copies and
// undo records. Every item is stored with a one-byte type tag, so a reader that asks
// for another type than was written gets eDwgObjectImproperlyRead instead of garbage;
// every read is bounds-checked (eEndOfFile past the end or past the read limit).
// Little-endian throughout; a bool one byte, 0 or 1 (another fails its read with
// eDwgObjectImproperlyRead); wide text as UTF-16LE with a 32-bit unit count; ids as the
// 64-bit handles of the filer's database (0 for null), resolved on reading through
// getAcDbObjectId(create), so that forward references work.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "arx/AcDbDwgFiler.h"

class AcDbDwgByteFiler : public AcDbDwgFiler {
  ACRX_DECLARE_MEMBERS(AcDbDwgByteFiler)

  // A writer: items are appended to an own buffer.
  AcDbDwgByteFiler(AcDb::FilerType type, AcDbDatabase* database);
  // A reader over bytes that the caller keeps alive while reading.
  AcDbDwgByteFiler(AcDb::FilerType type, AcDbDatabase* database, std::string_view bytes);
  // A temporary text would be gone before the first read.
  AcDbDwgByteFiler(AcDb::FilerType type, AcDbDatabase* database, std::string&& bytes) = delete;

  Acad::ErrorStatus filerStatus() const override { return status_; }
  AcDb::FilerType filerType() const override { return type_; }
  void setFilerStatus(Acad::ErrorStatus status) override { status_ = status; }
  void resetFilerStatus() override { status_ = Acad::eOk; }
  AcDbDatabase* database() const override { return database_; }
  Acad::ErrorStatus dwgVersion(AcDb::AcDbDwgVersion& version,
                               AcDb::MaintenanceReleaseVersion& maintenance) const override {
    version = version_;
    maintenance = AcDb::kMReleaseCurrent;
    return Acad::eOk;
  }
  // A reader of a file of an older version tells its objects so.
  void setDwgVersion(AcDb::AcDbDwgVersion version) { version_ = version; }

  // The written bytes (writer).
  const std::string& bytes() const { return out_; }
  std::string takeBytes() { return std::move(out_); }
  void clear() { out_.clear(); }
  // Reading position and the end that reads may not pass (reader).
  size_t position() const { return pos_; }
  void seek(size_t position) { pos_ = position; }
  void setReadLimit(size_t end) { limit_ = end < in_.size() ? end : in_.size(); }
  size_t readLimit() const { return limit_; }
  bool atEnd() const { return pos_ >= limit_; }
  // Addresses are kept only by undo filers.
  bool keepsAddresses() const { return type_ == AcDb::kUndoFiler; }

  Acad::ErrorStatus readString(std::wstring& value) override;
  Acad::ErrorStatus writeString(const ACHAR* value) override;
  Acad::ErrorStatus writeString(const std::wstring& value) override;
  Acad::ErrorStatus readBool(bool* value) override;
  Acad::ErrorStatus writeBool(bool value) override;
  Acad::ErrorStatus readInt8(Adesk::Int8* value) override;
  Acad::ErrorStatus writeInt8(Adesk::Int8 value) override;
  Acad::ErrorStatus readInt16(Adesk::Int16* value) override;
  Acad::ErrorStatus writeInt16(Adesk::Int16 value) override;
  Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override;
  Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override;
  Acad::ErrorStatus readInt32(Adesk::Int32* value) override;
  Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;
  Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override;
  Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override;
  Acad::ErrorStatus readInt64(Adesk::Int64* value) override;
  Acad::ErrorStatus writeInt64(Adesk::Int64 value) override;
  Acad::ErrorStatus readDouble(double* value) override;
  Acad::ErrorStatus writeDouble(double value) override;
  Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
  Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
  Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
  Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
  Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
  Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;
  Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override;
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override;
  Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override;
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override;
  Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override;
  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override;
  Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override;
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override;
  Acad::ErrorStatus readAcDbHandle(AcDbHandle* handle) override;
  Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& handle) override;
  Acad::ErrorStatus readBytes(void* buffer, Adesk::UInt32 length) override;
  Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UInt32 length) override;
  Acad::ErrorStatus readAddress(const void** value) override;
  Acad::ErrorStatus writeAddress(const void* value) override;
  // Positions are byte offsets into the filer's bytes (reader) or its output (writer).
  Adesk::Int64 tell() const override;
  Acad::ErrorStatus seek(Adesk::Int64 offset, int method) override;
  // Everything up to the read limit; the reader then stands at the limit.
  Acad::ErrorStatus readRemainingItems(std::string& items) override;
  Acad::ErrorStatus writeStoredItems(std::string_view items) override;

  // Item tags as stored.
  enum Tag : unsigned char {
    kTagString = 1,
    kTagBool,
    kTagInt8,
    kTagInt16,
    kTagUInt16,
    kTagInt32,
    kTagUInt32,
    kTagInt64,
    kTagDouble,
    kTagPoint2d,
    kTagPoint3d,
    kTagVector3d,
    kTagHardPointer,
    kTagSoftPointer,
    kTagHardOwnership,
    kTagSoftOwnership,
    kTagHandle,
    kTagBytes,
    kTagAddress,
  };

 private:
  void put(Tag tag, const void* data, size_t size);
  // A string item of length characters (NUL characters included).
  Acad::ErrorStatus writeUnits(const ACHAR* value, size_t length);
  // Checks the tag and that size bytes follow; copies them out. On failure sets and
  // gives the status, leaving the position where it was.
  Acad::ErrorStatus take(Tag tag, void* data, size_t size);
  Acad::ErrorStatus readId(Tag tag, AcDbObjectId* id);
  Acad::ErrorStatus writeId(Tag tag, const AcDbObjectId& id);
  Acad::ErrorStatus fail(Acad::ErrorStatus status);

  AcDb::FilerType type_;
  AcDbDatabase* database_;  // not owned
  Acad::ErrorStatus status_ = Acad::eOk;
  AcDb::AcDbDwgVersion version_ = AcDb::kDHL_CURRENT;
  std::string out_;
  std::string_view in_;
  size_t pos_ = 0;
  size_t limit_ = 0;
};
