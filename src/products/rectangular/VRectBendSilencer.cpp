/*
 * Models a silencer that turns a right angle, with one section throughout and a flanged joint at
 * the end of each leg. The section and the two leg lengths place the joints and give the surface;
 * ba and bt go into the record, the parameters and the code lookup. Creation and reading both end
 * by placing the joints, and a later change of size needs UpdateJointStructure again. The article
 * text comes from the stored name, from a pattern or from the sizes, in that order.
 */
#include "products/rectangular/VRectBendSilencer.h"

#include <algorithm>

#include "catalogue/MvCatalogueCodes.h"
#include "product/MvDimensionName.h"
#include "util/MvSituation.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/RectFlangedEnds.h"
#include "products/rectangular/RectSilencerName.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectBendSilencer, "VRectBendSilencer", "VProduct")

namespace {

// Outside DE, BE, RO and BG the bend's surface is the straight walls' times this.
constexpr double kBendSilencerAreaFactor = 1.05;

}  // namespace

VRectBendSilencer::VRectBendSilencer() { VRectBendSilencer::Initialize(); }

VRectBendSilencer::VRectBendSilencer(double height, double width, double l1, double l2, double ba, double bt) {
  VRectBendSilencer::Initialize();
  dimension.Set(height, width);
  length1 = l1;
  length2 = l2;
  this->ba = ba;
  this->bt = bt;
  VRectBendSilencer::UpdateJointStructure();
}

void VRectBendSilencer::Initialize() {
  MakeFlangedEnds(joints);
  // Needs the ends made just above, since it sets the flange types on them.
  SetJointTypes();
  setName = MvSeriesRect;
}

void VRectBendSilencer::SetJointTypes() { SetDanishEndFlangeTypes(joints); }

std::array<MvRectField, 5> VRectBendSilencer::Fields() {
  // One list serves the parameters, the writing and the reading, so its order is the order in the
  // record. "a" is the width and "b" the height here, while GetParams puts the height first.
  return {MvRectField::Section("a", "b", dimension), MvRectField::Real("l1", length1),
          MvRectField::Real("l2", length2), MvRectField::Real("ba", ba), MvRectField::Real("bt", bt)};
}

void VRectBendSilencer::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeRectFields(map, Fields());
  // The code is published but not written to the record; it is looked up anew at each exchange.
  ExchangeSilencerCode(map, *this, code, dimension.GetWidth(), bt, ba, true);
}

void VRectBendSilencer::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectBendSilencer::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  UpdateJointStructure();
}

void VRectBendSilencer::UpdateJointStructure() {
  const double a = dimension.GetWidth();
  // The inner corner lies at (0, l2), and each leg is measured from it. With a width of 400, l1 =
  // 300 and l2 = 500, joint 0 sits at (-300, 700, 0) facing -x and joint 1 at (200, 0, 0) facing
  // -y.
  PlaceRectJoint(joints, 0, dimension,
                 MvSituation(AcGePoint3d(-length1, length2 + a / 2, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)));
  PlaceRectJoint(joints, 1, dimension,
                 MvSituation(AcGePoint3d(a / 2, 0, 0), AcGeVector3d(0, -1, 0), AcGeVector3d(-1, 0, 0)));
}

AcGePoint3d VRectBendSilencer::GetCenter() {
  const double a = dimension.GetWidth();
  return GetMatrix() * AcGePoint3d(a / 2, length1 + a / 2, 0);
}

void VRectBendSilencer::GetParams(std::vector<double>& params) {
  params = {dimension.GetHeight(), dimension.GetWidth(), length1, length2, ba, bt};
}

bool VRectBendSilencer::GeometryOK() {
  return dimension.GetWidth() > 0 && dimension.GetHeight() > 0 && length1 > 0 && length2 > 0;
}

std::string VRectBendSilencer::GetDimensionName() {
  const std::string country = MvRegUnits::GetCountryName();
  // A stored name is renewed in place and returned, unless it begins with the catalogue prefix for
  // names to be rebuilt; such a name, like an empty one, falls through to the pattern and the
  // sizes.
  if (IsSilencerFlangeCountry(country) && !productSizeName.empty() &&
      !BeginsWithCatalogueCode(productSizeName, MvCatalogueCodeRole::RectBendSilencerRebuiltPrefix)) {
    productSizeName = ReworkSilencerName(*this, productSizeName, country == "DK");
    return productSizeName;
  }
  const std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  MvRectName name(model);
  name.Number(dimension.GetWidth()).Number(dimension.GetHeight());
  const std::string codeText = SilencerCodeText(dimension.GetWidth(), bt, ba, false, true, model);
  // The flange countries put the leg lengths before the code text, the others behind it.
  if (IsSilencerFlangeCountry(country)) {
    name.Number(length1).Number(length2);
    return FinishSilencerName(*this, name, "30 ", codeText);
  }
  return RectNameWithWord(name, "30 " + codeText).Number(length1).Number(length2).Text();
}

bool VRectBendSilencer::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "a", "b");
  AddJointSize(map, 1, "a", "b");
  return true;
}

double VRectBendSilencer::MaxSideLength() { return std::max(dimension.GetWidth(), dimension.GetHeight()); }

double VRectBendSilencer::Area(double t) {
  const double a = dimension.GetWidth();
  const double b = dimension.GetHeight();
  // Here t plays no part: 400 by 300 with legs of 300 and 500 gives 2 · 700 · 800 = 1,120,000.
  // Elsewhere the width is added to the legs for the corner, so at t = 0 the same silencer gives
  // 1.05 · 2 · 700 · 1200 = 1,764,000.
  if (IsCountryDeBeRoBg(MvRegUnits::GetCountryName())) return 2 * (a + b) * (length1 + length2);
  const double w = a + 2 * t;
  const double h = b + 2 * t;
  return kBendSilencerAreaFactor * 2 * (h + w) * (w + length1 + length2);
}
