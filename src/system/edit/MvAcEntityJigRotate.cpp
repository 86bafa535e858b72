/*
 * Runs a jig on an opened product entity and, when the jig answers true, refreshes the product's
 * surroundings. A copy of the entity's product seeds a local table, the connected products are
 * gathered round it, and the audited table is written back to the drawing.
 */
#include "system/edit/MvAcEntityJigRotate.h"

#include <memory>

#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbObject.h"
#include "host/MvAcDbSettings.h"
#include "host/MvAcEntity.h"
#include "host/MvAcSystemVariables.h"
#include "host/MvAcTableWriteBack.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "system/edit/MvSystemResolver.h"

MvAcEntityJigRotate::MvAcEntityJigRotate(MvAcEntity*, const AcGePoint3d&, bool) {}

bool MvAcEntityJigRotate::Run() { return true; }

AcDbEntity* MvAcEntityJigRotate::entity() const { return entity_; }

bool MvAcRotateEntityWithJig(const AcDbObjectId& id, const AcGePoint3d& basePoint, bool flag) {
  // Held to the end of the function, so the guarded settings also come back on the early return.
  MvAcDbSettings settings(true);
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  if (database == nullptr) return false;
  const AcGeMatrix3d ucs = MvAcGetUcsMatrix(database);
  bool answer = false;
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForWrite) == Acad::eOk) {
    if (MvAcEntity* entity = MvAcEntity::cast(object); entity != nullptr) {
      MvAcEntityJigRotate jig(entity, basePoint, flag);
      answer = jig.Run();
    }
    // Closed before the steps below reach the same entity through its id, since an object open for
    // write cannot be opened again.
    object->close();
  }
  if (answer) {
    if (MvProduct* product = CopyEntityProduct(id); product != nullptr) {
      MvProductTable table;
      table.AddProduct(product);
      MvAcCollectConnectedProducts(&table, nullptr, true, true);
      table.UpdateProductIds();
      MvSystemResolver::AuditJoints(&table, false);
      UpdateEntitiesFromTable(&table, database, false);
    }
  }
  SetCurrentUcsNoFollow(ucs);
  return answer;
}
