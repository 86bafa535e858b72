// The drawing-record fields that the two text controllers share: after the version, the
// text block, the row texts, the leader, the further list, the products, the changed
// objects, the suspension flag of the controller's kind, the two state flags and the
// patterns, all ids as soft pointers and every count and int 32 bits wide. Each pattern
// is its record (MvTextPattern.h) through the host-filer adapter.
//
// A controller owns the registry keys of its patterns: reading a record releases the
// keys it held and registers one new pattern per pattern read.
//
// A record is read as its writer wrote it: a flag other than 0 or 1, ids of a set out of
// order or twice, text settings of another version, a pattern item of an unknown kind or
// a text that the ANSI code page cannot hold (or that holds a NUL) would be read as
// something else and written back so. Such a damaged record is refused with eMakeMeProxy
// (the filer's status set too), and the drawing keeps it unread as it was.
#pragma once

#include <set>
#include <vector>

#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbObjectId.h"

namespace controller_filing {

// Both controllers write records of this version and read those from 1 up to it.
constexpr Adesk::Int32 kVersion = 600;

// Refuses the record as damaged: eMakeMeProxy, also as the filer's status.
Acad::ErrorStatus Refuse(AcDbDwgFiler* filer);
// Reads a flag written as 0 or 1; any other value refuses the record.
Acad::ErrorStatus ReadFlag(AcDbDwgFiler* filer, bool& flag);
// Reads a text of the module (ANSI code page); one it cannot hold refuses the record.
Acad::ErrorStatus ReadText(AcDbDwgFiler* filer, std::string& text);

void WriteIds(AcDbDwgFiler* filer, const std::vector<AcDbObjectId>& ids);
Acad::ErrorStatus ReadIds(AcDbDwgFiler* filer, std::vector<AcDbObjectId>& ids);
void WriteIds(AcDbDwgFiler* filer, const std::set<AcDbObjectId>& ids);
// The ids of a set come in ascending order, each once; others refuse the record.
Acad::ErrorStatus ReadIds(AcDbDwgFiler* filer, std::set<AcDbObjectId>& ids);
Acad::ErrorStatus ReadId(AcDbDwgFiler* filer, AcDbObjectId& id);

// The count and the registry's patterns of the keys, in key order; a key that names no
// pattern is written as an empty one.
void WritePatterns(AcDbDwgFiler* filer, const std::vector<int>& keys);
// Releases the keys, then registers and reads each pattern of the record as written
// (MvTextPattern::InFieldsAsWritten), appending its key; reading stops at the first
// failed pattern.
Acad::ErrorStatus ReadPatterns(AcDbDwgFiler* filer, std::vector<int>& keys);
// Deletes the keys' patterns from the registry and empties the list.
void ReleasePatterns(std::vector<int>& keys);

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
  filer->writeInt32(Controller::suspensionFlag);
  filer->writeInt32(controller.stateFlag1 ? 1 : 0);
  filer->writeInt32(controller.stateFlag2 ? 1 : 0);
  WritePatterns(filer, controller.patternIndices);
}

// Reads the version and the shared fields; eMakeMeProxy, the controller as it was, for
// a version this module does not know. The suspension flag read is handed out: it
// becomes the flag of the controller's kind once the whole record is read.
template <class Controller>
Acad::ErrorStatus ReadShared(AcDbDwgFiler* filer, Controller& controller, std::vector<AcDbObjectId>& further,
                             Adesk::Int32& version, Adesk::Int32& suspended) {
  if (filer->readInt32(&version) != Acad::eOk) return filer->filerStatus();
  if (version < 1 || version > kVersion) return Acad::eMakeMeProxy;
  // The suspension flag is 0 or 1, as the state flags are: the flag is the kind's, so
  // another value would be written back as whatever the last record read left.
  bool suspension = false;
  if (ReadId(filer, controller.textBlockId) != Acad::eOk || ReadIds(filer, controller.textIds) != Acad::eOk ||
      ReadId(filer, controller.leaderId) != Acad::eOk || ReadIds(filer, further) != Acad::eOk ||
      ReadIds(filer, controller.productIds) != Acad::eOk || ReadIds(filer, controller.modifiedIds) != Acad::eOk ||
      ReadFlag(filer, suspension) != Acad::eOk || ReadFlag(filer, controller.stateFlag1) != Acad::eOk ||
      ReadFlag(filer, controller.stateFlag2) != Acad::eOk) {
    return filer->filerStatus();
  }
  suspended = suspension ? 1 : 0;
  return ReadPatterns(filer, controller.patternIndices);
}

}  // namespace controller_filing
