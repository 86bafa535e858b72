// The circular bends: default legs by pipe series, maker, discipline and US code, the
// corner and arc middle, the right-angle test, the bend silencer's angle and the
// cleaning bend's flip.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "catalogue/MvCatalogueCodes.h"
#include "dataproduct/MvTubeSettings.h"
#include "filing/MvCopyFiler.h"
#include "settings/MvAcMain.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircBendSilencer.h"
#include "products/circular/VCircCleanBend.h"
#include "products/circular/VCircSharpBend.h"
#include "settings/MvContextSystem.h"
#include "settings/MvDisciplinePipe.h"
#include "settings/MvDisciplineVent.h"
#include "settings/MvPipeSeries.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegUnits.h"
#include "support/TestSupport.h"

namespace {

constexpr double kPi = std::numbers::pi;

class CircBend : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

// The project's ventilation system "VS", whose pipe series "S" gives Ø100 the bend
// radius 150; the series store is held in memory, so no file is read.
class CircBendWithSeries : public CircBend {
 protected:
  void SetUp() override {
    saved = MvAcMain::ProjSettings();
    MvProjectSettings& settings = MvAcMain::ProjSettings();
    settings.systems.clear();
    MvContextSystem system;
    system.systemName = "VS";
    system.discipline = "Ventilation";
    system.systemType = "Supply";
    system.pipeSerie = "S";
    settings.AddSystem(system);
    MvPipeSeries& store = MvTubeSettings::Instance().pipeSeries;
    store = MvPipeSeries();
    store.Name = "Settings";
    MvPipeSerie& serie = store.Data.emplace_back();
    serie.Name = "S";
    MvPipeItem& item = serie.Data.emplace_back();
    item.NominalDimension = "100";
    item.BendRadius = "150";
  }
  void TearDown() override {
    MvAcMain::ProjSettings() = saved;
    MvTubeSettings::Instance().pipeSeries = MvPipeSeries();
  }

