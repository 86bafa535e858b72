/*
 * Derives a register section's length and product code from its measures and places up to four
 * joints by them. The length comes from the outlet widths and must be known before the joints are
 * placed, since the ends lie at half of it. One field list serves reading, writing and exchange,
 * so these cannot drift apart. A double register differs from a single one by its fourth joint,
 * its code letter and its longer name.
 */
#include "products/circular/VCircRectTapSection.h"

#include <cmath>
#include <utility>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "catalogue/MvCatalogueCodes.h"
#include "joint/VCircMale.h"
#include "product/VRectFlanged.h"
#include "object/ExchangeMap.h"
#include "products/circular/MvCircRegisterRules.h"
#include "product/MvCircStraightPiece.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VCircRectTapSection, "VCircRectTapSection", "VProduct")

namespace {

// The outlets lie this far outside the duct surface (mm).
constexpr double kOutletStandOff = 6;

template <class Kind>
void MakeIfMissing(MvJointPList& joints, int index) {
  // An index can hold a joint, exist with null, or lie beyond the list. A joint found is left
  // alone; otherwise Exists tells whether to fill the slot or insert a new one.
  if (std::as_const(joints)[static_cast<unsigned>(index)] != nullptr) return;
  if (joints.Exists(index)) {
    joints[static_cast<unsigned>(index)] = new Kind;
  } else {
    joints.Insert(new Kind, index);
  }
}

}  // namespace

VCircRectTapSection::VCircRectTapSection() { VCircRectTapSection::Initialize(); }

void VCircRectTapSection::Initialize() {
  joints.SetSize(3);
  joints[0u] = new VCircMale;
  joints[1u] = new VCircMale;
  joints[2u] = new VRectFlanged;
}

std::array<MvCircField, 7> VCircRectTapSection::Fields() {
  // The order here is the order in the record, so moving an entry would make records already
  // written read wrongly. The length is left out because it is derived.
  return {MvCircField::Section("diameter1", diameter1),
          MvCircField::Rect("height1", "width1", section1),
          MvCircField::Rect("height2", "width2", section2),
          MvCircField::Real("angle", angle),
          MvCircField::Real("minductdiameter", minductdiameter),
          MvCircField::Real("doubleregister", doubleregister),
          MvCircField::Real("spiralseam", spiralseam)};
}

// The flag is a double, so it is rounded before the test: 0.9 counts as set and 0.2 as not set.
bool VCircRectTapSection::IsDoubleRegister() const { return RoundToInt(doubleregister) != 0; }

bool VCircRectTapSection::IsSpiralSeam() const { return RoundToInt(spiralseam) != 0; }

void VCircRectTapSection::SetLengthFromOutlets() {
  // Both widths are passed for a single register too. Outlets 300 and 500 wide give a length of
  // 510.
  length = RegisterSectionLength(section1.GetWidth(), section2.GetWidth());
}

std::string VCircRectTapSection::ProductCode() const {
  using Role = MvCatalogueCodeRole;
  // The parts follow a fixed order: the prefix for a spiral seam, the letter for single or double,
  // the common code, then the suffix that depends on the product range.
  std::string code;
  if (IsSpiralSeam()) code += CatalogueCode(Role::TapSectionSpiralPrefix);
  code += CatalogueCode(IsDoubleRegister() ? Role::TapSectionDoubleLetter : Role::TapSectionSingleLetter);
  code += CatalogueCode(Role::TapSectionCode);
  code += RegisterSeriesSuffix(setName, CatalogueCode(Role::TapSectionDoubleWallSuffix1),
                               CatalogueCode(Role::TapSectionDoubleWallSuffix2));
  return code;
}

void VCircRectTapSection::SetDefaultData() {
  VProduct::SetDefaultData();
  SetLengthFromOutlets();
  model = ProductCode();
  if (!IsDoubleRegister()) return;
  // Only the missing joints are made: the joints there keep their flanges and whatever
  // else they hold.
  MakeIfMissing<VCircMale>(joints, 0);
  MakeIfMissing<VCircMale>(joints, 1);
  MakeIfMissing<VRectFlanged>(joints, 2);
  // Initialize makes three joints, so on a new section this is the one that gets added. The calls
  // go by rising index, so that earlier gaps are closed before a later joint is inserted.
  MakeIfMissing<VRectFlanged>(joints, 3);
}

void VCircRectTapSection::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Fields());
  // The record carries no length, so it is worked out from the widths just read, before the joints
  // are placed by it.
  SetLengthFromOutlets();
  UpdateJointStructure();
}

void VCircRectTapSection::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircRectTapSection::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
  // Added apart from the shared fields, because the length can be exchanged by name but must stay
  // out of the record.
  AddExchangeItem(map, "length", &length);
}

void VCircRectTapSection::GetParams(std::vector<double>& params) {
  // Width comes before height here, while the field list names the height first.
  params = {diameter1.GetWidth(), section1.GetWidth(), section1.GetHeight(), section2.GetWidth(),
            section2.GetHeight(), angle, minductdiameter, doubleregister, spiralseam};
}

std::string VCircRectTapSection::GetDimensionName() {
  std::string pattern = VProduct::GetDimensionName();
  if (!pattern.empty()) return pattern;
  const MvRegisterSizes sizes{diameter1.GetWidth(), section1.GetWidth(), section1.GetHeight(),
                              section2.GetWidth(), section2.GetHeight(), angle};
  return RegisterSectionName(model, setName, sizes, IsDoubleRegister());
}

void VCircRectTapSection::UpdateJointStructure() {
  PlaceCircStraightJoints(joints, diameter1, length / 2);
  // Distance of the outlets from the duct axis: a 200 duct gives 100 + 6 = 106.
  const double r = diameter1.GetWidth() / 2 + kOutletStandOff;
  const MvJointPList& list = joints;
  PlaceRectOutletJoint(list[2u], section1, AcGePoint3d(0, r, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0));
  const double c = std::cos(angle), s = std::sin(angle);
  // The second outlet is the first one's position turned about the x axis: angle 0 would put it in
  // the same place, and a quarter turn puts it at (0, 0, r) facing +z.
  PlaceRectOutletJoint(list[3u], section2, AcGePoint3d(0, r * c, r * s), AcGeVector3d(0, c, s),
                       AcGeVector3d(-1, 0, 0));
}

void VCircRectTapSection::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  grips.emplace_back(AcGePoint3d(length / 2, 0, 0), "Mid");
}
