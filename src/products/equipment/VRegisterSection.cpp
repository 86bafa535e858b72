/*
 * Derives the length, joints, product code and grille diagram of a duct piece with one or two wall
 * registers from its stored sizes. Sizes arrive through the constructors, a record or the
 * parameter map, and the last two share the table in Fields. Initialize makes new joints and a
 * diagram from the sizes of that moment; UpdateJointStructure then places the joints from the
 * length. SetDefaultData and InFields derive the length, and the joints have to be placed after
 * that, as InFields does.
 */
#include "products/equipment/VRegisterSection.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "acge/AcGePoint3d.h"
#include "calc/MvGrillDiagram.h"
#include "catalogue/MvCatalogueCodes.h"
#include "joint/VCircMale.h"
#include "object/ExchangeMap.h"
#include "products/circular/MvCircField.h"
#include "products/circular/MvCircRegisterRules.h"
#include "product/MvCircStraightPiece.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRegisterSection, "VRegisterSection", "VFlowControler")

namespace {

// The record version from which the grille type and the spiral seam are filed.
constexpr int kFirstWithGrillType = 400;

// The grille diagram: the register's free area is this share of its face; the flow
// limits are these multiples of the free area (in m²) per thousand; the limit value the
// diagram carries.
constexpr double kFreeAreaShare = 0.7;
constexpr double kMinimumFlowPerArea = 1.0, kMaximumFlowPerArea = 10.0;
constexpr double kGrillLimitValue = 70.0;
constexpr double kMillimetresPerMetre = 1000.0;

// The parts of the product code that are no catalogue codes.
constexpr char kSpiralSeamPrefix[] = "SR";
constexpr char kDoubleRegisterLetter[] = "X", kSingleRegisterLetter[] = "T";
constexpr char kDoubleWall1Suffix[] = "I1", kDoubleWall2Suffix[] = "I2";

// The section's measures in record order, each with the first version that files it.
std::array<MvCircField, 10> Fields(VRegisterSection& section) {
  // Reading, writing and the named parameters share this table, so its order is the record layout:
  // moving an entry makes stored records read into the wrong members. Heights stand before widths
  // here, the reverse of GetParams and of the constructors.
  return {MvCircField::Section("diameter1", section.dimension),
          MvCircField::Real("height1", section.height1),
          MvCircField::Real("width1", section.width1),
          MvCircField::Real("height2", section.height2),
          MvCircField::Real("width2", section.width2),
          MvCircField::Real("angle", section.angle),
          MvCircField::Real("minductdiameter", section.minductdiameter),
          MvCircField::Real("doubleregister", section.doubleregister),
          MvCircField::Real("grilltype", section.grilltype, kFirstWithGrillType),
          MvCircField::Real("spiralseam", section.spiralseam, kFirstWithGrillType)};
}

// A list of six values has places 0 to 5, so minductdiameter (place 8) and the flow (place 9) come
// out as 0.
double ValueAt(const std::vector<double>& values, std::size_t place) {
  return place < values.size() ? values[place] : 0.0;
}

}  // namespace

// The joints are made but not placed here, and the diagram is built from sizes of 0.
VRegisterSection::VRegisterSection() { VRegisterSection::Initialize(); }

VRegisterSection::VRegisterSection(double flow, double diameter1, double width1, double height1,
                                   double minductdiameter, bool doubleregister, double angle, double width2,
                                   double height2, bool spiralseam) {
  VRegisterSection::InitializeClass(flow, diameter1, width1, height1, minductdiameter, doubleregister, angle, width2,
                                    height2, spiralseam);
}

// A list too short for a place gives 0 there rather than a read past its end.
VRegisterSection::VRegisterSection(double diameter1, std::vector<double> values, bool doubleregister, double angle,
                                   bool spiralseam)
    : VRegisterSection(ValueAt(values, 9), diameter1, ValueAt(values, 0), ValueAt(values, 1), ValueAt(values, 8),
                       doubleregister, angle, ValueAt(values, 4), ValueAt(values, 5), spiralseam) {}

void VRegisterSection::InitializeClass(double flow, double diameter1, double width1, double height1,
                                       double minductdiameter, bool doubleregister, double angle, double width2,
                                       double height2, bool spiralseam) {
  this->flow = flow;
  dimension.Set(diameter1);
  this->width1 = width1;
  this->height1 = height1;
  this->minductdiameter = minductdiameter;
  // The flags become 1.0 or 0.0 because the record table files them as real numbers beside the
  // sizes.
  this->doubleregister = doubleregister ? 1.0 : 0.0;
  this->angle = angle;
  this->width2 = width2;
  this->height2 = height2;
  this->spiralseam = spiralseam ? 1.0 : 0.0;
  // Initialize computes the diagram from the widths, heights and doubleregister, so it must follow
  // the assignments above, and UpdateJointStructure needs the joints it makes. The length is not
  // set here: on a new section it is still 0, which puts both joints at the origin until it is
  // derived and they are placed again.
  Initialize();
  UpdateJointStructure();
}

