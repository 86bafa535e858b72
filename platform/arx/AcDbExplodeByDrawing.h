// The explode of an application's entity that does not break itself up: its world
// drawing for explode (kAcGiForExplode) becomes plain entities with its properties:
// every polyline that lies in one plane an AcDbPolyline in that plane, every circle an
// AcDbCircle, and the entities of block records it draws copies under the transform
// they were drawn with. Other graphics (arcs, shells, meshes, texts, polylines that leave
// their plane) give nothing.
#pragma once

#include "arx/AcDbEntity.h"

// Appends the new entities (owned by the caller, in no database) to entitySet; eOk,
// also when the drawing gave nothing. What the entity's drawing throws passes to the
// caller, with nothing appended.
Acad::ErrorStatus acdbExplodeByWorldDraw(const AcDbEntity& entity, AcDbVoidPtrArray& entitySet);
