// Two grip glyphs in the shape of the host's grip viewport-drawing callback, so that a
// grip can be drawn as a cross or a disc instead of the host's square. Both are filled
// in colour 50 and outlined in colour 1, or both in colour 4 while the cursor rests on
// the grip; they lie in the horizontal plane unless the view looks along that plane, in
// which case they face the viewer. No grip of this version uses them.
#pragma once

#include "arx/AcDbGripData.h"

// A plus sign of two filled bars with its outline.
void DrawCrossGrip(AcDbGripData* gripData, AcGiViewportDraw* draw, const AcDbObjectId& entityId,
                   AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, int gripSize);
// A filled disc of 1.25 grip sizes with its outline.
void DrawRoundGrip(AcDbGripData* gripData, AcGiViewportDraw* draw, const AcDbObjectId& entityId,
                   AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, int gripSize);
