// The drawing of records DXFIN keeps whole (arx/AcDbDxfRecord.h) whose kind the host
// can draw from their groups: POLYLINE (2D and 3D; meshes and polyface meshes draw
// nothing), POINT, MTEXT (its paragraphs, formatting left out), SPLINE (the curve of its
// knots, control points and weights; the host's spline through its fit points when it
// has no control points),
// ELLIPSE, HATCH (its boundary, a solid one filled), INSERT with its visible ATTRIBs and
// DIMENSION (the block of its picture).
// Any other entity draws the proxy graphics it carries (groups 92 or 160, then 310),
// as an application's entity read without its application does; else nothing.
#pragma once

#include "arx/AcDbDxfRecord.h"

class AcDbDatabase;
class AcGiWorldDraw;

// db holds the named objects the record refers to (blocks, layers); it may be null.
void acdbDrawDxfRecord(const AcDbDxfRecordData& record, AcDbDatabase* db, AcGiWorldDraw* mode);
