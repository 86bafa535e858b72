// The pipe series as products and systems reach them: through the project settings'
// paths, the default geometry of pipe fittings, and the insulation of new pipes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "PipeSeriesTestSupport.h"
#include "dataproduct/MvTubeSettings.h"
#include "settings/MvAcMain.h"
#include "product/MvPipeSerieInsulation.h"
#include "object/ExchangeMap.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvInstallation.h"
#include "product/MvPipeDimensions.h"
#include "settings/MvPipeSerieLookup.h"
#include "settings/MvProjectSettings.h"
#include "support/SystemWorkspace.h"

// A pipe with the two diameters a pipe product publishes.
class TestPipe : public MvProduct {
  MV_DECLARE_CLASS(TestPipe)

  void Exchange(ExchangeMap* map) override {
    // Code outside this file does not know the type TestPipe, so it can reach the two diameters
    // only through the names published here.
    AddExchangeItem(map, "diameter", &diameter);
    AddExchangeItem(map, "diameter1", &diameter1);
  }

  double diameter = 0.0;
  double diameter1 = 0.0;
};

MV_DEFINE_CLASS(TestPipe, "TestPipe", "MvProduct")

namespace {

using pipeseries_test::Item;
using pipeseries_test::ItemXml;
using pipeseries_test::PipeSeriesTest;
using pipeseries_test::ScopedEnv;

// The outer diameter is chosen by the caller so that its excess over the nominal size tells which
// item was found.
MvPipeItem Sized(const std::string& series, const std::string& nominal, const std::string& radius,
                 const std::string& outer) {
  MvPipeItem item = Item(series, nominal, radius);
  item.OuterDiameter = outer;
  // The fraction is appended as text, so "20" becomes "20.5"; the nominal size must be given
  // without a decimal point.
  item.InnerDiameter = nominal + ".5";
  item.WallThickness = "1.25";
  item.ReductionAngle = "30";
  return item;
}

std::string SerieXml(const std::string& name, const std::string& items) {
  return "<MvPipeSerie><Name>" + name + "</Name><Discipline>Piping</Discipline><Data>" + items +
         "</Data></MvPipeSerie>";
}

// The workspace's project with the heating system "HS" (series "S"), the ventilation
// system "VS", the heating system "NOSERIE" whose series no file holds, and "EMPTY",
// whose series has no items. The user's file holds the series "S" (15, 20, 25 with radii
// 30, 40, 50), "PN10" and "Empty"; the global file items of the series "S" and "T".
class PipeProductTest : public PipeSeriesTest {
 protected:
  // The base class prepares the workspace first. The classes are then registered, MvProduct before
  // TestPipe, which names it as its base, and only after that are the project settings filled.
  void SetUp() override {
    PipeSeriesTest::SetUp();
    MvProduct::ClassInit();
    TestPipe::ClassInit();
    MvBuildAllClasses();
    // A full copy, because the settings are shared by the whole process and the lines below change
    // them in place; TearDown puts the copy back.
    saved = MvAcMain::ProjSettings();
    MvProjectSettings& settings = MvAcMain::ProjSettings();
    settings.systems.clear();
    settings.AddSystem(aerodux::test::ProjectSystem("HS", "Heating", "Supply", "S"));
    settings.AddSystem(aerodux::test::ProjectSystem("VS", "Ventilation", "Supply", "S"));
    settings.AddSystem(aerodux::test::ProjectSystem("NOSERIE", "Heating", "Supply", "NONE"));
    settings.AddSystem(aerodux::test::ProjectSystem("EMPTY", "Heating", "Supply", "Empty"));
    // The system that lookups fall back on when they are given no system name.
    settings.currentSystemName = "HS";
    // The order of the series matters, as tests address "S" as Data[0] and "PN10" as Data[1].
    settings.userPipeSeriesPath = WriteXml(
        "user.xml", "<MvPipeSeries><Name>Settings</Name><Data>" +
                        SerieXml("S", ItemXml(Sized("S", "15", "30", "18")) + ItemXml(Sized("S", "20", "40", "22")) +
                                          ItemXml(Sized("S", "25", "50", "28"))) +
                        SerieXml("PN10", "") + SerieXml("Empty", "") + "</Data></MvPipeSeries>");
    // The global file is one flat list of items. Its "S" item of size 20 has radius 41 and outer
    // diameter 23 where the user's has 40 and 22, so a result shows which file answered.
    settings.pipeSeriesPath = WriteXml(
        "global.xml", "<Pipes><Data>" + ItemXml(Sized("S", "20", "41", "23")) +
                          ItemXml(Sized("T", "20", "42", "26.9")) + "</Data></Pipes>");
  }
  void TearDown() override {
    MvAcMain::ProjSettings() = saved;
    PipeSeriesTest::TearDown();
  }

