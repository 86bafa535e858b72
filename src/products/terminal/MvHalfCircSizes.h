// The sizes, record fields and body that the two semicircular low-impulse units share
// (VLowImpulsHalfCircTop, VLowImpulsHalfCircBack): a flat back in the plane x = 0, a
// straight part length2 deep toward -x, width wide across y and height high, and a
// semicircular front of radius in front of it; a circular spigot of diameter and
// length1 leads from the body to the joint.
//
// Named parameters: "width", "diameter", "radius", "length1", "length2", "height" and
// "distance". Record after the terminal part: width (a double), diameter (a
// circular-dimension item), radius, length1, length2, height, distance (doubles) and
// the unit's circJointType.
#pragma once

#include <cstdint>

#include "filing/MvCircDim.h"
#include "products/terminal/MvLowImpulsUnit.h"

class MvBoxLink;
class MvGraphicalChain;

class MvHalfCircSizes {
 public:
  double width = 0.0;     // of the straight part across y; also places the outer grips
  MvCircDim diameter;     // of the spigot and the joint
  double radius = 0.0;    // of the semicircular front
  double length1 = 0.0;   // of the spigot
  double length2 = 0.0;   // of the straight part along x, from the flat back
  double height = 0.0;    // of the body
  double distance = 0.0;  // where the spigot leaves the body (each unit tells)

 protected:
  MvHalfCircSizes() = default;
  MvHalfCircSizes(double width, double diameter, double radius, double length1, double length2, double height,
                  double distance);

  // The fields in record order, the unit's joint type last.
  MvLowImpulsUnit::FieldList HalfCircFields(std::int32_t& jointType);
  // The lower edge of the flat back: its corner on +y, its middle, its corner on -y.
  MvLowImpulsUnit::GripList BackEdge() const;
  // The straight part and, from the chain's identity frame at x = -length2, the front.
  // Gives the straight part's box link, which the chain keeps.
  const MvBoxLink* AddBody(MvGraphicalChain& chain) const;
};
