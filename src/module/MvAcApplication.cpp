#include "module/MvAcApplication.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "api/tools/DeveloperCommands.h"
#include "arx/AcEdCommandLine.h"
#include "arx/AcEdCommandStack.h"
#include "arx/AcEdInput.h"
#include "arx/AcEditor.h"
#include "arx/AcGiDrawingPreparer.h"
#include "arx/AcRxClass.h"
#include "arx/AcRxService.h"
#include "arx/AcUt.h"
#include "dataproduct/MvTubeSettingsLoading.h"
#include "dyngeom/DynamicGeometryDictionary.h"
#include "dyngeom/DynamicGeometryLeaf.h"
#include "host/MvAcBlockActivator.h"
#include "host/MvAcCenterlineOsnap.h"
#include "host/MvAcEntity.h"
#include "host/MvAcParallelBodies.h"
#include "msxml/SafeXml.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "outline/MvPreview2D.h"
#include "product/MvAcisModeler.h"
#include "room_text/MvAcEntityEditReactor.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvAcSpace.h"
#include "room_text/MvAcTextController.h"
#include "selector/MvProductBuilder.h"
#include "selector/MvWorkspace.h"
#include "settings/MvAcDrawingSettings.h"
#include "settings/MvAcMain.h"
#include "settings/MvDrawingSettingsTable.h"
#include "settings/MvInstallation.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegUnits.h"
#include "util/ArxObjectHolder.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"
#include "win/WinPath.h"

namespace {

// Transparent (1) and using the pick set (2).
constexpr Adesk::Int32 kCommandFlags = ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET;
constexpr int kDefaultResolution = 16;

int currentResolution = kDefaultResolution;
std::unique_ptr<MvAcEntityEditReactor> editReactor;

// Children before their parents.
void DeleteHostClasses() {
  MvAcCenterlineOsnapInfo::rxUninit();
  MvAcBlockActivator::rxUninit();
  MvAcEntity::rxUninit();
  MvAcTextController::rxUninit();
  MvAcRoomTextController::rxUninit();
  MvAcDrawingSettings::rxUninit();
  MvAcSpace::rxUninit();
  DynamicGeometryDictionary::rxUninit();
  DynamicGeometryLeaf::rxUninit();
  acrxBuildClassHierarchy();
}

void SetTolerances() {
  MvGe::distanceTolerance = MvRegUnits::MeasureValue(1.0);
  MvGe::circAngles.clear();
  for (double angle : {0.0, 15.0, 30.0, 45.0, 60.0, 90.0}) MvGe::circAngles.push_back(angle);
}

// Why a catalogue file that is there was not taken.
const wchar_t* CatalogueRefusal(MvDef::ErrorStatus status) {
  switch (status) {
    case MvDef::eRecordRefused: return L"not a catalogue this version can read";
    case MvDef::eFilerError: return L"damaged or cut short";
    case MvDef::eCannotOpen: return L"cannot be opened";
    default: return L"cannot be read";
  }
}

void AddCommand(const ACHAR* name, AcRxFunctionPtr function) {
  acedRegCmds->addCommand(kMvCommandGroup, name, name, kCommandFlags, function, nullptr, -1, nullptr);
}

}  // namespace

void MvAcRegisterHostClasses() {
  MvAcEntity::rxInit();
  MvAcBlockActivator::rxInit();
  MvAcTextController::rxInit();
  MvAcRoomTextController::rxInit();
  MvAcDrawingSettings::rxInit();
  MvAcSpace::rxInit();
  DynamicGeometryDictionary::rxInit();
  DynamicGeometryLeaf::rxInit();
  acrxBuildClassHierarchy();
}

std::string MvAcGetDbFolder() { return MvInstallation::DatabaseDir(); }

void MvAcLoadProductCatalogue(const std::string& path) {
  // An installation without a catalogue is normal and says nothing; one whose file is
  // there but refused would otherwise leave the user with an empty catalogue and no
  // word of why.
  std::error_code ignored;
  if (!std::filesystem::exists(win::HostPath(path), ignored)) return;
  MvProductBuilder* catalogue = MvAcMain::Workspace().GetCatalogue();
  const MvDef::ErrorStatus status = catalogue->ReadFile(path);
  if (status == MvDef::eOk) return;
  // Nothing of a refused file is kept, also not the part read before the fault.
  catalogue->Clear();
  acutPrintf(L"\nThe product catalogue %ls is refused (%ls); the catalogue is empty.\n",
             win::ShownPath(path).c_str(), CatalogueRefusal(status));
}

void MvAcInitApplication() {
  acrxRegisterService(kMvServiceName);
  MvAcRegisterHostClasses();
  MvBuildAllClasses();
  SetTolerances();
  MvAcMain::ProjSettings().SetStartValues();
  MvAcEntity::SetResolution(currentResolution);
  editReactor = std::make_unique<MvAcEntityEditReactor>();
  acedEditor->addReactor(editReactor.get());
  MvAcLoadProductCatalogue(MvAcGetDbFolder() + "\\" + MvRegUnits::GetCountryName() + "\\products.qpd");
  StartTubeSettingsLoading(LoadGenericProductDefinitions, &MvAcMain::ProjSettings());
  SetupPreview2D(true);
  acgiSetDrawingPreparer(&MvAcParallelBodies::Module());
  AddCommand(L"AduxResolution", MvAcResolutionCommand);
  AddCommand(L"AduxHide2D", MvAcMain::Delete2D);
  MvAcRegisterDeveloperCommands();
}

void MvAcUnloadApplication() {
  // The loader reads into the module's data: it must not outlive the module.
  WaitTubeSettingsLoading();
  SetupPreview2D(false);
  acgiSetDrawingPreparer(nullptr);
  acedEditor->removeReactor(editReactor.get());
  editReactor.reset();
  DeleteHostClasses();
  // What the start-up made for the module's lifetime goes with the module.
  MvObjectClass::DestroyClasses();
  MvDrawingSettingsTable::Free();
  FreeObjectRepPool();
  // Last: the loader, which parses on its own thread, has been waited for above.
  msxml_detail::ReleaseXml();
}

int MvAcCurrentResolution() { return currentResolution; }

void MvAcResolutionCommand() {
  const std::wstring prompt = L"\nSpecify resolution: <" + std::to_wstring(currentResolution) + L">";
  int resolution = 0;
  // A count the modeler cannot facet with is refused as out of range: the prompt is
  // asked again, and neither the project nor the view changes.
  for (;;) {
    if (acedGetInt(prompt.c_str(), &resolution) != RTNORM) return;
    if (resolution >= MvAcisModeler::kMinResolution && resolution <= MvAcisModeler::kMaxResolution) break;
    acutPrintf(L"Value out of range: %d (the resolution is from %d to %d).\n", resolution,
               MvAcisModeler::kMinResolution, MvAcisModeler::kMaxResolution);
  }
  currentResolution = resolution;
  MvAcMain::ProjSettings().entityResolution = currentResolution;
  MvAcEntity::SetResolution(currentResolution);
  acedCommandS(RTSTR, L"._REGENALL", RTNONE);
}
