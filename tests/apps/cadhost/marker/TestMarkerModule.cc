// The test application module: registers TestMarker on load and the MARKER command,
// which asks for a label, a point and a count and appends a marker to model space of
// the working drawing. LINE (two points) and CIRCLE (centre and radius) add the host's
// own entities the same way, so that scripts can build whole drawings.
#include "TestMarker.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdCommandStack.h"
#include "arx/AcEdInput.h"
#include "arx/AcRx.h"
#include "arx/AcUt.h"

namespace {

constexpr const ACHAR* kGroup = L"CADHOST_TEST";

AcGePoint3d Point(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

// Appends the entity to model space of the working drawing and reports it as what;
// the entity is deleted when it cannot be appended.
void AddToModelSpace(AcDbEntity* entity, const ACHAR* what) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  Acad::ErrorStatus es = Acad::eNoDatabase;
  if (db != nullptr && (es = db->getSymbolTable(blocks, AcDb::kForRead)) == Acad::eOk) {
    es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
  }
  if (es != Acad::eOk) {
    delete entity;
    return;
  }
  entity->setDatabaseDefaults(db);
  AcDbObjectId id;
  if (model->appendAcDbEntity(id, entity) == Acad::eOk) {
    acutPrintf(L"\n%ls %ls added\n", what, id.handle().text().c_str());
    entity->close();
  } else {
    delete entity;
  }
  model->close();
}

void AddMarker() {
  wchar_t label[256] = {};
  ads_point at = {0, 0, 0};
  int count = 0;
  if (acedGetString(1, L"\nLabel: ", label, 256) != RTNORM) return;
  if (acedGetPoint(nullptr, L"\nLocation: ", at) != RTNORM) return;
  if (acedGetInt(L"\nCount: ", &count) != RTNORM) return;
  auto* marker = new TestMarker;
  marker->setLabel(label);
  marker->setLocation(Point(at));
  marker->setCount(count);
  AddToModelSpace(marker, L"Marker");
}

void AddLine() {
  ads_point from = {0, 0, 0}, to = {0, 0, 0};
  if (acedGetPoint(nullptr, L"\nFrom point: ", from) != RTNORM) return;
  if (acedGetPoint(from, L"\nTo point: ", to) != RTNORM) return;
  AddToModelSpace(new AcDbLine(Point(from), Point(to)), L"Line");
}

void AddCircle() {
  ads_point centre = {0, 0, 0};
  ads_real radius = 0;
  if (acedGetPoint(nullptr, L"\nCenter point: ", centre) != RTNORM) return;
  if (acedGetReal(L"\nRadius: ", &radius) != RTNORM || !(radius > 0.0)) return;
  AddToModelSpace(new AcDbCircle(Point(centre), AcGeVector3d::kZAxis, radius), L"Circle");
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* /*appId*/) {
  if (msg == AcRx::kInitAppMsg) {
    TestMarker::registerClass();
    acedRegCmds->addCommand(kGroup, L"MARKER", L"MARKER", ACRX_CMD_MODAL, AddMarker);
    acedRegCmds->addCommand(kGroup, L"LINE", L"LINE", ACRX_CMD_MODAL, AddLine);
    acedRegCmds->addCommand(kGroup, L"CIRCLE", L"CIRCLE", ACRX_CMD_MODAL, AddCircle);
  } else if (msg == AcRx::kUnloadAppMsg) {
    acedRegCmds->removeGroup(kGroup);
    TestMarker::unregisterClass();
  }
  return AcRx::kRetOK;
}