  MvProjectSettings saved;
};

TEST_F(CircBendWithSeries, TheSeriesRadiusGivesBothLegs) {
  const struct {
    double angle, length;
  } rows[] = {{kPi / 2, 150}, {kPi / 3, 150 * std::tan(kPi / 6)}};
  for (const auto& row : rows) {
    VCircBend bend;
    bend.systemName = "VS";
    bend.SetData({{"diameter1", 100}, {"angle", row.angle}});
    EXPECT_NEAR(bend.length, row.length, 1e-9) << row.angle;
    EXPECT_NEAR(bend.length1, row.length, 1e-9) << row.angle;
  }
}

// A special bend without a series radius: a quarter arc's legs per right angle in
// ventilation, the piping discipline's angle times diameter in piping.
TEST_F(CircBend, ASpecialBendTakesItsLegsFromItsArcOrItsDiscipline) {
  const struct {
    bool piping;
    double length;
  } rows[] = {{false, kPi / 2 * 100}, {true, kPi / 2 * 200}};
  for (const auto& row : rows) {
    VCircBend bend;
    bend.maker = "SPECIAL";
    ASSERT_TRUE(bend.SetDiscipline(row.piping ? static_cast<MvDisciplineBase*>(new MvDisciplinePipe)
                                              : new MvDisciplineVent));
    bend.SetData({{"diameter1", 200}, {"angle", kPi / 2}});
    EXPECT_NEAR(bend.length, row.length, 1e-9) << row.piping;
    EXPECT_NEAR(bend.length1, row.length, 1e-9) << row.piping;
  }
  VCircBend plain;
  plain.SetData({{"diameter1", 200}, {"angle", kPi / 2}, {"length", 80}});
  EXPECT_EQ(plain.length1, 80) << "length1 follows the length";
}

TEST(CircBendCountry, ASharpBendOfAUsCodeTakesHalfItsDiameter) {
  std::string output;
  EXPECT_TRUE(aerodux::test::RunInCountry("CircBendInCountry", "US", &output)) << output;
}

TEST(CircBendInCountry, DISABLED_US) {
  MvBuildAllClasses();
  const struct {
    std::string model;
    double length;
  } rows[] = {{std::string(CatalogueCode(MvCatalogueCodeRole::UsSharpBendCode1)) + "90", 82},
              {std::string(CatalogueCode(MvCatalogueCodeRole::UsSharpBendCode2)) + "45", 82},
              {"AXB90", 40}};
  for (const auto& row : rows) {
    VCircSharpBend bend;
    bend.model = row.model;
    bend.SetData({{"diameter1", 160}, {"angle", kPi / 2}, {"length", 40}});
    EXPECT_EQ(bend.length, row.length) << row.model;
    EXPECT_EQ(bend.length1, row.length) << row.model;
  }
}

TEST(CircBendCodes, WithoutCodesNoBendIsAUsSharpBend) {
  const std::string model = std::string(CatalogueCode(MvCatalogueCodeRole::UsSharpBendCode1)) + "90";
  EXPECT_TRUE(VCircSharpBend::IsUsSharpBendCode(model));
  EXPECT_FALSE(VCircSharpBend::IsUsSharpBendCode(model, {}));
  EXPECT_FALSE(VCircSharpBend::IsUsSharpBendCode("", {}));
}

// Legs 150 (joint 0) and 100 (joint 1) at a right angle: the corner lies where the legs
// meet, (100, 100, 0), not beside it.
TEST_F(CircBend, TheCornerAndTheArcMiddleFollowTheLegs) {
  VCircBend bend;
  bend.SetData({{"diameter1", 200}, {"length", 150}, {"length1", 100}, {"angle", kPi / 2}});
  bend.situation.origin = AcGePoint3d(1000, 0, 0);
  EXPECT_NEAR(bend.GetCrossPoint().distanceTo(AcGePoint3d(1100, 100, 0)), 0, 1e-9);
  EXPECT_NEAR(bend.GetCenter().distanceTo(AcGePoint3d(1100, 100, 0)), 0, 1e-9);
  const double half = 100 * std::sqrt(0.5);
  EXPECT_NEAR(bend.GetVisualCenter().distanceTo(AcGePoint3d(1000 + half, half, 0)), 0, 1e-9);
  // The corner is where the two legs' lines cross.
  const AcGePoint3d end0 = bend.GetGlobalJointPosition(0), end1 = bend.GetGlobalJointPosition(1);
  EXPECT_NEAR(end0.y, bend.GetCrossPoint().y, 1e-9);
  EXPECT_NEAR(end1.x, bend.GetCrossPoint().x, 1e-9);

  // Without an angle a bend has no corner: radius 0, its ends at the origin, nothing
  // infinite.
  VCircBend flat;
  flat.SetData({{"diameter1", 200}, {"length", 100}});
  EXPECT_EQ(flat.GetVisualCenter(), AcGePoint3d::kOrigin);
  VCircCleanBend cleaning(200, 160, 100, 50, 0);
  for (unsigned index : {0u, 1u, 2u}) {
    const AcGePoint3d at = cleaning.GetGlobalJointPosition(static_cast<int>(index));
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << index;
  }
  EXPECT_EQ(cleaning.GetGlobalJointPosition(1), AcGePoint3d::kOrigin);
  EXPECT_EQ(cleaning.GetCrossPoint(), AcGePoint3d(0, 100, 0));
}

TEST_F(CircBend, ARightAngleIsWithinATenthOfARadian) {
  const struct {
    double angle;
    bool perpendicular;
  } rows[] = {{kPi / 2 - 0.1, false}, {kPi / 2 - 0.09, true}, {kPi / 2, true}, {kPi / 2 + 0.1, false}};
  for (const auto& row : rows) {
    EXPECT_EQ(VCircBend(200, 100, row.angle).IsPerpendicular(), row.perpendicular) << row.angle;
    EXPECT_EQ(VCircCleanBend(200, 160, 100, 50, row.angle).IsPerpendicular(), row.perpendicular) << row.angle;
  }
}

TEST_F(CircBend, ABendSilencerWithoutAngleTurnsARightAngleAndFilesIt) {
  VCircBendSilencer silencer(200, 400, 100, 0);
  EXPECT_EQ(silencer.angle, kPi / 2);
  MvCopyFiler record;
  silencer.OutFields(&record);
  VCircBendSilencer read;
  read.InFields(&record);
  EXPECT_EQ(read.angle, kPi / 2);
  EXPECT_EQ(read.CalcType(), 2);
  EXPECT_EQ(read.GetMajorDiameter(), 400);
}

// Equal legs, a right angle: the flip swaps the ends' places, keeps the corner and puts
// the cleaning opening underneath; with a table the connections change joints.
TEST_F(CircBend, AFlippedCleaningBendKeepsItsCornerAndSwapsItsEnds) {
  MvProductTable table;
  auto* bend = new VCircCleanBend(200, 160, 100, 150, kPi / 2);
  bend->situation.origin = AcGePoint3d(500, 500, 0);
  auto* before = new VCircBend(200, 100, kPi / 2);
  table.AddProduct(bend);
  table.AddProduct(before);
  ASSERT_TRUE(bend->ConnectWith(before, 0, 1));
  const AcGePoint3d corner = bend->GetCrossPoint();
  const AcGePoint3d end0 = bend->GetGlobalJointPosition(0), end1 = bend->GetGlobalJointPosition(1);

  ASSERT_TRUE(bend->Flip(&table));
  EXPECT_NEAR(bend->GetCrossPoint().distanceTo(corner), 0, 1e-9);
  EXPECT_NEAR(bend->GetGlobalJointPosition(0).distanceTo(end1), 0, 1e-9);
  EXPECT_NEAR(bend->GetGlobalJointPosition(1).distanceTo(end0), 0, 1e-9);
  EXPECT_TRUE(bend->GetGlobalJointSituation(2).xAxis.isEqualTo(AcGeVector3d(0, 0, -1)));
  EXPECT_EQ(bend->connections.GetAtJointIndex(0), nullptr);
  EXPECT_NE(bend->connections.GetAtJointIndex(1), nullptr);
}

}  // namespace
