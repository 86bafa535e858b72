/*
 * Implements a unit that joins a round duct to a rectangular one, keeping its four sizes in step
 * with the two joints. Construction makes the joints without placing them; UpdateJointStructure
 * gives them position and section, and has to run again after a size changes, as InFields does.
 */
#include "products/equipment/VVAVunitA.h"

#include <utility>

#include "filing/MvFiler.h"
#include "filing/MvRecordRead.h"
#include "filing/MvRectDim.h"
#include "joint/VCircMale.h"
#include "product/VRectFlanged.h"
#include "object/ExchangeMap.h"
#include "product/MvCircStraightPiece.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VVAVunitA, "VVAVunitA", "VVAVunit")

using MvRecordRead::Read;

VVAVunitA::VVAVunitA() { VVAVunitA::Initialize(); }

void VVAVunitA::Initialize() { ResetJoints<VCircMale, VRectFlanged>(joints); }

void VVAVunitA::UpdateJointStructure() {
  const double half = length / 2;
  // A length of 600 puts the joints at x = -300 and +300. At both ends the first vector crossed
  // with the second gives +z, so turning one of them alone would tip that end over.
  PlaceCircJoint(std::as_const(joints)[0u], dimension, AcGePoint3d(-half, 0, 0), AcGeVector3d(-1, 0, 0),
                 AcGeVector3d(0, -1, 0));
  // MvRectDim takes the height before the width; swapping them would turn the outlet on its side.
  PlaceRectOutletJoint(std::as_const(joints)[1u], MvRectDim(height, width), AcGePoint3d(half, 0, 0),
                       AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
}

void VVAVunitA::GetParams(std::vector<double>& params) { params = {dimension.GetWidth(), length, height, width}; }

void VVAVunitA::Exchange(ExchangeMap* map) {
  // The map gets the addresses of the members themselves; nothing here moves the joints after a
  // change.
  VVAVunit::Exchange(map);
  AddExchangeItem(map, "diameter", dimension.DiameterField());
  AddExchangeItem(map, "length", &length);
  AddExchangeItem(map, "height", &height);
  AddExchangeItem(map, "width", &width);
}

void VVAVunitA::OutFields(MvFiler* filer) {
  VVAVunit::OutFields(filer);
  // InFields reads these items in this same order, so the two must change together.
  filer->WriteItem(dimension);
  filer->WriteItem(length);
  filer->WriteItem(height);
  filer->WriteItem(width);
}

void VVAVunitA::InFields(MvFiler* filer) {
  VVAVunit::InFields(filer);
  // The four items are read into locals and stored once all have arrived, so a refused record
  // cannot leave a mix of old and new sizes. The base's part has already been read by then.
  MvCircDim diameter;
  double lengthRead = 0.0, heightRead = 0.0, widthRead = 0.0;
  Read(filer, &diameter);
  Read(filer, &lengthRead);
  Read(filer, &heightRead);
  Read(filer, &widthRead);
  dimension.Set(diameter);
  length = lengthRead;
  height = heightRead;
  width = widthRead;
  UpdateJointStructure();
}
