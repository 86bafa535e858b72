// The inspection-hatch collar, the sliding gate and the accessories of dampers.
#include <numbers>

#include "product/MvAcisModeler.h"
#include "settings/MvRegUnits.h"

using AModeler::Body;
using AModeler::Line3d;
using AModeler::Point3d;
using AModeler::Vector3d;

namespace {

// The blade of a sliding gate, in drawing units whatever the unit.
constexpr double kGateBladeThickness = 5.0;

const Line3d kZAxis(Point3d::kOrigin, Vector3d::kZDir);

}  // namespace

void MvAcisModeler::MakeCircInspectionHatch(double nominalDuct, double height, double width, double length,
                                            double offset) {
  // The oval is centred at half its ungrown length, so it starts on the duct axis: duct 200 and
  // length 50 give centre 75 and a span of 0 to 150.
  const AcGeMatrix3d upright = AcGeMatrix3d().setCoordSystem(
      AcGePoint3d(0, nominalDuct / 4 + length / 2, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0),
      AcGeVector3d(0, 0, 1));
  MakeCenteredFlatOval(height + offset, width + offset, length + nominalDuct / 2 + offset, upright);
  // Copied out because the next call rebuilds body as the duct that is cut away.
  const Body collar = body;
  MakeCenteredCylinder(nominalDuct + offset, 2 * width);
  body = collar - body;
}

void MvAcisModeler::MakeCircSlidingGate(double diameter, double length, double length2, double height1,
                                        double height2, double width) {
  // The blade belongs to the plain body alone; grown and shrunk passes are the duct's.
  if (sizeOffset == 0)
    body = Body::box(Point3d(0, -height2 / 2, -width / 2), Vector3d(kGateBladeThickness, height2, width));
  // Taking sizeOffset back out keeps the axis in place between passes: diameter 200 at offset 0
  // and 220 at offset 20 both contribute 100.
  const double axis = -height1 / 2 + (diameter - sizeOffset) / 2 + length2;
  body += Cylinder(Point3d(-length / 2, axis, 0), Point3d(length / 2, axis, 0), diameter / 2);
}

// Builds in body as scratch, so body is overwritten too. With accessories omitted, metAccessory is
// still set, but body and target stay as they were.
void MvAcisModeler::MakeRadialStub(double duct, double stubDiameter, double stubLength, Body& target) {
  metAccessory = true;
  if (omitAccessories) return;
  MakeCenteredCylinder(stubDiameter, stubLength);
  body.rotate(kZAxis, std::numbers::pi / 2);
  // The inner end lands on the duct radius: duct 200 and stub 60 put the centre at 130.
  body.translate(Vector3d(0, duct / 2 + stubLength / 2, 0));
  target = body;
}

// u, v and w are converted from measures here; radialDistance is used as given.
void MvAcisModeler::MakeActuatorBox(double radialDistance, Body& target, double u, double v, double w,
                                    bool upright) {
  metAccessory = true;
  if (omitAccessories) return;
  const double across = MvRegUnits::MeasureValue(u);
  const double deep = MvRegUnits::MeasureValue(v);
  const double along = MvRegUnits::MeasureValue(w);
  MakeCenteredBox(across, along, deep, AcGeMatrix3d::kIdentity);
  body.rotate(kZAxis, std::numbers::pi / 2);
  body.translate(Vector3d(along / 4, radialDistance + deep / 2, 0));
  // Turning after the shift swings the along/4 offset from X onto the Z axis, while the distance
  // along Y stays.
  if (!upright) body.rotate(Line3d(Point3d::kOrigin, Vector3d::kYDir), std::numbers::pi / 2);
  target = body;
}
