/*
 * Adds a main run and its outlet to the curved branches, with the filing, defaults and checks that
 * go with them. Sizes are read or defaulted first and joints placed afterwards; the defaults leave
 * the placing to the caller.
 */
#include "products/rectangular/VRectCurvedRunBase.h"

#include <algorithm>

#include "products/rectangular/MvRectJoints.h"

void VRectCurvedRunBase::ResetRunMembers() {
  ResetBranchMembers();
  outletWidth = length = 0.0;
}

std::array<MvRectField, 7> VRectCurvedRunBase::Fields() {
  return {MvRectField::Section("b", "a", section), MvRectField::Real("h", branchWidth),
          MvRectField::Real("d", outletWidth),     MvRectField::Real("angle", angle),
          MvRectField::Real("r", radius),          MvRectField::Real("m", inletLength),
          MvRectField::Real("l", length)};
}

void VRectCurvedRunBase::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  // The angle is filed but left out here, and m comes second, so this list cannot stand in for
  // Fields.
  const std::array<MvRectField, 6> published = {
      MvRectField::Section("b", "a", section), MvRectField::Real("m", inletLength),
      MvRectField::Real("h", branchWidth),     MvRectField::Real("d", outletWidth),
      MvRectField::Real("r", radius),          MvRectField::Real("l", length)};
  ExchangeRectFields(map, published);
}

void VRectCurvedRunBase::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectCurvedRunBase::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  UpdateJointStructure();
}

void VRectCurvedRunBase::SetDefaultData() {
  VRectSideProduct::SetDefaultData();
  if (outletWidth <= 0) outletWidth = section.GetWidth();
  DefaultBranch(TakesPortugueseRadius());
  // These are read after DefaultBranch has filled them in. For r = 150, h = 200 and m = 100 a
  // length below 450 becomes 700, which puts the outlet at y = 350, opposite the inlet at -350; a
  // length of 450 or more is kept.
  const double h = branchWidth, m = inletLength, r = radius;
  // The same curve and straight downstream of the branch.
  if (length < r + h + m) length = 2 * r + h + 2 * m;
}

bool VRectCurvedRunBase::GeometryOK() {
  // The outlet may equal the inlet's width but not exceed it. At the least length allowed, the
  // outlet lies h/2 beyond the branches' centre line, level with the branch's edge.
  return BranchOK() && outletWidth > 0 && section.GetWidth() >= outletWidth &&
         length >= inletLength + radius + branchWidth;
}

double VRectCurvedRunBase::MaxSideLength() {
  return std::max({section.GetHeight(), section.GetWidth(), branchWidth, outletWidth});
}

void VRectCurvedRunBase::PlaceOutlet(int index, double x) {
  PlaceRectJoint(joints, index, MvRectDim(section.GetHeight(), outletWidth),
                 MvSituation(AcGePoint3d(x, length - inletLength - radius - branchWidth / 2, 0),
                             AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0)));
}
