#include "arx/AcEdGrDraw.h"

#include "arx/AcEdSystemVariables.h"

namespace {

std::vector<AcEdTemporaryVector>& Vectors() {
  static std::vector<AcEdTemporaryVector> vectors;
  return vectors;
}

// A point of the current UCS in world coordinates; false without a working database.
bool ToWorld(const ads_point point, AcGePoint3d& world) {
  AcGeMatrix3d ucs;
  if (acedGetCurrentUCS(ucs) != Acad::eOk) return false;
  world = ucs * AcGePoint3d(point[0], point[1], point[2]);
  return true;
}

}  // namespace

int acedGrDraw(const ads_point from, const ads_point to, int color, int hl) {
  AcEdTemporaryVector vector;
  if (!ToWorld(from, vector.worldFrom) || !ToWorld(to, vector.worldTo)) return RTERROR;
  vector.from.set(from[0], from[1], from[2]);
  vector.to.set(to[0], to[1], to[2]);
  vector.color = color;
  vector.highlighted = hl != 0;
  Vectors().push_back(vector);
  return RTNORM;
}

const std::vector<AcEdTemporaryVector>& acedTemporaryVectors() { return Vectors(); }

void acedClearTemporaryVectors() { Vectors().clear(); }
