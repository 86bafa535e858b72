// Temporary vectors on the screen: drawn by applications (acedGrDraw) over the drawing
// and kept until the host's next regeneration clears them. The host's PLOT draws them;
// tests read them.
#pragma once

#include <vector>

#include "acge/AcGePoint3d.h"
#include "arx/AcEdInput.h"

struct AcEdTemporaryVector {
  AcGePoint3d from;  // as given, in the UCS current at the call
  AcGePoint3d to;
  AcGePoint3d worldFrom;  // the same points in world coordinates
  AcGePoint3d worldTo;
  int color = 0;  // 0 erases the vector on the real screen; -1 draws it in XOR
  bool highlighted = false;
};

// Draws a vector between two points of the current UCS in the colour; hl non-zero
// highlights it. RTNORM; RTERROR without a working database (nothing kept then).
int acedGrDraw(const ads_point from, const ads_point to, int color, int hl);

// For the host and tests: the vectors drawn since the last regeneration, oldest first.
const std::vector<AcEdTemporaryVector>& acedTemporaryVectors();
void acedClearTemporaryVectors();
