// The host's DXF filer: group code / value items, through which objects file
// themselves as DXF (dxfOutFields / dxfInFields). Reading hands out one item at a time
// (readItem), a read item can be given back once (pushBackItem), and the reader stops
// at the end of the object's items (eEndOfObject). setError keeps a message that the
// host shows when the object is refused.
#pragma once

#include <string>
#include <string_view>

#include "arx/AcDb.h"
#include "arx/AcDbObjectId.h"
#include "arx/AcResBuf.h"
#include "arx/AcRxObject.h"
#include "arx/Acad.h"

class AcGePoint2d;
class AcGePoint3d;
class AcGeVector3d;

class AcDbDxfFiler : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcDbDxfFiler)

  virtual AcDb::FilerType filerType() const = 0;
  virtual AcDbDatabase* database() const = 0;
  Acad::ErrorStatus filerStatus() const { return status_; }
  void resetFilerStatus() {
    status_ = Acad::eOk;
    message_.clear();
  }
  // Sets the status and the message (formatted like swprintf). Gives the status.
  Acad::ErrorStatus setError(Acad::ErrorStatus status, const ACHAR* format, ...);
  Acad::ErrorStatus setError(const ACHAR* format, ...);
  const std::wstring& errorMessage() const { return message_; }

  // Reading; a filer that only writes keeps these answers (nothing to read).
  virtual Acad::ErrorStatus readItem(resbuf*) { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus pushBackItem() { return Acad::eNotApplicable; }
  virtual bool atEOF() { return true; }
  // True, consuming it, when the next item is the subclass marker (group 100) of that
  // name; otherwise false and nothing is consumed.
  virtual bool atSubclassData(const ACHAR*) { return false; }
  // The whole text of the last text item readItem gave, NUL characters included (the
  // resbuf's string ends at the first of them); null for a filer that keeps none.
  virtual const std::wstring* itemText() const { return nullptr; }

  // Writing; a filer that only reads keeps these answers (eNotApplicable).
  virtual Acad::ErrorStatus writeString(int, const ACHAR*) { return Acad::eNotApplicable; }
  // The whole text, NUL characters included; a filer that cannot carry them writes the
  // text up to the first.
  virtual Acad::ErrorStatus writeText(int code, const std::wstring& value) { return writeString(code, value.c_str()); }
  Acad::ErrorStatus writeString(int code, const std::wstring& value) { return writeText(code, value); }
  Acad::ErrorStatus writeItem(int code, const ACHAR* value) { return writeString(code, value); }
  virtual Acad::ErrorStatus writeBool(int, bool) { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus writeInt8(int, Adesk::Int8) { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus writeInt16(int, Adesk::Int16) { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus writeUInt16(int, Adesk::UInt16) { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus writeInt32(int, Adesk::Int32) { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus writeUInt32(int, Adesk::UInt32) { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus writeDouble(int, double, int = AcDb::kDfltPrec) { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus writePoint2d(int, const AcGePoint2d&, int = AcDb::kDfltPrec) { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus writePoint3d(int, const AcGePoint3d&, int = AcDb::kDfltPrec) { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus writeVector3d(int, const AcGeVector3d&, int = AcDb::kDfltPrec) { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus writeObjectId(int, const AcDbObjectId&) { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus writeAcDbHandle(int, const AcDbHandle&) { return Acad::eNotApplicable; }
  // A binary chunk, of at most 127 bytes in a DXF file.
  virtual Acad::ErrorStatus writeBinaryChunk(int, const ads_binary&) { return Acad::eNotApplicable; }
  // The bytes as binary chunks of the code, 127 bytes each but the last.
  Acad::ErrorStatus writeBinaryChunks(int code, std::string_view bytes);

 protected:
  Acad::ErrorStatus status_ = Acad::eOk;
  std::wstring message_;
};

// The kind of value of a group code, as DXF filers convert it: kDwgText, kDwgReal,
// kDwg3Real (a point or vector joined from its x, y and z groups), kDwgInt16, kDwgInt8
// (bool groups, read into the 16-bit member), kDwgInt32, kDwgInt64, kDwgHardPointerId
// (every id group).
AcDb::DwgDataType acdbGroupCodeToType(int code);

// Appends the bytes a binary chunk's text (two hexadecimal digits a byte) stands for;
// false, bytes then unspecified, for any other text.
bool acdbAppendBinaryChunk(std::wstring_view hex, std::string& bytes);
bool acdbAppendBinaryChunk(std::string_view hex, std::string& bytes);

// The id a DXF reader put into a result buffer of an id group (330 to 369, 390 to 399,
// 480 and 481).
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);
