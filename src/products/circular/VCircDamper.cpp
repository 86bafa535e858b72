/*
 * Gives the in-line dampers their measures, record and two joints on top of the flow controller.
 * The end maker chosen at construction decides the kind of ends, and Initialize uses it to make
 * them before UpdateJointStructure places them.
 */
#include "products/circular/VCircDamper.h"

#include "joint/MvCircJoint.h"
#include "joint/VCircMale.h"
#include "object/MvObjectClass.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircDamper, "VCircDamper", "VFlowControler")

VCircDamper::VCircDamper() : VCircDamper(NewCircJoint<VCircMale>) {}

// Makes the ends but does not place them, as no measures are known yet.
VCircDamper::VCircDamper(EndMaker newEnd) : newEnd(newEnd) { VCircDamper::Initialize(); }

VCircDamper::VCircDamper(double diameter1, double length) : length(length), newEnd(NewCircJoint<VCircMale>) {
  this->diameter1.Set(diameter1);
  VCircDamper::Initialize();
  VCircDamper::UpdateJointStructure();
}

std::array<MvCircField, 2> VCircDamper::Fields() {
  return {MvCircField::Section("diameter1", diameter1), MvCircField::Real("length", length)};
}

void VCircDamper::InFields(MvFiler* filer) {
  VFlowControler::InFields(filer);
  ReadCircFields(filer, version, Fields());
  UpdateJointStructure();
}

void VCircDamper::OutFields(MvFiler* filer) {
  VFlowControler::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircDamper::Exchange(ExchangeMap* map) {
  VFlowControler::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VCircDamper::GetParams(std::vector<double>& params) { params = {diameter1.GetWidth(), length}; }

bool VCircDamper::GetJointSizeMap(MvJointSizeMap& map) const {
  AddCircJointSizes(map, "diameter1", 2);
  return true;
}

// The origin is the middle: length 200 puts the ends at -100 and +100.
void VCircDamper::UpdateJointStructure() { PlaceCircStraightJoints(joints, diameter1, length / 2); }

bool VCircDamper::IsConcrete() {
  const MvObjectClass* cls = IsA();
  // Compares the object's run-time class name, so subclasses answer true, as does an object
  // without a class.
  return cls == nullptr || cls->GetName() != "VCircDamper";
}

void VCircDamper::Initialize() { MakeCircEnds(joints, newEnd); }

bool VCircDamper::FlipEnds(MvProductTable* table) {
  // With the origin in the middle, reversing x puts each end where the other was.
  situation.xAxis = -situation.xAxis;
  if (table != nullptr) FlipConnectionJointIndices(0, 1, table);
  return true;
}
