// The host's grip editing and transformation commands, answered from the input lines:
//   GRIPS      pick an entity: each of its grips in order, with the tool tip the host
//              shows while the cursor rests on it (the hover operation, then the tool tip)
//   GRIPMOVE   pick an entity, a grip number and a displacement: the grip is dragged by
//              the displacement (the grip-data move with that grip's application data)
//   MOVE       the selection, a base point and a second point: moved by the difference
//   ROTATE     the selection, a base point and an angle in degrees (or a second point, the
//              angle being its direction from the base point): turned about the UCS z axis
// Points are in the UCS. Each answers false when nothing was done.
#pragma once

#include "arx/AcDbObjectId.h"

bool GripsCommand();
bool GripMoveCommand();
bool MoveCommand(const AcDbObjectIdArray& ids);
bool RotateCommand(const AcDbObjectIdArray& ids);
