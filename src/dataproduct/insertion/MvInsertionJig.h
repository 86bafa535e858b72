// What the insertion rules need of the jig of the insertion command that drives them:
// the host's jig, whose entity is the dragged product entity, and three members the
// rules read and write. The command's own jig class derives from it.
#pragma once

#include "acge/AcGePoint3d.h"
#include "arx/AcDbObjectId.h"
#include "arx/AcEdJig.h"

class MvInsertionJig : public AcEdJig {
 public:
  AcDbObjectId objectId;  // the dragged entity's id once it is in the database
  AcGePoint3d lastPoint{0.0, 0.0, 0.0};  // the last point sampled
  double lastAngle = 0.0;  // the last angle sampled
};
