// The loading of the generic product data: the merge of the sample installation's list
// file, its fallback, and the worker of the start-up with its waits, in-process and in
// cadhost runs. Each start-up runs in a child process: the module initialises once per
// process.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>

#include "arx/AcRx.h"
#include "selector/MvProductBuilder.h"
#include "dataproduct/GeneratedGenericData.h"
#include "dataproduct/MvTubeSettings.h"
#include "dataproduct/MvTubeSettingsLoading.h"
#include "dataproduct/VGenericProduct.h"
#include "settings/MvAcMain.h"
#include "selector/MvWorkspace.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "settings/MvProjectSettings.h"
#include "support/TestSupport.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);

namespace {

using aerodux::test::ScopedEnv;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

const std::filesystem::path kSample = AERODUX_DATA_DIR;

// Settings whose list file is the installation's.
MvProjectSettings ListFileOf(const std::filesystem::path& install) {
  MvProjectSettings settings;
  settings.genFilesPath = (install / "Db" / "gen_files.xml").string();
  return settings;
}

class GenericDataFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvBuildAllClasses();
    MvObjectClass::BuildHierarchy();
  }
  // An installation with the sample's Generic.xml and, as asked, a list file and a style
  // sheet.
  void Install(bool listFile, const std::string& styleSheet) {
    std::filesystem::create_directories(install / "Db");
    std::filesystem::copy_file(kSample / "Db" / "Generic.xml", install / "Db" / "Generic.xml");
    if (listFile) std::filesystem::copy_file(kSample / "Db" / "gen_files.xml", install / "Db" / "gen_files.xml");
    if (!styleSheet.empty()) WriteFileBytes(install / "Db" / "Gen_merge.xsl", styleSheet);
  }

  // Members are made in this order and destroyed in the reverse one. The folder must therefore
  // come before the variable, which takes its path, and it still exists when the variable goes.
  TempDir install{"generic-install"};
  ScopedEnv folder{"CADHOST_INSTALL", install.path().string()};
};

TEST_F(GenericDataFiles, TheSampleListFileMergesEveryDataFile) {
  MvTubeSettings root;
  // Install() is not called here, so the folder CADHOST_INSTALL names stays empty and the data
  // come through the list file's path in the sample folder.
  const MvProjectSettings settings = ListFileOf(kSample);
  ReadTubeSettings(root, &settings);
  ASSERT_EQ(root.productDefinitions.size(), 3u);
  EXPECT_EQ(root.productDefinitions.front().Name, "RegulatingValve");
  EXPECT_EQ(root.productDefinitions.back().Name, "FlowMeter");
  EXPECT_EQ(root.productDefInstances.size(), 4u);
  EXPECT_EQ(root.flatRepDefinitions.size(), 2u);
  // The single file holds the same.
  MvTubeSettings single;
  ASSERT_TRUE(single.Parse((kSample / "Db" / "Generic.xml").c_str(), nullptr));
  EXPECT_EQ(single.productDefinitions.size(), 3u);
  EXPECT_EQ(single.productDefInstances.size(), 4u);
  EXPECT_EQ(single.flatRepDefinitions.size(), 2u);
}

TEST_F(GenericDataFiles, AFailingMergeReadsGenericXmlInstead) {
  // The root element is never closed, so the style sheet is not well-formed XML and the merge
  // cannot succeed. The 3 definitions and 4 instances below can then only come from Generic.xml.
  Install(true, "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:bogus/>");
  MvTubeSettings root;
  const MvProjectSettings settings = ListFileOf(install.path());
  ReadTubeSettings(root, &settings);
  EXPECT_EQ(root.productDefinitions.size(), 3u);
  EXPECT_EQ(root.productDefInstances.size(), 4u);
}

TEST_F(GenericDataFiles, WithoutListFileOrStyleSheetNothingIsRead) {
  // Generic.xml and the sample's style sheet are in place and only the list file is missing.
  // Nothing is read all the same: Generic.xml stands in for a merge that fails, not for an absent
  // list file. Settings that are null also leave the data empty.
  Install(false, std::string(aerodux::test::ReadFileBytes(kSample / "Db" / "Gen_merge.xsl")));
  MvTubeSettings root;
  MvProjectSettings settings = ListFileOf(install.path());
  ReadTubeSettings(root, &settings);
  EXPECT_TRUE(root.IsEmpty());
  ReadTubeSettings(root, nullptr);
  EXPECT_TRUE(root.IsEmpty());
}

