/*
 * Implements a round in-line unit whose two equal ends follow from one diameter and one length.
 * Construction makes the joints unplaced; UpdateJointStructure sets them and must run again after
 * either size changes.
 */
#include "products/equipment/VVAVunitB.h"

#include "filing/MvFiler.h"
#include "filing/MvRecordRead.h"
#include "joint/VCircMale.h"
#include "object/ExchangeMap.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VVAVunitB, "VVAVunitB", "VVAVunit")

using MvRecordRead::Read;

VVAVunitB::VVAVunitB() { VVAVunitB::Initialize(); }

void VVAVunitB::Initialize() {
  joints.PurgeAll();
  MakeCircHardJoints<VCircMale>(joints, 2);
}

// The helper takes half the length: 400 puts the ends at -200 and +200.
void VVAVunitB::UpdateJointStructure() { PlaceCircStraightJoints(joints, dimension, length / 2); }

void VVAVunitB::GetParams(std::vector<double>& params) { params = {dimension.GetWidth(), length}; }

void VVAVunitB::Exchange(ExchangeMap* map) {
  VVAVunit::Exchange(map);
  AddExchangeItem(map, "diameter", dimension.DiameterField());
  AddExchangeItem(map, "length", &length);
}

void VVAVunitB::OutFields(MvFiler* filer) {
  VVAVunit::OutFields(filer);
  filer->WriteItem(dimension);
  filer->WriteItem(length);
}

void VVAVunitB::InFields(MvFiler* filer) {
  VVAVunit::InFields(filer);
  // Both items are read before either member changes, so a failed read keeps the old pair; the
  // joints are placed last, from the new sizes.
  MvCircDim diameter;
  double lengthRead = 0.0;
  Read(filer, &diameter);
  Read(filer, &lengthRead);
  dimension.Set(diameter);
  length = lengthRead;
  UpdateJointStructure();
}
