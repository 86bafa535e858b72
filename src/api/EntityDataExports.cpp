#include "api/EntityDataExports.h"

#include <string>

#include "api/ExportRefusals.h"
#include "api/ExportTexts.h"
#include "arx/AcDbBlockReference.h"
#include "arx/AcDbEntity.h"
#include "arx/AcRxClass.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcUt.h"
#include "host/MvAcBlocks.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "product/MvProduct.h"
#include "win/WinCodePage.h"

namespace {

ExportResultTexts gExtendedData;
ExportResultTexts gActivatorHandle;

AcDbDatabase* DatabaseOrWorking(AcDbDatabase* database) {
  return database ? database : acdbHostApplicationServices()->workingDatabase();
}

// The product entity of the handle text, open in the mode (erased entities excluded);
// null, with the reason said, when the handle does not resolve, the object is no product
// entity or cannot be opened so. The caller closes it.
MvAcEntity* OpenEntityByHandle(AcDbDatabase* database, const wchar_t* handle, AcDb::OpenMode mode) {
  const std::string narrow = ExportNarrowText(handle);
  AcDbObjectId id;
  MvAcEntity* entity = MvAcProductInterface::ObjectIdOfHandle(DatabaseOrWorking(database), narrow, id)
                           ? OpenMvAcEntity(id, mode)
                           : nullptr;
  if (entity == nullptr || entity->GetProduct() == nullptr) {
    if (entity != nullptr) entity->close();
    SayNoProductEntity(DatabaseOrWorking(database), narrow);
    return nullptr;
  }
  return entity;
}

// Whether the product holds a value under the group and key (an empty value too).
bool HoldsValue(const MvProduct& product, const std::string& group, const std::string& key) {
  const auto& applications = product.extendedData->GetApplications();
  const auto application = applications.find(group);
  return application != applications.end() && application->second.entries.count(key) != 0;
}

void SayNoValue(const wchar_t* handle, const std::string& group, const std::string& key) {
  acutPrintf(L"\nThe product %ls has no extended data %ls/%ls\n", handle ? handle : L"",
             win::AnsiToWide(group).c_str(), win::AnsiToWide(key).c_str());
}

// The group and key as the product keeps them; false, with the reason said, for one
// the code page cannot hold.
bool GroupAndKey(const wchar_t* group, const wchar_t* key, std::string& narrowGroup, std::string& narrowKey) {
  return ExportHeldText(group, "group", narrowGroup) && ExportHeldText(key, "key", narrowKey);
}

// Changes the entity's own product under undo; 0 when the entity cannot be opened for
// write, holds no product or the change refuses (change answers false, its reason said).
template <class Change>
int ChangeExtendedData(AcDbDatabase* database, const wchar_t* handle, Change&& change) {
  MvAcEntity* entity = OpenEntityByHandle(database, handle, AcDb::kForWrite);
  if (!entity) return 0;
  MvProduct* product = entity->GetProduct();
  // The change is checked first: a refused one leaves nothing in the undo log.
  const bool changed = change(*product, [&] { entity->assertWriteEnabled(); });
  entity->close();
  return changed ? 1 : 0;
}

}  // namespace

extern "C" {

int AeroduxGetExtendedData(AcDbDatabase* database, const wchar_t* handle, const wchar_t* group, const wchar_t* key,
                           const wchar_t** value) {
  if (!value) return 0;
  *value = gExtendedData.empty;
  std::string narrowGroup, narrowKey;
  if (!GroupAndKey(group, key, narrowGroup, narrowKey)) return 0;
  MvAcEntity* entity = OpenEntityByHandle(database, handle, AcDb::kForRead);
  if (!entity) return 0;
  std::string text;
  const MvProduct* product = entity->GetProduct();
  const bool held = HoldsValue(*product, narrowGroup, narrowKey);
  if (held) product->GetExtendedDataValue(narrowGroup.c_str(), narrowKey.c_str(), text);
  entity->close();
  if (!held) {
    SayNoValue(handle, narrowGroup, narrowKey);
    return 0;
  }
  if (!gExtendedData.Deliver(text, value)) {
    acutPrintf(L"\nThe value is longer than %d bytes\n", static_cast<int>(ExportResultTexts::kMaxBytes));
    return 0;
  }
  return 1;
}

int AeroduxSetExtendedData(AcDbDatabase* database, const wchar_t* handle, const wchar_t* group, const wchar_t* key,
                           const wchar_t* value) {
  std::string narrowGroup, narrowKey, narrowValue;
  if (!GroupAndKey(group, key, narrowGroup, narrowKey) || !ExportHeldText(value, "value", narrowValue)) return 0;
  return ChangeExtendedData(database, handle, [&](MvProduct& product, auto&& recordUndo) {
    recordUndo();
    product.SetExtendedData(narrowGroup.c_str(), narrowKey.c_str(), narrowValue.c_str());
    return true;
  });
}

int AeroduxDeleteExtendedData(AcDbDatabase* database, const wchar_t* handle, const wchar_t* group,
                              const wchar_t* key) {
  std::string narrowGroup, narrowKey;
  if (!GroupAndKey(group, key, narrowGroup, narrowKey)) return 0;
  return ChangeExtendedData(database, handle, [&](MvProduct& product, auto&& recordUndo) {
    if (!HoldsValue(product, narrowGroup, narrowKey)) {
      SayNoValue(handle, narrowGroup, narrowKey);
      return false;
    }
    recordUndo();
    product.DeleteExtendedDataValue(narrowGroup.c_str(), narrowKey.c_str());
    return true;
  });
}

bool AeroduxGetActivatorHandle(AcDbDatabase* database, const wchar_t* handle, const wchar_t** activator) {
  if (!activator) return false;
  *activator = gActivatorHandle.empty;
  const std::wstring shown = handle ? handle : L"";
  AcDbObjectId id;
  if (!MvAcProductInterface::ObjectIdOfHandle(DatabaseOrWorking(database), ExportNarrowText(handle), id)) {
    acutPrintf(L"\nNo object of the drawing has the handle %ls\n", shown.c_str());
    return false;
  }
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead, false) != Acad::eOk) {
    acutPrintf(L"\nThe object %ls is no entity, or is erased\n", shown.c_str());
    return false;
  }
  if (!AcDbBlockReference::cast(entity)) {
    acutPrintf(L"\nThe entity %ls is no block reference (it is %ls)\n", shown.c_str(), entity->isA()->name());
    entity->close();
    return false;
  }
  bool found = false;
  if (MvAcEntity* activatorEntity = MvAcGetActivatorEntity(entity, AcDb::kForRead)) {
    AcDbHandle activatorHandle;
    activatorEntity->getAcDbHandle(activatorHandle);
    if (!activatorHandle.isNull()) {
      found = gActivatorHandle.Deliver(MvAcProductInterface::HandleToString(activatorHandle), activator);
    }
    activatorEntity->close();
  }
  entity->close();
  if (!found) acutPrintf(L"\nThe block reference %ls has no activator\n", shown.c_str());
  return found;
}

}  // extern "C"
