// Inside the host library: an object's extended data, as it is kept (each group's code
// and value text as DXF holds it, the groups of one application after its 1001 group)
// and as the result-buffer chains of AcDbObject::xData and setXData.
#pragma once

#include <string>
#include <vector>

#include "arx/AcDb.h"
#include "arx/AcResBuf.h"
#include "arx/Acad.h"

struct AcDbXDataGroup {
  Adesk::Int16 code;
  std::wstring value;
};
using AcDbXDataGroups = std::vector<AcDbXDataGroup>;

class AcDbDwgFiler;
class AcDbObject;

namespace acdb_detail {

// The data of one application: its name and its groups after the name.
struct XDataPart {
  std::wstring application;
  AcDbXDataGroups groups;
};

// The chain of the applications' data in the groups: of every application when
// application is null, else of the one of that name (in any case); null when there is
// none. The caller frees the chain with acutRelRb. A kept value that is not a number
// of its code (written by another program past what the object read) is left out.
resbuf* XDataChain(const AcDbXDataGroups& groups, const ACHAR* application);
// The parts of a chain, in its order. eInvalidInput unless it begins with an
// application's name and holds only what extended data holds: texts (1000, 1003, 1005
// a hexadecimal handle) that are not null, control strings "{" and "}" that pair up,
// binary chunks of at most 127 bytes, points and reals that are finite, shorts, longs.
Acad::ErrorStatus XDataParts(const resbuf* chain, std::vector<XDataPart>& parts);
// The groups with the data of each part's application replaced by the part's (appended
// when the application had none; removed when the part has no groups).
void ReplaceXData(AcDbXDataGroups& groups, const std::vector<XDataPart>& parts);

// The extended data of an object (of the groups it keeps, or of the record it is kept
// as whole), and the object given other extended data.
AcDbXDataGroups ExtendedDataOf(const AcDbObject* obj);
void SetExtendedData(const AcDbObject* obj, const AcDbXDataGroups& groups);

// The groups as undo records hold them: their count, then each one's code and value.
void WriteXDataGroups(AcDbDwgFiler* filer, const AcDbXDataGroups& groups);
Acad::ErrorStatus ReadXDataGroups(AcDbDwgFiler* filer, AcDbXDataGroups& groups);

}  // namespace acdb_detail
