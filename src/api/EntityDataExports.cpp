#include "api/EntityDataExports.h"

#include <string>

#include "api/ExportTexts.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbHostApplicationServices.h"
#include "host/MvAcBlocks.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "product/MvProduct.h"

namespace {

ExportResultTexts gExtendedData;
ExportResultTexts gActivatorHandle;

AcDbDatabase* DatabaseOrWorking(AcDbDatabase* database) {
  return database ? database : acdbHostApplicationServices()->workingDatabase();
}

// The product entity of the handle text, open in the mode (erased entities excluded);
// null when the handle does not resolve, the object is no product entity or cannot be
// opened so. The caller closes it.
MvAcEntity* OpenEntityByHandle(AcDbDatabase* database, const wchar_t* handle, AcDb::OpenMode mode) {
  AcDbObjectId id;
  if (!MvAcProductInterface::ObjectIdOfHandle(DatabaseOrWorking(database), ExportNarrowText(handle), id)) {
    return nullptr;
  }
  return OpenMvAcEntity(id, mode);
}

// Changes the entity's own product under undo; 0 when the entity cannot be opened for
// write or holds no product.
template <class Change>
int ChangeExtendedData(AcDbDatabase* database, const wchar_t* handle, Change&& change) {
  MvAcEntity* entity = OpenEntityByHandle(database, handle, AcDb::kForWrite);
  if (!entity) return 0;
  MvProduct* product = entity->GetProduct();
  if (product) {
    entity->assertWriteEnabled();
    change(*product);
  }
  entity->close();
  return product ? 1 : 0;
}

}  // namespace

extern "C" {

int AeroduxGetExtendedData(AcDbDatabase* database, const wchar_t* handle, const wchar_t* group, const wchar_t* key,
                           const wchar_t** value) {
  if (!value) return 0;
  *value = gExtendedData.empty;
  MvAcEntity* entity = OpenEntityByHandle(database, handle, AcDb::kForRead);
  if (!entity) return 0;
  std::string text;
  const MvProduct* product = entity->GetProduct();
  if (product) product->GetExtendedDataValue(ExportNarrowText(group).c_str(), ExportNarrowText(key).c_str(), text);
  entity->close();
  return product && gExtendedData.Deliver(text, value) ? 1 : 0;
}

int AeroduxSetExtendedData(AcDbDatabase* database, const wchar_t* handle, const wchar_t* group, const wchar_t* key,
                           const wchar_t* value) {
  return ChangeExtendedData(database, handle, [&](MvProduct& product) {
    product.SetExtendedData(ExportNarrowText(group).c_str(), ExportNarrowText(key).c_str(),
                            ExportNarrowText(value).c_str());
  });
}

int AeroduxDeleteExtendedData(AcDbDatabase* database, const wchar_t* handle, const wchar_t* group,
                              const wchar_t* key) {
  return ChangeExtendedData(database, handle, [&](MvProduct& product) {
    product.DeleteExtendedDataValue(ExportNarrowText(group).c_str(), ExportNarrowText(key).c_str());
  });
}

bool AeroduxGetActivatorHandle(AcDbDatabase* database, const wchar_t* handle, const wchar_t** activator) {
  if (!activator) return false;
  *activator = gActivatorHandle.empty;
  AcDbObjectId id;
  if (!MvAcProductInterface::ObjectIdOfHandle(DatabaseOrWorking(database), ExportNarrowText(handle), id)) {
    return false;
  }
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead, false) != Acad::eOk) return false;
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
  return found;
}

}  // extern "C"
