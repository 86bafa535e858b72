// A named (or anonymous) group of entities, kept in the group dictionary. The group
// becomes a persistent reactor of every entity appended while both are in a database.
#pragma once

#include <string>
#include <vector>

#include "arx/AcDbObject.h"

class AcDbGroup : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbGroup)

  AcDbGroup() = default;
  explicit AcDbGroup(const ACHAR* description, bool selectable = true);

  Acad::ErrorStatus append(AcDbObjectId id);
  Acad::ErrorStatus remove(AcDbObjectId id);
  bool has(const AcDbObject* entity) const;
  bool has(AcDbObjectId id) const;
  Adesk::UInt32 numEntities() const { return static_cast<Adesk::UInt32>(entities_.size()); }
  Adesk::UInt32 allEntityIds(AcDbObjectIdArray& ids) const;
  // The key under which the group is in its dictionary.
  std::wstring name() const;
  const std::wstring& description() const { return description_; }
  Acad::ErrorStatus setDescription(const ACHAR* text);
  bool isSelectable() const { return selectable_; }
  Acad::ErrorStatus setSelectable(bool selectable);
  bool isAnonymous() const { return anonymous_; }
  Acad::ErrorStatus setAnonymous();

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::vector<AcDbObjectId> entities_;
  std::wstring description_;
  bool selectable_ = true;
  bool anonymous_ = false;
};
