// The bodies of products: finding the row of a product in the class dispatch, which
// every body build of entity drawing does once per pass, for a class near the end of the
// table and for one that no row takes (the whole table walked); the circular fitting
// shapes and a flat-oval-to-circular transition on their own, and whole product bodies of
// mixed circular products (pieces and fittings), in bodies per second at resolution 16;
// and bodies from resolution 8 to 256: one of each kind of primitive (a round prism, a
// torus bend, a swept flexible duct, a Boolean of two) and the six products of the
// installation's sample drawing, with their faces and the processor time per face.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcRxClass.h"
#include "arx/AcUtText.h"
#include "body/MvBodyDispatch.h"
#include "host/MvAcEntity.h"
#include "modeler/BooleanKernel.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvAcisModeler.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircCleanCap.h"
#include "products/circular/VCircCleanStraight.h"
#include "products/circular/VCircEndCap.h"
#include "products/circular/VCircReducer.h"
#include "products/circular/VCircSpigotConnector.h"
#include "products/circular/VCircStraight.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kResolution = 16;

void FindRow(benchmark::State& state, const char* className) {
  MvBuildAllClasses();
  std::unique_ptr<MvObject> object(MvObjectClass::Get(className)->CreateMvObject());
  const auto& product = dynamic_cast<const MvProduct&>(*object);
  for (auto _ : state) benchmark::DoNotOptimize(MvBodyDispatch::Find(product));
}

void BM_FindLastRow(benchmark::State& state) { FindRow(state, "VCircRectTapSection"); }
void BM_FindNoRow(benchmark::State& state) { FindRow(state, "VCircMeasureStraight"); }

BENCHMARK(BM_FindLastRow);
BENCHMARK(BM_FindNoRow);

// One shape per iteration, counted as bodies per second.
template <class Build>
void Shapes(benchmark::State& state, Build build) {
  MvAcisModeler modeler;
  modeler.SetResolution(kResolution);
  for (auto _ : state) {
    build(modeler);
    benchmark::DoNotOptimize(modeler.GetBody().vertexCount());
  }
  state.counters["bodies/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ShapeBend(benchmark::State& state) {
  Shapes(state, [](MvAcisModeler& m) { m.MakeCircBend(200, 200, kPi / 2); });
}
void BM_ShapeTee(benchmark::State& state) {
  Shapes(state, [](MvAcisModeler& m) { m.MakeCircTee(200, 100, 400, 250, 0, 160, 200, kPi / 2); });
}
void BM_ShapeSaddle(benchmark::State& state) {
  Shapes(state, [](MvAcisModeler& m) { m.MakeCircSaddle(200, 100, 250, 0, 400, 200, kPi / 2); });
}
void BM_ShapeReducer(benchmark::State& state) {
  Shapes(state, [](MvAcisModeler& m) { m.MakeCenteredCone(200, 160, 300); });
}
// The casing with its shaft stub and actuator box, as a damper unites them.
void BM_ShapeDamper(benchmark::State& state) {
  Shapes(state, [](MvAcisModeler& m) {
    m.MakeCenteredCylinder(200, 400);
    const AModeler::Body casing = m.GetBody();
    AModeler::Body stub, box;
    m.MakeRadialStub(200, 50, 35, stub);
    m.MakeActuatorBox(135, box, 66, 59, 116, true);
    m.body = casing + stub + box;
  });
}

// A flat oval to a circle over one of its curved ends.
void BM_ShapeFlatOvalCircTransition(benchmark::State& state) {
  Shapes(state, [](MvAcisModeler& m) { m.MakeFlatOvalCircTransition(300, 500, 300, 0, 0, 400); });
}

BENCHMARK(BM_ShapeBend)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShapeTee)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShapeSaddle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShapeReducer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShapeDamper)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShapeFlatOvalCircTransition)->Unit(benchmark::kMicrosecond);

// The circular products whose classes build their bodies, in turn: straight pieces,
// caps and connectors, and fittings (bends, reducers, tees, crosses). No saddle: the
// modeler refuses the hollowing of a saddle's shell (modes 4 and 5).
std::unique_ptr<MvProduct> Fitting(const char* className, const MvObject::DataMap& data) {
  std::unique_ptr<MvProduct> product(MvProduct::Create(className));
  product->SetData(data);
  return product;
}

