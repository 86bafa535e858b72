// What the reducer and the rectangular-to-circular transition share: a straight fitting
// from a rectangular inlet (width a, height b) to an outlet whose extent is c across the
// width and d across the height (a circular outlet of diameter D has c = d = D), over a
// length l, the outlet placed by two offsets: e across the height (0 flush with the
// inlet's top, d - b flush with its bottom) and f across the width (0 flush with the
// inlet's -y side, c - a flush with its +y side).
//
// The rules here are the ones both fittings follow alike: the default length (Danish
// table or slope rule), the shape and offset validity, the slant of an eccentric fitting's
// walls, and the offset pieces of their article texts. Lengths in mm.
#pragma once

#include <string>

class MvRectName;

struct RectOffsetFitting {
  double a, b;  // the inlet's width and height
  double c, d;  // the outlet's extent across the width and across the height
  double e, f;  // the outlet's offsets across the height and across the width
  double l;     // the length
};

// The step a computed length is reduced to a multiple of: 1 when the user's measure unit
// is "inch", else 50.
double RectFittingLengthStep();

// The Danish table of lengths by the larger inlet side: 300 up to 350, 450 up to 750,
// else 600.
double RectFittingTableLength(double side);

// The length that makes the steepest wall rise at most the given angle (degrees): for the
// four pairs of an inlet corner at x = 0 and the matching outlet corner at x = the larger
// inlet side, the distance of the pair whose line leans most from the run, times the
// cosine of the angle; the larger inlet side itself when no pair leans. Truncated to a
// whole number and reduced to a multiple of the length step.
double RectFittingSlopeLength(const RectOffsetFitting& fitting, double angleDegrees);

// Every size and the length greater than 0 and, outside Denmark ("DK"), the outlet
// overlapping or touching the inlet in both directions, or both offsets at most the
// length.
bool RectFittingShapeOK(const RectOffsetFitting& fitting, const std::string& country);

// The slant of the steepest wall of an eccentric fitting: across the height the steeper
// of the top (displaced by e) and the bottom (b - d + e), across the width the steeper of
// the two sides (f and a - c + f), the larger of the two; steepness compares the
// displacements truncated to whole numbers.
double RectFittingEccentricSlant(const RectOffsetFitting& fitting);

// The name followed by the separator and "T" with the type at once ("T1").
MvRectName RectNameWithOffsetType(const MvRectName& name, int type);
// For an outlet in none of the named positions (type 6), appends the negated f and e.
void AppendOtherOffsets(MvRectName& name, int type, double f, double e);

// The offset type of a fitting whose outlet sits in none of the named positions.
inline constexpr int kRectOtherOffset = 6;
