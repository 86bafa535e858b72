// Inside the host library: the DXF reader's check of the references its objects rely on,
// once every object of the file is read and placed (a reference may name an object
// filed after the one that holds it). An object whose references are wrong
// (acdbWrongReference) is kept whole as it was read, as one whose groups are damaged;
// a dictionary entry that names an entity, which no dictionary owns, is refused. Each
// gets one line.
#pragma once

#include <vector>

#include "arx/AcDbDxfTextFiler.h"
#include "arx/AcDbObjectId.h"

class AcDbDatabase;

namespace acdb_detail {

// An object read as its class, and where its record lies in the file's groups: its
// type group at, its own groups up to ownEnd, its sub-entities' up to end.
struct DxfReadObject {
  AcDbObjectId id;
  size_t at;
  size_t ownEnd;
  size_t end;
};

void CheckDxfReferences(AcDbDatabase& db, const std::vector<DxfReadObject>& read, const std::vector<AcDbDxfGroup>& groups,
                        AcDbDxfEncoding encoding);

}  // namespace acdb_detail
