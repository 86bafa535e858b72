// The developer routines: the catalogue grid, the renaming of old rectangular fitting
// names (a country read once per process, so each country runs in a child) and the
// commands that offer them.
#include <gtest/gtest.h>

#include <string>
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "api/tools/DeveloperCommands.h"
#include "api/tools/DeveloperRoutines.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdCommandStack.h"
#include "host/MvAcEntity.h"
#include "host/MvAcTableWriteBack.h"
#include "object/MvObjectClass.h"
#include "product/MvProductTable.h"
#include "products/rectangular/VRectBend.h"
#include "selector/MvProductBuilder.h"
#include "selector/MvWorkspace.h"
#include "settings/MvAcMain.h"
#include "settings/MvInstallation.h"
#include "settings/MvRegistryAccess.h"
#include "support/ProductEntities.h"
#include "support/TestSupport.h"
#include "support/ModuleClasses.h"

namespace {

// Tests in this fixture share a drawing database that lives as long as one test. The routines
// under test are called without a database, so the fixture makes its own the working one and reads
// the outcome back from it through Placed() or by entity id.
class DeveloperRoutines : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Runs once, ahead of the first test, so the module's classes are registered before a test
    // appends product entities.
    aerodux::test::RegisterModuleClasses();
  }
  // db is a member, so it is already constructed when this body takes its address.
  DeveloperRoutines() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~DeveloperRoutines() override {
    // The body of a destructor runs before the members go, so the working pointer is reset while
    // db still exists. The catalogue belongs to the workspace and outlives the fixture; without
    // Clear() the records of one test would be there in the next.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    MvAcMain::Workspace().GetCatalogue()->Clear();
  }

  // (model, size name, x, y) of every product entity, in text order.
  std::vector<std::tuple<std::string, std::string, double, double>> Placed() {
    MvProductTable drawing;
    MvAcFillTableFromDatabase(&drawing, &db);
    std::vector<std::tuple<std::string, std::string, double, double>> placed;
    for (MvProductTableIterator it(&drawing); !it.Done(); it.Next()) {
      MvProduct* product = it.GetCurrentProduct();
      placed.emplace_back(product->model, product->productSizeName, product->situation.origin.x,
                          product->situation.origin.y);
    }
    // Tuples compare by model, then size name, then x and y, so the expected lists don't depend on
    // the order in which the table yields its products.
    std::sort(placed.begin(), placed.end());
    return placed;
  }
  // The size name "old size" is a marker: a renaming that refreshes the product replaces it, and a
  // product left alone still shows it. The maker can be varied because the renaming must look at
  // it as well as at the model.
  AcDbObjectId AddBend(const char* model, const char* maker = "MERVIK") {
    auto* bend = new VRectBend(400, 200, 400, 0, 0, 90);
    bend->model = model;
    bend->maker = maker;
    bend->productSizeName = "old size";
    return aerodux::test::AppendProduct(db, bend);
  }

  AcDbDatabase db;
};

// Enters the record in both maps, by product id and by class name, so that a lookup from either
// side finds it. An id used with AddItem but not passed here, like XX below, stays without a
// record.
void AddRecord(MvProductBuilder& catalogue, const char* productId, const char* className) {
  MvProductBuilder::GroupInfo record;
  record.className = className;
  catalogue.groupInfos[productId] = record;
  catalogue.classProducts.emplace(className, productId);
}

