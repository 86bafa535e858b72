// The host's temporary vectors: segments drawn on the screen over the drawing, not
// part of it. They are drawn in XOR ink, so a segment drawn a second time in the same
// colour between the same points (in either direction) is gone again.
#pragma once

#include <vector>

#include "acge/AcGePoint3d.h"
#include "arx/AcEdInput.h"

struct AcEdTemporaryVector {
  AcGePoint3d from;
  AcGePoint3d to;
  int color;
};

// Draws the segment (-1 is the XOR ink) unless the screen shows it
// already in that colour, in which case it is taken off. highlight is not used. RTNORM.
int acedGrDraw(const ads_point from, const ads_point to, int color, int highlight);
// The temporary vectors on the screen, in drawing order.
const std::vector<AcEdTemporaryVector>& acedTemporaryVectors();
// Takes every temporary vector off the screen, as a regeneration does.
void acedClearTemporaryVectors();
