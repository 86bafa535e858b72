// The system tests' workspace: its systems and selector, settings set for a while, and a
// run of catalogue products laid by the helpers, which the fit check takes as whole.
#include <gtest/gtest.h>

#include "selector/MvSelector.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "settings/MvContextSystem.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvErrorLog.h"
#include "system/edit/MvSystemResolver.h"

namespace {

using aerodux::test::ScopedSetting;
using aerodux::test::SystemWorkspace;

TEST(SystemWorkspace, HoldsItsSystemsWhileItLivesAndPutsTheSettingsBack) {
  const std::size_t systemsBefore = MvAcMain::ProjSettings().systems.size();
  {
    SystemWorkspace workspace;
    MvProjectSettings& settings = workspace.Settings();
    EXPECT_EQ(workspace.Selector()->GetProjectSettingsForSelection(), &settings);
    EXPECT_EQ(settings.currentSystemName, aerodux::test::kVentilationSystem);
    ASSERT_NE(settings.GetSystem(aerodux::test::kPipingSystem), nullptr);
    EXPECT_EQ(settings.GetSystem(aerodux::test::kSewerSystem)->pipeSerie, aerodux::test::kSewerSeries);

    FlexConnectionSetting flexible = settings.flexConnection;
    flexible.flexMode = FlexConnectionSetting::eFlexWithBend;
    {
      const ScopedSetting<FlexConnectionSetting> flex(&MvProjectSettings::flexConnection, flexible);
      const ScopedSetting<bool> sharp(&MvProjectSettings::useSharpBends, false);
      const ScopedSetting<double> tolerance(&MvProjectSettings::connectionTolerance, 25.0);
      EXPECT_EQ(settings.flexConnection.flexMode, FlexConnectionSetting::eFlexWithBend);
      EXPECT_FALSE(settings.useSharpBends);
      EXPECT_EQ(settings.connectionTolerance, 25.0);
    }
    EXPECT_EQ(settings.flexConnection.flexMode, FlexConnectionSetting::eNoFlex);
    EXPECT_TRUE(settings.useSharpBends) << "the start-up's value";
    EXPECT_EQ(settings.connectionTolerance, 0.0);
  }
  EXPECT_EQ(MvAcMain::ProjSettings().systems.size(), systemsBefore);
}

// A run like the sample's made through the selector: a straight, a quarter bend, a
// straight, a reducer to 160, a straight and a cap, each laid on the one before.
TEST(SystemWorkspace, ARunLaidFromTheCatalogueFits) {
  SystemWorkspace workspace;
  MvProductTable table;
  MvProduct* cap = workspace.NewProduct("VCircEndCap", {{"diameter1", 160}}, "", "Ma").release();
  ASSERT_TRUE(aerodux::test::LayRun(
      table, {workspace.NewProduct("VCircStraight", {{"diameter", 200}}).release(),
              workspace.NewProduct("VCircBend", {{"diameter1", 200}, {"angle", 90}}).release(),
              workspace.NewProduct("VCircStraight", {{"diameter", 200}}).release(),
              workspace.NewProduct("VCircReducer", {{"diameter1", 200}, {"diameter2", 160}}, "", "MaMa").release(),
              workspace.NewProduct("VCircStraight", {{"diameter", 160}}).release(), cap}))
      << aerodux::test::DescribeTable(table);
  MvErrorLog log;
  EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, &log, nullptr)) << aerodux::test::DescribeTable(table);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(cap->GetDimensionName(), "AXEC 160");
  // Straights of 3000, a bend of legs 125 turning to -y, a reducer of 100.
  EXPECT_TRUE(cap->GetGlobalJointPosition(0).isEqualTo(AcGePoint3d(3000 + 125, -(125 + 3000 + 100 + 3000), 0)))
      << aerodux::test::DescribeTable(table);

  // The cap put 5 off the straight's end.
  const MvSituation end = cap->GetGlobalJointSituation(0);
  ASSERT_TRUE(aerodux::test::PutJoint(cap, 0, end.origin + AcGeVector3d(5, 0, 0), end.xAxis, end.yAxis));
  EXPECT_FALSE(MvSystemResolver::HasCorrectFit(&table, &log, nullptr));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, "Distance 5");
}

}  // namespace
