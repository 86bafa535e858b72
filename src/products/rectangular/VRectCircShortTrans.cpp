/*
 * Joins a rectangular section to a circular one through two centred joints whose places follow
 * from the sizes. Values are published by name through Exchange but go into a record as whole
 * section items through OutFields and InFields, so a new size has to be added to all three. The
 * constructor and InFields finish by placing the joints.
 */
#include "products/rectangular/VRectCircShortTrans.h"

#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "joint/VCircMale.h"
#include "product/VRectFlanged.h"
#include "product/MvCircStraightPiece.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectCircShortTrans, "VRectCircShortTrans", "VProduct")

namespace {

// The length of a short transition without one (mm).
constexpr double kShortTransLength = 10.0;

}  // namespace

VRectCircShortTrans::VRectCircShortTrans() { VRectCircShortTrans::Initialize(); }

VRectCircShortTrans::VRectCircShortTrans(double b, double a, double d, double l) {
  VRectCircShortTrans::Initialize();
  rectSize.Set(b, a);
  circSize.Set(d);
  // Set only now because Initialize puts the length back to 0; a value given earlier would be
  // lost.
  length = l;
  VRectCircShortTrans::UpdateJointStructure();
}

void VRectCircShortTrans::Initialize() {
  ResetJoints<VRectFlanged, VCircMale>(joints);
  length = 0.0;
  setName = MvSeriesRect;
}

void VRectCircShortTrans::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  const std::array<MvRectField, 3> published = {MvRectField::Section("a", "b", rectSize),
                                                MvRectField::Real("d", *circSize.DiameterField()),
                                                MvRectField::Real("l", length)};
  ExchangeRectFields(map, published);
}

void VRectCircShortTrans::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  filer->WriteItem(rectSize);
  filer->WriteItem(circSize);
  filer->WriteItem(length);
}

void VRectCircShortTrans::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  // The reads must keep the order of OutFields. The first one that fails ends the chain and
  // refuses the record, leaving the joints unplaced.
  if (filer->ReadItem(&rectSize) != MvDef::eOk || filer->ReadItem(&circSize) != MvDef::eOk ||
      filer->ReadItem(&length) != MvDef::eOk) {
    throw MvDef::eRecordRefused;
  }
  UpdateJointStructure();
}

void VRectCircShortTrans::SetDefaultData() {
  VProduct::SetDefaultData();
  if (length <= 0) length = kShortTransLength;
}

void VRectCircShortTrans::UpdateJointStructure() {
  // The ends lie half a length either side of the origin, with their first axes pointing outwards:
  // the default length of 10 puts them at x = -5 and x = 5.
  PlaceRectJoint(joints, 0, rectSize,
                 MvSituation(AcGePoint3d(-length / 2, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
  PlaceCircJoint(std::as_const(joints)[1u], circSize, AcGePoint3d(length / 2, 0, 0), AcGeVector3d(1, 0, 0),
                 AcGeVector3d(0, 1, 0));
}

void VRectCircShortTrans::GetParams(std::vector<double>& params) {
  params = {rectSize.GetHeight(), rectSize.GetWidth(), circSize.GetWidth(), length};
}

bool VRectCircShortTrans::GeometryOK() {
  return rectSize.GetWidth() > 0 && rectSize.GetHeight() > 0 && circSize.GetWidth() > 0 && length > 0;
}

std::string VRectCircShortTrans::GetDimensionName() {
  std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  DataMap data;
  GetData(data);
  MvRectName name(model);
  // The values are looked up by the names Exchange publishes, and only joint 0 is flanged, so only
  // its flange text is added.
  name.Rounded(data["a"]).Rounded(data["b"]).Rounded(data["d"]).Rounded(data["l"]).Flanges(*this, {0});
  return name.Text();
}
