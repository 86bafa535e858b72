// UpdateEntitiesFromTable of 10,000 products into a drawing, half of them new and half
// changed copies of the drawing's products, reported in products per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "host/MvAcBlocks.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "host/MvAcTableWriteBack.h"
#include "joint/MvJoint.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"

namespace {

// Keep this even: each pass of the fill loop adds two products, so 5,000 passes give the 10,000
// that the rate below counts.
constexpr int kProducts = 10000;

MvProduct* NewProduct(double x) {
  auto* product = new MvProduct;
  product->situation = MvSituation(AcGePoint3d(x, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  product->joints.Insert(new MvJoint(true), 0);
  product->joints.Insert(new MvJoint(true), 1);
  return product;
}

void BM_UpdateEntitiesFromTable(benchmark::State& state) {
  // The classes register themselves before the hierarchy is built from them; the host's entity
  // class follows the same order.
  MvObject::ClassInit();
  MvProduct::ClassInit();
  MvJoint::ClassInit();
  MvObjectClass::BuildHierarchy();
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<AcDbDatabase>();
    db->disableUndoRecording(true);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    MvProductTable table;
    for (int i = 0; i < kProducts / 2; ++i) {
      MvAcEntity* entity = MvAcAppendProductEntity(db.get(), NewProduct(i));
      // The clone is taken while the entity is open, and the new flow goes on the clone alone, so
      // the table's product differs from the drawing's.
      auto* copy = static_cast<MvProduct*>(entity->GetProduct()->Clone());
      entity->close();
      copy->designFlow = 0.5;
      table.AddProduct(copy);
      // The half step keeps origins distinct: i = 3 gives a copy at x = 3 and a new product at
      // 3.5.
      table.AddProduct(NewProduct(i + 0.5));
    }
    state.ResumeTiming();
    UpdateEntitiesFromTable(&table, db.get(), false);
    state.PauseTiming();
    // Cleared before the reset, so that the host is not left pointing at a destroyed database.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    state.ResumeTiming();
  }
  // The count is multiplied by the iterations and divided by the time: 4 iterations in 2 s would
  // give 20,000 per second.
  state.counters["products/s"] = benchmark::Counter(kProducts, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_UpdateEntitiesFromTable)->Unit(benchmark::kMillisecond);

}  // namespace
