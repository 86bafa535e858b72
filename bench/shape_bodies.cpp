// Times the solid of a dynamic-geometry product: CreateBody of a generated shape of 30
// nodes (Booleans of boxes and cylinders, bends, extruded sketches with arcs, hulls) at
// resolution 16, reported as shapes per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "dataproduct/MvGeomDataBend.h"
#include "dataproduct/MvGeomDataBool.h"
#include "dataproduct/MvGeomDataBox.h"
#include "dataproduct/MvGeomDataCylinder.h"
#include "dataproduct/MvGeomDataExtrude.h"
#include "dataproduct/MvGeomDataHull.h"
#include "dataproduct/MvGeomDataShape.h"
#include "modeler/Body.h"

namespace {

// Five rounds, side by side along X, of: a box minus a cylinder through it (3 nodes), a
// bend, an extruded rounded slot and a hull (6 nodes a round).
MvGeomDataShape ThirtyNodeShape() {
  MvGeomDataShape shape;
  for (int i = 0; i < 5; ++i) {
    const double x = i * 1000.0;
    auto box = std::make_shared<MvGeomDataBox>();
    box->Position.set(x, 0, 0);
    box->Size.set(400, 300, 200);
    auto hole = std::make_shared<MvGeomDataCylinder>();
    hole->StartPoint.set(x + 200, 150, -50);
    hole->EndPoint.set(x + 200, 150, 250);
    hole->Radius = 80;
    auto cut = std::make_shared<MvGeomDataBool>();
    cut->first = box;
    cut->second = hole;
    cut->Type = 2;
    auto bend = std::make_shared<MvGeomDataBend>();
    bend->CenterCircle.set(x + 300, 600, 0);
    bend->CenterBend.set(x, 600, 0);
    bend->Normal.set(0, 1, 0);
    bend->Radius = 60;
    bend->Angle = 1.5;
    auto slot = std::make_shared<MvGeomDataExtrude>();
    slot->points = {{x, -500, 0}, {x + 300, -500, 0}, {x + 300, -300, 0}, {x, -300, 0}};
    slot->bulges = {0, 1, 0, 1};
    slot->Normal.set(0, 0, 1);
    slot->ExtDirection.set(0, 0, 150);
    auto hull = std::make_shared<MvGeomDataHull>();
    hull->points = {{x, 0, 400}, {x + 300, 0, 400}, {x, 300, 400}, {x + 150, 150, 700}, {x + 300, 300, 450}};
    shape.children.insert(shape.children.end(), {cut, bend, slot, hull});
  }
  return shape;
}

void ShapeBody(benchmark::State& state) {
  MvGeomDataShape shape = ThirtyNodeShape();
  for (auto _ : state) {
    AModeler::Body body;
    benchmark::DoNotOptimize(shape.CreateBody(body, 16));
    benchmark::DoNotOptimize(body.faceCount());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ShapeBody)->Unit(benchmark::kMillisecond);

}  // namespace
