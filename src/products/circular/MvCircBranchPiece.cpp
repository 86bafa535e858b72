/*
 * Places the joints of circular tees, crosses and saddles and fills in their unset measures. The
 * measures have to be settled first, since the placing functions take lengths, angles and sections
 * as given and check none of them. The functions keep no state of their own: they write to the
 * joints, references or product handed to them.
 */
#include "products/circular/MvCircBranchPiece.h"

#include <cmath>
#include <numbers>

#include "acge/AcGeVector3d.h"
#include "filing/MvCircDim.h"
#include "joint/VCircGrasp.h"
#include "joint/VCircMale.h"
#include "product/MvProduct.h"
#include "product/MvCircStraightPiece.h"
#include "settings/MvDisciplineBase.h"
#include "product/MvPipeDimensions.h"
#include "settings/MvRegUnits.h"

void PlaceCircMainRun(MvJointPList& joints, const MvCircDim& inlet, const MvCircDim& outlet, double length) {
  const MvJointPList& list = joints;
  PlaceCircJoint(list[0u], inlet, AcGePoint3d(-length / 2, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0));
  PlaceCircJoint(list[2u], outlet, AcGePoint3d(length / 2, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
}

void PlaceCircBranch(MvJoint* joint, const MvCircDim& section, const AcGePoint3d& origin, double angle,
                     bool mirrored) {
  const double side = mirrored ? -1.0 : 1.0;
  // The joint's y axis is its x axis turned a quarter turn further; at a right angle the branch
  // faces +y and its y axis is -x.
  const double across = angle + std::numbers::pi / 2;
  PlaceCircJoint(joint, section, origin, AcGeVector3d(std::cos(angle), side * std::sin(angle), 0),
                 AcGeVector3d(std::cos(across), side * std::sin(across), 0));
}

AcGePoint3d Circ45BranchStart(const MvCircDim& inlet) {
  // tan(pi/4) is 1, so an inlet of 200 starts the branch at x = -100.
  return AcGePoint3d(-(inlet.GetWidth() / 2) / std::tan(std::numbers::pi / 4), 0, 0);
}

void PlaceCirc45Branch(MvJoint* joint, const MvCircDim& inlet, const MvCircDim& section, double reach,
                       bool mirrored) {
  // A 45-degree axis advances equally in x and y: a reach of 141.4 moves the joint about 100 along
  // each.
  const double r = reach / std::numbers::sqrt2;
  const double side = mirrored ? -1.0 : 1.0;
  PlaceCircJoint(joint, section, AcGePoint3d(-inlet.GetWidth() / 2 + r, side * r, 0), AcGeVector3d(1, side, 0),
                 mirrored ? AcGeVector3d(1, 1, 0) : AcGeVector3d(-1, 1, 0));
}

void MakeCircSaddleJoints(MvJointPList& joints) {
  joints.SetSize(2);
  joints[0u] = new VCircGrasp;
  joints[1u] = new VCircMale;
}

void PlaceCircSeat(MvJoint* joint, const MvCircDim& section, double x, double ductDiameter) {
  PlaceCircJoint(joint, section, AcGePoint3d(x, ductDiameter / 4, 0), AcGeVector3d(0, -1, 0), AcGeVector3d(1, 0, 0));
}

void FinishCircTeeDefaults(MvProduct& product, double inlet, double branch, double& length, double& length3,
                           double& length4, double& angle) {
  constexpr double kRight = std::numbers::pi / 2;
  // The order matters: length4 needs the final angle and length, and length3 copies the final
  // length4.
  if (angle == 0) angle = kRight;
  if (length == 0) length = 2 * inlet;
  if (length4 == 0) {
    length4 = length / 2;
    // With inlet 200, length 400 and an angle of 45 degrees, length4 is 200 - 100 = 100. Angles
    // above a right angle get no correction.
    if (angle < kRight) length4 -= (inlet / 2) / std::tan(angle);
  }
  if (length3 == 0) length3 = length4;
  MvDisciplineBase* discipline = product.GetDiscipline();
  if (discipline == nullptr) return;
  // The results go into locals, so a failed calculation leaves the defaults above in force.
  double branchLength = 0, branchOffset = 0, total = 0;
  if (!discipline->calcCircTee(inlet + GetPipeOuterDiameterExcess(&product, inlet),
                               branch + GetPipeOuterDiameterExcess(&product, branch), angle, branchLength,
                               branchOffset, total))
    return;
  length3 = branchLength;
  length4 = branchOffset;
  length = total;
}

void DefaultUnlessPositive(double& value, double given) {
  // Written as a negated test so that NaN is replaced too, which value <= 0 would let through.
  if (!(value > 0)) value = given;
}

void FlipCircMainRun(MvProduct& product, MvProductTable* table) {
  product.situation.xAxis = -product.situation.xAxis;
  if (table != nullptr) product.FlipConnectionJointIndices(0, 2, table);
}

bool IsUsInstallation() { return MvRegUnits::GetCountryName() == "US"; }

bool BeginsWithCodeIn(std::string_view model, std::span<const MvCatalogueCode> codes, MvCatalogueCodeRole role) {
  return BeginsWithCode(model, CatalogueCodeIn(codes, role));
}
