/*
 * Models a straight rectangular silencer with equal flanged ends, the lengths ba and bt, and a
 * size name that carries a code. Initialize creates the joints, and UpdateJointStructure places
 * them from the section and length, so it must run after these change. Fields and CodeLengths are
 * the shared lists through which parameters are exchanged and records written and read.
 * GetDimensionName reworks a stored name, uses a pattern or builds the name from the sizes.
 */
#include "products/rectangular/VRectSilencer.h"

#include <algorithm>

#include "catalogue/MvCatalogueCodes.h"
#include "filing/MvFiler.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/RectFlangedEnds.h"
#include "products/rectangular/RectSilencerName.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectSilencer, "VRectSilencer", "VProduct")

namespace {

// The first record version that files ba and bt; older ones read as these.
constexpr int kSilencerCodeLengthsVersion = 4;
constexpr double kOldBa = 50.0;
constexpr double kOldBt = 100.0;

}  // namespace

VRectSilencer::VRectSilencer() { VRectSilencer::Initialize(); }

VRectSilencer::VRectSilencer(double height, double width, double length, double ba, double bt) {
  VRectSilencer::Initialize();
  dimension.Set(height, width);
  this->length = length;
  // Needs the joints from Initialize and the sizes set above; ba and bt do not affect the
  // placement and can follow.
  VRectSilencer::UpdateJointStructure();
  this->ba = ba;
  this->bt = bt;
}

void VRectSilencer::Initialize() {
  MakeFlangedEnds(joints);
  setName = MvSeriesRect;
  SetJointTypes();
}

void VRectSilencer::SetJointTypes() { SetDanishEndFlangeTypes(joints); }

// The entries refer to the members themselves, so reading through this temporary array fills them.
// Their order is the record's order, and changing it would misread existing records.
std::array<MvRectField, 2> VRectSilencer::Fields() {
  return {MvRectField::Section("a", "b", dimension), MvRectField::Real("l", length)};
}

std::array<MvRectField, 2> VRectSilencer::CodeLengths() {
  return {MvRectField::Real("ba", ba), MvRectField::Real("bt", bt)};
}

void VRectSilencer::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeRectFields(map, Fields());
  ExchangeRectFields(map, CodeLengths());
  // Here and in CodeText bt is passed before ba, the reverse of their order in the record; a swap
  // would compile unnoticed.
  ExchangeSilencerCode(map, *this, code, dimension.GetWidth(), bt, ba, false);
}

void VRectSilencer::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
  WriteRectFields(filer, CodeLengths());
}

void VRectSilencer::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  // A version 3 record holds neither length, so reading them would consume data that belongs to
  // something else; it gets 50 and 100 instead.
  if (version >= kSilencerCodeLengthsVersion) {
    ReadRectFields(filer, CodeLengths());
  } else {
    ba = kOldBa;
    bt = kOldBt;
  }
  // The joints are placed again because the section and length have just been replaced.
  UpdateJointStructure();
}

void VRectSilencer::UpdateJointStructure() { PlaceRectInLineEnds(joints, dimension, length); }

void VRectSilencer::GetParams(std::vector<double>& params) {
  params = {dimension.GetHeight(), dimension.GetWidth(), length, ba, bt};
}

// ba and bt are not tested, so a zero there does not make the silencer invalid.
bool VRectSilencer::GeometryOK() { return dimension.GetWidth() > 0 && dimension.GetHeight() > 0 && length > 0; }

std::string VRectSilencer::CodeText(double width, bool offset) const {
  return SilencerCodeText(width, bt, ba, offset, false, model);
}

std::string VRectSilencer::GetDimensionName() {
  const std::string country = MvRegUnits::GetCountryName();
  const bool flangeCountry = IsSilencerFlangeCountry(country);
  const bool reworkedCode = BeginsWithCatalogueCode(productSizeName, MvCatalogueCodeRole::RectSilencerReworkedName1) ||
                            BeginsWithCatalogueCode(productSizeName, MvCatalogueCodeRole::RectSilencerReworkedName2);
  // A stored name with the rebuilt prefix, or an empty one, falls through and is made anew below.
  // Otherwise the reworked text replaces the stored name, so the next call starts from it.
  if ((flangeCountry || reworkedCode) && !productSizeName.empty() &&
      !BeginsWithCatalogueCode(productSizeName, MvCatalogueCodeRole::RectSilencerRebuiltPrefix)) {
    productSizeName = ReworkSilencerName(*this, productSizeName, country == "DK");
    return productSizeName;
  }
  const std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  MvRectName name(model);
  // Width comes before height here, unlike in GetParams: height 300, width 600 and length 1000 are
  // added as 600, 300, 1000.
  name.Number(dimension.GetWidth()).Number(dimension.GetHeight()).Number(length);
  return FinishSilencerName(*this, name, "10 ", CodeText(dimension.GetWidth(), false));
}

bool VRectSilencer::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "b", "a");
  AddJointSize(map, 1, "b", "a");
  return true;
}

double VRectSilencer::MaxSideLength() { return std::max(dimension.GetWidth(), dimension.GetHeight()); }

double VRectSilencer::Area(double t) { return RectWallsArea(dimension.GetWidth(), dimension.GetHeight(), length, t); }
