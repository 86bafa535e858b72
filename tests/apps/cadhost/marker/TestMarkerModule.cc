// The test application module: registers TestMarker on load and the MARKER command,
// which asks for a label, a point and a count and appends a marker to model space of
// the working drawing.
#include "TestMarker.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdCommandStack.h"
#include "arx/AcEdInput.h"
#include "arx/AcRx.h"
#include "arx/AcUt.h"

namespace {

constexpr const ACHAR* kGroup = L"CADHOST_TEST";

void AddMarker() {
  wchar_t label[256] = {};
  ads_point at = {0, 0, 0};
  int count = 0;
  if (acedGetString(1, L"\nLabel: ", label, 256) != RTNORM) return;
  if (acedGetPoint(nullptr, L"\nLocation: ", at) != RTNORM) return;
  if (acedGetInt(L"\nCount: ", &count) != RTNORM) return;

  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTable* blocks = nullptr;
  if (db == nullptr || db->getSymbolTable(blocks, AcDb::kForRead) != Acad::eOk) return;
  AcDbBlockTableRecord* model = nullptr;
  const Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
  blocks->close();
  if (es != Acad::eOk) return;
  auto* marker = new TestMarker;
  marker->setLabel(label);
  marker->setLocation(AcGePoint3d(at[0], at[1], at[2]));
  marker->setCount(count);
  marker->setDatabaseDefaults(db);
  AcDbObjectId id;
  if (model->appendAcDbEntity(id, marker) == Acad::eOk) {
    acutPrintf(L"\nMarker %ls added\n", id.handle().text().c_str());
    marker->close();
  } else {
    delete marker;
  }
  model->close();
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* /*appId*/) {
  if (msg == AcRx::kInitAppMsg) {
    TestMarker::registerClass();
    acedRegCmds->addCommand(kGroup, L"MARKER", L"MARKER", ACRX_CMD_MODAL, AddMarker);
  } else if (msg == AcRx::kUnloadAppMsg) {
    acedRegCmds->removeGroup(kGroup);
    TestMarker::unregisterClass();
  }
  return AcRx::kRetOK;
}
