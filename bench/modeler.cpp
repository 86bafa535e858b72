// Booleans of the solid modeler as the product bodies use them: a 32-facet cylinder
// united with, and subtracted from, a box that it pierces.
#include <benchmark/benchmark.h>

#include "modeler/Body.h"

using namespace AModeler;

namespace {

const Body& cylinder() {
  static const Body c = Body::cylinder(Line3d(Point3d(-300, 0, 0), Point3d(300, 0, 0)), 100, 32);
  return c;
}

const Body& box() {
  static const Body b = Body::box(Point3d(-150, -150, -80), Vector3d(300, 300, 160));
  return b;
}

void BM_CylinderUnionBox(benchmark::State& state) {
  for (auto _ : state) {
    Body r = cylinder() + box();
    benchmark::DoNotOptimize(r.faceCount());
  }
  state.counters["ops/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BoxMinusCylinder(benchmark::State& state) {
  for (auto _ : state) {
    Body r = box() - cylinder();
    benchmark::DoNotOptimize(r.faceCount());
  }
  state.counters["ops/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_CylinderUnionBox)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxMinusCylinder)->Iterations(1000)->Unit(benchmark::kMillisecond);
