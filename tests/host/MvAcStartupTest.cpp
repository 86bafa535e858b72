// The module's start-up, second load and unload run in-process through acrxEntryPoint,
// and the command "AduxResolution".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLinetypeTable.h"
#include "arx/AcEdCommandLine.h"
#include "arx/AcEdCommandStack.h"
#include "arx/AcEdInput.h"
#include "arx/AcEditor.h"
#include "arx/AcRx.h"
#include "arx/AcRxClass.h"
#include "arx/AcRxDictionary.h"
#include "arx/AcRxDynamicLinker.h"
#include "product/MvAcisModeler.h"
#include "selector/MvProductBuilder.h"
#include "selector/MvSelector.h"
#include "filing/MvFileFiler.h"
#include "module/MvAcApplication.h"
#include "selector/MvWorkspace.h"
#include "settings/MvAcMain.h"
#include "outline/MvPreview2D.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegUnits.h"
#include "support/TestSupport.h"
#include "util/MvGe.h"

// Drives the module through its entry point inside the test process. The Startup fixture sends the
// load message once, after preparing an installation folder, and its tests read what that left in
// the host's dictionaries, command stack, editor and workspace. That state belongs to the process,
// so order counts: the defaults are checked before the resolution command changes them, and
// unloading comes last. Start-ups from another folder run in child processes, as DISABLED_ tests
// that a parent test starts by name.
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);

namespace {

// Each of these names must be in the class dictionary after the load and gone from it after the
// unload.
const wchar_t* const kHostClasses[] = {L"MvAcEntity",          L"MvAcBlockActivator",        L"MvAcTextController",
                                       L"MvAcRoomTextController", L"MvAcDrawingSettings",    L"MvAcSpace",
                                       L"DynamicGeometryDictionary", L"DynamicGeometryLeaf"};

// A name that is not registered gives null, which the unload test relies on.
AcRxClass* ClassNamed(const wchar_t* name) { return AcRxClass::cast(acrxClassDictionary->at(name)); }

std::vector<std::wstring> nestedCommands;
// Takes the place of the host's command executor: it notes the line and reports success, but runs
// nothing.
bool RecordCommand(const std::wstring& line) {
  nestedCommands.push_back(line);
  return true;
}

std::string SampleCatalogue() { return std::string(AERODUX_DATA_DIR) + "/Db/SE/products.qpd"; }

// One load for the whole program: the module initialises once per process.
class Startup : public ::testing::Test {
 protected:
  // The folder, the catalogue in it and CADHOST_INSTALL must all be in place before the load
  // message, because start-up reads the catalogue from there.
  static void SetUpTestSuite() {
    install = new aerodux::test::TempDir("startup-install");
    std::filesystem::create_directories(install->path() / "Db" / "SE");
    std::filesystem::copy_file(SampleCatalogue(), install->path() / "Db" / "SE" / "products.qpd");
    setenv("CADHOST_INSTALL", install->path().c_str(), 1);
    // Values that start-up has to overwrite. SetsTolerancesAndProjectDefaults can then tell that
    // the load set them, and not a static initialiser.
    MvGe::circAngles = {5.0};
    MvGe::distanceTolerance = 123.0;
    ASSERT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, &appId), AcRx::kRetOK);
  }
  // Kept for the rest of the process, since a later test builds its expected paths from it.
  static inline aerodux::test::TempDir* install = nullptr;
  // Its address identifies the module to the host, so the load, the unload and the linker queries
  // all pass the same one.
  static inline int appId = 0;
};

}  // namespace

