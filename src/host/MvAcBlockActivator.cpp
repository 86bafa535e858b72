/*
 * Registers the activator class with the host and files its two ids after the base entity's
 * record. The DWG reader and writer must keep the same order, block before group, or the ids would
 * change places. When the base holds its record unread, both directions leave the ids alone,
 * because that record contains them. The DXF pair deals only with the subclass marker.
 */
#include "host/MvAcBlockActivator.h"

#include <new>

#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfFiler.h"
#include "object/MvAcClassRegistration.h"

namespace {

AcRxClass* gpDesc = nullptr;  // owned by the host's class dictionary while registered

// A failed allocation gives the host null instead of an exception.
AcRxObject* NewActivator() { return new (std::nothrow) MvAcBlockActivator; }

}  // namespace

AcRxClass* MvAcBlockActivator::desc() { return gpDesc; }

AcRxClass* MvAcBlockActivator::isA() const { return desc(); }

void MvAcBlockActivator::rxInit() { rxInit(nullptr); }

void MvAcBlockActivator::rxInit(AppNameChangeFuncPtr appNameChange) {
  MvAcRegisterClass(gpDesc, MvAcClassInfo(kClassName, MvAcEntity::kClassName, L"MV_HVAC_BLOCK_ACTIVATOR", NewActivator),
                    appNameChange);
}

void MvAcBlockActivator::rxUninit() { MvAcDeleteClass(gpDesc); }

Acad::ErrorStatus MvAcBlockActivator::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = MvAcEntity::dwgInFields(filer); es != Acad::eOk) return es;
  if (HoldsUnreadDwgRecord()) {
    // The ids are part of the record kept unread.
    activatedBlock = AcDbObjectId();
    blockGroup = AcDbObjectId();
    return filer->filerStatus();
  }
  // The ids go into locals first, so a filer error part way through leaves both members as they
  // were.
  AcDbHardPointerId block;
  AcDbHardPointerId group;
  filer->readHardPointerId(&block);
  filer->readHardPointerId(&group);
  if (filer->filerStatus() == Acad::eOk) {
    activatedBlock = block;
    blockGroup = group;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus MvAcBlockActivator::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (Acad::ErrorStatus es = MvAcEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  // The ids were read as part of the unread record, which holds them still.
  if (HoldsUnreadDwgRecord()) return filer->filerStatus();
  filer->writeHardPointerId(activatedBlock);
  filer->writeHardPointerId(blockGroup);
  return filer->filerStatus();
}

Acad::ErrorStatus MvAcBlockActivator::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = MvAcEntity::dxfInFields(filer);
  if (es == Acad::eOk) filer->atSubclassData(kClassName);
  return filer->filerStatus();
}

Acad::ErrorStatus MvAcBlockActivator::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = MvAcEntity::dxfOutFields(filer);
  // The marker comes after all base data, which is where dxfInFields looks for it.
  if (es == Acad::eOk) filer->writeString(AcDb::kDxfSubclass, kClassName);
  return filer->filerStatus();
}
