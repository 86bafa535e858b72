/*
 * Registers the text controller class with the host, files its record in the drawing and reacts
 * when a watched object changes. The record is strictly sequential: base object fields, shared
 * controller part, row lines, text settings, two texts; dwgOutFields and dwgInFields must keep the
 * same order. Reading branches on the version that the shared part yields, and older records skip
 * what they lack. The suspension flag is static, so one successful read sets it for all
 * controllers of this class, and modified consults it before doing anything.
 */
#include "room_text/MvAcTextController.h"

#include <algorithm>
#include <new>

#include "object/MvAcClassRegistration.h"
#include "filing/MvAcDwgFiler.h"
#include "host/MvAcSystemVariables.h"
#include "room_text/MvAcControllerFiling.h"
#include "room_text/MvAcControllerNotify.h"
#include "settings/MvRecordVersion.h"
#include "util/MvUtil.h"

namespace {

AcRxClass* gClass = nullptr;  // owned by the host's class dictionary while registered

AcRxObject* CreateMvAcTextController() { return new (std::nothrow) MvAcTextController; }

// Versions from which the record holds the row lines, their rows and flags with the text
// settings, and the two texts.
constexpr Adesk::Int32 kRowLinesVersion = 3;
constexpr Adesk::Int32 kRowFlagsVersion = 400;
constexpr Adesk::Int32 kTextsVersion = 500;
// Records without text settings take the row gap from the drawing's text height.
constexpr double kRowGapPerTextSize = 0.4;

}  // namespace

int MvAcTextController::suspensionFlag = 0;

MvAcTextController::~MvAcTextController() { controller_filing::ReleasePatterns(patternIndices); }

AcRxClass* MvAcTextController::desc() { return gClass; }
AcRxClass* MvAcTextController::isA() const { return gClass; }

void MvAcTextController::rxInit() { rxInitClass(nullptr); }

AcRxClass* MvAcTextController::rxInitClass(AppNameChangeFuncPtr appNameChange) {
  MvAcClassInfo info(L"MvAcTextController", L"AcDbObject", L"MV_TEXT_CONTROLLER", CreateMvAcTextController);
  return MvAcRegisterClass(gClass, info, appNameChange);
}

void MvAcTextController::rxUninit() { MvAcDeleteClass(gClass); }

Acad::ErrorStatus MvAcTextController::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  controller_filing::WriteShared(filer, *this, blockIds);
  // The count goes first because the reader loops on it; each entry then takes an id, a row and a
  // flag, in that order.
  filer->writeUInt32(static_cast<Adesk::UInt32>(rowLines.size()));
  for (const RowLine& line : rowLines) {
    filer->writeSoftPointerId(line.polylineId);
    filer->writeInt32(line.rowIndex);
    filer->writeBoolean(line.above);
  }
  MvAcDwgFiler adapter(filer);
  settings.OutFields(&adapter);
  filer->writeString(ToWideString(auxText1));
  filer->writeString(ToWideString(auxText2));
  // The single writes are not checked, so the filer's status is what reports a failure among them.
  return filer->filerStatus();
}

Acad::ErrorStatus MvAcTextController::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::Int32 version = 0;
  Adesk::Int32 suspended = 0;
  // The version decides every later branch, so this part must be read first; the suspension value
  // stays local until the rest of the record has been read.
  if (Acad::ErrorStatus es = controller_filing::ReadShared(filer, *this, blockIds, version, suspended);
      es != Acad::eOk) {
    return es;
  }
  // Reading can run on an object that already has entries, as in an undo, and the loop below only
  // appends.
  rowLines.clear();
  if (version >= kRowLinesVersion) {
    Adesk::UInt32 count = 0;
    if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
    for (Adesk::UInt32 i = 0; i < count; ++i) {
      RowLine line;
      if (controller_filing::ReadId(filer, line.polylineId) != Acad::eOk) return filer->filerStatus();
      // Versions 3 to 399 hold just the id per line, so such an entry keeps the defaults: row -1
      // and not above.
      if (version >= kRowFlagsVersion) {
        Adesk::Int32 row = 0;
        Adesk::Boolean above = false;
        if (filer->readInt32(&row) != Acad::eOk || filer->readBoolean(&above) != Acad::eOk) {
          return filer->filerStatus();
        }
        line.rowIndex = row;
        line.above = above;
      }
      rowLines.push_back(line);
    }
  }
  if (version >= kRowFlagsVersion) {
    MvAcDwgFiler adapter(filer);
    int settingsVersion = 0;
    settings.InFields(&adapter, &settingsVersion);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // This version's writer gives the settings their one version; another is damage.
    if (version == controller_filing::kVersion && settingsVersion != kMvSettingsRecordVersion) {
      return controller_filing::Refuse(filer);
    }
  } else {
    settings.textValue1 = 0.0;
    double textSize = 0.0;
    // A TEXTSIZE of 2.5 gives a gap of 1.0; when the variable cannot be read, the value stays as
    // it was.
    if (MvAcGetSysVarReal("TEXTSIZE", textSize)) settings.textValue2 = kRowGapPerTextSize * textSize;
  }
  if (version >= kTextsVersion && (controller_filing::ReadText(filer, auxText1) != Acad::eOk ||
                                   controller_filing::ReadText(filer, auxText2) != Acad::eOk)) {
    return filer->filerStatus();
  }
  // Set last and only on success, because the flag acts on every controller of the class and a
  // broken record must not switch them.
  if (filer->filerStatus() == Acad::eOk) suspensionFlag = suspended;
  return filer->filerStatus();
}

void MvAcTextController::modified(const AcDbObject* object) {
  // Only the value 1 suspends; any other filed value lets notifications through.
  if (isNewObject() || suspensionFlag == 1) return;
  const AcDbObjectId id = object->objectId();
  // An object in no drawing yet (a copy being made) is none of the listed ones, though
  // its null id equals an id the controller leaves null.
  if (id.isNull()) return;
  const auto frame =
      std::find_if(rowLines.begin(), rowLines.end(), [&id](const RowLine& line) { return line.polylineId == id; });
  // The id is not null here, so a null textBlockId cannot match.
  const bool watched = frame != rowLines.end() || controller_notify::Lists(id, textIds, blockIds, productIds) ||
                       id == textBlockId || (!leaderId.isNull() && id == leaderId);
  if (!watched) return;
  controller_notify::WriteOpening opening(this);
  if (!opening.Open()) return;
  // The other entries keep their row indices when one is removed; nothing is renumbered.
  if (frame != rowLines.end() && object->isErased()) {
    assertWriteEnabled();
    rowLines.erase(frame);
  }
}
