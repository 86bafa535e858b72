// The product's entity in the host's drawing.
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHandle.h"
#include "arx/AcDbHostApplicationServices.h"
#include "product/MvProduct.h"
#include "util/MvUtil.h"

void MvProduct::GetAcDbObjectId(AcDbObjectId& objectId) const {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  // With no working database objectId keeps the caller's value.
  if (!database) return;
  const AcDbHandle entityHandle(ToWideString(handle.text).c_str());
  // False keeps the database from making a new id for a handle it does not know.
  database->getAcDbObjectId(objectId, false, entityHandle);
}
