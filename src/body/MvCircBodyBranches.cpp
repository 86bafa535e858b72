#include "body/MvCircBodyBranches.h"

#include <numbers>

#include "product/MvAcisModeler.h"
#include "product/MvBodyTransform.h"

using AModeler::Body;
using AModeler::Vector3d;

namespace {

// The half ring of a cleaning handle for the nominal diameter, d/20 wide and d/10 high,
// in the frame of MakeCircularSector (the half x <= 0, rising along +Z), then placed.
Body Handle(MvAcisModeler& modeler, double diameter, const AcGeMatrix3d& placement) {
  Body outer, inner;
  modeler.MakeCircularSector(diameter / 10, 3 * diameter / 8, std::numbers::pi, outer);
  modeler.MakeCircularSector(diameter / 10, 3 * diameter / 8 - diameter / 20, std::numbers::pi, inner);
  Body handle = outer - inner;
  handle.transform(MvToModeler(placement));
  return handle;
}

AcGeMatrix3d Frame(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y) {
  return AcGeMatrix3d().setCoordSystem(origin, x, y, AcGeVector3d(0, 0, 1));
}

// The cap's cylinder, shortened by the length offset at its +X end, with the handle
// standing out of that end when given.
bool Cap(MvAcisModeler& modeler, const MvBodyPass& pass, bool handle) {
  if (pass.params.size() != 2) return false;
  const double diameter = pass.params[0], length = pass.params[1];
  const double shorter = modeler.lengthOffset;
  modeler.MakeCenteredCylinder(diameter + modeler.sizeOffset, length - shorter);
  if (handle && pass.withDetails)
    modeler.body += Handle(modeler, diameter,
                           Frame(AcGePoint3d(length / 2, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
  if (shorter != 0) modeler.body.translate(Vector3d(-shorter / 2, 0, 0));
  return true;
}

}  // namespace

namespace MvCircBodyBranches {

bool Connector(MvAcisModeler& modeler, const MvBodyPass& pass) {
  if (pass.params.size() != 2) return false;
  modeler.MakeCenteredCylinder(pass.params[0] + modeler.sizeOffset, pass.params[1]);
  return true;
}

bool EndCap(MvAcisModeler& modeler, const MvBodyPass& pass) { return Cap(modeler, pass, false); }

bool CleanCap(MvAcisModeler& modeler, const MvBodyPass& pass) { return Cap(modeler, pass, true); }

bool CleanStraight(MvAcisModeler& modeler, const MvBodyPass& pass) {
  if (pass.params.size() != 2) return false;
  const double diameter = pass.params[0], grown = diameter + modeler.sizeOffset;
  modeler.MakeCenteredCylinder(grown, pass.params[1]);
  // The handle's foot would touch the faceted duct only along its top edge, a contact
  // the modeler cannot unite: it is sunk by the pull-in of cylinder ends instead.
  if (pass.withDetails)
    modeler.body += Handle(modeler, diameter,
                           Frame(AcGePoint3d(0, grown / 2 - kContactSink, 0), AcGeVector3d(0, -1, 0),
                                 AcGeVector3d(-1, 0, 0)));
  return true;
}

}  // namespace MvCircBodyBranches
