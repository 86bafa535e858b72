// Bodies built ahead of the host's drawings on several threads: a generated drawing of
// every family's straights, bends, tees and reducers gives the same bytes regenerated
// and plotted, saved and written as DXF, as when every body is built by its drawing;
// so does a regeneration in plan with the plan preview on, whose outlines' bodies are
// built ahead too, or taken from the entities' own bodies where those are the same; and
// products alike but for their placement share one build. Products whose builds read
// definitions kept in the drawing, built on many threads over and over, give the serial
// bytes every time. A program of its own, so that every product class is the module's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcGiDrawingPreparer.h"
#include "arx/AcGiRegeneration.h"
#include "arx/AcGiSvgPlot.h"
#include "catalogue/MvProportions.h"
#include "dataproduct/DynamicGeometryTestSupport.h"
#include "host/MvAcBodyCache.h"
#include "host/MvAcEntity.h"
#include "host/MvAcParallelBodies.h"
#include "host/wholedrawing/EveryClassDrawing.h"
#include "object/MvObjectClass.h"
#include "outline/MvPreview2D.h"
#include "product/MvAcisModeler.h"
#include "product/MvProduct.h"
#include "products/circular/VCircDamper.h"
#include "settings/MvAcMain.h"
#include "settings/MvProjectSettings.h"
#include "support/GeneratedDrawing.h"
#include "support/TestSupport.h"
#include "support/ModuleClasses.h"
#include "support/ProductEntities.h"

