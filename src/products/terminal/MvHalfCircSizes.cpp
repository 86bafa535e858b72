/*
 * Supplies the shared fields, back-edge grips and body of the semicircular units. The joint type
 * belongs to the unit and is passed in, so that it can close the field list.
 */
#include "products/terminal/MvHalfCircSizes.h"

#include "product/MvGraphicalChain.h"

MvHalfCircSizes::MvHalfCircSizes(double width, double diameter, double radius, double length1, double length2,
                                 double height, double distance)
    : width(width),
      diameter(diameter),
      radius(radius),
      length1(length1),
      length2(length2),
      height(height),
      distance(distance) {}

MvLowImpulsUnit::FieldList MvHalfCircSizes::HalfCircFields(std::int32_t& jointType) {
  return {MvCircField::Real("width", width),       MvCircField::Section("diameter", diameter),
          MvCircField::Real("radius", radius),     MvCircField::Real("length1", length1),
          MvCircField::Real("length2", length2),   MvCircField::Real("height", height),
          MvCircField::Real("distance", distance), MvCircField::Int(jointType)};
}

MvLowImpulsUnit::GripList MvHalfCircSizes::BackEdge() const {
  return {AcGePoint3d(0, width / 2, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(0, -width / 2, 0)};
}

const MvBoxLink* MvHalfCircSizes::AddBody(MvGraphicalChain& chain) const {
  // The box is centred on its frame along x: with length2 200 the frame moves to -100 and the box
  // fills x from -200 to 0.
  chain.Translate(-length2 / 2, 0, 0);
  const MvBoxLink* straight = chain.AddBoxLink(height, width, length2);
  // Sets the frame outright, so the shift above does not add to it and the half pipe starts at the
  // straight part's front.
  chain.SetSituation(MvSituation(AcGePoint3d(-length2, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
  chain.AddHalfPipeLink(radius, height);
  return straight;
}