TEST_F(Startup, RegistersServiceClassesCommandsAndTheApplication) {
  EXPECT_TRUE(acrxServiceDictionary->has(L"Mervik_Aerodux"));
  EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(&appId));
  EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(&appId));
  for (const wchar_t* name : kHostClasses) {
    AcRxClass* cls = ClassNamed(name);
    ASSERT_NE(cls, nullptr) << name;
    ASSERT_NE(cls->myParent(), nullptr) << name;
    // MvAcSpace is registered with its own version pair, 33 and 55, and no proxy flags; the other
    // names share one set of values.
    if (std::wstring(name) == L"MvAcSpace") {
      EXPECT_EQ(cls->dwgVersion(), 33);
      EXPECT_EQ(cls->maintenanceVersion(), 55);
      EXPECT_EQ(cls->proxyFlags(), 0);
      EXPECT_EQ(std::wstring(cls->dxfName()), L"MVACSPACE");
    } else {
      EXPECT_EQ(cls->dwgVersion(), 21) << name;
      EXPECT_EQ(cls->maintenanceVersion(), 0) << name;
      EXPECT_EQ(cls->proxyFlags(), 895) << name;
      EXPECT_EQ(std::wstring(cls->appName()), L"AERODUX") << name;
    }
  }
  EXPECT_EQ(std::wstring(ClassNamed(L"DynamicGeometryDictionary")->myParent()->name()), L"AcDbDictionary");
  EXPECT_EQ(std::wstring(ClassNamed(L"MvAcBlockActivator")->myParent()->name()), L"MvAcEntity");
  EXPECT_EQ(std::wstring(ClassNamed(L"MvAcEntity")->dxfName()), L"MV_HVAC_ENTITY");
  EXPECT_EQ(std::wstring(ClassNamed(L"MvAcBlockActivator")->dxfName()), L"MV_HVAC_BLOCK_ACTIVATOR");
  // The local name equals the global one, so a command is typed the same way in every language of
  // the host.
  for (const wchar_t* name : {L"AduxResolution", L"AduxHide2D"}) {
    const AcEdCommand* cmd = acedRegCmds->lookupCmd(name);
    ASSERT_NE(cmd, nullptr) << name;
    EXPECT_EQ(cmd->group, L"AERODUX");
    EXPECT_EQ(cmd->localName, cmd->globalName);
    EXPECT_EQ(cmd->flags, ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET);
  }
  // The module's own editor reactor; after the unload the list must be empty.
  EXPECT_EQ(acedEditor->reactors().size(), 1u);
}

// This installation has no linetype file: the preview database is made all the same,
// with the default drawing's linetypes only.
TEST_F(Startup, MakesThePreviewDatabaseWithoutUndoAndWithTheLinetypesTheInstallationHas) {
  ASSERT_TRUE(IsPreview2DEnabled());
  AcDbDatabase* preview = Preview2DDatabase();
  EXPECT_FALSE(preview->undoRecording());
  AcDbLinetypeTable* linetypes = nullptr;
  ASSERT_EQ(preview->getSymbolTable(linetypes, AcDb::kForRead), Acad::eOk);
  int count = 0;
  AcDbLinetypeTableIterator* it = nullptr;
  // The caller owns the iterator and must delete it, and the table stays open for read until it is
  // closed below.
  linetypes->newIterator(it);
  for (; !it->done(); it->step()) ++count;
  delete it;
  EXPECT_TRUE(linetypes->has(L"Continuous"));
  linetypes->close();
  EXPECT_EQ(count, 3);
}

TEST_F(Startup, ReadsTheCountrysCatalogueIntoTheWorkspace) {
  // The sample is read a second time, straight from the data folder, so the test compares two
  // readings and needs no fixed counts that change with the data.
  MvProductBuilder sample;
  ASSERT_EQ(sample.ReadFile(SampleCatalogue()), MvDef::eOk);
  // Without this check two empty catalogues would count as equal and the test would prove nothing.
  ASSERT_FALSE(sample.groupInfos.empty());
  const MvProductBuilder* catalogue = MvAcMain::Workspace().GetCatalogue();
  EXPECT_EQ(catalogue->groupInfos.size(), sample.groupInfos.size());
  EXPECT_EQ(catalogue->Count(), sample.Count());
  // The selector works on the workspace's own catalogue object, not on a second copy of it.
  EXPECT_EQ(MvAcMain::Workspace().GetSelector()->GetBuilder(), catalogue);
}

// Run in a process of its own by the test below: the module initialises once per process.
TEST(StartupWithoutCatalogue, DISABLED_LeavesTheCatalogueEmpty) {
  aerodux::test::TempDir empty("empty-install");
  // The folder exists but holds no Db/SE/products.qpd, and the variable must be set before the
  // load message.
  aerodux::test::ScopedEnv folder("CADHOST_INSTALL", empty.path().string());
  int appId = 0;
  testing::internal::CaptureStdout();
  acrxEntryPoint(AcRx::kInitAppMsg, &appId);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // a missing catalogue is no news
  EXPECT_TRUE(MvAcMain::Workspace().GetCatalogue()->groupInfos.empty());
  EXPECT_EQ(MvAcMain::Workspace().GetCatalogue()->Count(), 0);
  EXPECT_TRUE(acrxServiceDictionary->has(L"Mervik_Aerodux"));
  acrxEntryPoint(AcRx::kUnloadAppMsg, &appId);
}

