/*
 * Gives the flow point its circular section: a male joint at one end and a stub drawn back from
 * it. The section sizes both the joint and the stub, so it is set or read before
 * UpdateJointStructure runs.
 */
#include "products/terminal/VCircFlowPoint.h"

#include "product/MvGraphicalChain.h"
#include "filing/MvRecordRead.h"
#include "joint/MvCircJoint.h"
#include "joint/VCircMale.h"
#include "object/ExchangeMap.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VCircFlowPoint, "VCircFlowPoint", "VFlowPoint")

VCircFlowPoint::VCircFlowPoint() { VCircFlowPoint::Initialize(); }

VCircFlowPoint::VCircFlowPoint(double diameter, double flow, double pressureLoss) {
  dimension.Set(diameter);
  Declare(flow, pressureLoss);
  // Makes the joint that the next call places, so the two can't be swapped.
  VCircFlowPoint::Initialize();
  VCircFlowPoint::UpdateJointStructure();
}

void VCircFlowPoint::Initialize() {
  ResetJoints<VCircMale>(joints);
  // Overwrites any length held before; a record's own length is read later and replaces this
  // default.
  length = DefaultLength();
}

void VCircFlowPoint::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  MvRecordRead::Read(filer, &dimension);
  MvRecordRead::Read(filer, &length);
  // The declared values close the record, after section and length; OutFields must keep the same
  // order.
  ReadDeclared(filer);
  UpdateJointStructure();
}

void VCircFlowPoint::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  filer->WriteItem(dimension);
  filer->WriteItem(length);
  WriteDeclared(filer);
}

void VCircFlowPoint::Exchange(ExchangeMap* map) {
  VTerminal::Exchange(map);
  AddExchangeItem(map, "diameter", dimension.DiameterField());
  AddExchangeItem(map, "length", &length);
}

void VCircFlowPoint::UpdateJointStructure() { PlaceJointOf<MvCircJoint>(joints, 0, dimension, JointFrame()); }

void VCircFlowPoint::GetGraphicalChain(MvGraphicalChain& chain) {
  RunChainBackAlongX(chain);
  chain.AddPipeLink(dimension.GetWidth() + BodyMargin(), length);
}