TEST_F(DeveloperRoutines, TheCatalogueGridPutsAProductNameInAColumnAndSkipsWhatMakesNoProduct) {
  MvProductBuilder& catalogue = *MvAcMain::Workspace().GetCatalogue();
  AddRecord(catalogue, "TD", "VCircDamper");
  AddRecord(catalogue, "TS", "VCircSilencer");
  // Each item's values match its class's measures in number: two for TD (160 and 300) and three
  // for TS (160, 260 and 600).
  catalogue.classMeasures["VCircDamper"] = {{"diameter1", true}, {"length", false}};
  catalogue.classMeasures["VCircSilencer"] = {{"diameter1", true}, {"diameter2", false}, {"length", false}};
  catalogue.AddItem("TD", "TD 160", {160, 300}, "");
  catalogue.AddItem("TD", "TD 200", {200, 300}, "");
  catalogue.AddItem("TS", "TS 160", {160, 260, 600}, "");
  catalogue.AddItem("XX", "XX 1", {1}, "");  // a product id without a record: no product

  InsertAllCatalogueProducts();
  // Each product name has its own column, 2000 apart in x, and its sizes follow one another in y,
  // also by 2000. TD 160 and TD 200 stand at x 2000 with y 0 and 2000; TS starts the next column
  // at x 4000 with y back at 0. XX has no entry.
  const std::vector<std::tuple<std::string, std::string, double, double>> expected = {
      {"TD", "TD 160", 2000, 0}, {"TD", "TD 200", 2000, 2000}, {"TS", "TS 160", 4000, 0}};
  EXPECT_EQ(Placed(), expected);
}

TEST_F(DeveloperRoutines, TheDeveloperCommandsHaveAGroupOfTheirOwn) {
  MvAcRegisterDeveloperCommands();
  for (const wchar_t* name : {L"AduxDevCatalogueGrid", L"AduxDevSampleSheet", L"AduxDevExportModel",
                              L"AduxDevRenameRect", L"AduxDevJoinEnds", L"AduxDevPartQueries"}) {
    const AcEdCommand* command = acedRegCmds->lookupCmd(name);
    // A fatal check, because the next line reads through the pointer.
    ASSERT_NE(command, nullptr) << name;
    EXPECT_EQ(command->group, kMvDeveloperCommandGroup) << name;
  }
  // The command stack is shared by the whole process, so the group is taken out again before other
  // tests run.
  acedRegCmds->removeGroup(kMvDeveloperCommandGroup);
}

TEST_F(DeveloperRoutines, TheRenamingPairsComeFromTheSettingsWhereSet) {
  // Read before this test writes a setting, to have the built-in pairs to compare with.
  const auto defaults = RectFittingRenames();
  ASSERT_EQ(defaults.size(), 4u);
  EXPECT_EQ(defaults[0], (std::pair<std::string, std::string>{"HURB", "AXRB"}));
  // The value names are numbered from 1 and the list from 0, so the suffix "2" addresses set[1].
  // Old and new name are separate values, and both are written here.
  ASSERT_EQ(WriteRegistryStringLM(MvInstallation::RegLoc(), std::string(kRectFittingOldNameValue) + "2", "OLD2", false),
            1);
  ASSERT_EQ(WriteRegistryStringLM(MvInstallation::RegLoc(), std::string(kRectFittingNewNameValue) + "2", "NEW2", false),
            1);
  // A second call must see the values just written, so the pairs cannot be kept from the first
  // call. Pair 1 has no setting and stays at its default.
  const auto set = RectFittingRenames();
  EXPECT_EQ(set[0], defaults[0]);
  EXPECT_EQ(set[1], (std::pair<std::string, std::string>{"OLD2", "NEW2"}));
}

