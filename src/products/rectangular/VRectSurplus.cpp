/*
 * Models a jointless duct piece whose six sizes are the source and whose section is a copy of the
 * frame size. The copy has to be renewed after the frames change, which InFields,
 * UpdateJointStructure and Draw take care of. Stretching first settles the placement and a length,
 * then stores the length through SetLength, so both paths share the minimum of three frame
 * thicknesses.
 */
#include "products/rectangular/VRectSurplus.h"

#include <algorithm>

#include "product/MvAcisModeler.h"
#include "product/MvSurplusPiece.h"

MV_DEFINE_CLASS(VRectSurplus, "VRectSurplus", "VProduct")

namespace {

// The shortest middle part, in frame thicknesses.
constexpr double kMinFrames = 3.0;

}  // namespace

VRectSurplus::VRectSurplus() { VRectSurplus::Initialize(); }

VRectSurplus::VRectSurplus(double width1, double height1, double width2, double height2, double thickness,
                           double length)
    : width1(width1), height1(height1), width2(width2), height2(height2), thickness(thickness), length(length) {
  // The members are already set by the initializer list, which Initialize needs because it copies
  // the frame size into the section. The length is taken as given, even below three thicknesses.
  VRectSurplus::Initialize();
  VRectSurplus::UpdateJointStructure();
}

void VRectSurplus::Initialize() { dimension.Set(height1, width1); }

std::array<MvRectField, 6> VRectSurplus::Fields() {
  return {MvRectField::Real("width1", width1), MvRectField::Real("height1", height1),
          MvRectField::Real("width2", width2), MvRectField::Real("height2", height2),
          MvRectField::Real("length", length), MvRectField::Real("thickness", thickness)};
}

void VRectSurplus::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  // The section is not in the record, so it is rebuilt from the frame sizes just read.
  Initialize();
  UpdateJointStructure();
}

void VRectSurplus::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectSurplus::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeRectFields(map, Fields());
}

void VRectSurplus::SetLength(double value) {
  // With a thickness of 20, a request for 50 is stored as 60 and one for 80 stays 80.
  length = std::max(value, kMinFrames * thickness);
  UpdateJointStructure();
}

double VRectSurplus::GetLocalHeight(HeightLocation location) {
  return SymmetricLocalHeight(location, height1 / 2);
}

AcGePoint3d VRectSurplus::StartPoint() { return AcGePoint3d(0, 0, 0).transformBy(GetMatrix()); }

AcGePoint3d VRectSurplus::EndPoint() { return AcGePoint3d(length, 0, 0).transformBy(GetMatrix()); }

void VRectSurplus::GetParams(std::vector<double>& params) {
  params = {width1, height1, width2, height2, length, thickness};
}

bool VRectSurplus::Stretch(AcGePoint3d start, AcGePoint3d end) {
  const double stretched = StretchSurplusPiece(situation, start, end, kMinFrames * thickness);
  // A negative result is the refusal signal; leaving here keeps the old length.
  if (stretched < 0) return false;
  SetLength(stretched);
  return true;
}

void VRectSurplus::UpdateJointStructure() { dimension.Set(height1, width1); }

void VRectSurplus::GetLocalGripPoints(std::vector<MvGrip>& grips) { AddSurplusGrips(grips, length); }

bool VRectSurplus::Draw(MvAcisModeler* context) {
  context->Clear();
  context->MakeRectSurplusBody(width1, height1, width2, height2, length, thickness);
  UpdateJointStructure();
  return true;
}
