// Products whose measures describe no solid (bends of angle 0, NaN or infinite measures,
// zero diameters) through the body entry in every mode: no trap, no crash, no body with
// NaN coordinates; a bend without a turn keeps only its straight legs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BodyTestSupport.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcRxClass.h"
#include "host/MvAcEntity.h"
#include "product/MvAcisModeler.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircCleanBend.h"
#include "products/circular/VCircCleanYBend.h"
#include "products/circular/VCircDamper.h"
#include "products/circular/VCircSharpBend.h"
#include "products/circular/VCircStraight.h"
#include "support/ProductEntities.h"
#include "support/TestSupport.h"

namespace {

using body_test::PrismVolume;

constexpr int kFacets = 16;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool AllFinite(const AModeler::Body& body) {
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next())
    if (!std::isfinite(v->point().x) || !std::isfinite(v->point().y) || !std::isfinite(v->point().z)) return false;
  return true;
}

std::unique_ptr<MvProduct> Bend(double diameter, double length, double length1, double angle) {
  auto bend = std::make_unique<VCircBend>(diameter, length, angle);
  bend->length1 = length1;
  bend->UpdateJointStructure();
  return bend;
}

std::unique_ptr<MvProduct> SharpBend(double diameter, double length, double angle) {
  auto bend = std::make_unique<VCircSharpBend>();
  bend->diameter.Set(diameter);
  bend->length = bend->length1 = length;
  bend->angle = angle;
  bend->UpdateJointStructure();
  return bend;
}

class MvDegenerateMeasuresTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { body_test::RegisterClasses(); }
  void SetUp() override { ASSERT_TRUE(modeler.SetResolution(kFacets)); }

  // The body entry, a body the modeler refuses (its error code) counting as none.
  bool Built(MvProduct& product, int mode) {
    try {
      return modeler.MakeProductBody(&product, mode, 0, true, false);
    } catch (const AModeler::ErrorCode&) {
      return false;
    }
  }

  MvAcisModeler modeler;
};

TEST_F(MvDegenerateMeasuresTest, ABendWithoutATurnKeepsOnlyItsStraightLegs) {
  const struct {
    const char* what;
    std::function<std::unique_ptr<MvProduct>()> make;
    double volume;  // of the plain body, 0 for none
  } cases[] = {
      {"bend", [] { return Bend(100, 100, 100, 0); }, 0},
      {"bend with an extension", [] { return Bend(100, 150, 100, 0); }, PrismVolume(kFacets, 50, 50)},
      {"sharp bend", [] { return SharpBend(100, 120, 0); }, PrismVolume(kFacets, 50, 240)},
      {"cleaning bend", [] { return std::make_unique<VCircCleanBend>(100, 80, 100, 60, 0.0); }, 0},
      {"cleaning Y bend", [] { return std::make_unique<VCircCleanYBend>(100, 80, 100, 60, 0.0); }, 0},
      {"bend of NaN angle", [] { return Bend(100, 150, 100, kNaN); }, 0},
      {"bend of infinite leg", [] { return Bend(100, kInfinity, kInfinity, std::numbers::pi / 2); }, 0},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<MvProduct> product = c.make();
    const bool built = Built(*product, MvAcisModeler::kPlain);
    EXPECT_EQ(built, c.volume > 0) << c.what;
    if (built) {
      EXPECT_TRUE(AllFinite(modeler.GetBody())) << c.what;
      EXPECT_TRUE(modeler.GetBody().isValid()) << c.what;
      EXPECT_NEAR(modeler.GetBody().volume(), c.volume, 1e-6 * c.volume) << c.what;
    }
  }
}

TEST_F(MvDegenerateMeasuresTest, NoModeBuildsABodyOfNoNumbers) {
  // Every mode of the entry (the passes, the shell's void and the collars) with measures
  // that are no numbers, infinite or zero: either no body or a sound one.
  const struct {
    const char* what;
    std::function<std::unique_ptr<MvProduct>()> make;
  } cases[] = {
      {"bend of angle 0", [] { return Bend(100, 150, 100, 0); }},
      {"sharp bend of angle 0", [] { return SharpBend(100, 120, 0); }},
      {"cleaning bend of angle 0", [] { return std::make_unique<VCircCleanBend>(100, 80, 100, 60, 0.0); }},
      {"straight of NaN length", [] { return std::make_unique<VCircStraight>(100, kNaN); }},
      {"straight of zero diameter", [] { return std::make_unique<VCircStraight>(0, 500); }},
      {"straight of infinite diameter", [] { return std::make_unique<VCircStraight>(kInfinity, 500); }},
      {"damper of NaN diameter", [] { return std::make_unique<VCircDamper>(kNaN, 300); }},
  };
  for (const auto& c : cases) {
    for (int mode = MvAcisModeler::kLiningInside; mode <= MvAcisModeler::kInsulatedShell; ++mode) {
      const std::unique_ptr<MvProduct> product = c.make();
      if (Built(*product, mode)) {
        EXPECT_TRUE(AllFinite(modeler.GetBody())) << c.what << ", mode " << mode;
        EXPECT_GT(modeler.GetBody().volume(), 0) << c.what << ", mode " << mode;
      }
    }
  }
}

TEST_F(MvDegenerateMeasuresTest, ADrawingHoldingSuchProductsIsSavedAndWrittenAsDxf) {
  // SAVE and DXFOUT draw every entity for its proxy graphics: with bodies the modeler
  // refuses the entities draw their line models, and the user keeps the drawing.
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
  aerodux::test::TempDir dir;
  const std::vector<std::function<std::unique_ptr<MvProduct>()>> makers = {
      [] { return Bend(100, 100, 100, 0); },
      [] { return Bend(100, 150, 100, 0); },
      [] { return SharpBend(100, 120, 0); },
      [] { return std::make_unique<VCircCleanBend>(100, 80, 100, 60, 0.0); },
      [] { return std::make_unique<VCircCleanYBend>(100, 80, 100, 60, 0.0); },
      [] { return std::make_unique<VCircStraight>(0, 500); },
      [] { return std::make_unique<VCircStraight>(100, kNaN); },
  };
  {
    AcDbDatabase db;
    for (const auto& make : makers) aerodux::test::AppendProduct(db, make().release());
    ASSERT_EQ(db.saveAs(dir.path().wstring().append(L"/made.drw").c_str()), Acad::eOk);
  }
  const std::string made = (dir / "made.drw").string(), saved = (dir / "saved.drw").string(),
                    dxf = (dir / "saved.dxf").string();
  const auto run = aerodux::test::RunProcess(
      aerodux::test::BinPath("cadhost"),
      {"--install", AERODUX_DATA_DIR, "-c", "OPEN " + made + "; SAVE " + saved + "; DXFOUT " + dxf + "; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(dxf);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t entities = 0;
  for (size_t at = text.find("MV_HVAC_ENTITY"); at != std::string::npos; at = text.find("MV_HVAC_ENTITY", at + 1))
    ++entities;
  // Each entity once in the entities section (and its class once in CLASSES).
  EXPECT_GE(entities, makers.size()) << run.output;
  AcDbDatabase back(false);
  EXPECT_EQ(back.readDwgFile((dir / "saved.drw").wstring().c_str()), Acad::eOk);
}

}  // namespace