void VRegisterSection::Initialize() {
  // The old joints are dropped and the new ones carry no position yet, so a caller has to run
  // UpdateJointStructure afterwards.
  joints.PurgeAll();
  MakeCircHardJoints<VCircMale>(joints, 2);
  // A double register counts as one register of the summed sizes.
  const bool twice = IsDoubleRegister();
  const double a = MvRegUnits::MeasureRootValue(twice ? width1 + width2 : width1);
  const double b = MvRegUnits::MeasureRootValue(twice ? height1 + height2 : height1);
  auto grille = std::make_unique<MvGrillDiagram>();
  grille->SetAuxValue(kGrillLimitValue);
  // Both sides are turned from millimetres to metres: a = 500 and b = 200 give 0.5 * 0.2 * 0.7 =
  // 0.07 m².
  grille->SetFreeArea(a / kMillimetresPerMetre * b / kMillimetresPerMetre * kFreeAreaShare);
  // The limits read the free area back from the diagram, so it must be set first. A free area of
  // 0.07 gives a minimum of 0.00007 and a maximum of 0.0007.
  grille->SetMinimumFlow(kMinimumFlowPerArea * grille->GetFreeArea() / kMillimetresPerMetre);
  grille->SetMaximumFlow(kMaximumFlowPerArea * grille->GetFreeArea() / kMillimetresPerMetre);
  grille->SetHasClosedCurve(true);
  // The diagram is complete before it is handed over; after the move grille is empty and must not
  // be used.
  diagram = std::move(grille);
  diagramType = MvDef::eGrillDiagram;
}

// Rounding lets a stored 0.9999 count as 1, where a plain cast would cut it to 0. The number is
// not checked against the enumerators.
MvDef::GrillType VRegisterSection::GetGrillType() const { return static_cast<MvDef::GrillType>(RoundToInt(grilltype)); }

// Any number that does not round to 0 means double: 1.0 and 2.0 do, 0.3 does not.
bool VRegisterSection::IsDoubleRegister() const { return RoundToInt(doubleregister) != 0; }

bool VRegisterSection::IsSpiralSeam() const { return RoundToInt(spiralseam) != 0; }

std::string VRegisterSection::ProductCode() const {
  using Role = MvCatalogueCodeRole;
  // The parts are joined in a fixed order: seam prefix, register letter, grille code, series
  // suffix. A spiral-seamed double register starts with "SRX", a single one without the seam with
  // "T". Any grille type but type one takes the code of type 0.
  std::string code = IsSpiralSeam() ? kSpiralSeamPrefix : "";
  code += IsDoubleRegister() ? kDoubleRegisterLetter : kSingleRegisterLetter;
  code += CatalogueCode(IsGrillTypeOne() ? Role::RegisterSectionGrillCode1 : Role::RegisterSectionGrillCode0);
  code += RegisterSeriesSuffix(setName, kDoubleWall1Suffix, kDoubleWall2Suffix);
  return code;
}

void VRegisterSection::SetDefaultData() {
  VFlowControler::SetDefaultData();
  // Length and model are set after the base's defaults so that these values stand. The widths,
  // flags, grille type and setName must be in place by now, since both results are computed from
  // them.
  length = RegisterSectionLength(width1, width2);
  model = ProductCode();
}

// Both directions skip the flow controller's fields: the section's record follows the
// catalogue product's directly.
void VRegisterSection::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Fields(*this));
  // The record holds no length, so it is derived from the widths just read, and before the joints,
  // which lie at half of it. Widths of 500 and 300 give 510 and joints at -255 and +255.
  length = RegisterSectionLength(width1, width2);
  UpdateJointStructure();
}

void VRegisterSection::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields(*this));
}

void VRegisterSection::Exchange(ExchangeMap* map) {
  VFlowControler::Exchange(map);
  ExchangeCircFields(map, Fields(*this));
  // The length is added by itself because the shared table, which is also the record layout,
  // leaves it out.
  AddExchangeItem(map, "length", &length);
}

void VRegisterSection::GetParams(std::vector<double>& params) {
  params = {dimension.GetWidth(), width1,          height1,        width2,    height2,
            angle,                minductdiameter, doubleregister, grilltype, spiralseam};
}

std::string VRegisterSection::GetDimensionName() {
  std::string pattern = VProduct::GetDimensionName();
  if (!pattern.empty()) return pattern;
  // The name takes the stored model, not a newly built product code, so a flag changed after
  // SetDefaultData does not show in it by itself.
  return RegisterSectionName(model, setName, {dimension.GetWidth(), width1, height1, width2, height2, angle},
                             IsDoubleRegister());
}

void VRegisterSection::UpdateJointStructure() { PlaceCircStraightJoints(joints, dimension, length / 2); }

void VRegisterSection::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  grips.emplace_back(AcGePoint3d(length / 2, 0, 0), "Mid");
}
