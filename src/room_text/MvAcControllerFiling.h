// The drawing-record fields that the two text controllers share: after the version, the
// text block, the row texts, the leader, the further list, the products, the changed
// objects, the suspension flag, the two state flags and the patterns, all ids as soft
// pointers and every count and int 32 bits wide.
//
// Patterns are not kept yet: a record is written with none, and a record that holds
// some is not read without them (saving it again would lose them): the drawing keeps it
// whole as a proxy instead.
#pragma once

#include <set>
#include <vector>

#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbObjectId.h"

namespace controller_filing {

// Both controllers write records of this version and read those from 1 up to it.
constexpr Adesk::Int32 kVersion = 600;

void WriteIds(AcDbDwgFiler* filer, const std::vector<AcDbObjectId>& ids);
Acad::ErrorStatus ReadIds(AcDbDwgFiler* filer, std::vector<AcDbObjectId>& ids);
void WriteIds(AcDbDwgFiler* filer, const std::set<AcDbObjectId>& ids);
Acad::ErrorStatus ReadIds(AcDbDwgFiler* filer, std::set<AcDbObjectId>& ids);
Acad::ErrorStatus ReadId(AcDbDwgFiler* filer, AcDbObjectId& id);

// Writes the version and the shared fields.
template <class Controller>
void WriteShared(AcDbDwgFiler* filer, const Controller& controller, const std::vector<AcDbObjectId>& further) {
  filer->writeInt32(kVersion);
  filer->writeSoftPointerId(controller.textBlockId);
  WriteIds(filer, controller.textIds);
  filer->writeSoftPointerId(controller.leaderId);
  WriteIds(filer, further);
  WriteIds(filer, controller.productIds);
  WriteIds(filer, controller.modifiedIds);
  filer->writeInt32(0);  // the suspension flag: controllers are never suspended here
  filer->writeInt32(controller.stateFlag1 ? 1 : 0);
  filer->writeInt32(controller.stateFlag2 ? 1 : 0);
  filer->writeUInt32(0);  // no patterns
}

// Reads the version and the shared fields; eMakeMeProxy for a version this module does
// not know or a record with patterns.
template <class Controller>
Acad::ErrorStatus ReadShared(AcDbDwgFiler* filer, Controller& controller, std::vector<AcDbObjectId>& further,
                             Adesk::Int32& version) {
  if (filer->readInt32(&version) != Acad::eOk) return filer->filerStatus();
  if (version < 1 || version > kVersion) return Acad::eMakeMeProxy;
  Adesk::Int32 suspended = 0;
  Adesk::Int32 flag1 = 0;
  Adesk::Int32 flag2 = 0;
  Adesk::UInt32 patterns = 0;
  if (ReadId(filer, controller.textBlockId) != Acad::eOk || ReadIds(filer, controller.textIds) != Acad::eOk ||
      ReadId(filer, controller.leaderId) != Acad::eOk || ReadIds(filer, further) != Acad::eOk ||
      ReadIds(filer, controller.productIds) != Acad::eOk || ReadIds(filer, controller.modifiedIds) != Acad::eOk ||
      filer->readInt32(&suspended) != Acad::eOk || filer->readInt32(&flag1) != Acad::eOk ||
      filer->readInt32(&flag2) != Acad::eOk || filer->readUInt32(&patterns) != Acad::eOk) {
    return filer->filerStatus();
  }
  controller.stateFlag1 = flag1 != 0;
  controller.stateFlag2 = flag2 != 0;
  return patterns == 0 ? Acad::eOk : Acad::eMakeMeProxy;
}

}  // namespace controller_filing
