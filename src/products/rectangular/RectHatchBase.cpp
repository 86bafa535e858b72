/*
 * Holds the common behaviour of hatches: a section and a depth, filed as two items and seated by a
 * single joint at half the depth along -x. The joint's place is derived from the measures, so it
 * is set again after construction from sizes and after reading. Derived classes publish the
 * measures under their own names through ExchangeAs.
 */
#include "products/rectangular/RectHatchBase.h"

#include <algorithm>

#include "joint/VRectGrasp.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "util/MvUtil.h"

VRectHatchBase::VRectHatchBase() { VRectHatchBase::Initialize(); }

VRectHatchBase::VRectHatchBase(double height, double width) {
  VRectHatchBase::Initialize();
  dimension.Set(height, width);
  // The 80 is converted to the user's unit, so an inch installation stores about 3.15.
  length = RectMeasureDefault(kHatchDepth);
  VRectHatchBase::UpdateJointStructure();
}

void VRectHatchBase::Initialize() {
  ResetJoints<VRectGrasp>(joints);
  setName = MvSeriesRect;
}

std::array<MvRectField, 2> VRectHatchBase::Fields() {
  // The record has no names; only the items count.
  return {MvRectField::Section("width", "height", dimension), MvRectField::Real("length", length)};
}

void VRectHatchBase::ExchangeAs(ExchangeMap* map, const Names& names) {
  VProduct::Exchange(map);
  // Points at the same members as Fields, but under the derived class's names.
  const std::array<MvRectField, 2> published = {MvRectField::Section(names.width, names.height, dimension),
                                                MvRectField::Real(names.length, length)};
  ExchangeRectFields(map, published);
}

void VRectHatchBase::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectHatchBase::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  // Reached only when both items were read, since a failed read throws first.
  UpdateJointStructure();
}

void VRectHatchBase::UpdateJointStructure() {
  // Width is passed where the height belongs, giving the quarter turn: a hatch 300 high and 500
  // wide gets a joint 500 high and 300 wide.
  PlaceRectJoint(joints, 0, MvRectDim(dimension.GetWidth(), dimension.GetHeight()),
                 MvSituation(AcGePoint3d(-length / 2, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
}

// The same local point as joint 0, moved into world coordinates by the product's matrix.
AcGePoint3d VRectHatchBase::GetCenter() { return AcGePoint3d(-length / 2, 0, 0).transformBy(GetMatrix()); }

void VRectHatchBase::GetParams(std::vector<double>& params) {
  params = {dimension.GetHeight(), dimension.GetWidth(), length};
}

bool VRectHatchBase::GeometryOK() { return dimension.GetWidth() > 0 && dimension.GetHeight() > 0 && length > 0; }

double VRectHatchBase::MaxSideLength() { return std::max(dimension.GetWidth(), dimension.GetHeight()); }
