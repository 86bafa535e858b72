/*
 * Joins a rectangular opening in a duct wall to a flat-oval spigot of the same nominal sizes.
 * Sizes are held and filed in full; the lining allowance is worked out again on reading and
 * affects only the validity check and the article text. SetDefaultData clears it, so the same
 * product can then give a larger text.
 */
#include "products/rectangular/VRectFlatOvalTap.h"

#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "joint/MvInsulation.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/VFlatOvalMale.h"
#include "joint/VRectGrasp.h"
#include "object/ExchangeMap.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"

MV_DEFINE_CLASS(VRectFlatOvalTap, "VRectFlatOvalTap", "VProduct")

namespace {

// An inch and three eighths.
constexpr double kFlatOvalTapLength = 34.925;

}  // namespace

VRectFlatOvalTap::VRectFlatOvalTap() { VRectFlatOvalTap::Initialize(); }

void VRectFlatOvalTap::Initialize() {
  ResetJoints<VRectGrasp, VFlatOvalMale>(joints);
  length = 0.0;
}

void VRectFlatOvalTap::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  AddExchangeItem(map, "height", dimension.HeightField());
  AddExchangeItem(map, "width", dimension.WidthField());
  AddExchangeItem(map, "length", &length);
}

void VRectFlatOvalTap::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  filer->WriteItem(dimension);
  filer->WriteItem(length);
}

void VRectFlatOvalTap::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  // Items are read in the order written, and the length is not tried once the section has failed.
  // Either failure refuses the record before the joints are placed.
  if (filer->ReadItem(&dimension) != MvDef::eOk || filer->ReadItem(&length) != MvDef::eOk) {
    throw MvDef::eRecordRefused;
  }
  UpdateJointStructure();
  // The insulation belongs to the product part read above. A lining of 25 mm lies on both opposite
  // walls and takes 50 off each size; without insulation the allowance is 0.
  liningAllowance = insulation ? 2 * insulation->InternalThickness() : 0.0;
}

void VRectFlatOvalTap::SetDefaultDataWithLength(double defaultLength) {
  VProduct::SetDefaultData();
  liningAllowance = 0.0;
  // Only a missing length is filled, so derived taps can pass their own default without changing
  // an existing length.
  if (length <= 0) length = defaultLength;
}

void VRectFlatOvalTap::SetDefaultData() { SetDefaultDataWithLength(RectMeasureDefault(kFlatOvalTapLength)); }

void VRectFlatOvalTap::UpdateJoints() {
  // The flat-oval sizes are repacked as a rectangular section because this end is rectangular; the
  // lining allowance is not taken off.
  PlaceRectJoint(joints, 0, MvRectDim(dimension.GetHeight(), dimension.GetWidth()),
                 MvSituation(AcGePoint3d(-length / 2, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
  // A joint of another type is left as it is.
  if (auto* spigot = dynamic_cast<MvFlatOvalJoint*>(joints[1u])) {
    spigot->dimension.Set(dimension.GetHeight(), dimension.GetWidth());
    spigot->situation = MvSituation(AcGePoint3d(length / 2, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
  }
}

void VRectFlatOvalTap::GetParams(std::vector<double>& params) {
  params = {dimension.GetHeight(), dimension.GetWidth(), length};
}

bool VRectFlatOvalTap::GeometryOK() {
  // The comparison is strict: with an allowance of 50, a width of 50 leaves no clear opening and
  // is refused.
  return dimension.GetWidth() > liningAllowance && dimension.GetHeight() > liningAllowance && length > 0;
}

std::string VRectFlatOvalTap::GetDimensionName() {
  // Width 400, height 200 and allowance 50 give the code followed by 350x150, the width first.
  return model + " " + FormatDimensionNumber(dimension.GetWidth() - liningAllowance, 0) + "x" +
         FormatDimensionNumber(dimension.GetHeight() - liningAllowance, 0);
}
