// The dispatch branches of circular bends and reducers.
#include <utility>

#include "product/MvAcisModeler.h"
#include "product/MvBodyTransform.h"
#include "body/MvCircBodyBranches.h"
#include "joint/MvJoint.h"
#include "joint/VCircFemale.h"
#include "product/MvProduct.h"
#include "settings/MvRegUnits.h"
#include "util/MvGe.h"

using AModeler::Body;
using AModeler::Line3d;
using AModeler::Vector3d;

namespace {

// How far joint 0 of a bend may stand beyond its leg without a straight between.
constexpr double kBendExtensionSlack = 0.001;

// The socket of a reducer with a female inlet: a fixed part and a share of the grown
// inlet diameter, both in mm.
constexpr double kSocketLength = 35.643;
constexpr double kSocketShare = 0.0768;

// The outer size a pipe reducer is drawn at: both ends at the items' outer diameters
// where both items list one above inner diameter plus twice the wall, else both ends
// at inner plus twice the wall. False when a size is no item of the series.
bool PipeReducerEnds(const MvBodyPass& pass, double d1, double d2, double& end1, double& end2) {
  double outer1, inner1, wall1, outer2, inner2, wall2;
  MvAcisModeler::PipeItem(&pass.product, d1, outer1, inner1, wall1);
  MvAcisModeler::PipeItem(&pass.product, d2, outer2, inner2, wall2);
  if (!(outer1 > 0 && outer2 > 0)) return false;
  if (outer1 > inner1 + 2 * wall1 && outer2 > inner2 + 2 * wall2) {
    end1 = d1;
    end2 = outer2 - pass.excess;
  } else {
    end1 = inner1 + 2 * wall1 - pass.excess;
    end2 = inner2 + 2 * wall2 - pass.excess;
  }
  return true;
}

}  // namespace

namespace MvCircBodyBranches {

bool SharpBend(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 4) return false;
  modeler.MakeCircSharpBend(p[0] + modeler.sizeOffset, p[1], p[2]);
  return true;
}

bool Bend(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 4) return false;
  const double grown = p[0] + modeler.sizeOffset, leg = p[1], extension = p[3] - leg;
  modeler.MakeCircBend(grown, leg, p[2]);
  const MvJoint* joint = std::as_const(pass.product.joints)[0u];
  if (extension > kBendExtensionSlack && joint != nullptr) {
    // From the joint back along its facing to where the bend's leg ends.
    const AcGePoint3d from = joint->situation.origin;
    const AcGePoint3d to = MvGe::Polar(from, -joint->situation.xAxis, extension);
    modeler.body += Body::cylinder(Line3d(MvToModeler(from), MvToModeler(to)), grown / 2, modeler.resolution);
  }
  return true;
}

bool CleanYBend(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 5) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeCircCleanYBend(p[0] + g, p[1] + g, p[2], p[3], p[4]);
  return true;
}

bool CleanBend(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 5) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeCircCleanBend(p[0] + g, p[1] + g, p[2], p[3], p[4]);
  return true;
}

bool ExcReducer(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 3) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeEccentricCone(p[0] + g, p[1] + g, p[2]);
  return true;
}

bool SharpReducer(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 3) return false;
  modeler.MakeCenteredCylinder(p[0] + modeler.sizeOffset, p[2]);
  return true;
}

bool Reducer(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 3) return false;
  const double g = modeler.sizeOffset, length = p[2];
  double end1 = 0.0, end2 = 0.0;
  if (PipeReducerEnds(pass, p[0], p[1], end1, end2)) {
    modeler.MakeCenteredCone(end1 + g, end2 + g, length);
    return true;
  }
  const double d1 = p[0] + g, d2 = p[1] + g;
  const MvJoint* inlet = std::as_const(pass.product.joints)[0u];
  if (inlet == nullptr || !inlet->IsKindOf(VCircFemale::Desc())) {
    modeler.MakeCenteredCone(d1, d2, length);
    return true;
  }
  // The grown diameter is converted as a millimetre size, as the socket rule is given.
  double socket = MvRegUnits::MeasureValue(kSocketLength) + kSocketShare * MvRegUnits::MeasureValue(d1);
  double cone = length - socket;
  if (cone < 0) socket = cone = length / 2;
  modeler.MakeCenteredCylinder(d1, socket);
  Body body = modeler.body;
  body.translate(Vector3d(-socket / 2, 0, 0));
  modeler.MakeCenteredCone(d1, d2, cone);
  modeler.body.translate(Vector3d(cone / 2, 0, 0));
  modeler.body += body;
  modeler.body.translate(Vector3d((socket - cone) / 2, 0, 0));
  return true;
}

}  // namespace MvCircBodyBranches
