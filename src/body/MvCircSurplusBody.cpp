/*
 * Unites three cylinders along X into one body: a collar, the tube from x = 0, and a second
 * collar.
 */
#include "product/MvAcisModeler.h"
#include "modeler/Line3d.h"

namespace {

// How far the cylinders' ends are drawn in, mm.
constexpr double kInset = 0.0001;

AModeler::Body AlongX(double from, double to, double radius, int resolution) {
  return AModeler::Body::cylinder(AModeler::Line3d(AModeler::Point3d(from, 0, 0), AModeler::Point3d(to, 0, 0)), radius,
                                  resolution);
}

}  // namespace

// With length 100 and thickness 5 the collars span -4.9999 to 0 and 99.9999 to 104.9999; the tube
// fills the gap exactly.
void MvAcisModeler::MakeCircSurplusBody(double tubeDiameter, double collarDiameter, double length, double thickness) {
  body = AlongX(-thickness + kInset, 0, collarDiameter / 2, resolution) +
         AlongX(0, length - kInset, tubeDiameter / 2, resolution) +
         AlongX(length - kInset, length + thickness - kInset, collarDiameter / 2, resolution);
}