  static MvProjectSettings* Settings() { return &MvAcMain::ProjSettings(); }

  MvProjectSettings saved;
};

TEST_F(PipeProductTest, SettingsNameTheFiles) {
  // Series are found by name whatever the case. The result points into the loaded store and is not
  // a copy.
  EXPECT_EQ(GetPipeSerie("pn10", Settings()), &GetPipeSeries(Settings())->Data[1]);
  EXPECT_EQ(GetPipeSerie("PN16", Settings()), nullptr);
  const MvPipeSerie* global = GlobalPipeSerie(Settings());
  // The global serie carries the path it was read from as its name.
  EXPECT_EQ(global->Name, Settings()->pipeSeriesPath);
  EXPECT_EQ(global->Data.size(), 2u);
}

// Null settings give no path to read from or write to. The getters then return the store as it
// stands, still empty here, and both writers report failure.
TEST_F(PipeProductTest, WithoutSettingsNoFileIsRead) {
  EXPECT_EQ(GetPipeSeries(nullptr), &MvTubeSettings::Instance().pipeSeries);
  EXPECT_EQ(GetPipeSerie("S", nullptr), nullptr);
  EXPECT_EQ(GetPipeSeries(nullptr)->Name, "");
  EXPECT_NE(GlobalPipeSerie(nullptr)->Name, Settings()->pipeSeriesPath);
  EXPECT_FALSE(UpdatePipeSeries(nullptr));
  EXPECT_FALSE(UpdateGlobalPipeSerie(nullptr));
  // Once loaded, the store answers without settings too.
  GetPipeSeries(Settings());
  EXPECT_EQ(GetPipeSerie("s", nullptr), &GetPipeSeries(nullptr)->Data[0]);
}

TEST_F(PipeProductTest, WritersTakeTheSettingsPaths) {
  // The variable must point at the test's folder before UserDir is asked for, so that the files
  // written below land there and not with the real user.
  ScopedEnv appData("APPDATA", dir.path().string());
  std::filesystem::create_directories(dir / "Mervik" / "Aerodux" / "6.0");
  // Both stores are loaded while the settings still name the fixture's files. The paths change
  // afterwards, so the writers have content to put into the new files.
  GetPipeSeries(Settings());
  GlobalPipeSerie(Settings());
  Settings()->userPipeSeriesPath = MvInstallation::UserDir() + "\\PipeSeries_user.xml";
  Settings()->pipeSeriesPath = MvInstallation::UserDir() + "\\PipeSeries.xml";
  ASSERT_TRUE(UpdatePipeSeries(Settings()));
  ASSERT_TRUE(UpdateGlobalPipeSerie(Settings()));
  // After writing, the global serie goes by the new path.
  EXPECT_EQ(GlobalPipeSerie(Settings())->Name, Settings()->pipeSeriesPath);
  MvPipeSeries read;
  ASSERT_TRUE(read.Parse(Settings()->userPipeSeriesPath.c_str(), nullptr));
  // The three series "S", "PN10" and "Empty" come back, the two without items included.
  ASSERT_EQ(read.Data.size(), 3u);
  EXPECT_EQ(read.Data[0].Data.size(), 3u);
  MvPipeSerie global;
  ASSERT_TRUE(global.Parse(Settings()->pipeSeriesPath.c_str(), nullptr));
  EXPECT_EQ(global.Data.size(), 2u);
  // A project naming another file cannot make the writers replace it.
  Settings()->userPipeSeriesPath = MvInstallation::UserDir() + "\\Other.xml";
  EXPECT_FALSE(UpdatePipeSeries(Settings()));
}

// An empty or null system name means the current system, "HS", but an unknown name gives 0 and
// does not fall back. The name's case is ignored. Size 20 gives 40 and not 41, so the radius comes
// from the user's file.
TEST_F(PipeProductTest, BendRadiusOfTheSystemsSeries) {
  const struct {
    const char* system;
    double diameter;
    double radius;
  } cases[] = {{"HS", 20, 40}, {"hs", 18, 40}, {"HS", 26, 50}, {"HS", 10, 30}, {"", 20, 40},
               {"NOSUCH", 20, 0}, {"NOSERIE", 20, 0}, {"EMPTY", 20, 0}, {nullptr, 25, 50}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetDefaultBendRadius(c.system, c.diameter), c.radius)
        << (c.system ? c.system : "null") << " " << c.diameter;
  }
}

