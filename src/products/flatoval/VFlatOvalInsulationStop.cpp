/*
 * Holds two end sections and a length, and turns them into two placed joints, a validity test and
 * a name. One field list drives publishing, filing and the parameter vector, so these stay in
 * step. The joints must exist before sizes are placed on them, and the default length depends on
 * the kinds of joint present when it is asked for.
 */
#include "products/flatoval/VFlatOvalInsulationStop.h"

#include <utility>

#include "catalogue/MvProportionValues.h"
#include "joint/VFlatOvalMale.h"
#include "product/MvDimensionName.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/rectangular/MvRectJoints.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VFlatOvalInsulationStop, "VFlatOvalInsulationStop", "VProduct")

VFlatOvalInsulationStop::VFlatOvalInsulationStop() { VFlatOvalInsulationStop::Initialize(); }

VFlatOvalInsulationStop::VFlatOvalInsulationStop(double height1, double width1, double height2, double width2,
                                                 double length) {
  // Makes the joints first, since UpdateJointStructure below needs them to place.
  VFlatOvalInsulationStop::Initialize();
  dimension1.Set(height1, width1);
  dimension2.Set(height2, width2);
  this->length = length;
  UpdateJointStructure();
}

void VFlatOvalInsulationStop::Initialize() {
  ResetJoints<VFlatOvalMale, VFlatOvalMale>(joints);
  setName = MvSeriesFlatOvalDoubleWall1;
}

// The order here is both the record order and the parameter order, so moving an entry changes how
// filed stops are read.
std::array<MvFlatOvalField, 3> VFlatOvalInsulationStop::Fields() {
  return {MvFlatOvalField::Section("height1", "width1", dimension1),
          MvFlatOvalField::Section("height2", "width2", dimension2), MvFlatOvalField::Real("length", length)};
}

// The lining allowance is not among Fields(), so copying the fields alone would not carry it.
MvObject* VFlatOvalInsulationStop::Clone() { return CloneKeepingLining<VProduct>(*this); }

void VFlatOvalInsulationStop::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeFlatOvalFields(map, Fields());
}

void VFlatOvalInsulationStop::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadFlatOvalMeasures(*this, filer, Fields(), liningAllowance);
}

void VFlatOvalInsulationStop::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteFlatOvalFields(filer, Fields());
}

void VFlatOvalInsulationStop::SetDefaultData() {
  VProduct::SetDefaultData();
  liningAllowance = 0.0;
  const MvProportionValues& table = FlatOvalProportions();
  // A joint that is not a flat-oval male gives null from the cast, so one such end is enough to
  // select the general stop length. Exchanging a joint later leaves the length as it is until this
  // runs again.
  const bool bothMale = VFlatOvalMale::Cast(std::as_const(joints)[0u]) != nullptr &&
                        VFlatOvalMale::Cast(std::as_const(joints)[1u]) != nullptr;
  length = bothMale ? table.foInsulationStopMaleLength : table.foInsulationStopLength;
}

void VFlatOvalInsulationStop::UpdateJoints() {
  // The female joint's end is settled before positions are given; a length of 100 then puts the
  // ends at x = -50 and x = 50.
  PlaceFemaleJointAtWiderEnd(*this, dimension1, dimension2);
  PlaceFlatOvalEnds(joints, dimension1, dimension2, length / 2);
}

void VFlatOvalInsulationStop::GetParams(std::vector<double>& params) { params = FlatOvalFieldValues(Fields()); }

bool VFlatOvalInsulationStop::GeometryOK() {
  const double height1 = dimension1.GetHeight(), width1 = dimension1.GetWidth();
  if (!IsFlatOvalSection(height1, width1)) return false;
  // Only end 0 is measured against the lining: with an allowance of 50, a height of 40 fails at
  // end 0 but passes at end 1.
  return SizesAboveLining(liningAllowance, {width1, height1}) &&
         SizesAboveLining(0.0, {dimension2.GetWidth(), dimension2.GetHeight()}) && length > 0;
}

std::string VFlatOvalInsulationStop::GetDimensionName() {
  // The stop names the sizes of the duct it stops the insulation on, lining included.
  constexpr double kNoLiningDeducted = 0.0;
  return MvFlatOvalName(model, kNoLiningDeducted).End(*this, 0, dimension1).End(*this, 1, dimension2).Text();
}

bool VFlatOvalInsulationStop::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "height1", "width1");
  AddJointSize(map, 1, "height2", "width2");
  return true;
}