TEST_F(DeveloperRoutines, TheModelExportGoesToTheFixedFile) {
  aerodux::test::TempDir folder;
  {
    // The variable is removed just for this block. Without it and without the setting there is no
    // path at all, which is a different failure from a path that cannot be written.
    aerodux::test::ScopedEnv noUserFolder("APPDATA", std::nullopt);
    EXPECT_EQ(FixedModelExportPath(), "");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ExportModelToFixedFile()) << "no report folder and no setting";
    EXPECT_NE(testing::internal::GetCapturedStdout().find(
                  "No model export is written: the installation has no report folder (no user folder is set) and "
                  "the setting DevModelExportPath names no file"),
              std::string::npos);
  }
  {
    aerodux::test::ScopedEnv userFolder("APPDATA", (folder / "user").string());
    EXPECT_EQ(FixedModelExportPath(), (folder / "user").string() + "\\Mervik\\Aerodux\\6.0\\Report\\ModelExport.xml");
    // The report folder is named but not there: the write's failure is said.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ExportModelToFixedFile());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Cannot write " + FixedModelExportPath() + ": "),
              std::string::npos);
  }
  const std::string path = (folder / "Parts.xml").string();
  // Written after the two blocks above, since they need the setting to be absent. From here on the
  // path comes from the setting and no longer from the report folder.
  ASSERT_EQ(WriteRegistryStringLM(MvInstallation::RegLoc(), kModelExportPathValue, path, false), 1);
  AddBend("AXRB");
  EXPECT_TRUE(ExportModelToFixedFile());
  EXPECT_NE(aerodux::test::ReadFileBytes(path).find("<Parts"), std::string::npos);
  // The command says where it wrote.
  MvAcRegisterDeveloperCommands();
  testing::internal::CaptureStdout();
  // The command's function is called directly, and the whole output is compared, so an additional
  // line would fail the test.
  acedRegCmds->lookupCmd(L"AduxDevExportModel")->function();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nWrote the model export to " + path + "\n");
  acedRegCmds->removeGroup(kMvDeveloperCommandGroup);
}

// Runs in a child whose installation says "HU": only exact old names of the maker are
// renamed, and the count is printed.
TEST_F(DeveloperRoutines, DISABLED_HU) {
  // Two of these four match a pair by name and maker: HURB and HURV. The third has the right name
  // but another maker, and HURBX merely begins with an old name, so the count printed is 2.
  const AcDbObjectId renamed = AddBend("HURB");
  const AcDbObjectId second = AddBend("HURV");
  const AcDbObjectId otherMaker = AddBend("HURB", "OTHER");
  const AcDbObjectId longer = AddBend("HURBX");
  testing::internal::CaptureStdout();
  RenameOldRectFittingCodes();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nReplaced 2 rectangular fittings");
  // CopyEntityProduct hands over a copy that the caller deletes, hence the unique_ptr. The text is
  // the model, a blank and the size name, such as "HURB old size".
  const auto model = [](AcDbObjectId id) {
    std::unique_ptr<MvProduct> product(CopyEntityProduct(id));
    return product->model + " " + product->productSizeName;
  };
  // A renamed bend also gets a new size name, equal to what the product itself gives as its
  // dimension name, so the marker is gone.
  EXPECT_EQ(model(renamed), "AXRB " + std::unique_ptr<MvProduct>(CopyEntityProduct(renamed))->GetDimensionName());
  EXPECT_EQ(model(second).substr(0, 4), "AXRV");
  EXPECT_EQ(model(otherMaker), "HURB old size");
  EXPECT_EQ(model(longer), "HURBX old size");

  // Nothing more to rename: nothing is written or printed.
  testing::internal::CaptureStdout();
  // After the first run no bend has an old name of the maker, which makes the routine harmless to
  // repeat.
  RenameOldRectFittingCodes();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// Runs in a child whose installation says "hu": the country must be "HU" exactly.
TEST_F(DeveloperRoutines, DISABLED_hu) {
  const AcDbObjectId bend = AddBend("HURB");
  testing::internal::CaptureStdout();
  RenameOldRectFittingCodes();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(std::unique_ptr<MvProduct>(CopyEntityProduct(bend))->model, "HURB");
}

TEST(DeveloperRoutinesInCountry, RenamingRunsOnlyInTheCountryHU) {
  // The suite name and the country together pick the DISABLED_ test above, which an ordinary run
  // leaves out. A child's output is shown when it fails.
  for (const char* country : {"HU", "hu"}) {
    std::string output;
    EXPECT_TRUE(aerodux::test::RunInCountry("DeveloperRoutines", country, &output)) << country << "\n" << output;
  }
}

}  // namespace
