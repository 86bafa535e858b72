#include "outline/MvPreview2D.h"

#include <memory>
#include <string>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbTextStyleTable.h"
#include "arx/AcEdCommandLine.h"
#include "arx/AcGiTextStyle.h"
#include "arx/AcUt.h"
#include "settings/MvInstallation.h"
#include "settings/MvRegistryAccess.h"
#include "win/WinCodePage.h"

namespace {

constexpr const char* kSwitchKey = "Software\\Mervik\\Aerodux";
constexpr const char* kSwitchValue = "Preview2D";
constexpr const wchar_t* kProgramLinetypes = L"AERODUX_*";

std::unique_ptr<AcDbDatabase>& PreviewDatabase() {
  static std::unique_ptr<AcDbDatabase> database;
  return database;
}

AcGiTextStyle textStyle;

std::wstring LinetypeFile() { return win::AnsiToWide(MvInstallation::MainDir() + "\\Aerodux.lin"); }

}  // namespace

void SetupPreview2D(bool enable) {
  std::unique_ptr<AcDbDatabase>& database = PreviewDatabase();
  // Dropping the database also releases the outline objects that the drawings erased
  // in it.
  database.reset();
  if (!enable || ReadRegistryStringCU(kSwitchKey, kSwitchValue) == "OFF") return;
  // A side database: it belongs to no document.
  database = std::make_unique<AcDbDatabase>(true, true);
  database->disableUndoRecording(true);
  database->loadLineTypeFile(kProgramLinetypes, LinetypeFile().c_str());
}

bool IsPreview2DEnabled() { return PreviewDatabase() != nullptr; }

AcDbDatabase* Preview2DDatabase() { return PreviewDatabase().get(); }

bool DrawPreview2D(AcGiViewportDraw*, AcDbEntity*) { return false; }

void TogglePreview2D() {
  if (IsPreview2DEnabled()) {
    WriteRegistryStringCU(kSwitchKey, kSwitchValue, "OFF");
    acutPrintf(L"\n2D preview disabled\n");
    SetupPreview2D(false);
  } else {
    WriteRegistryStringCU(kSwitchKey, kSwitchValue, "ON");
    acutPrintf(L"\n2D preview enabled\n");
    SetupPreview2D(true);
  }
  acedCommandS(RTSTR, L"._REGENALL", RTNONE);
}

int LoadPlanDrawingResources() {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  if (IsPreview2DEnabled()) {
    SetupPreview2D(true);
    if (working != nullptr) {
      working->disableUndoRecording(true);
      working->loadLineTypeFile(kProgramLinetypes, LinetypeFile().c_str());
      working->disableUndoRecording(false);
    }
  }
  AcDbObjectId standard;
  if (working != nullptr) {
    AcDbTextStyleTable* styles = nullptr;
    if (working->getSymbolTable(styles, AcDb::kForRead) == Acad::eOk) {
      styles->getAt(L"Standard", standard);
      styles->close();
    }
  }
  fromAcDbTextStyle(textStyle, standard);
  return textStyle.loadStyleRec();
}

AcGiTextStyle& PlanTextStyle() { return textStyle; }
