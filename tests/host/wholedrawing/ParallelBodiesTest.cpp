// Bodies built ahead of the host's drawings on several threads: a generated drawing of
// every family's straights, bends, tees and reducers gives the same bytes regenerated
// and plotted, saved and written as DXF, as when every body is built by its drawing.
// A program of its own, so that every product class is the module's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcGiDrawingPreparer.h"
#include "arx/AcGiRegeneration.h"
#include "arx/AcGiSvgPlot.h"
#include "catalogue/MvProportions.h"
#include "host/MvAcBodyCache.h"
#include "host/MvAcEntity.h"
#include "host/MvAcParallelBodies.h"
#include "object/MvObjectClass.h"
#include "outline/MvPreview2D.h"
#include "product/MvProduct.h"
#include "settings/MvAcMain.h"
#include "settings/MvProjectSettings.h"
#include "support/GeneratedDrawing.h"
#include "support/TestSupport.h"
#include "support/ModuleClasses.h"

namespace {

// Three runs: each family once.
constexpr int kProducts = 3 * bench::kRunLength;
constexpr std::uint32_t kSeed = 7;

// What one session made of the drawing, as bytes.
struct Outputs {
  std::string plot;   // PLOT in plan, regenerated for it
  std::string saved;  // SAVE
  std::string dxf;    // DXFOUT
  std::int64_t built = 0;   // bodies the session built
  std::int64_t reused = 0;  // drawings that found their body kept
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

  aerodux::test::TempDir dir{"aerodux-parallel-bodies"};
};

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

}  // namespace