namespace {

// Three runs: each family once.
constexpr int kProducts = 3 * bench::kRunLength;
constexpr std::uint32_t kSeed = 7;
// Builds of a drawing over and over, for a race to show.
constexpr int kRaceRounds = 20;

// What one session made of the drawing, as bytes.
struct Outputs {
  std::string plot;   // PLOT in plan, regenerated for it
  std::string saved;  // SAVE
  std::string dxf;    // DXFOUT
  std::int64_t built = 0;   // bodies the session built
  std::int64_t reused = 0;  // drawings that found their body kept
};

// Appends the bytes of the value as it lies in memory.
template <class T>
void AppendBytes(std::string& bytes, const T& value) {
  const auto* first = reinterpret_cast<const char*>(&value);
  bytes.append(first, sizeof(T));
}

void AppendPoints(std::string& bytes, const std::vector<AcGePoint3d>& points) {
  AppendBytes(bytes, points.size());
  for (const AcGePoint3d& p : points) {
    AppendBytes(bytes, p.x);
    AppendBytes(bytes, p.y);
    AppendBytes(bytes, p.z);
  }
}

// Everything a regeneration recorded, as bytes, its objects named by their handles, so
// that the same drawing opened twice gives the same bytes.
std::string RecordedBytes(const AcGiGeometryRecorder& recorder) {
  std::string bytes;
  for (const AcGiRecordedItem& item : recorder.items()) {
    AppendBytes(bytes, item.kind);
    AppendBytes(bytes, item.fromViewportDraw);
    for (const AcDbObjectId& id : {item.entityId, item.traits.layerId, item.traits.linetypeId}) {
      AppendBytes(bytes, id.handle().value());
    }
    AppendBytes(bytes, item.traits.color);
    AppendBytes(bytes, item.traits.fillType);
    AppendBytes(bytes, item.traits.lineWeight);
    AppendBytes(bytes, item.traits.linetypeScale);
    AppendPoints(bytes, item.points);
    for (const Adesk::Int32 index : item.faceList) AppendBytes(bytes, index);
    for (const Adesk::UInt8 visible : item.edgeVisibility) AppendBytes(bytes, visible);
    for (const double value : {item.normal.x, item.normal.y, item.normal.z, item.direction.x, item.direction.y,
                               item.direction.z, item.radius, item.sweep, item.height}) {
      AppendBytes(bytes, value);
    }
    AppendBytes(bytes, item.rows);
    AppendBytes(bytes, item.columns);
  }
  return bytes;
}

// Hands the drawings to the preparer given (none for null), then notes the bodies
// counted as built so far, so that those the drawings themselves build can be told
// from those built ahead.
class NotingPreparer : public AcGiDrawingPreparer {
 public:
  explicit NotingPreparer(AcGiDrawingPreparer* preparer) : preparer(preparer) {}
  void prepareDrawings(const std::vector<AcDbObjectId>& ids, AcGiRegenType type,
                       const AcGiViewport* viewport) override {
    if (preparer != nullptr) preparer->prepareDrawings(ids, type, viewport);
    builtBeforeDrawing = MvAcBodyCache::Missed();
  }
  AcGiDrawingPreparer* preparer;  // not owned
  std::int64_t builtBeforeDrawing = 0;
};

// What one regeneration in plan drew, and the bodies built for it.
struct PlanRegeneration {
  std::string drawn;                 // the recording, as bytes
  std::int64_t built = 0;            // bodies built, ahead or by the drawings
  std::int64_t builtByDrawings = 0;  // of these, the ones the drawings built themselves
  std::int64_t outlines = 0;         // plan outlines recorded
};

class ParallelBodies : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    aerodux::test::RegisterModuleClasses();
    MvProduct::pProportions = &MvProportions::Instance();
    SetupPreview2D(true);
  }
  static void TearDownTestSuite() { SetupPreview2D(false); }

  void SetUp() override {
    MvAcMain::ProjSettings().entityResolution = 8;
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    bench::AppendGeneratedRuns(db, kProducts, kSeed);
    ASSERT_EQ(db.saveAs((dir / "generated.drw").wstring().c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  void TearDown() override { acgiSetDrawingPreparer(nullptr); }

  // The drawing opened afresh, with the preparer installed (null: none): regenerated and
  // plotted first when asked, then saved and written as DXF.
  Outputs Session(AcGiDrawingPreparer* preparer, bool plotFirst) {
    acgiSetDrawingPreparer(preparer);
    Outputs out;
    AcDbDatabase db(false);
    EXPECT_EQ(db.readDwgFile((dir / "generated.drw").wstring().c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const std::int64_t missed = MvAcBodyCache::Missed();
    const std::int64_t reused = MvAcBodyCache::Reused();
    if (plotFirst) {
      AcGiGeometryRecorder recorder;
      const AcGiRecordingViewport plan(AcGeVector3d::kZAxis);
      const AcGiRegenerationResult result =
          AcGiRegeneration::regenerate(&db, plan, recorder, kAcGiStandardDisplay, true);
      EXPECT_EQ(result.failed, 0);
      EXPECT_TRUE(AcGiSvgPlot::Write((dir / "plot.svg").string(), recorder, plan));
      out.plot = aerodux::test::ReadFileBytes(dir / "plot.svg");
    }
    EXPECT_EQ(db.saveAs((dir / "saved.drw").wstring().c_str()), Acad::eOk);
    out.saved = aerodux::test::ReadFileBytes(dir / "saved.drw");
    EXPECT_EQ(db.dxfOut((dir / "saved.dxf").wstring().c_str()), Acad::eOk);
    out.dxf = aerodux::test::ReadFileBytes(dir / "saved.dxf");
    out.built = MvAcBodyCache::Missed() - missed;
    out.reused = MvAcBodyCache::Reused() - reused;
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    acgiSetDrawingPreparer(nullptr);
    return out;
  }

  // The drawing opened afresh and regenerated once in plan, with the preparer installed
  // (null: none).
  PlanRegeneration RegenerateInPlan(AcGiDrawingPreparer* preparer) {
    NotingPreparer noting(preparer);
    acgiSetDrawingPreparer(&noting);
    AcDbDatabase db(false);
    EXPECT_EQ(db.readDwgFile((dir / "generated.drw").wstring().c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const std::int64_t missed = MvAcBodyCache::Missed();
    const std::int64_t outlines = MvAcBodyCache::OutlinesMissed();
    AcGiGeometryRecorder recorder;
    const AcGiRegenerationResult result =
        AcGiRegeneration::regenerate(&db, AcGiRecordingViewport(AcGeVector3d::kZAxis), recorder, kAcGiStandardDisplay);
    EXPECT_EQ(result.failed, 0);
    PlanRegeneration out;
    out.drawn = RecordedBytes(recorder);
    out.built = MvAcBodyCache::Missed() - missed;
    out.builtByDrawings = MvAcBodyCache::Missed() - noting.builtBeforeDrawing;
    out.outlines = MvAcBodyCache::OutlinesMissed() - outlines;
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    acgiSetDrawingPreparer(nullptr);
    return out;
  }

  aerodux::test::TempDir dir{"aerodux-parallel-bodies"};
};

TEST_F(ParallelBodies, APlanRegenerationWithThePreviewDrawsTheSerialOutlinesFromBodiesBuiltAhead) {
  ASSERT_TRUE(IsPreview2DEnabled());
  MvAcParallelBodies parallel(4);
  const PlanRegeneration serial = RegenerateInPlan(nullptr);
  const PlanRegeneration ahead = RegenerateInPlan(&parallel);
  ASSERT_FALSE(serial.drawn.empty());
  EXPECT_TRUE(ahead.drawn == serial.drawn);
  // Outlines were projected, every one from a body built once: by its drawing without
  // the preparer, ahead of the drawings with it.
  EXPECT_GT(serial.outlines, 0);
  EXPECT_EQ(ahead.outlines, serial.outlines);
  EXPECT_GT(serial.builtByDrawings, serial.outlines);
  EXPECT_EQ(ahead.built, serial.built);
  EXPECT_EQ(ahead.builtByDrawings, 0);
}

TEST_F(ParallelBodies, ARegenerationPlotSaveAndDxfGiveTheBytesOfTheSerialOnes) {
  MvAcParallelBodies parallel(4);
  const Outputs serial = Session(nullptr, true);
  const Outputs ahead = Session(&parallel, true);
  ASSERT_FALSE(serial.plot.empty());
  ASSERT_FALSE(serial.saved.empty());
  ASSERT_FALSE(serial.dxf.empty());
  EXPECT_TRUE(ahead.plot == serial.plot);
  EXPECT_TRUE(ahead.saved == serial.saved);
  EXPECT_TRUE(ahead.dxf == serial.dxf);
  // Every product's body was built once, ahead of its drawing, which found it kept.
  EXPECT_EQ(serial.built, ahead.built);
  EXPECT_GE(ahead.reused, serial.reused + kProducts);
}

TEST_F(ParallelBodies, ASaveAndDxfWithoutARegenerationGiveTheBytesOfTheSerialOnes) {
  MvAcParallelBodies parallel(4);
  const Outputs serial = Session(nullptr, false);
  const Outputs ahead = Session(&parallel, false);
  ASSERT_FALSE(serial.saved.empty());
  EXPECT_TRUE(ahead.saved == serial.saved);
  EXPECT_TRUE(ahead.dxf == serial.dxf);
  EXPECT_GT(serial.built, 0);
  EXPECT_EQ(serial.built, ahead.built);
  EXPECT_GT(ahead.reused, serial.reused);
}

TEST_F(ParallelBodies, ProductsAlikeShareOneBuildAndGiveTheBytesOfTheSerialOnes) {
  {
    // Twelve runs: each family's fittings come again in sizes an earlier run had.
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    bench::AppendGeneratedRuns(db, 12 * bench::kRunLength, kSeed);
    ASSERT_EQ(db.saveAs((dir / "generated.drw").wstring().c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  MvAcParallelBodies parallel(4);
  for (const bool plotFirst : {true, false}) {
    SCOPED_TRACE(plotFirst ? "regenerated and plotted first" : "saved without a regeneration");
    const Outputs serial = Session(nullptr, plotFirst);
    const std::int64_t served = MvAcParallelBodies::Served();
    const Outputs ahead = Session(&parallel, plotFirst);
    EXPECT_GT(MvAcParallelBodies::Served() - served, 0);
    EXPECT_TRUE(ahead.plot == serial.plot);
    EXPECT_TRUE(ahead.saved == serial.saved);
    EXPECT_TRUE(ahead.dxf == serial.dxf);
  }
}

// Dynamic-geometry products, whose bodies come from definitions kept in the drawing, each
// definition shared by several of them, placed along a line above the generated runs.
void AppendDynamicGeometryProducts(AcDbDatabase& db, int count, int definitions) {
  for (int i = 0; i < count; ++i) {
    auto* product = new VDynamicGeometryProduct;
    const std::string id = "FAN-" + std::to_string(i % definitions);
    DynamicGeometry::ProductInstance instance = dgtest::FanInstance(id.c_str());
    product->SetTempProductData(instance, dgtest::FanShape(), {"The maker", "Fans"}, {"Maker", "Fans"});
    ASSERT_TRUE(product->BuildProductDataFromTemp(nullptr, nullptr));
    product->UpdateJointStructure();
    product->situation.origin.set(1000.0 * i, 50000, 0);
    // A product saved without one is given a new one each time.
    product->guid = "{00000000-0000-0000-0001-" + std::string(12 - std::to_string(i).size(), '0') + std::to_string(i) + "}";
    ASSERT_TRUE(product->SetSystem(bench::kGeneratedSystem));
    aerodux::test::AppendProduct(db, product);
  }
}

// Their builds read their definitions, which the main thread holds for them: built on
// more threads than the machine has cores, again and again, they give the bytes of the
// serial build, every body built ahead of the drawings, the plan outlines' too. A worker that opened a definition itself would end the
// program (the tests check the main thread).
TEST_F(ParallelBodies, ProductsWhoseBuildsReadTheDrawingBuiltOnEveryCoreGiveTheSerialBytesEveryTime) {
  aerodux::test::RegisterEveryClass();
  {
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    bench::AppendGeneratedRuns(db, bench::kRunLength, kSeed);
    AppendDynamicGeometryProducts(db, 48, 4);
    ASSERT_EQ(db.saveAs((dir / "generated.drw").wstring().c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  MvAcParallelBodies parallel(std::max(16u, 2 * std::thread::hardware_concurrency()));
  const Outputs serial = Session(nullptr, true);
  const PlanRegeneration serialPlan = RegenerateInPlan(nullptr);
  ASSERT_FALSE(serial.plot.empty());
  for (int round = 0; round < kRaceRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Outputs ahead = Session(&parallel, true);
    EXPECT_TRUE(ahead.plot == serial.plot);
    EXPECT_TRUE(ahead.saved == serial.saved);
    EXPECT_TRUE(ahead.dxf == serial.dxf);
    EXPECT_EQ(ahead.built, serial.built);
    const PlanRegeneration plan = RegenerateInPlan(&parallel);
    EXPECT_TRUE(plan.drawn == serialPlan.drawn);
    EXPECT_EQ(plan.builtByDrawings, 0);
    if (::testing::Test::HasFailure()) break;
  }
}

// The points of the body the entity keeps for the parameters, in order (none: no body).
std::vector<AModeler::Point3d> KeptPoints(const AcDbObjectId& id, const MvAcBodyBuildParams& params) {
  std::vector<AModeler::Point3d> points;
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
  if (entity == nullptr) return points;
  if (const MvAcBodyCache::Build* kept = entity->KeptGraphics().FindKept(params); kept != nullptr && kept->built) {
    for (const AModeler::Vertex* v = kept->body->vertexList(); v; v = v->next()) points.push_back(v->point());
  }
  entity->close();
  return points;
}

TEST_F(ParallelBodies, AnOutlineTakesTheEntitysOwnBodyUnlessThatOneHasAnAccessory) {
  MvAcParallelBodies parallel(4);
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  // A flat-oval bend, whose body is its outline's, and a damper, whose shaft stub the
  // outline leaves out.
  MvProduct* bend = MvProduct::Create("VFlatOvalBend");
  ASSERT_NE(bend, nullptr);
  bend->SetData({{"height", 250}, {"width", 600}, {"length", 400}, {"angle", std::numbers::pi / 2}});
  auto* damper = new VCircDamper(200, 300);
  damper->situation.origin = AcGePoint3d(0, 3000, 0);
  for (MvProduct* product : {bend, static_cast<MvProduct*>(damper)}) {
    ASSERT_TRUE(product->SetSystem(bench::kGeneratedSystem));
  }
  const AcDbObjectId bendId = aerodux::test::AppendProduct(db, bend);
  const AcDbObjectId damperId = aerodux::test::AppendProduct(db, damper);
  const std::int64_t served = MvAcParallelBodies::Served();
  acgiSetDrawingPreparer(&parallel);
  AcGiGeometryRecorder recorder;
  const AcGiRegenerationResult result =
      AcGiRegeneration::regenerate(&db, AcGiRecordingViewport(AcGeVector3d::kZAxis), recorder, kAcGiStandardDisplay);
  acgiSetDrawingPreparer(nullptr);
  EXPECT_EQ(result.failed, 0);
  EXPECT_EQ(MvAcParallelBodies::Served() - served, 1);
  const MvAcBodyBuildParams own = MvAcBodyBuildParams::Current(8, MvAcisModeler::kInsulated);
  const MvAcBodyBuildParams outline = MvAcBodyBuildParams::Current(8, MvAcisModeler::kPlain, true);
  const std::vector<AModeler::Point3d> bendBody = KeptPoints(bendId, own);
  ASSERT_FALSE(bendBody.empty());
  EXPECT_TRUE(KeptPoints(bendId, outline) == bendBody);
  const std::vector<AModeler::Point3d> damperOutline = KeptPoints(damperId, outline);
  ASSERT_FALSE(damperOutline.empty());
  EXPECT_LT(damperOutline.size(), KeptPoints(damperId, own).size());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace
