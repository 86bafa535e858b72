// The sizes, record fields and body that the two quarter-circle low-impulse units share
// (VLowImpulsQuartCircTop, VLowImpulsQuartCircBack): a quarter cylinder of radius width
// and height high whose two flat sides lie in the planes x = 0 (the body on its -x side)
// and y = 0 (the body on its +y side), meeting at the origin; a circular spigot of
// diameter and length leads from the body to the joint.
//
// Named parameters: "width", "diameter", "length", "height" and "distance". Record after
// the terminal part: width (a double), diameter (a circular-dimension item), length,
// height, distance (doubles) and the unit's circJointType.
#pragma once

#include <cstdint>

#include "filing/MvCircDim.h"
#include "products/terminal/MvLowImpulsUnit.h"

class MvGraphicalChain;
class MvQuarterPipeLink;

class MvQuartCircSizes {
 public:
  double width = 0.0;     // the body's radius, the length of each flat side
  MvCircDim diameter;     // of the spigot and the joint
  double length = 0.0;    // of the spigot
  double height = 0.0;    // of the body
  double distance = 0.0;  // where the spigot leaves the body (each unit tells)

 protected:
  MvQuartCircSizes() = default;
  MvQuartCircSizes(double width, double diameter, double length, double height, double distance);

  // The fields in record order, the unit's joint type last.
  MvLowImpulsUnit::FieldList QuartCircFields(std::int32_t& jointType);
  // The quarter cylinder from the chain's frame, the identity at the origin. Gives its
  // link, which the chain keeps.
  const MvQuarterPipeLink* AddBody(MvGraphicalChain& chain) const;
};
