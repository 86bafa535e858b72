#include "settings/MvAcDbSettings.h"

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdSystemVariables.h"
#include "host/MvAcSystemVariables.h"

MvAcDbSettings::MvAcDbSettings(bool save) : restoreOnExit(save) {
  if (!restoreOnExit) return;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) {
    // Nothing to guard: without a working database there is nothing to restore into.
    restoreOnExit = false;
    return;
  }
  ucs = MvAcGetUcsMatrix(db);
  angBase = db->angbase();
  MvAcGetSysVarReal("ELEVATION", elevation);
  orthoMode = db->orthomode() ? 1 : 0;
  pickStyle = db->pickstyle();
}

// Each step is independent: a failed one must not keep the others from coming back.
MvAcDbSettings::~MvAcDbSettings() {
  if (!restoreOnExit) return;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  SetCurrentUcsNoFollow(ucs);
  db->setAngbase(angBase);
  resbuf value;
  value.restype = RTREAL;
  value.resval.rreal = elevation;
  acedSetVar(L"ELEVATION", &value);
  db->setOrthomode(orthoMode != 0);
  db->setPickstyle(pickStyle);
}