TEST_F(GenericDataFiles, TheInstancesOfThePrototypesAreWrittenBuiltFirst) {
  MvTubeSettings root;
  const MvProjectSettings settings = ListFileOf(kSample);
  ReadTubeSettings(root, &settings);
  const std::string path = (install / "instances.xml").string();
  ASSERT_TRUE(StoreProductInstances(root, path));
  EXPECT_TRUE(root.built);
  ASSERT_EQ(root.genericProducts.size(), 4u);
  MvTubeSettings back;
  ASSERT_TRUE(back.Parse(path.c_str(), nullptr));
  ASSERT_EQ(back.productDefInstances.size(), 4u);
  EXPECT_EQ(back.productDefInstances[0].DimensionName, "RV 100");
  EXPECT_EQ(back.productDefInstances[0].flatRep.MvHorizontalPresentation, "ValvePlan");
  EXPECT_EQ(back.productDefInstances[0].flatRep.ScaleX, 8);
  EXPECT_EQ(back.productDefInstances[3].ProdDefName, "FlowMeter");
}

// The waits' own reading happens only when nothing at all has been read, so what the
// catalogue points to never moves or repeats.
TEST_F(GenericDataFiles, AWaitReadsOnlyIntoEmptyData) {
  MvTubeSettings& root = MvTubeSettings::Instance();
  MvProjectSettings settings = ListFileOf(kSample);
  // One flat representation is enough to make the data count as not empty. The wait then reads
  // nothing, although the definitions are still missing.
  root.flatRepDefinitions.emplace_back().name = "Read before";
  WaitForTubeSettings(&settings);
  EXPECT_TRUE(root.productDefinitions.empty());
  root.flatRepDefinitions.clear();
  WaitForTubeSettings(&settings);
  EXPECT_EQ(root.productDefinitions.size(), 3u);
  // The address is kept as well as the count: a second reading that replaced the entries by equal
  // ones would still give 3, but could move the first.
  const MvProductDefinition* first = &root.productDefinitions.front();
  WaitForTubeSettings(&settings);
  EXPECT_EQ(root.productDefinitions.size(), 3u);
  EXPECT_EQ(&root.productDefinitions.front(), first);
  // Instance() is shared by the whole process, so the lists are emptied for the tests that follow.
  // The 2 flat representations left here would turn the single one the fault test expects into 3.
  root.productDefinitions.clear();
  root.productDefInstances.clear();
  root.flatRepDefinitions.clear();
}

// One entry goes in before the throw, so the test can tell data that was kept from data that was
// dropped. The settings are not touched, which is why the caller may pass null.
void ThrowingLoader(MvProjectSettings*) {
  MvTubeSettings::Instance().flatRepDefinitions.emplace_back().name = "read before the fault";
  throw std::runtime_error("damaged");
}

// What the worker meets ends its reading with what it read; the process goes on.
TEST(GenericLoader, AFaultOnTheWorkerEndsTheReadingWithWhatWasRead) {
  for (bool atOnce : {false, true}) {
    // With the variable unset the loader runs on the worker; set to "1" it runs before the start
    // returns. The throw must not reach the test in either case.
    ScopedEnv mode("AERODUX", atOnce ? std::optional<std::string>("1") : std::nullopt);
    MvTubeSettings& root = MvTubeSettings::Instance();
    StartTubeSettingsLoading(ThrowingLoader, nullptr);
    WaitTubeSettingsLoading();
    ASSERT_EQ(root.flatRepDefinitions.size(), 1u) << atOnce;
    root.flatRepDefinitions.clear();
    root.genericProducts.clear();
    root.built = false;
  }
}

// The start-up on the sample installation with "AERODUX": everything there on return.
TEST(GenericStartup, DISABLED_AtOnce) {
  ScopedEnv folder("CADHOST_INSTALL", kSample.string());
  ScopedEnv atOnce("AERODUX", "1");
  int appId = 0;
  ASSERT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, &appId), AcRx::kRetOK);
  MvTubeSettings& root = MvTubeSettings::Instance();
  EXPECT_EQ(root.productDefinitions.size(), 3u);
  EXPECT_EQ(root.productDefInstances.size(), 4u);
  ASSERT_TRUE(root.built);
  // Products follow the order of the instances: product 0 belongs to instance 0, which the last
  // check confirms by address, so it is the list's own entry and not a copy.
  ASSERT_EQ(root.genericProducts.size(), 4u);
  VGenericProduct& valve = *root.genericProducts[0];
  EXPECT_EQ(valve.model, "RV");
  EXPECT_EQ(valve.GraphicalChain().GetLinks().size(), 2u);
  EXPECT_EQ(valve.joints.NumberOfHardJoints(), 2);
  EXPECT_EQ(valve.systemName, "KX1") << "the current system";
  ASSERT_NE(valve.horizontalFlatRep, nullptr);
  EXPECT_EQ(valve.horizontalFlatRep->symbolName, "VALVE");
  EXPECT_EQ(valve.symbolScaleX, 8);
  EXPECT_EQ(root.genericProducts[2]->joints.NumberOfHardJoints(), 3);
  EXPECT_EQ(root.genericProducts[3]->horizontalFlatRep, nullptr);
  EXPECT_EQ(valve.GetProductDefinitionInstance(), &root.productDefInstances[0]);
  acrxEntryPoint(AcRx::kUnloadAppMsg, &appId);
}

