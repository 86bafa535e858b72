/*
 * Keeps a tube with collars in four plain doubles and builds its solid body when drawn. The
 * section is a derived copy of diameter1, so the measuring constructor, reading a record and
 * drawing each set it again. Reading, writing and exchange share one field list, so the record
 * layout is decided in one place. Stretching stores its result through SetLength, which applies
 * the lower bound.
 */
#include "products/circular/VCircSurplus.h"

#include <algorithm>

#include "product/MvAcisModeler.h"
#include "product/MvSurplusPiece.h"

MV_DEFINE_CLASS(VCircSurplus, "VCircSurplus", "VProduct")

namespace {

// The shortest tube, in collar thicknesses.
constexpr double kMinCollars = 3.0;

}  // namespace

VCircSurplus::VCircSurplus() { VCircSurplus::Initialize(); }

VCircSurplus::VCircSurplus(double diameter1, double diameter2, double thickness, double length)
    : diameter1(diameter1), diameter2(diameter2), thickness(thickness), length(length) {
  VCircSurplus::Initialize();
  VCircSurplus::UpdateJointStructure();
}

std::array<MvCircField, 4> VCircSurplus::Fields() {
  // Length stands before thickness here, while the constructor takes thickness before length.
  return {MvCircField::Real("diameter1", diameter1), MvCircField::Real("diameter2", diameter2),
          MvCircField::Real("length", length), MvCircField::Real("thickness", thickness)};
}

void VCircSurplus::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Fields());
  Initialize();
  UpdateJointStructure();
}

void VCircSurplus::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircSurplus::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

// With a thickness of 2 the bound is 6, so a value of 4 becomes 6 and 10 stays 10.
void VCircSurplus::SetLength(double value) { length = std::max(value, kMinCollars * thickness); }

double VCircSurplus::GetLocalHeight(HeightLocation location) {
  return SymmetricLocalHeight(location, diameter1 / 2);
}

AcGePoint3d VCircSurplus::StartPoint() { return AcGePoint3d(0, 0, 0).transformBy(GetMatrix()); }

AcGePoint3d VCircSurplus::EndPoint() { return AcGePoint3d(length, 0, 0).transformBy(GetMatrix()); }

void VCircSurplus::GetParams(std::vector<double>& params) { params = {diameter1, diameter2, length, thickness}; }

bool VCircSurplus::Stretch(AcGePoint3d start, AcGePoint3d end) {
  // A negative answer means refusal, so the length is touched only after success.
  const double stretched = StretchSurplusPiece(situation, start, end, kMinCollars * thickness);
  if (stretched < 0) return false;
  SetLength(stretched);
  return true;
}

void VCircSurplus::UpdateJointStructure() { section.Set(diameter1); }

void VCircSurplus::GetLocalGripPoints(std::vector<MvGrip>& grips) { AddSurplusGrips(grips, length); }

bool VCircSurplus::Draw(MvAcisModeler* context) {
  context->Clear();
  // The tube diameter goes before the collar diameter here. Both are doubles, so a swap would
  // compile and exchange tube and collar.
  context->MakeCircSurplusBody(diameter2, diameter1, length, thickness);
  UpdateJointStructure();
  return true;
}

void VCircSurplus::Initialize() { section.Set(diameter1); }
