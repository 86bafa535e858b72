// The dispatch branches of circular silencers, the sliding gate, dampers and VAV units.
#include <algorithm>
#include <optional>

#include "product/MvAcisModeler.h"
#include "body/MvCircBodyBranches.h"
#include "body/MvDamperActuator.h"
#include "product/MvProduct.h"
#include "product/VFlowControler.h"
#include "products/circular/VCircCAVDamper.h"
#include "products/circular/VCircMeasureUnitDamper.h"
#include "settings/MvRegUnits.h"
#include "util/MvGe.h"

using AModeler::Body;

namespace {

// The connection bore of a rectangular-to-circular silencer is this much longer than
// its casing, so that it opens both ends.
constexpr double kBoreOverlength = 0.01;

// Damper accessories, in drawing-unit tolerances: the shaft stands this many out of the
// casing, of these diameters.
constexpr double kStubLength = 35;
constexpr double kShaftDiameter = 50;
constexpr double kCAVStubDiameter = 180;
// The actuator of a damper whose control type drives it, in mm (MakeActuatorBox).
constexpr MvActuatorBoxSize kDrivenActuator{150, 70, 170, true};

bool InnerPass(const MvAcisModeler& modeler) { return modeler.sizeOffset < 0; }

AcGeMatrix3d Translation(double x, double y) { return AcGeMatrix3d::translation(AcGeVector3d(x, y, 0)); }

bool IsDriven(const MvProduct& product) {
  if (product.IsKindOf(VCircCAVDamper::Desc())) return false;
  // Control types 2 and 3 drive the damper by an actuator of their own.
  const VFlowControler* controler = VFlowControler::Cast(&product);
  return controler != nullptr && (controler->setupKind == 2 || controler->setupKind == 3);
}

}  // namespace

namespace MvCircBodyBranches {

bool Silencer(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 3) return false;
  // The void stays at the connection diameter: were it the wider of the two ends, a
  // silencer narrower than its connection would be hollowed through its casing.
  const double diameter = InnerPass(modeler) ? p[0] : std::max(p[0], p[1]);
  modeler.MakeCenteredCylinder(diameter + modeler.sizeOffset, p[2]);
  return true;
}

bool BendSilencer(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 4) return false;
  // The casing is diameter2; its void the connection diameter1.
  const double diameter = InnerPass(modeler) ? p[0] : p[1];
  modeler.MakeCircBend(diameter + modeler.sizeOffset, p[2], p[3]);
  return true;
}

bool RectCircSilencer(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 4) return false;
  const double g = modeler.sizeOffset;
  if (InnerPass(modeler))
    modeler.MakeCenteredCylinder(p[2], p[3] + kBoreOverlength);
  else
    modeler.MakeCenteredBox(p[0] + g, p[1] + g, p[3], AcGeMatrix3d::kIdentity);
  return true;
}

bool SlidingGate(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 6) return false;
  modeler.MakeCircSlidingGate(p[0] + modeler.sizeOffset, p[1], p[2], p[3], p[4], p[5]);
  return true;
}

bool FireDamper(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 2) return false;
  const double d = p[0], l = p[1];
  const double allowance = MvRegUnits::MeasureValue(100);
  double alongX = MvRegUnits::MeasureValue(100), alongY = MvRegUnits::MeasureValue(100),
         alongZ = MvRegUnits::MeasureValue(200);
  if (alongX > l / 2) alongX = l / 4;
  if (alongZ > d) alongZ = d;
  if (alongY > d / 2) alongY = d / 2;
  // In the plain pass the box would stand on the casing's top edge alone: it is sunk.
  modeler.MakeCenteredBox(alongZ, alongY, alongX,
                          Translation(l / 2 - alongX, d / 2 + allowance / 2 + alongY / 2 - kContactSink));
  const Body box = modeler.body;
  modeler.MakeCenteredCylinder(d + modeler.sizeOffset + allowance, l);
  modeler.body += box;
  return true;
}

bool Damper(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  // [diameter, length]; the measure-unit damper publishes its measuring diameter between
  // them, which the body does not show.
  const bool measureUnit = pass.product.IsKindOf(VCircMeasureUnitDamper::Desc());
  if (p.size() != (measureUnit ? 3u : 2u)) return false;
  const double duct = p.front() + modeler.sizeOffset;
  modeler.MakeCenteredCylinder(duct, p.back());
  if (InnerPass(modeler)) return true;
  const double tol = MvGe::DistTol(), stubLength = kStubLength * tol;
  const Body casing = modeler.body;
  Body stub, actuator;
  const MvProduct& product = pass.product;
  std::optional<MvActuatorBoxSize> box;
  if (IsDriven(product)) {
    modeler.MakeRadialStub(duct, kShaftDiameter * tol, stubLength, stub);
    box = kDrivenActuator;
  } else {
    const bool cav = product.IsKindOf(VCircCAVDamper::Desc());
    modeler.MakeRadialStub(duct, (cav ? kCAVStubDiameter : kShaftDiameter) * tol, stubLength, stub);
    box = ActuatorBoxForModel(product.model);
  }
  if (box) modeler.MakeActuatorBox(duct / 2 + stubLength, actuator, box->u, box->v, box->w, box->upright);
  modeler.body = casing + stub + actuator;
  return true;
}

bool VAVunitA(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 4) return false;
  const double length = p[1], height = p[2], width = p[3], g = modeler.sizeOffset;
  modeler.MakeCenteredBox(height + g, width + g, length, AcGeMatrix3d::kIdentity);
  if (InnerPass(modeler)) return true;
  // The control box touches the −Y face of the nominal casing.
  const Body casing = modeler.body;
  modeler.MakeCenteredBox(height / 3, width / 6, length / 3, Translation(0, -(width / 2 + width / 12)));
  modeler.body += casing;
  return true;
}

bool VAVunitB(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 2) return false;
  const double diameter = p[0], length = p[1];
  modeler.MakeCenteredCylinder(diameter + modeler.sizeOffset, length);
  if (InnerPass(modeler)) return true;
  const Body casing = modeler.body;
  modeler.MakeCenteredBox(diameter / 3, diameter, length / 3, Translation(0, -diameter / 3));
  modeler.body += casing;
  return true;
}

}  // namespace MvCircBodyBranches
