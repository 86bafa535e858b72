/*
 * Gives the side outlet a second joint, a rectangular flange, and decides whether the outlet fits
 * its duct. Initialize makes both joints before the constructor with measures has them placed.
 * Once a duct is connected, the tap can take over its size.
 */
#include "products/circular/VCircRectTap.h"

#include <memory>
#include <utility>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "joint/VCircGrasp.h"
#include "product/VRectFlanged.h"
#include "product/MvDimensionName.h"
#include "product/MvCircStraightPiece.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VCircRectTap, "VCircRectTap", "VProduct")

VCircRectTap::VCircRectTap() : MvCircSideOutlet(MvSeriesRect) { VCircRectTap::Initialize(); }

VCircRectTap::VCircRectTap(double diameter, double length, double width, double height)
    : MvCircSideOutlet(MvSeriesRect, diameter, length, width, height) {
  VCircRectTap::Initialize();
  MvCircSideOutlet::UpdateJointStructure();
}

void VCircRectTap::Initialize() {
  MvCircSideOutlet::Initialize();
  joints.SetSize(2);
  // The positions are fixed: the grip on the duct is joint 0, where the connected duct is looked
  // up, and the flange is joint 1, which PlaceOutletJoints places.
  joints[0u] = new VCircGrasp;
  joints[1u] = new VRectFlanged;
}

void VCircRectTap::PlaceOutletJoints() {
  // Length counts from the duct surface, so half the diameter is added: a 200 duct with length 50
  // puts the flange at y = 150.
  PlaceRectOutletJoint(std::as_const(joints)[1u], section, AcGePoint3d(0, length + diameter.GetWidth() / 2, 0),
                       AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
}

bool VCircRectTap::GeometryOK() {
  if (MvRegUnits::GetCountryName() == "US") return HasUsOutletSize();
  return section.GetHeight() <= diameter.GetWidth();
}

std::string VCircRectTap::GetDimensionName() {
  const std::string country = MvRegUnits::GetCountryName();
  const bool withFlange = country == "DK" || country == "SE";
  std::string pattern = withFlange ? RectPatternName(*this, {1}) : RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  return SizeName();
}

bool VCircRectTap::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 1, "height", "width");
  return false;
}

void VCircRectTap::UpdateDimensionForConnectingProducts() {
  const std::unique_ptr<MvProduct> duct(GetConnProduct(0));
  if (!duct) return;
  // A neighbour of any other kind leaves this starting value, so the tap keeps its own diameter.
  double size = GetDiameter();
  if (duct->IsKindOf(VCircStraight::Desc())) {
    size = duct->GetData("diameter");
  } else if (duct->IsKindOf(VFlatOvalStraight::Desc())) {
    size = duct->GetData("height");
  }
  // With an outlet 200 high, a duct of 250 is taken over, while one of 160 is ignored and the old
  // diameter stays.
  if (size >= section.GetHeight()) SetDiameter(size);
}
