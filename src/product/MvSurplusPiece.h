// What the surplus pieces of every section share: a free-standing piece without joints
// whose origin lies at its start and its end at (length, 0, 0), stretched between two
// points and gripped at its middle and its two ends.
#pragma once

#include <vector>

#include "acge/AcGePoint3d.h"
#include "product/MvGrip.h"
#include "util/MvSituation.h"

// End points closer than this (mm) give no direction to stretch along.
inline constexpr double kSurplusCoincidentEnds = 1e-6;

// Places the piece from start toward end, at least minimum long: the end is moved out
// along the same line when closer. The x axis runs from start to end with the roll of
// the old placement kept; the origin is start. Answers the new length, or a negative
// value, with the placement unchanged, for points closer than kSurplusCoincidentEnds.
double StretchSurplusPiece(MvSituation& situation, const AcGePoint3d& start, AcGePoint3d end, double minimum);

// "Middle" at (length/2, 0, 0), "Left" at the start and "Right" at the end, local.
void AddSurplusGrips(std::vector<MvGrip>& grips, double length);
