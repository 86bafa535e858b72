/*
 * Keeps a plain circular end piece that derives from the product directly, not from the terminal.
 * Its diameter sizes the joint and its joint type chooses which joint is made, so both are known
 * before the joint is made and placed.
 */
#include "products/terminal/VCircSimpleTerminal.h"

#include "joint/MvCircJoint.h"
#include "product/MvCircStraightPiece.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VCircSimpleTerminal, "VCircSimpleTerminal", "VProduct")

VCircSimpleTerminal::VCircSimpleTerminal() { VCircSimpleTerminal::Initialize(); }

// The type is stored in the initializer list because Initialize picks the joint by it.
VCircSimpleTerminal::VCircSimpleTerminal(double diameter, JointType type) : jointType(type) {
  dimension.Set(diameter);
  VCircSimpleTerminal::Initialize();
  VCircSimpleTerminal::UpdateJointStructure();
}

void VCircSimpleTerminal::Initialize() { MakeCircCapJoint(joints, jointType); }

std::array<MvCircField, 2> VCircSimpleTerminal::Fields() {
  return {MvCircField::Section(nullptr, dimension), MvCircField::Int(jointType)};
}

void VCircSimpleTerminal::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Fields());
  // Runs after the fields, since it needs the joint type just read, and before the placing, which
  // must reach a renewed joint too.
  RenewOldCircJoints(joints, version, MakeCircCapJoint, jointType);
  UpdateJointStructure();
}

void VCircSimpleTerminal::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

// A fixed point 100 below the local origin, taken into the world by the product's matrix.
AcGePoint3d VCircSimpleTerminal::GetCenter() { return AcGePoint3d(0, 0, -100).transformBy(GetMatrix()); }

void VCircSimpleTerminal::GetParams(std::vector<double>& params) { params = {dimension.GetWidth()}; }

// Fixed places, not drawing units.
void VCircSimpleTerminal::UpdateJointStructure() {
  PlaceJointOf<MvCircJoint>(joints, 0, dimension,
                            MvSituation(AcGePoint3d(-250, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
}
