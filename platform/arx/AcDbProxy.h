// Stand-ins for objects of classes that no loaded application registered. The drawing
// reader makes one for such a record (an entity when its owner is a block table record,
// an object otherwise); it keeps the record's items as they were stored and writes
// them back unchanged, under the original class name, so that a drawing opened without
// the application loses nothing. Proxies are made by the readers only (their classes
// have no creator), so they are neither copied nor cloned.
//
// DXF carries a proxy as ACAD_PROXY_ENTITY or ACAD_PROXY_OBJECT: the common data, then
// the subclass marker, 90 (498 for an entity, 499 for an object), 91 the original class
// (500 + its place in the CLASSES section), for an entity 92 and 310 the proxy graphics
// other programs draw, then 93 the size in bits and 310 the data: the proxy graphics and
// the items of the drawing file's record after its handles (DrawingFormat.md), then 94 0,
// 95 the drawing format version and 70 0 (data of the drawing format). DXFIN gives the
// record back to the class when an application registered it, else to a proxy again,
// so the record, its class and its proxy graphics survive any order of DXF and drawing
// files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "arx/AcDbEntity.h"
#include "arx/AcDbDxfTextFiler.h"

// What a proxy keeps of its record.
class AcDbProxyRecord {
 public:
  const std::wstring& originalClassName() const { return className_; }
  void setOriginalClassName(const std::wstring& name) { className_ = name; }
  // The items after the object's header, as stored.
  const std::string& items() const { return items_; }
  void setItems(std::string items) { items_ = std::move(items); }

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
  const AcDbProxyRecord& record() const { return record_; }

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

  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  bool subWorldDraw(AcGiWorldDraw* mode) override;

 private:
  std::string graphics_;
};

class AcDbProxyObject : public AcDbProxyOf<AcDbObject> {
  ACRX_DECLARE_MEMBERS(AcDbProxyObject)

  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

// A drawing file's items as DXF carries them in a proxy and in the carrier of an
// application's record (AcDbDxfCarrier.h): 93 the size in bits, then the bytes in
// binary chunks (310).
inline constexpr int kDxfStoredItemsBits = 93;
inline constexpr int kDxfStoredItemsChunk = 310;
Acad::ErrorStatus acdbWriteDxfStoredItems(AcDbDxfFiler* filer, std::string_view items);
// Reads that form from the filer's next groups, up to the first group that is no chunk
// (given back) or the end of the object; the filer's error, items unchanged, when the
// size group is missing, a chunk is no hexadecimal text or the size does not match.
Acad::ErrorStatus acdbReadDxfStoredItems(AcDbDxfFiler* filer, std::string& items);

// What a DXF proxy record holds, taken from groups[first, last) of a DXF file whose
// CLASSES section named classNames (in order): false when the groups are no proxy data
// of this host (another program's proxy, say), which is then kept as a plain record.
struct AcDbDxfProxyData {
  std::wstring className;
  std::string graphics;  // in the drawing file's form
  std::string items;
};
bool acdbReadDxfProxy(const std::vector<AcDbDxfGroup>& groups, size_t first, size_t last,
                      const std::vector<std::wstring>& classNames, AcDbDxfProxyData& data);

// The class name an object's drawing record carries: a proxy's original class, or the
// object's own.
const ACHAR* acdbStoredClassName(const AcDbObject* obj);
