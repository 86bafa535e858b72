// Times the performance queries of a dynamic-geometry product whose definition has four
// curve properties (speed steps of one direction): the working point and the sound at a
// joint, each reported as queries per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "dataproduct/MvGeomDataCircJoint.h"
#include "dataproduct/MvGeomDataShape.h"
#include "dataproduct/VDynamicGeometryProduct.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"

namespace {

// Four steps p = P − 0.0002 q² (P = 400, 300, 200, 100 Pa) up to 1000 l/s, each with a
// power curve and two measured spectra.
DynamicGeometry::ProductInstance FourSteps() {
  DynamicGeometry::ProductInstance instance;
  instance.InstanceID = "BENCH";
  for (int i = 0; i < 4; ++i) {
    DynamicGeometry::CurveProperty property;
    property.Direction = "Supply";
    property.StepName = std::to_string(i + 1);
    property.MaximumAirFlow = 1000;
    property.MinimumAirFlow = 0;
    DynamicGeometry::Polynom pressure;
    pressure.Quantity = "1";
    // Coefficients in ascending powers of the flow, the linear one being zero. At 500 l/s the
    // quadratic term takes off 50, so the four steps give 350, 250, 150 and 50 Pa.
    pressure.Values = {400.0 - 100.0 * i, 0, -0.0002};
    pressure.YMax = 1000;
    DynamicGeometry::Polynom power;
    power.Quantity = "3";
    power.Values = {100.0 - 20.0 * i, 0.5};
    power.YMax = 10000;
    property.Polynomials = {pressure, power};
    // The two flows lie on either side of the 500 that FindSound asks for. Both spectra hold the
    // same eight values, in every step.
    for (const char* flow : {"300", "900"}) {
      DynamicGeometry::Sound sound;
      sound.SoundType = "1";
      sound.Airflow = flow;
      sound.Values = {70, 72, 74, 73, 71, 68, 64, 60};
      property.Sounds.push_back(sound);
    }
    instance.CurveProperties.push_back(property);
  }
  return instance;
}

std::unique_ptr<VDynamicGeometryProduct> Fan() {
  // Classes first, then the hierarchy over them, and both before the first geometry or product
  // object is made.
  MvBuildAllClasses();
  MvObjectClass::BuildHierarchy();
  MvGeomDataShape shape;
  // One joint at each end of the x axis, 400 apart, with its direction pointing away from the
  // origin. The one at -200 is added first and is tagged as the inlet side.
  for (double x : {-200.0, 200.0}) {
    auto joint = std::make_shared<MvGeomDataCircJoint>();
    joint->Position.set(x, 0, 0);
    joint->Direction.set(x, 0, 0);
    // The same text as the Direction of the curve properties in FourSteps, so joints and curves
    // name one direction.
    joint->TagDirection = "Supply";
    joint->TagSoundType = x < 0 ? "In" : "Out";
    shape.children.push_back(joint);
  }
  auto product = std::make_unique<VDynamicGeometryProduct>();
  DynamicGeometry::ProductInstance instance = FourSteps();
  // The product data and shape go in before the joint structure is updated; the benchmarks then
  // index the resulting joints.
  product->SetTempProductData(instance, shape, {}, {});
  product->UpdateJointStructure();
  return product;
}

void FindWorkingPoint(benchmark::State& state) {
  const auto product = Fan();
  double flow = 0;
  double pressure = 0;
  // One untimed call first, so that a request without a result is reported and the loop does not
  // run. At a flow of 500 a pressure of 160 falls between the second step (250) and the third
  // (150), not on a curve.
  if (!product->FindWorkingPoint(product->joints[0], 500, 160, flow, pressure)) state.SkipWithError("no working point");
  for (auto _ : state) {
    benchmark::DoNotOptimize(product->FindWorkingPoint(product->joints[0], 500, 160, flow, pressure));
    benchmark::DoNotOptimize(pressure);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FindWorkingPoint);

void FindSound(benchmark::State& state) {
  const auto product = Fan();
  MvSoundArray sound;
  if (!product->FindSound(product->joints[1], 500, 160, sound)) state.SkipWithError("no sound");
  for (auto _ : state) {
    benchmark::DoNotOptimize(product->FindSound(product->joints[1], 500, 160, sound));
    benchmark::DoNotOptimize(sound);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FindSound);

}  // namespace
