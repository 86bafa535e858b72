// The solid modeler's hot paths: Booleans as the product bodies use them (a 32-facet
// cylinder united with, and subtracted from, a box that it pierces) and hidden-line
// output of a long body chain as the plan outlines use it.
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

// Hidden-line output of a chain of N horizontal 32-facet cylinders laid out in rows of
// 40 seen from above, every other row raised so that rows cross and cover each other;
// more bodies add rows. With `stray` > 0 one more box stands that far off on +X and +Y, as a
// drawing holds a block at the origin beside a building at survey coordinates.
void runHiddenLineChain(benchmark::State& state, int n, double stray) {
  std::vector<Body> bodies;
  bodies.reserve(static_cast<size_t>(n) + 1);
  for (int i = 0; i < n; ++i) {
    const double x = (i % 40) * 300.0, y = (i / 40) * 300.0;
    const bool raised = (i / 40) % 2 == 1;
    const Point3d from(x, y, raised ? 200 : 0);
    const Point3d to = raised ? Point3d(x + 500, y, 200) : Point3d(x, y + 500, 0);
    bodies.push_back(Body::cylinder(Line3d(from, to), 50, 32));
  }
  if (stray > 0) bodies.push_back(Body::box(Point3d(stray, stray, 0), Vector3d(100, 100, 100)));
  for (size_t i = 0; i + 1 < bodies.size(); ++i) bodies[i].setNext(&bodies[i + 1]);
  struct Count : OutputPolylineCallback {
    long pieces = 0;
    void outputPolyline(Edge*[], const Point3d[], int, bool, bool) override { ++pieces; }
  } count;
  for (auto _ : state) bodies.front().hideDisplay(Transf3d(), &count);
  state.counters["bodies/s"] =
      benchmark::Counter(n * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["pieces"] = static_cast<double>(count.pieces) / static_cast<double>(state.iterations());
}

void BM_HiddenLineChainN(benchmark::State& state) { runHiddenLineChain(state, static_cast<int>(state.range(0)), 0); }

// The same chain with one box far off: the time should not grow with the distance.
void BM_HiddenLineChainWithStray(benchmark::State& state) {
  runHiddenLineChain(state, static_cast<int>(state.range(0)), static_cast<double>(state.range(1)));
}

}  // namespace

BENCHMARK(BM_HiddenLineChainN)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HiddenLineChainWithStray)
    ->Args({4000, 100000})
    ->Args({4000, 1000000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CylinderUnionBox)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxMinusCylinder)->Iterations(1000)->Unit(benchmark::kMillisecond);
