/*
 * Moves a surplus piece between two points and lists its grips in local coordinates.
 */
#include "product/MvSurplusPiece.h"

#include "product/SituationFromEndPoints.h"

double StretchSurplusPiece(MvSituation& situation, const AcGePoint3d& start, AcGePoint3d end, double minimum) {
  const double distance = start.distanceTo(end);
  if (distance < kSurplusCoincidentEnds) return -1.0;
  // With a minimum of 100, an end 40 away from start moves out to 100 on the same line.
  if (distance < minimum) end = start + (end - start).normal() * minimum;
  MvSituation next = SituationFromEndPoints(situation, start, end);
  // SituationFromEndPoints puts the origin midway between the ends.
  next.origin = start;
  situation = next;
  return start.distanceTo(end);
}

void AddSurplusGrips(std::vector<MvGrip>& grips, double length) {
  grips.emplace_back(AcGePoint3d(length / 2, 0, 0), "Middle");
  grips.emplace_back(AcGePoint3d(0, 0, 0), "Left");
  grips.emplace_back(AcGePoint3d(length, 0, 0), "Right");
}
