// The placement of a straight product after it is stretched between two new end
// points: in the middle between them, its x axis from start to end, and the roll of the
// old placement about its axis kept; a reversed straight turns its y axis over so that
// its z axis stays.
#pragma once

#include "acge/AcGePoint3d.h"
#include "util/MvSituation.h"

// old is the straight's placement before the stretch. Equal end points leave no
// direction: the axes of old are kept and only the origin moves.
MvSituation SituationFromEndPoints(const MvSituation& old, const AcGePoint3d& start, const AcGePoint3d& end);
