#include "arx/AcDbReliedReferences.h"

#include "arx/AcDbDxfRecord.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbProxy.h"
#include "arx/AcRxClass.h"

AcDbReferenceRelier::~AcDbReferenceRelier() = default;

std::wstring acdbObjectNamed(const AcDbObjectId& id) {
  const AcDbObject* obj = id.stub()->object;
  const std::wstring type = acdbDxfTypeOf(obj);
  const bool unread = AcDbDxfRecordEntity::cast(obj) != nullptr || AcDbDxfRecordObject::cast(obj) != nullptr ||
                      AcDbProxyEntity::cast(obj) != nullptr || AcDbProxyObject::cast(obj) != nullptr;
  return id.handle().text() + L", a " + (type.empty() ? std::wstring(obj->isA()->name()) : type) +
         (unread ? L" kept unread" : L"");
}

std::wstring acdbWrongReference(const AcDbObject& obj) {
  if (!obj.isA()->isBuiltin() && AcDbEntity::cast(&obj) == nullptr) {
    const AcDbObjectId owner = obj.ownerId();
    if (owner.isValid() && AcDbEntity::cast(owner.stub()->object) != nullptr) {
      return L"its owner is " + acdbObjectNamed(owner) + L": an entity owns no object";
    }
  }
  const auto* relier = dynamic_cast<const AcDbReferenceRelier*>(&obj);
  if (relier == nullptr) return {};
  std::vector<AcDbReliedReference> references;
  relier->reliedReferences(references);
  for (const AcDbReliedReference& reference : references) {
    const std::wstring what = reference.what;
    const std::wstring kind = reference.kind->name();
    if (!reference.id.isValid()) return what + L" names no object of the file, not a " + kind;
    if (reference.id == obj.objectId()) return what + L" names the object itself, not a " + kind;
    if (!reference.id.stub()->object->isKindOf(reference.kind)) {
      return what + L" names " + acdbObjectNamed(reference.id) + L", not a " + kind;
    }
  }
  return {};
}
