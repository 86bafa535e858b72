// The connection end that a stored joint shape describes, for the products that keep
// their ends' shapes, sizes and placements themselves (the air handlers' start joints,
// the generic components' joint records): shape 0 (MvStartJoint::kCircular) a circular
// end of diameter size1, shape 2 (kFlatOval) a flat-oval male joint of height size1 and
// width size2, any other shape a rectangular flanged joint of height size1 and width
// size2.
#pragma once

#include <cstdint>

#include "util/MvSituation.h"

class MvJoint;

// A new joint of the shape, sizes and situation; owned by the caller.
MvJoint* NewStoredShapeJoint(std::int32_t shape, double size1, double size2, const MvSituation& situation);
