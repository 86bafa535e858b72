// The host's geometry carried into the modeler's own types.
#pragma once

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "modeler/Transf3d.h"

inline AModeler::Point3d MvToModeler(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }
inline AModeler::Vector3d MvToModeler(const AcGeVector3d& v) { return {v.x, v.y, v.z}; }

// Both matrices are row-major and act on column vectors, so the entries carry over.
inline AModeler::Transf3d MvToModeler(const AcGeMatrix3d& matrix) {
  AModeler::Transf3d t;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) t.m[row][column] = matrix.entry[row][column];
  return t;
}