TEST(StartupWithoutCatalogue, CompletesWithAnEmptyCatalogue) {
  std::string output;
  // The child's output is shown only when the child fails.
  EXPECT_TRUE(aerodux::test::RunChildTest("StartupWithoutCatalogue.DISABLED_LeavesTheCatalogueEmpty", &output))
      << output;
}

// Run in processes of their own by the test below. The environment variable names the
// damage: the sample cut in half, or a catalogue of a newer version.
TEST(StartupWithDamagedCatalogue, DISABLED_NamesTheFileAndCompletesEmpty) {
  // Any value but "cut", and an unset variable too, leads to the newer-version case.
  const std::string damage = std::getenv("DAMAGED_CATALOGUE") ? std::getenv("DAMAGED_CATALOGUE") : "";
  aerodux::test::TempDir install("damaged-install");
  std::filesystem::create_directories(install.path() / "Db" / "SE");
  const std::filesystem::path file = install.path() / "Db" / "SE" / "products.qpd";
  if (damage == "cut") {
    const std::string bytes = aerodux::test::ReadFileBytes(SampleCatalogue());
    // Keeps the first half of the bytes: of a file of 1001 bytes, the first 500.
    aerodux::test::WriteFileBytes(file, bytes.substr(0, bytes.size() / 2));
  } else {
    // Writes a well-formed beginning with the right class header, then a version one above the
    // current one, and nothing more. Only the version can be the cause of the refusal.
    MvFileFiler newer;
    ASSERT_EQ(newer.SetFileName(file.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    newer.WriteItem(std::string(MvProductBuilder::kClassHeader));
    newer.WriteItem(MvProductBuilder::kFileVersion + 1);
    newer.Close();
    // Asked after Close, so that the state covers the whole writing of the file.
    ASSERT_EQ(newer.Status(), MvDef::eOk);
  }
  aerodux::test::ScopedEnv folder("CADHOST_INSTALL", install.path().string());
  int appId = 0;
  testing::internal::CaptureStdout();
  acrxEntryPoint(AcRx::kInitAppMsg, &appId);
  const std::string reason = damage == "cut" ? "damaged or cut short" : "not a catalogue this version can read";
  // The whole captured output is compared, so a second message or another wording fails the test.
  // The path is the installation folder with forward slashes after it.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\nThe product catalogue " + install.path().string() + "/Db/SE/products.qpd is refused (" + reason +
                "); the catalogue is empty.\n");
  EXPECT_TRUE(MvAcMain::Workspace().GetCatalogue()->groupInfos.empty());
  EXPECT_EQ(MvAcMain::Workspace().GetCatalogue()->Count(), 0);
  EXPECT_TRUE(acedRegCmds->lookupCmd(L"AduxHide2D"));  // start-up went on to its end
  acrxEntryPoint(AcRx::kUnloadAppMsg, &appId);
}

TEST(StartupWithDamagedCatalogue, SaysSoInOneLineAndCompletesWithAnEmptyCatalogue) {
  // Each kind of damage needs a child of its own, as one process can start the module only once.
  // The child learns the kind from the environment it inherits.
  for (const char* damage : {"cut", "newer"}) {
    aerodux::test::ScopedEnv kind("DAMAGED_CATALOGUE", damage);
    std::string output;
    EXPECT_TRUE(aerodux::test::RunChildTest("StartupWithDamagedCatalogue.DISABLED_NamesTheFileAndCompletesEmpty", &output))
        << damage << ": " << output;
  }
}

TEST_F(Startup, SetsTolerancesAndProjectDefaults) {
  EXPECT_EQ(MvGe::circAngles, (std::vector<double>{0, 15, 30, 45, 60, 90}));
  // The expected tolerance goes through the same unit conversion as the module's, so the test
  // holds whatever unit is in force.
  EXPECT_EQ(MvGe::DistTol(), MvRegUnits::MeasureValue(1.0));
  MvProjectSettings& settings = MvAcMain::ProjSettings();
  EXPECT_EQ(settings.entityResolution, 16);
  EXPECT_EQ(MvAcisModeler::Global().GetResolution(), 16);
  EXPECT_EQ(settings.GetCurrentSystemName(), "KX1");
  EXPECT_EQ(settings.GetCurrentSystemClass(), 0);
  const std::string db = MvAcGetDbFolder();
  // The folder is joined as text with a backslash, whatever separators the installation path has,
  // and the file paths below continue from it in the same way.
  EXPECT_EQ(db, install->path().string() + "\\Db");
  EXPECT_EQ(settings.genFilesPath, db + "\\gen_files.xml");
  EXPECT_EQ(settings.radiatorsPath, db + "\\Radiators.xml");
  EXPECT_EQ(settings.pipeSeriesPath, db + "\\PipeSeries.xml");
  EXPECT_EQ(settings.userPipeSeriesPath, db + "\\PipeSeries_user.xml");
  EXPECT_EQ(settings.value91, 50.0);
}

TEST_F(Startup, ResolutionCommandTakesANormalAnswerOnly) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  acedSetCommandExecutor(RecordCommand);
  nestedCommands.clear();
  // The command was registered as "AduxResolution"; finding it in capitals shows that the look-up
  // ignores case.
  const AcEdCommand* cmd = acedRegCmds->lookupCmd(L"ADUXRESOLUTION");
  ASSERT_NE(cmd, nullptr);

  // One source feeds all three calls in turn. The blank is Enter for the first call, 8 goes to the
  // second, and the third takes "x" and -3 and then finds the source used up, which counts as a
  // cancel.
  auto answers = AcEdInputSource::FromInline(" ;8;x;-3");
  acedSetInputSource(&answers);
  cmd->function();  // Enter: nothing changes, no regeneration
  EXPECT_EQ(MvAcCurrentResolution(), 16);
  EXPECT_TRUE(nestedCommands.empty());
  cmd->function();
  // An accepted answer must reach the current value, the project setting and the modeler together,
  // and ask for one regeneration.
  EXPECT_EQ(MvAcCurrentResolution(), 8);
  EXPECT_EQ(MvAcMain::ProjSettings().entityResolution, 8);
  EXPECT_EQ(MvAcisModeler::Global().GetResolution(), 8);
  EXPECT_EQ(nestedCommands, (std::vector<std::wstring>{L"._REGENALL"}));
  cmd->function();  // "x" and -3 (outside 1..256) are refused and asked again; then a cancel
  EXPECT_EQ(MvAcMain::ProjSettings().entityResolution, 8);
  EXPECT_EQ(MvAcisModeler::Global().GetResolution(), 8);
  EXPECT_EQ(MvAcCurrentResolution(), 8);
  // Still the one line from the answer 8: a cancelled call asks for no regeneration.
  EXPECT_EQ(nestedCommands.size(), 1u);

  // The answers and the database are locals of this test, so the host must let go of both before
  // they are destroyed.
  acedSetInputSource(nullptr);
  acedSetCommandExecutor(nullptr);
  MvAcMain::ProjSettings().entityResolution = 16;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

// Runs last in this program (gtest keeps the order of a file's tests).
TEST_F(Startup, ZUnloadKeepsServiceAndCommandsAndALaterLoadInitialisesNothing) {
  // Shows that the preview is on beforehand, so that finding it off below is the work of the
  // unload.
  EXPECT_TRUE(IsPreview2DEnabled());
  acrxEntryPoint(AcRx::kUnloadAppMsg, &appId);
  for (const wchar_t* name : kHostClasses) EXPECT_EQ(ClassNamed(name), nullptr) << name;
  // The service and the commands outlive the unload. The service is also the mark by which a later
  // load knows that the process was initialised before.
  EXPECT_TRUE(acrxServiceDictionary->has(L"Mervik_Aerodux"));
  EXPECT_TRUE(acedRegCmds->hasGroup(L"AERODUX"));
  EXPECT_TRUE(acedEditor->reactors().empty());
  EXPECT_FALSE(IsPreview2DEnabled());

  // A later load in the same process finds the service: nothing is initialised again,
  // and the unload message of that load does nothing either.
  MvGe::circAngles = {7.0};
  acrxEntryPoint(AcRx::kInitAppMsg, &appId);
  EXPECT_EQ(ClassNamed(L"MvAcDrawingSettings"), nullptr);
  EXPECT_EQ(MvGe::circAngles, (std::vector<double>{7.0}));
  // Switched on by hand because the first unload left it off; an unload that did its work again
  // would turn it off and be noticed.
  SetupPreview2D(true);  // what an unload would switch off
  acrxEntryPoint(AcRx::kUnloadAppMsg, &appId);
  EXPECT_TRUE(IsPreview2DEnabled());
  SetupPreview2D(false);
}
