#include "host/MvAcDbSettings.h"

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdSystemVariables.h"
#include "host/MvAcSystemVariables.h"

MvAcDbSettings::MvAcDbSettings(bool save) : restoreOnExit(save) {
  if (!restoreOnExit) return;
  database = acdbHostApplicationServices()->workingDatabase();
  if (database == nullptr) {
    // Nothing to guard: without a working database there is nothing to restore into.
    restoreOnExit = false;
    return;
  }
  ucs = MvAcGetUcsMatrix(database);
  angBase = database->angbase();
  elevationRead = MvAcGetSysVarReal("ELEVATION", elevation);
  orthoMode = database->orthomode();
  pickStyle = database->pickstyle();
}

// Each step is independent: a failed one must not keep the others from coming back.
MvAcDbSettings::~MvAcDbSettings() {
  if (!restoreOnExit) return;
  // Another drawing's values must not land in the one working now.
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr || db != database) return;
  SetCurrentUcsNoFollow(ucs);
  db->setAngbase(angBase);
  if (elevationRead) {
    resbuf value;
    value.restype = RTREAL;
    value.resval.rreal = elevation;
    acedSetVar(L"ELEVATION", &value);
  }
  db->setOrthomode(orthoMode);
  db->setPickstyle(static_cast<Adesk::Int16>(pickStyle));
}
