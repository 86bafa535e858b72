/*
 * Splits an object's drawing record at the byte length of its base's part. Writing files the
 * object and its base separately and sends only the bytes after the base's; reading has the base
 * file its part again from the object and joins the carried bytes behind it. The base's own DXF
 * groups must therefore be handled before either function runs.
 */
#include "arx/AcDbDxfCarrier.h"

#include <string>

#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbProxy.h"
#include "arx/AcRxClass.h"

namespace acdb_detail {

namespace {

const ACHAR* Marker(const AcDbObject& obj) { return obj.isA()->name(); }

}  // namespace

Acad::ErrorStatus WriteDxfCarrier(const AcDbObject& obj, AcDbDxfFiler* filer, const BaseRecordWriter& base) {
  AcDbDwgByteFiler whole(AcDb::kFileFiler, obj.database());
  AcDbDwgByteFiler prefix(AcDb::kFileFiler, obj.database());
  if (Acad::ErrorStatus es = obj.dwgOutFields(&whole); es != Acad::eOk) {
    return filer->setError(es, L"\nError: the record of %ls could not be made", Marker(obj));
  }
  if (Acad::ErrorStatus es = base(&prefix); es != Acad::eOk) return filer->setError(es, L"");
  // The base writes first; a class that does not begin with its base's items has none to
  // leave to it.
  if (whole.bytes().compare(0, prefix.bytes().size(), prefix.bytes()) != 0) {
    return filer->setError(Acad::eNotApplicable, L"\nError: the record of %ls does not begin with its base's",
                           Marker(obj));
  }
  filer->writeString(AcDb::kDxfSubclass, Marker(obj));
  // The comparison also fails when whole is shorter than prefix, so substr cannot start past the
  // end. With 40 bytes in whole and 12 in prefix, 28 are carried.
  return acdbWriteDxfStoredItems(filer, std::string_view(whole.bytes()).substr(prefix.bytes().size()));
}

Acad::ErrorStatus ReadDxfCarrier(AcDbObject& obj, AcDbDxfFiler* filer, const BaseRecordWriter& base) {
  if (!filer->atSubclassData(Marker(obj))) {
    return filer->setError(L"\nError: the subclass marker %ls is missing or damaged", Marker(obj));
  }
  std::string own;
  if (acdbReadDxfStoredItems(filer, own) != Acad::eOk) return filer->filerStatus();
  // Made from the object's present state, so base values just read from DXF enter the record.
  AcDbDwgByteFiler prefix(AcDb::kFileFiler, filer->database());
  if (Acad::ErrorStatus es = base(&prefix); es != Acad::eOk) return filer->setError(es, L"");
  const std::string record = prefix.bytes() + own;
  AcDbDwgByteFiler in(AcDb::kFileFiler, filer->database(), record);
  Acad::ErrorStatus es = obj.dwgInFields(&in);
  if (es == Acad::eOk) es = in.filerStatus();
  // Leftover bytes count as failure, since accepting them would lose data.
  if (es == Acad::eOk && !in.atEnd()) es = Acad::eMakeMeProxy;
  if (es != Acad::eOk) {
    return filer->setError(es, L"\nError: the record carried by %ls could not be read (%ls)", Marker(obj),
                           acadErrorStatusText(es));
  }
  return filer->filerStatus();
}

}  // namespace acdb_detail
