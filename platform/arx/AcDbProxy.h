// Stand-ins for objects of classes that no loaded application registered. The drawing
// reader makes one for such a record (an entity when its owner is a block table record,
// an object otherwise); it keeps the record's items as they were stored and writes
// them back unchanged, under the original class name, so that a drawing opened without
// the application loses nothing. Proxies are made by the reader only (their classes
// have no creator), so they are neither copied nor cloned.
#pragma once

#include <string>

#include "arx/AcDbEntity.h"

// What a proxy keeps of its record.
class AcDbProxyRecord {
 public:
  const std::wstring& originalClassName() const { return className_; }
  void setOriginalClassName(const std::wstring& name) { className_ = name; }
  // The items after the object's header, as stored.
  const std::string& items() const { return items_; }

  // The drawing file names the class in the record's header; other filers (undo)
  // carry it before the items.
  Acad::ErrorStatus readFrom(AcDbDwgFiler* filer);
  Acad::ErrorStatus writeTo(AcDbDwgFiler* filer) const;

 private:
  std::wstring className_;
  std::string items_;
};

// The proxy over a host base class: it files none of the base's items, which are part
// of the stored items.
template <class Base>
class AcDbProxyOf : public Base {
 public:
  const ACHAR* originalClassName() const { return record_.originalClassName().c_str(); }
  AcDbProxyRecord& record() { return record_; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    this->assertWriteEnabled();
    return record_.readFrom(filer);
  }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override { return record_.writeTo(filer); }

 private:
  AcDbProxyRecord record_;
};

// The proxy of an entity draws the graphics its application saved with it
// (AcGiProxyGraphics.h), and keeps them for writing back.
class AcDbProxyEntity : public AcDbProxyOf<AcDbEntity> {
  ACRX_DECLARE_MEMBERS(AcDbProxyEntity)

  const std::string& proxyGraphics() const { return graphics_; }
  void setProxyGraphics(std::string graphics) { graphics_ = std::move(graphics); }

 protected:
  bool subWorldDraw(AcGiWorldDraw* mode) override;

 private:
  std::string graphics_;
};

class AcDbProxyObject : public AcDbProxyOf<AcDbObject> {
  ACRX_DECLARE_MEMBERS(AcDbProxyObject)
};

// The class name an object's drawing record carries: a proxy's original class, or the
// object's own.
const ACHAR* acdbStoredClassName(const AcDbObject* obj);