TEST_F(PipeProductTest, ItemDimensionsOfAPipeProduct) {
  TestPipe pipe;
  pipe.systemName = "HS";
  pipe.disciplineName = "Heating";
  // The 7s are values no item holds, so an output left unset would show.
  double outer = 7, inner = 7, wall = 7, angle = 7;
  // The product's discipline is "Heating" while the items say "Piping": heating belongs to the
  // piping group, and the group is what is matched.
  ASSERT_TRUE(GetPipeItemDimensions(outer, inner, wall, angle, &pipe, 20));
  EXPECT_EQ(outer, 22);
  EXPECT_EQ(inner, 20.5);
  EXPECT_EQ(wall, 1.25);
  EXPECT_EQ(angle, 30);
  // The excess is outer diameter less nominal size: 28 - 25 = 3.
  EXPECT_EQ(GetPipeOuterDiameterExcess(&pipe, 25), 3);
  // No tolerance on the nominal dimension.
  EXPECT_FALSE(GetPipeItemDimensions(outer, inner, wall, angle, &pipe, 20.5));
  EXPECT_EQ(GetPipeOuterDiameterExcess(&pipe, 20.5), 0);
  // Without a discipline name the system's discipline counts.
  TestPipe unnamed;
  unnamed.systemName = "HS";
  EXPECT_EQ(GetPipeOuterDiameterExcess(&unnamed, 15), 3);
}

TEST_F(PipeProductTest, NoMatchGivesFourZeros) {
  // The series holds a ventilation item of the size: a ventilation product gets none all
  // the same.
  MvPipeItem ventilationItem = Sized("S", "20", "40", "22");
  ventilationItem.Discipline = "Ventilation";
  // Added to the loaded series itself, so the lookup would find it if the item's discipline alone
  // decided.
  GetPipeSerie("S", Settings())->Data.push_back(ventilationItem);
  TestPipe ventilation;
  ventilation.systemName = "HS";
  ventilation.disciplineName = "Ventilation";
  TestPipe unknownSystem;
  unknownSystem.systemName = "NOSUCH";
  unknownSystem.disciplineName = "Heating";
  TestPipe noDiscipline;
  noDiscipline.systemName = "NOSUCH";
  TestPipe noSeries;
  noSeries.systemName = "NOSERIE";
  noSeries.disciplineName = "Heating";
  // The list needs one common element type, hence the casts. The products fail for different
  // reasons: a discipline outside piping, an unknown system with and without a discipline name, a
  // series no file holds, and no product at all.
  for (MvProduct* product : {static_cast<MvProduct*>(&ventilation), static_cast<MvProduct*>(&unknownSystem),
                             static_cast<MvProduct*>(&noDiscipline), static_cast<MvProduct*>(&noSeries),
                             static_cast<MvProduct*>(nullptr)}) {
    double outer = 7, inner = 7, wall = 7, angle = 7;
    // On failure the outputs are set to zero and do not keep the 7s, so a caller may use them
    // without looking at the result.
    EXPECT_FALSE(GetPipeItemDimensions(outer, inner, wall, angle, product, 20));
    EXPECT_EQ(outer, 0);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(wall, 0);
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(GetPipeOuterDiameterExcess(product, 20), 0);
  }
}

// While a current series name is set, the global file answers in place of the system's series.
// Each set is followed by a restore, so the name is empty again at the end.
TEST_F(PipeProductTest, CurrentSeriesNameTakesTheGlobalSerie) {
  TestPipe pipe;
  pipe.systemName = "HS";
  pipe.disciplineName = "Heating";
  SetPipeSerieName("T");
  // 26.9 - 20 is not exact in a double, so a small tolerance is allowed.
  EXPECT_NEAR(GetPipeOuterDiameterExcess(&pipe, 20), 6.9, 1e-12);
  // The system's own series is not consulted, and no item of another series matches.
  EXPECT_EQ(GetPipeOuterDiameterExcess(&pipe, 25), 0);
  RestorePipeSerieName();
  SetPipeSerieName("S");
  // The global "S" item gives 23 - 20 = 3; the user's item of that size would give 2.
  EXPECT_EQ(GetPipeOuterDiameterExcess(&pipe, 20), 3);
  RestorePipeSerieName();
  SetPipeSerieName("s");
  // Here the case counts, unlike in GetPipeSerie: "s" matches no item.
  EXPECT_EQ(GetPipeOuterDiameterExcess(&pipe, 20), 0);
  RestorePipeSerieName();
  // With no name set, the system's series answers again: 22 - 20 = 2.
  EXPECT_EQ(GetPipeOuterDiameterExcess(&pipe, 20), 2);
}

