// The test application module through which the plan outline tests look at the preview
// in cadhost. It forwards the host's messages to the HVAC module it links to, then adds:
//   PREVIEWLTYPES  lists the linetypes of the preview database, one a line, or says that
//                  there is none.
//   TOGGLEPREVIEW  flips the preview switch (TogglePreview2D).
//   PLANRESOURCES  loads the plan drawing resources and lists the working drawing's
//                  linetypes.
//   PREVIEWOBJECTS tells how many entities the preview database holds, erased ones too.
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdCommandStack.h"
#include "arx/AcRx.h"
#include "arx/AcUt.h"
#include "LinetypeNames.h"
#include "outline/MvPreview2D.h"
#include "support/ModuleForwarding.h"

namespace {

constexpr const ACHAR* kGroup = L"CADHOST_PREVIEW_PROBE";

void ListLinetypes(AcDbDatabase* db) {
  for (const std::wstring& name : outline_test::LinetypeNames(db)) acutPrintf(L"linetype %ls\n", name.c_str());
}

void PreviewLinetypes() {
  if (!IsPreview2DEnabled()) {
    acutPrintf(L"No preview database\n");
    return;
  }
  ListLinetypes(Preview2DDatabase());
}

void PreviewObjects() {
  AcDbDatabase* preview = Preview2DDatabase();
  int count = 0;
  for (const AcDbObjectId& id : preview != nullptr ? preview->objectIds() : std::vector<AcDbObjectId>()) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) continue;
    if (AcDbEntity::cast(object) != nullptr) ++count;
    object->close();
  }
  acutPrintf(L"Preview objects %d\n", count);
}

void PlanResources() {
  acutPrintf(L"Plan resources %d\n", LoadPlanDrawingResources());
  ListLinetypes(acdbHostApplicationServices()->workingDatabase());
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    const AcRx::AppRetCode result = aerodux::test::ForwardToHvacModule(msg, appId);
    acedRegCmds->addCommand(kGroup, L"PREVIEWLTYPES", L"PREVIEWLTYPES", ACRX_CMD_MODAL, PreviewLinetypes);
    acedRegCmds->addCommand(kGroup, L"TOGGLEPREVIEW", L"TOGGLEPREVIEW", ACRX_CMD_MODAL, TogglePreview2D);
    acedRegCmds->addCommand(kGroup, L"PLANRESOURCES", L"PLANRESOURCES", ACRX_CMD_MODAL, PlanResources);
    acedRegCmds->addCommand(kGroup, L"PREVIEWOBJECTS", L"PREVIEWOBJECTS", ACRX_CMD_MODAL, PreviewObjects);
    return result;
  }
  if (msg == AcRx::kUnloadAppMsg) acedRegCmds->removeGroup(kGroup);
  return aerodux::test::ForwardToHvacModule(msg, appId);
}