// The hold is a plain function without captures, so what it shares with the test lives at
// namespace scope. A latch cannot be reset, which is enough here as the test runs once per
// process.
std::latch release(1);
std::atomic<bool> released{false};
void HoldWorker() {
  WaitTubeSettingsLoading();  // on the worker itself: at once, or this would never return
  release.wait();
}

// The start-up without "AERODUX", its worker held until a lookup is under way.
TEST(GenericStartup, DISABLED_OnTheWorker) {
  ScopedEnv folder("CADHOST_INSTALL", kSample.string());
  ScopedEnv onWorker("AERODUX", std::nullopt);
  // The hold must be in place before the entry point runs, because that call starts the worker.
  SetTubeSettingsWorkerHold(HoldWorker);
  int appId = 0;
  ASSERT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, &appId), AcRx::kRetOK);
  MvTubeSettings& root = MvTubeSettings::Instance();
  EXPECT_TRUE(root.IsEmpty()) << "start-up returned before the worker read";
  // The main thread is about to block in the lookup and cannot free the worker itself, so a second
  // thread does. It sets the flag before the count-down; whoever gets past the latch afterwards
  // sees it as true.
  std::thread releaser([] {
    released = true;
    release.count_down();
  });
  const auto& definitions =
      MvAcMain::Workspace().GetCatalogue()->GetProductDefinitions(&MvAcMain::ProjSettings());
  EXPECT_TRUE(released);
  releaser.join();
  EXPECT_EQ(definitions.size(), 3u);
  EXPECT_EQ(root.productDefinitions.size(), 3u) << "each once";
  // The catalogue's map holds the address of the second entry in the root's own list, so that
  // entry has to stay where it is while the map is in use.
  EXPECT_EQ(definitions.at("BoxUnit"), &*std::next(root.productDefinitions.begin()));
  EXPECT_FALSE(root.built) << "built on the main thread when first asked for";
  EXPECT_EQ(GetGenericProducts(root).size(), 4u);
  // A later wait returns at once and reads nothing.
  WaitForTubeSettings(&MvAcMain::ProjSettings());
  EXPECT_EQ(root.productDefinitions.size(), 3u);
  EXPECT_EQ(root.productDefInstances.size(), 4u);
  SetTubeSettingsWorkerHold(nullptr);
  acrxEntryPoint(AcRx::kUnloadAppMsg, &appId);
}

TEST(GenericStartup, FillsTheGenericDataAtOnceOrOnTheWorker) {
  // Names that begin with DISABLED_ are skipped in an ordinary Google Test run, so these two are
  // run by name in child processes. The output is shown when a child fails.
  for (const char* test : {"GenericStartup.DISABLED_AtOnce", "GenericStartup.DISABLED_OnTheWorker"}) {
    std::string output;
    EXPECT_TRUE(aerodux::test::RunChildTest(test, &output)) << output;
  }
}

TEST(GenericStartup, CadhostStartsAndQuitsAlsoWhileTheWorkerReads) {
  TempDir large("generic-large");
  aerodux::test::WriteGeneratedGenericData(large / "Db", 5000);
  const struct {
    std::string install;
    bool atOnce;
  } cases[] = {{kSample.string(), true}, {kSample.string(), false}, {large.path().string(), false}};
  // QUIT is the first command, so cadhost closes right after its start-up. In the last case the
  // worker may still be reading the generated data at that moment, and the exit code must be 0
  // even then.
  for (const auto& c : cases) {
    ScopedEnv atOnce("AERODUX", c.atOnce ? std::optional<std::string>("1") : std::nullopt);
    const aerodux::test::ProcessResult run =
        aerodux::test::RunProcess(aerodux::test::BinPath("cadhost"), {"--install", c.install, "-c", "QUIT"});
    EXPECT_EQ(run.exitCode, 0) << c.install << "\n" << run.output;
  }
}

}  // namespace
