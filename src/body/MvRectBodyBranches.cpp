#include "body/MvRectBodyBranches.h"

#include <numbers>

#include "body/MvAcisModeler.h"
#include "joint/MvInsulation.h"
#include "product/MvProduct.h"

using AModeler::Body;
using AModeler::Point3d;
using AModeler::Vector3d;

namespace {

// A leg of a tee no longer than this is drawn this long, so that no piece collapses.
constexpr double kMinTeeLeg = 0.001;

void CenteredBox(MvAcisModeler& modeler, double sizeZ, double sizeY, double length) {
  modeler.MakeCenteredBox(sizeZ, sizeY, length, AcGeMatrix3d::kIdentity);
}

// The grown centred box of the first three values of a list of the length.
bool GrownBox(MvAcisModeler& modeler, const MvBodyPass& pass, size_t size) {
  if (pass.params.size() != size) return false;
  const double g = modeler.sizeOffset;
  CenteredBox(modeler, pass.params[0] + g, pass.params[1] + g, pass.params[2]);
  return true;
}

// The bend builders put the grown start face from x = 0 to its grown width; the growth
// is halved onto both sides.
void Recentre(MvAcisModeler& modeler) {
  if (modeler.sizeOffset != 0) modeler.body.translate(Vector3d(-modeler.sizeOffset / 2, 0, 0));
}

}  // namespace

namespace MvRectBodyBranches {

bool Straight(MvAcisModeler& modeler, const MvBodyPass& pass) {
  if (pass.params.size() != 3) return false;
  const MvInsulation* insulation = pass.product.insulation.get();
  if (!insulation || !(pass.insulationPass || pass.liningPass)) return GrownBox(modeler, pass, 3);
  const double height = pass.params[0], width = pass.params[1], length = pass.params[2];
  // The lining is the union of the segments alone; outside, they stand on the duct.
  if (!pass.liningPass) CenteredBox(modeler, height, width, length);
  for (const MvInsulationSegment& segment : insulation->segments) {
    const double t = pass.liningPass ? -segment.InternalThickness() : segment.ExternalThickness();
    const double U = height + 2 * t, V = width + 2 * t;
    // A segment without a stretch of its own covers the whole length.
    const bool whole = segment.start == segment.end;
    const double from = whole ? 0 : segment.start, along = whole ? length : segment.end - segment.start;
    modeler.body += Body::box(Point3d(from - length / 2, -V / 2, -U / 2), Vector3d(along, V, U));
  }
  return true;
}

bool Box(MvAcisModeler& modeler, const MvBodyPass& pass) { return GrownBox(modeler, pass, 3); }

bool RoofTransition(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 5) return false;
  modeler.MakeRectRoofTransition(p[0], p[1], p[2], p[3], p[4]);
  return true;
}

bool CircRoofTransition(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 5) return false;
  modeler.MakeCircRoofTransition(p[0], p[1], p[2], p[3], p[4]);
  return true;
}

bool InspectionHatch(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 3) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeCenteredFlatOval(p[0] + g, p[1] + g, p[2], AcGeMatrix3d::kIdentity);
  return true;
}

bool Connector(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 4) return false;
  const double g = modeler.sizeOffset;
  CenteredBox(modeler, p[0] + p[3] + g, p[1] + p[3] + g, p[2]);
  return true;
}

bool EndCap(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 3) return false;
  const double g = modeler.sizeOffset, shorter = modeler.lengthOffset;
  CenteredBox(modeler, p[0] + g, p[1] + g, p[2] - shorter);
  modeler.body.translate(Vector3d(-(p[2] / 2 + shorter / 2), 0, 0));
  return true;
}

bool CircTrans(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 6) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeEccRectCircTransition(p[0] + g, p[1] + g, p[2] + g, p[3] + g / 2, p[4] + g / 2, p[5]);
  return true;
}

bool CircShortTrans(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 4) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeRectCircTransition(p[0] + g, p[1] + g, p[2] + g, p[3]);
  return true;
}

bool Reducer(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 7) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeRectReducerHull(p[0] + g, p[1] + g, p[2] + g, p[3] + g, p[4], p[5], p[6]);
  return true;
}

bool SharpBend(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 10) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeRectMitreBend(p[0] + g, p[1] + g, p[2] + g, p[3], p[4], p[5]);
  Recentre(modeler);
  return true;
}

bool BendSilencer(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 6) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeRectMitreBend(p[0] + g, p[1] + g, p[1] + g, p[1] / 2 + p[2], p[3] - p[2], std::numbers::pi / 2);
  Recentre(modeler);
  return true;
}

bool Bend(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 8) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeRectBend(p[0] + g, p[1] + g, p[2] + g, p[3], p[4], p[5], p[7]);
  Recentre(modeler);
  return true;
}

bool Tee(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 8) return false;
  const double g = modeler.sizeOffset;
  auto leg = [g](double length) { return length - g / 2 > 0 ? length - g / 2 : kMinTeeLeg; };
  const double inlet = leg(p[4]), outlet = leg(p[5]), branch = leg(p[6]);
  const double e = pass.product.GetData("e");
  if (e != 0) {
    modeler.MakeRectOffsetTee(p[0] + g, p[1] + g, p[2] + g, p[3] + g, inlet, outlet, branch, p[7], e);
  } else {
    modeler.MakeRectTee(p[0] + g, p[1] + g, p[2] + g, p[3] + g, inlet, outlet, branch, p[7]);
  }
  return true;
}

bool SBend(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 7) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeRectSBend(p[0] + g, p[1] + g, p[2], p[3], p[4], p[5], p[6] + g);
  return true;
}

bool SimpleTerminal(MvAcisModeler& modeler, const MvBodyPass&) {
  modeler.MakeSimpleTerminalBody(100, 50, 300, 200, 400);
  return true;
}

bool OffsetSilencer(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const auto& p = pass.params;
  if (p.size() != 4 && p.size() != 6) return false;
  const double g = modeler.sizeOffset;
  CenteredBox(modeler, p[0] + g, p[3] + g, p[2]);
  return true;
}

bool Silencer(MvAcisModeler& modeler, const MvBodyPass& pass) { return GrownBox(modeler, pass, 5); }

}  // namespace MvRectBodyBranches
