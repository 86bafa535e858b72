// The table records a DXF file names but does not hold: an entity's layer and linetype,
// a text's style, a layer's linetype. Many writers give an ENTITIES section alone, so
// DXFIN makes each such record on its first mention, with the defaults of a new record,
// as CAD readers do: the names stay with what named them, and the reader says how many
// it made.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "arx/AcDbDatabase.h"

class AcDbDxfFiler;

class AcDbDxfNamedRecords {
 public:
  // makeTables gives the database the tables the file has not given (yet); it is called
  // when a name is looked up in a table the database does not have. New records take
  // handles from nextHandle on, which they move on; both stay the caller's.
  AcDbDxfNamedRecords(AcDbDatabase& db, std::function<void()> makeTables, Adesk::UInt64& nextHandle)
      : db_(db), makeTables_(std::move(makeTables)), nextHandle_(nextHandle) {}

  // The record of the name in the table (kLayerTable, kLinetypeTable or kTextStyleTable),
  // made when the table lacks it; null for a name no record can have.
  AcDbObjectId recordNamed(AcDbDatabase::Root table, const std::wstring& name);
  // The line that names what was made: empty when nothing was.
  std::wstring summary() const;

 private:
  AcDbDatabase& db_;
  std::function<void()> makeTables_;
  Adesk::UInt64& nextHandle_;
  std::vector<std::pair<AcDbDatabase::Root, std::wstring>> made_;
};

// The record the name of a group names in the table, for a dxfInFields: through the
// named records of the reader when it has them (DXFIN), else looked up only (null when
// the table lacks it).
AcDbObjectId acdbDxfNamedRecord(AcDbDxfFiler* filer, AcDbDatabase::Root table, const ACHAR* name);
