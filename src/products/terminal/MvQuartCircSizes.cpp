/*
 * Keeps the shared sizes and turns them into two things, the field list of the record and the body
 * link.
 */
#include "products/terminal/MvQuartCircSizes.h"

#include "product/MvGraphicalChain.h"

MvQuartCircSizes::MvQuartCircSizes(double width, double diameter, double length, double height, double distance)
    : width(width), diameter(diameter), length(length), height(height), distance(distance) {}

// The joint type comes in by reference because it belongs to the unit, not to these sizes; the
// list's order is the record's order.
MvLowImpulsUnit::FieldList MvQuartCircSizes::QuartCircFields(std::int32_t& jointType) {
  return {MvCircField::Real("width", width),       MvCircField::Section("diameter", diameter),
          MvCircField::Real("length", length),     MvCircField::Real("height", height),
          MvCircField::Real("distance", distance), MvCircField::Int(jointType)};
}

const MvQuarterPipeLink* MvQuartCircSizes::AddBody(MvGraphicalChain& chain) const {
  return chain.AddQuarterPipeLink(width, height);
}
