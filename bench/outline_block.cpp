// The outline-block operation over 200 products, in products per second: ten rows of
// five single-line straights (Ø125) at one height crossed by ten columns of five wider
// straights (Ø250) above them, so that a hundred crossings are broken, and fifty bends
// and fifty tees beside them. Each run takes a fresh copy of the table, since the
// operation splits the straights and changes the products for good.
#include <benchmark/benchmark.h>

#include <memory>
#include <numbers>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "settings/MvAcMain.h"
#include "selector/MvWorkspace.h"
#include "object/MvBuildAllClasses.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "outline/SingleLineVentilation.h"  // of the tests
#include "product/MvProductTable.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "settings/MvPlaneProjectionSettings.h"

namespace {

constexpr int kLines = 10, kPieces = 5;
constexpr double kPiece = 800.0, kPitch = kPieces * kPiece / kLines;

void Add(MvProductTable& table, MvProduct* product, const MvSituation& placement) {
  product->SetDiscipline("Ventilation");
  product->situation = placement;
  table.AddProduct(product);
}

void AddTargetBlock(AcDbDatabase& db) {
  AcDbBlockTable* blocks = nullptr;
  if (db.getBlockTable(blocks, AcDb::kForWrite) != Acad::eOk) return;
  auto* record = new AcDbBlockTableRecord;
  record->setName(L"PLAN");
  AcDbObjectId id;
  blocks->add(id, record);
  record->close();
  blocks->close();
}

void FillTable(MvProductTable& table) {
  for (int line = 0; line < kLines; ++line) {
    for (int piece = 0; piece < kPieces; ++piece) {
      const double along = (piece + 0.5) * kPiece, across = (line + 0.5) * kPitch;
      Add(table, new VCircStraight(125, kPiece),
          MvSituation(AcGePoint3d(along, across, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis));
      Add(table, new VCircStraight(250, kPiece),
          MvSituation(AcGePoint3d(across, along, 600), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis));
      auto* bend = new VCircBend;
      bend->SetData({{"diameter1", 125}, {"angle", std::numbers::pi / 2}, {"length", 150}, {"length1", 150}});
      Add(table, bend, MvSituation(AcGePoint3d(-1000 - piece * 500, across, 0), AcGeVector3d::kXAxis,
                                   AcGeVector3d::kYAxis));
      auto* tee = new VCircTee;
      tee->SetData({{"diameter1", 250}});
      Add(table, tee, MvSituation(AcGePoint3d(across, -1000 - piece * 500, 600), AcGeVector3d::kYAxis,
                                  -AcGeVector3d::kXAxis));
    }
  }
}

void BM_CreateOutlineBlock(benchmark::State& state) {
  MvBuildAllClasses();
  MvProductTable products;
  FillTable(products);
  const outline_test::SingleLineVentilation singleLines;
  MvPlaneProjectionSettings settings;
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<AcDbDatabase>(true, true);
    db->disableUndoRecording(true);
    db->setLtscale(50);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    AddTargetBlock(*db);
    MvProductTable table(products);
    MvAcPlaneProjectionCreator creator(db.get(), "PLAN", &MvAcMain::workspace, true);
    state.ResumeTiming();
    creator.CreateOutlineBlock(&table, &settings, nullptr, AcDbObjectId::kNull);
    state.PauseTiming();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 4 * kLines * kPieces);
}
BENCHMARK(BM_CreateOutlineBlock)->Unit(benchmark::kMillisecond);

}  // namespace
