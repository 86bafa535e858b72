// DXF for an application's object that files only its drawing record: the object
// travels through DXF whole the way a proxy carries its record. After the groups of its
// host base it writes its class's subclass marker (the class name), then the items its
// own dwgOutFields writes after the base's, as a proxy writes stored items (93 the size
// in bits, 310 the bytes: AcDbProxy.h). Reading takes the base's groups as the base
// reads them, then gives the object the base's record of what was read followed by the
// carried items through dwgInFields, so that DXF -> drawing -> DXF keeps every byte of
// the record, and a reader that passes over the carrier sees the base's groups alone.
//
// A carrier that is missing or damaged, items the object refuses or does not read to
// their end: the filer's error, so the DXF reader keeps the object's groups as read.
#pragma once

#include <functional>

#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfFiler.h"
#include "arx/AcDbObject.h"

namespace acdb_detail {

// The base's part of the object's drawing record.
using BaseRecordWriter = std::function<Acad::ErrorStatus(AcDbDwgFiler*)>;
Acad::ErrorStatus WriteDxfCarrier(const AcDbObject& obj, AcDbDxfFiler* filer, const BaseRecordWriter& base);
Acad::ErrorStatus ReadDxfCarrier(AcDbObject& obj, AcDbDxfFiler* filer, const BaseRecordWriter& base);

}  // namespace acdb_detail

template <class Base>
class AcDbDxfCarried : public Base {
 public:
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
    this->assertReadEnabled();
    if (Acad::ErrorStatus es = Base::dxfOutFields(filer); es != Acad::eOk) return es;
    return acdb_detail::WriteDxfCarrier(*this, filer, [this](AcDbDwgFiler* out) { return Base::dwgOutFields(out); });
  }
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
    this->assertWriteEnabled();
    if (Base::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
    return acdb_detail::ReadDxfCarrier(*this, filer, [this](AcDbDwgFiler* out) { return Base::dwgOutFields(out); });
  }
};
