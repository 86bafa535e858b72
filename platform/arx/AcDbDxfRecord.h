// Records of a DXF file whose type this host does not model (a MATERIAL, a HATCH, an
// application's object without its application), kept whole: the type and every group
// after it as the file held them. DXFOUT writes them back unchanged (text in the
// encoding of the file written), and the drawing file keeps them like any other object,
// so that a DXF file read, saved and opened again loses nothing. Only DXFIN makes them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "arx/AcDbDxfTextFiler.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbXData.h"

// The type and groups of one kept record; the values are the file's texts, decoded.
class AcDbDxfRecordData {
 public:
  struct Group {
    Adesk::Int16 code;
    std::wstring value;
  };

  const std::wstring& type() const { return type_; }
  // The record's own groups, then its sub-entities' (each from its 0 group).
  const std::vector<Group>& groups() const { return groups_; }
  // Takes groups[first, last) of a file in the given encoding.
  void assign(std::string_view type, const std::vector<AcDbDxfGroup>& groups, size_t first, size_t last,
              AcDbDxfEncoding encoding);
  // The groups, the handle group (5) giving the object's own handle: it is new for a
  // record read without one.
  Acad::ErrorStatus writeTo(AcDbDxfFiler* filer, const AcDbHandle& handle) const;
  Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
  Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
  // The record's own extended data (from its first 1001 to its first sub-entity), and
  // other extended data in its place.
  AcDbXDataGroups extendedData() const;
  void setExtendedData(const AcDbXDataGroups& xdata);

 private:
  // The range of the record's own extended data.
  std::pair<size_t, size_t> extendedDataRange() const;

  std::wstring type_;
  std::vector<Group> groups_;
};

// A kept record over a host base class: the base reads what it knows of the groups
// (an entity its layer, so that it is listed and selected by layer), and the record
// keeps all of them.
template <class Base>
class AcDbDxfRecordOf : public Base {
 public:
  const std::wstring& dxfType() const { return data_.type(); }
  AcDbDxfRecordData& data() { return data_; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    if (Acad::ErrorStatus es = Base::dwgInFields(filer); es != Acad::eOk) return es;
    return data_.dwgIn(filer);
  }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    if (Acad::ErrorStatus es = Base::dwgOutFields(filer); es != Acad::eOk) return es;
    return data_.dwgOut(filer);
  }
  // The groups are taken by the reader (assign); the base reads its part of them.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
    const Acad::ErrorStatus es = Base::dxfInFields(filer);
    return es == Acad::eEndOfObject ? Acad::eOk : es;
  }
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
    this->assertReadEnabled();
    return data_.writeTo(filer, this->objectHandle());
  }

 private:
  AcDbDxfRecordData data_;
};

class AcDbDxfRecordEntity : public AcDbDxfRecordOf<AcDbEntity> {
  ACRX_DECLARE_MEMBERS(AcDbDxfRecordEntity)

 protected:
  void subList() const override { listCommon(dxfType()); }
  // The kinds the host draws from their groups (arx/AcDbDxfRecordDrawing.h), and any
  // other from the proxy graphics it carries.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
};

class AcDbDxfRecordObject : public AcDbDxfRecordOf<AcDbObject> {
  ACRX_DECLARE_MEMBERS(AcDbDxfRecordObject)
};

// The DXF type an object is written under: a kept record's own, or its class's.
std::wstring acdbDxfTypeOf(const AcDbObject* obj);
