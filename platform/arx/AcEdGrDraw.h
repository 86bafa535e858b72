// The host's temporary vectors: segments drawn on the screen over the drawing, not
// part of it, kept until the next regeneration clears them. They are drawn in XOR ink,
// so a segment drawn a second time in the same colour between the same points (in either
// direction) is gone again. The host's PLOT draws them; tests read them.
#pragma once

#include <vector>

#include "acge/AcGePoint3d.h"
#include "arx/AcEdInput.h"

struct AcEdTemporaryVector {
  AcGePoint3d from;  // as given, in the UCS current at the call
  AcGePoint3d to;
  int color = 0;  // 0 erases the vector on the real screen; -1 is the XOR ink
  AcGePoint3d worldFrom;  // the same points in world coordinates (as given without a drawing)
  AcGePoint3d worldTo;
  bool highlighted = false;
};

// Draws the segment between two points of the current UCS unless the screen shows it
// already in that colour, in which case it is taken off; highlight non-zero draws it
// highlighted. RTNORM.
int acedGrDraw(const ads_point from, const ads_point to, int color, int highlight);
// The temporary vectors on the screen, in drawing order.
const std::vector<AcEdTemporaryVector>& acedTemporaryVectors();
// Takes every temporary vector off the screen, as a regeneration does.
void acedClearTemporaryVectors();