std::vector<std::unique_ptr<MvProduct>> MixedProducts(int count) {
  std::vector<std::unique_ptr<MvProduct>> products;
  products.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double d = 100 + 25 * (i % 8);
    switch (i % 10) {
      case 0: products.push_back(std::make_unique<VCircStraight>(d, 1000)); break;
      case 1: products.push_back(std::make_unique<VCircEndCap>(d, 60, 0)); break;
      case 2: products.push_back(std::make_unique<VCircCleanCap>(d, 60, 0)); break;
      case 3: products.push_back(std::make_unique<VCircCleanStraight>(d, 300)); break;
      case 4: products.push_back(std::make_unique<VCircSpigotConnector>(d, 100)); break;
      case 5: products.push_back(std::make_unique<VCircBend>(d, 1.5 * d, kPi / 2)); break;
      case 6: products.push_back(std::make_unique<VCircReducer>(d + 25, d, 200, 1)); break;
      case 7:
        products.push_back(Fitting("VCircTee", {{"diameter1", d}, {"diameter2", d}, {"diameter3", d - 25},
                                                {"length", 2 * d}, {"length3", d}, {"length4", d},
                                                {"angle", kPi / 2}}));
        break;
      case 8: products.push_back(std::make_unique<VCircBend>(d, d, kPi / 4)); break;
      default:
        products.push_back(Fitting("VCircXTee", {{"diameter1", d}, {"diameter2", d}, {"diameter3", d - 25},
                                                 {"diameter4", d - 25}, {"length", 2 * d}, {"length3", d},
                                                 {"length4", d}, {"angle", kPi / 2}}));
        break;
    }
  }
  return products;
}

// Every product's body in the mode (state.range(1)), the count of state.range(0).
void BM_ProductBodies(benchmark::State& state) {
  MvBuildAllClasses();
  const std::vector<std::unique_ptr<MvProduct>> products = MixedProducts(static_cast<int>(state.range(0)));
  const int mode = static_cast<int>(state.range(1));
  MvAcisModeler modeler;
  modeler.SetResolution(kResolution);
  const long nefBefore = AModeler::nefBooleanCount();
  for (auto _ : state)
    for (const auto& product : products) benchmark::DoNotOptimize(modeler.MakeProductBody(product.get(), mode, 0, false, false));
  state.counters["bodies/s"] = benchmark::Counter(static_cast<double>(state.iterations() * products.size()),
                                                  benchmark::Counter::kIsRate);
  // How many Booleans corefinement refused and the Nef path made, per body.
  state.counters["nef/body"] = static_cast<double>(AModeler::nefBooleanCount() - nefBefore) /
                               static_cast<double>(state.iterations() * products.size());
}

BENCHMARK(BM_ProductBodies)
    ->Args({1000, MvAcisModeler::kInsulated})
    ->Args({10000, MvAcisModeler::kInsulated})
    ->Args({1000, MvAcisModeler::kInsulatedShell})
    ->Args({10000, MvAcisModeler::kInsulatedShell})
    ->Unit(benchmark::kMillisecond);

// --- bodies by resolution ---
// Counters: "faces" of the body (of the sample, of its six bodies together); "us/face"
// the least processor time of one build over its faces; from resolution 64 on "slope",
// the log-log slope of that time against the faces from resolution 32 (1: the time grows
// as the faces do, 2: as their square).

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

struct Measured {
  double seconds = 0;
  double faces = 0;
};

// Each kind's figures at resolution 32, which the later resolutions are sloped from.
std::map<std::string, Measured>& At32() {
  static std::map<std::string, Measured> measured;
  return measured;
}

