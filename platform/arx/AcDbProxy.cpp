#include "arx/AcDbProxy.h"

#include "arx/AcDbDwgFiler.h"
#include "arx/AcGiProxyGraphics.h"
#include "arx/AcRxClass.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbProxyEntity, AcDbEntity, L"ACAD_PROXY_ENTITY", nullptr)
ACRX_DEFINE_BUILTIN_MEMBERS(AcDbProxyObject, AcDbObject, L"ACAD_PROXY_OBJECT", nullptr)

Acad::ErrorStatus AcDbProxyRecord::readFrom(AcDbDwgFiler* filer) {
  std::wstring name = className_;
  if (filer->filerType() != AcDb::kFileFiler && filer->readString(name) != Acad::eOk) return filer->filerStatus();
  std::string items;
  if (Acad::ErrorStatus es = filer->readRemainingItems(items); es != Acad::eOk) return es;
  className_ = std::move(name);
  items_ = std::move(items);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbProxyRecord::writeTo(AcDbDwgFiler* filer) const {
  if (filer->filerType() != AcDb::kFileFiler) filer->writeString(className_);
  if (Acad::ErrorStatus es = filer->writeStoredItems(items_); es != Acad::eOk) return es;
  return filer->filerStatus();
}

bool AcDbProxyEntity::subWorldDraw(AcGiWorldDraw* mode) {
  acgiDrawProxyGraphics(graphics_, mode);
  return true;
}

const ACHAR* acdbStoredClassName(const AcDbObject* obj) {
  if (const auto* entity = AcDbProxyEntity::cast(obj); entity != nullptr) return entity->originalClassName();
  if (const auto* object = AcDbProxyObject::cast(obj); object != nullptr) return object->originalClassName();
  return obj->isA()->name();
}