// The table "Piping - S" with series 3, whose insulation at nominal diameter position i
// is one hard layer 10 + i thick; the one at 100 mm (position 11) is 50 thick.
class ApplyPipeSerieInsulationTest : public PipeProductTest {
 protected:
  void SetUp() override {
    PipeProductTest::SetUp();
    _InsulationSerie serie;
    serie.id = 3;
    // Each position gets its own thickness, so the thickness found tells the position used: 14
    // means position 4.
    for (std::size_t i = 0; i < serie.insulations.size(); ++i) {
      const double thickness = i == 11 ? 50.0 : 10.0 + static_cast<double>(i);
      serie.insulations[i].AddSingleLayerSegment(thickness, true, true);
    }
    // Position 5 exists but holds no segments, for the test where a product keeps its own
    // insulation.
    serie.insulations[5] = MvInsulation();
    _PipeSerieInsulationInfo entry;
    // The key is built from discipline group and series name, and the entry is stored in the table
    // under that same text.
    entry.name = PipeSerieInsulationKey("Piping", "S");
    // The index agrees with the id of the series, 3, and with the number the system is given
    // below.
    entry.series[3] = serie;
    table[entry.name] = entry;
    system = aerodux::test::ProjectSystem("HS", "Heating", "Supply", "S");
    system.SetInsulationSerie(3);
  }

  // The external thickness the pipe of that diameter gets; -1 when it keeps having none.
  double Applied(double diameter, double diameter1 = 0.0) {
    // A fresh pipe starts without insulation, so whatever it has after the call came from the
    // table. No thickness in the table is negative, which leaves -1 free to mean none.
    TestPipe pipe;
    pipe.diameter = diameter;
    pipe.diameter1 = diameter1;
    ApplyPipeSerieInsulation(&pipe, &system, table);
    if (!pipe.insulation) return -1;
    EXPECT_EQ(pipe.insulation->segments.size(), 1u);
    // The table's layers are hard, yet the pipe's insulation must come out neither hard nor
    // partial: the thickness is taken over, the flags are not.
    EXPECT_FALSE(pipe.insulation->IsHard());
    EXPECT_FALSE(pipe.insulation->IsPartial());
    return pipe.insulation->ExternalThickness();
  }

  PipeSerieInsulationTable table;
  MvContextSystem system;
};

// 22.7 counts as 22 and is not rounded up, for 23 has no position and gives nothing. When the
// first diameter is 0 the second one is used, so 100 leads to position 11 and a thickness of 50.
TEST_F(ApplyPipeSerieInsulationTest, ByDiameterInTheSystemsSeries) {
  EXPECT_EQ(Applied(22), 14);
  EXPECT_EQ(Applied(22.7), 14);
  EXPECT_EQ(Applied(23), -1);
  EXPECT_EQ(Applied(0, 100), 50);
  EXPECT_EQ(Applied(0, 0), -1);
}

// An empty entry in the table must not wipe out what the product has. The thickness 77 and the
// hard flag both survive, so the product's insulation is left untouched.
TEST_F(ApplyPipeSerieInsulationTest, EmptyInsulationKeepsTheProductsOwn) {
  TestPipe pipe;
  pipe.diameter = 25;  // position 5
  pipe.insulation = std::make_unique<MvInsulation>();
  pipe.insulation->AddSingleLayerSegment(77.0, true, true);
  ApplyPipeSerieInsulation(&pipe, &system, table);
  ASSERT_NE(pipe.insulation, nullptr);
  EXPECT_EQ(pipe.insulation->ExternalThickness(), 77);
  EXPECT_TRUE(pipe.insulation->IsHard());
}

// Each step breaks one link of the lookup and mends the one before, so that a single cause is
// tested at a time: the insulation series number, the case of the pipe series name, then the
// discipline.
TEST_F(ApplyPipeSerieInsulationTest, MissingPiecesChangeNothing) {
  system.SetInsulationSerie(0);
  EXPECT_EQ(Applied(22), -1);
  system.SetInsulationSerie(4);
  EXPECT_EQ(Applied(22), -1);
  system.SetInsulationSerie(3);
  system.pipeSerie = "s";
  EXPECT_EQ(Applied(22), -1);
  system.pipeSerie = "S";
  system.discipline = "NoSuchDiscipline";
  EXPECT_EQ(Applied(22), -1);
  // A known discipline outside the piping group leads to another key, for which the table has no
  // entry.
  system.discipline = "Ventilation";
  EXPECT_EQ(Applied(22), -1);
  TestPipe pipe;
  pipe.diameter = 22;
  ApplyPipeSerieInsulation(&pipe, nullptr, table);
  EXPECT_EQ(pipe.insulation, nullptr);
  // A null product is accepted and nothing is done.
  ApplyPipeSerieInsulation(nullptr, &system, table);
}

}  // namespace
