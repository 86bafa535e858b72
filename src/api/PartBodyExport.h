// The plain exported function that hands out the solid body of the product behind a
// drawing entity of the working database, for the suite's other modules.
#pragma once

namespace AModeler {
class Body;
}

// The resolutions the function builds at as asked; any other builds at 8.
inline constexpr int kPartBodyMinResolution = 4;
inline constexpr int kPartBodyMaxResolution = 32;

extern "C" {

// The product's body grown by its external insulation, with flange frames and flat-oval
// collars, in world coordinates, built in a modeler context of its own (the drawing's
// context is not touched) at the resolution cut to a whole number, 8 for one outside
// 4..32 or not a number. On true *body is a new body made by the modeler's allocator,
// which the caller owns and frees with delete; on false *body is null, and the reason
// (no product entity of the handle, measures that describe no solid) is said in one
// line on the command line.
bool AeroduxGetPartBody(const wchar_t* handle, double resolution, AModeler::Body** body);
}

// The facets per turn a requested resolution builds at.
int PartBodyResolution(double resolution);
