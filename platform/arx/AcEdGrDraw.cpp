/*
 * Holds the temporary vectors in one list shared by all callers. Drawing works as a toggle: a
 * segment that matches a listed one removes it, and any other is appended.
 */
#include "arx/AcEdGrDraw.h"

#include <algorithm>

#include "arx/AcEdSystemVariables.h"

namespace {

std::vector<AcEdTemporaryVector>& Screen() {
  static std::vector<AcEdTemporaryVector> vectors;
  return vectors;
}

bool SameSegment(const AcEdTemporaryVector& v, const AcGePoint3d& from, const AcGePoint3d& to, int color) {
  if (v.color != color) return false;
  // The ends are compared in both orders, so drawing from B to A takes off a segment drawn from A
  // to B.
  return (v.from == from && v.to == to) || (v.from == to && v.to == from);
}

// A point of the current UCS in world coordinates; the point itself without a drawing.
AcGePoint3d ToWorld(const AcGePoint3d& point) {
  AcGeMatrix3d ucs;
  return acedGetCurrentUCS(ucs) == Acad::eOk ? ucs * point : point;
}

}  // namespace

int acedGrDraw(const ads_point from, const ads_point to, int color, int highlight) {
  const AcGePoint3d a(from[0], from[1], from[2]);
  const AcGePoint3d b(to[0], to[1], to[2]);
  std::vector<AcEdTemporaryVector>& screen = Screen();
  const auto shown = std::find_if(screen.begin(), screen.end(),
                                  [&](const AcEdTemporaryVector& v) { return SameSegment(v, a, b, color); });
  if (shown != screen.end()) {
    screen.erase(shown);
  } else {
    // World points are worked out now, so a later change of UCS does not move the vector.
    screen.push_back({a, b, color, ToWorld(a), ToWorld(b), highlight != 0});
  }
  return RTNORM;
}

const std::vector<AcEdTemporaryVector>& acedTemporaryVectors() { return Screen(); }

void acedClearTemporaryVectors() { Screen().clear(); }
