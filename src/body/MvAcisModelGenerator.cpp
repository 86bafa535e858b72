#include "body/MvAcisModelGenerator.h"

#include "product/MvAcisModeler.h"
#include "joint/MvInsulation.h"
#include "products/circular/VCircSocketConnector.h"
#include "products/circular/VCircStraight.h"

namespace {

// Segment cylinders stop this short of their stretch's ends, as centred cylinders do.
constexpr double kEndPullIn = 0.0001;

}  // namespace

bool MvAcisModelGenerator::Visit(const VCircStraight* straight) {
  if (params.size() != 2) return false;
  const double diameter = params[0];
  const double length = params[1];
  const MvInsulation* insulation = straight->insulation.get();
  if (!(insulationPass || liningPass) || insulation == nullptr) {
    modeler.MakeCenteredCylinder(diameter + modeler.sizeOffset, length);
    return true;
  }
  // Every segment with its own thickness, instead of the size offset of the first.
  if (insulationPass)
    modeler.MakeCenteredCylinder(diameter, length);  // the bare duct
  for (const MvInsulationSegment& segment : insulation->segments) {
    const double thickness =
        insulationPass ? segment.ExternalThickness() : -segment.InternalThickness();
    const double radius = diameter / 2 + thickness + excess / 2;
    // A segment without a stretch of its own covers the whole duct.
    const bool whole = segment.start == segment.end;
    const double from = -length / 2 + (whole ? 0.0 : segment.start) + kEndPullIn;
    const double to = whole ? length / 2 - kEndPullIn : -length / 2 + segment.end - kEndPullIn;
    modeler.body += AModeler::Body::cylinder(
        AModeler::Line3d(AModeler::Point3d(from, 0, 0), AModeler::Point3d(to, 0, 0)), radius,
        modeler.resolution);
  }
  return true;
}

bool MvAcisModelGenerator::Visit(const VCircSocketConnector*) {
  if (params.size() != 2) return false;
  modeler.MakeCenteredCylinder(params[0] + modeler.sizeOffset, params[1]);
  return true;
}