// build(modeler) builds at the modeler's resolution and gives the faces it made.
template <class Build>
void ByResolution(benchmark::State& state, const std::string& kind, Build build) {
  const int resolution = static_cast<int>(state.range(0));
  MvAcisModeler modeler;
  modeler.SetResolution(resolution);
  Measured least{std::numeric_limits<double>::infinity(), 0};
  for (auto _ : state) {
    const double start = ThreadSeconds();
    const int faces = build(modeler);
    least.seconds = std::min(least.seconds, ThreadSeconds() - start);
    least.faces = faces;
  }
  if (least.faces <= 0) {
    state.SkipWithError("no faces");
    return;
  }
  state.counters["faces"] = least.faces;
  state.counters["us/face"] = 1e6 * least.seconds / least.faces;
  if (resolution == 32) At32()[kind] = least;
  const auto from = At32().find(kind);
  if (resolution > 32 && from != At32().end()) {
    state.counters["slope"] =
        std::log(least.seconds / from->second.seconds) / std::log(least.faces / from->second.faces);
  }
}

void BM_ResolutionRoundPrism(benchmark::State& state) {
  ByResolution(state, "prism", [](MvAcisModeler& m) {
    m.MakeCenteredCylinder(200, 1000);
    return m.GetBody().faceCount();
  });
}

void BM_ResolutionTorusBend(benchmark::State& state) {
  ByResolution(state, "bend", [](MvAcisModeler& m) {
    m.MakeCircBend(200, 200, kPi / 2);
    return m.GetBody().faceCount();
  });
}

// A flexible duct of 64 curve points, bent in plan and rising.
void BM_ResolutionFlexibleDuct(benchmark::State& state) {
  ByResolution(state, "flex", [](MvAcisModeler& m) {
    const std::array<AcGePoint3d, 4> controls = {AcGePoint3d(0, 0, 0), AcGePoint3d(800, 0, 0),
                                                 AcGePoint3d(1200, 600, 200), AcGePoint3d(1200, 1500, 400)};
    m.MakeFlexBodyFromControlPoints(200, controls, 64);
    return m.GetBody().faceCount();
  });
}

// The tee: a branch cylinder united with the run's.
void BM_ResolutionBoolean(benchmark::State& state) {
  ByResolution(state, "boolean", [](MvAcisModeler& m) {
    m.MakeCircTee(200, 160, 400, 250, 0, 200, 200, kPi / 2);
    return m.GetBody().faceCount();
  });
}

// The products of the installation's sample drawing, read once; the drawing owns them.
std::vector<MvProduct*> SampleProducts() {
  static AcDbDatabase* sample = nullptr;
  static std::vector<MvProduct*> products;
  if (sample != nullptr) return products;
  MvBuildAllClasses();
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
  sample = new AcDbDatabase(false);
  const std::string path = std::string(AERODUX_DATA_DIR) + "/Samples/DuctRun.drw";
  if (sample->readDwgFile(acut_detail::Utf8ToWide(path).c_str()) != Acad::eOk) return products;
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  if (sample->getSymbolTable(blocks, AcDb::kForRead) != Acad::eOk) return products;
  const Acad::ErrorStatus opened = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
  blocks->close();
  if (opened != Acad::eOk) return products;
  for (const AcDbObjectId& id : model->entityIds()) {
    MvAcEntity* entity = nullptr;
    if (MvProduct* product = OpenProduct(id, entity, AcDb::kForRead)) products.push_back(product);
    if (entity != nullptr) entity->close();
  }
  model->close();
  return products;
}

// The six bodies as the drawing builds them (grown by their insulation, with flanges).
void BM_ResolutionSample(benchmark::State& state) {
  const std::vector<MvProduct*> products = SampleProducts();
  if (products.size() != 6) {
    state.SkipWithError("the sample drawing does not hold its six products");
    return;
  }
  ByResolution(state, "sample", [&](MvAcisModeler& m) {
    int faces = 0;
    for (MvProduct* product : products) {
      if (!m.MakeProductBody(product, MvAcisModeler::kInsulated, 0.0, true, false)) return 0;
      faces += m.GetBody().faceCount();
    }
    return faces;
  });
}

BENCHMARK(BM_ResolutionRoundPrism)->RangeMultiplier(2)->Range(8, 256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResolutionTorusBend)->RangeMultiplier(2)->Range(8, 256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResolutionFlexibleDuct)->RangeMultiplier(2)->Range(8, 256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResolutionBoolean)->RangeMultiplier(2)->Range(8, 256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResolutionSample)->RangeMultiplier(2)->Range(8, 256)->Unit(benchmark::kMillisecond);

}  // namespace
