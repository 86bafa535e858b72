/*
 * Files the flange data behind the flat-oval joint's own record, rebuilds the joint that the
 * flange replaced, and decides from a section's width whether a flange is due. The reading and
 * writing methods must keep the same order of items.
 */
#include "product/VFlatOvalFlanged.h"

#include "catalogue/MvProportions.h"
#include "filing/MvFiler.h"
#include "filing/MvDimension.h"
#include "product/MvProduct.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VFlatOvalFlanged, "VFlatOvalFlanged", "MvFlatOvalJoint")

namespace {

constexpr VFlatOvalFlanged::FlangeType kFlangeA = 1;

}  // namespace

void VFlatOvalFlanged::InFields(MvFiler* filer) {
  MvFlatOvalJoint::InFields(filer);
  InExtraFields(filer);
}

void VFlatOvalFlanged::OutFields(MvFiler* filer) {
  MvFlatOvalJoint::OutFields(filer);
  OutExtraFields(filer);
}

void VFlatOvalFlanged::InExtraFields(MvFiler* filer) {
  filer->ReadInt(&flangeType);
  filer->ReadString(&originalJointClass);
  filer->ReadString(&guid);
  // A newly made joint has an empty guid and is written that way; it receives one here when it is
  // next read.
  if (guid.empty()) guid = NewGuidString();
}

void VFlatOvalFlanged::OutExtraFields(MvFiler* filer) {
  filer->WriteInt(flangeType);
  filer->WriteString(originalJointClass);
  filer->WriteString(guid);
}

void VFlatOvalFlanged::GetListInfo(std::string& out) { out = "Flanged (" + GetFlangeTypeAsString() + ")"; }

std::string VFlatOvalFlanged::GetFlangeTypeAsString() { return flangeType == kFlangeA ? "A" : "L"; }

MvFlatOvalJoint* VFlatOvalFlanged::GetOriginalJoint() const {
  if (originalJointClass.empty()) return nullptr;
  // Create frees an object of the name that is no flat-oval joint.
  MvFlatOvalJoint* joint = MvFlatOvalJoint::Create(originalJointClass.c_str());
  if (joint) joint->dimension.Set(dimension);
  return joint;
}

bool VFlatOvalFlanged::UseFlanges(MvProduct*, double size) {
  if (MvRegUnits::GetCountryName() == "IT") return false;
  // Without proportions no section is flanged, and a width exactly at the limit is not flanged
  // either.
  return MvProduct::pProportions != nullptr && size > MvProduct::pProportions->Values().foFlangeLimit;
}

bool VFlatOvalFlanged::UseFlanges(MvProduct* product) {
  const MvDimension* dimension = product ? product->GetDimension() : nullptr;
  // The null test comes first, so the width is read only from a dimension that exists.
  return dimension && UseFlanges(product, dimension->GetWidth());
}
