// The host's DXF filer: group code / value items, through which objects file
// themselves as DXF (dxfOutFields / dxfInFields). Reading hands out one item at a time
// (readItem), a read item can be given back once (pushBackItem), and the reader stops
// at the end of the object's items (eEndOfObject). setError keeps a message that the
// host shows when the object is refused.
#pragma once

#include <string>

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

  // Reading (reader filers; writers give eNotApplicable).
  virtual Acad::ErrorStatus readItem(resbuf* item) = 0;
  virtual Acad::ErrorStatus pushBackItem() = 0;
  virtual bool atEOF() = 0;
  // True, consuming it, when the next item is the subclass marker (group 100) of that
  // name; otherwise false and nothing is consumed.
  virtual bool atSubclassData(const ACHAR* subClassName) = 0;

  // Writing (writer filers; readers give eNotApplicable).
  virtual Acad::ErrorStatus writeString(int code, const ACHAR* value) = 0;
  Acad::ErrorStatus writeString(int code, const std::wstring& value) { return writeString(code, value.c_str()); }
  Acad::ErrorStatus writeItem(int code, const ACHAR* value) { return writeString(code, value); }
  virtual Acad::ErrorStatus writeBool(int code, bool value) = 0;
  virtual Acad::ErrorStatus writeInt8(int code, Adesk::Int8 value) = 0;
  virtual Acad::ErrorStatus writeInt16(int code, Adesk::Int16 value) = 0;
  virtual Acad::ErrorStatus writeUInt16(int code, Adesk::UInt16 value) = 0;
  virtual Acad::ErrorStatus writeInt32(int code, Adesk::Int32 value) = 0;
  virtual Acad::ErrorStatus writeUInt32(int code, Adesk::UInt32 value) = 0;
  virtual Acad::ErrorStatus writeDouble(int code, double value, int precision = AcDb::kDfltPrec) = 0;
  virtual Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& value, int precision = AcDb::kDfltPrec) = 0;
  virtual Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value, int precision = AcDb::kDfltPrec) = 0;
  virtual Acad::ErrorStatus writeVector3d(int code, const AcGeVector3d& value, int precision = AcDb::kDfltPrec) = 0;
  virtual Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& id) = 0;
  virtual Acad::ErrorStatus writeAcDbHandle(int code, const AcDbHandle& handle) = 0;

 protected:
  Acad::ErrorStatus status_ = Acad::eOk;
  std::wstring message_;
};

// The kind of value of a group code, as DXF filers convert it: kDwgText, kDwgReal,
// kDwg3Real (a point or vector joined from its x, y and z groups), kDwgInt16, kDwgInt8
// (bool groups, read into the 16-bit member), kDwgInt32, kDwgInt64, kDwgHardPointerId
// (every id group).
AcDb::DwgDataType acdbGroupCodeToType(int code);

// The id a DXF reader put into a result buffer of an id group (330 to 369, 390 to 399,
// 480 and 481).
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);
