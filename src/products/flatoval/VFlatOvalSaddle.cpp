/*
 * Keeps the branch section and the host's height, and offers derived taps a shared way to place
 * their two joints. Fields() gives the order for exchange, reading and writing alike. Sizes are
 * stored before the joint structure is updated, both on construction and after reading, since
 * PlaceTap() works from height1 and the branch section.
 */
#include "products/flatoval/VFlatOvalSaddle.h"

#include "joint/MvFlatOvalJoint.h"
#include "joint/VFlatOvalGrasp.h"
#include "joint/VFlatOvalMale.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VFlatOvalSaddle, "VFlatOvalSaddle", "VProduct")

VFlatOvalSaddle::VFlatOvalSaddle() { VFlatOvalSaddle::Initialize(); }

VFlatOvalSaddle::VFlatOvalSaddle(double height, double width, double height1) : VFlatOvalSaddle() {
  SetSizes(height, width, height1);
}

void VFlatOvalSaddle::SetSizes(double height, double width, double hostHeight) {
  dimension.Set(height, width);
  height1 = hostHeight;
  UpdateJointStructure();
}

void VFlatOvalSaddle::Initialize() { ResetJoints<VFlatOvalGrasp, VFlatOvalMale>(joints); }

std::array<MvFlatOvalField, 2> VFlatOvalSaddle::Fields() {
  return {MvFlatOvalField::Section("height", "width", dimension), MvFlatOvalField::Real("height1", height1)};
}

void VFlatOvalSaddle::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeFlatOvalFields(map, Fields());
}

void VFlatOvalSaddle::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadFlatOvalFields(filer, Fields());
  UpdateJointStructure();
}

void VFlatOvalSaddle::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteFlatOvalFields(filer, Fields());
}

void VFlatOvalSaddle::GetParams(std::vector<double>& params) {
  params = {dimension.GetHeight(), dimension.GetWidth(), height1};
}

bool VFlatOvalSaddle::GeometryOK() {
  const double height = dimension.GetHeight();
  const double width = dimension.GetWidth();
  // The branch may be exactly as high as the host: 250 on a host of 250 passes, 251 does not.
  return IsFlatOvalSection(height, width) && width > 0 && height > 0 && height <= height1;
}

bool VFlatOvalSaddle::Flip(MvProductTable*) {
  // Reversing x while y stays also turns z, so the frame remains right-handed; a second flip
  // restores it.
  situation.xAxis = -situation.xAxis;
  return true;
}

void VFlatOvalSaddle::PlaceTap(const MvFlatOvalDim& mouth, const MvSituation& outlet) {
  // For a host 400 high the side is at y = 200 and the mouth at y = 100, inside the host and
  // facing its axis.
  PlaceJointOf<MvFlatOvalJoint>(joints, 0, mouth,
                                MvSituation(AcGePoint3d(0, height1 / 4, 0), AcGeVector3d(0, -1, 0), AcGeVector3d(1, 0, 0)));
  PlaceJointOf<MvFlatOvalJoint>(joints, 1, dimension, outlet);
}
