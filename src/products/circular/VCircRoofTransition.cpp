/*
 * Models a vertical piece centred on its origin, so its ends lie half the height above and below,
 * and the roof level is measured down from the upper end. Initialize makes the joints;
 * UpdateJointStructure places them once the measures are set or read. One field list drives
 * reading, writing and named exchange, while the name depends on the country.
 */
#include "products/circular/VCircRoofTransition.h"

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "catalogue/MvCatalogueCodes.h"
#include "joint/VCircFemale.h"
#include "product/MvCircStraightPiece.h"
#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VCircRoofTransition, "VCircRoofTransition", "VProduct")

VCircRoofTransition::VCircRoofTransition() { VCircRoofTransition::Initialize(); }

VCircRoofTransition::VCircRoofTransition(double diameter1, double diameter2, double height, double insertion,
                                         double angle)
    : height(height), insertion(insertion), angle(angle) {
  // The parameters hide the members, hence this->. Both diameters must be set before the joints
  // are placed at the end, as each sizes one of them.
  this->diameter1.Set(diameter1);
  this->diameter2.Set(diameter2);
  VCircRoofTransition::Initialize();
  VCircRoofTransition::UpdateJointStructure();
}

void VCircRoofTransition::Initialize() {
  MakeCircHardJoints<VCircFemale>(joints, 2);
  SetJointTypes();
  setName = MvSeriesVexa;
}

std::array<MvCircField, 5> VCircRoofTransition::Fields() {
  // The upper diameter comes first, as in GetParams; swapping the two would exchange the ends of
  // every piece read from an existing record.
  return {MvCircField::Section("diameter2", diameter2), MvCircField::Section("diameter1", diameter1),
          MvCircField::Real("height", height), MvCircField::Real("length", insertion),
          MvCircField::Real("angle", angle)};
}

void VCircRoofTransition::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Fields());
  UpdateJointStructure();
}

void VCircRoofTransition::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircRoofTransition::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

double VCircRoofTransition::GetLocalHeight(HeightLocation location) {
  // With a height of 1000 and an insertion distance of 300, the three levels are 500, 200 and
  // -500.
  switch (location) {
    case eTop:
      return height / 2;
    case eCenterLine:
      return height / 2 - insertion;
    case eBottom:
      return -height / 2;
  }
  return 0.0;
}

void VCircRoofTransition::GetParams(std::vector<double>& params) {
  params = {diameter2.GetWidth(), diameter1.GetWidth(), height, insertion, angle};
}

bool VCircRoofTransition::GeometryOK() {
  // Equal diameters pass, so 315 below 315 is valid and 400 below 315 is not. The insertion
  // distance and the angle are not tested.
  return diameter1.GetWidth() > 0 && diameter1.GetWidth() <= diameter2.GetWidth() && height > 0;
}

std::string VCircRoofTransition::GetDimensionName() {
  std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  MvRectName name(model);
  name.Number(diameter1.GetWidth());
  // Outside Denmark the name ends here, with both diameters written even when they are equal and
  // the angle left out.
  if (MvRegUnits::GetCountryName() != "DK") return name.Number(diameter2.GetWidth()).Number(height).Text();
  // A Danish piece of 315 and 315, pitched 30 degrees and 1000 high, gives 315, 30, 1000. With an
  // upper end of 400 it gives 315, 400, 30, 1000, unless the model is the single-diameter one.
  if (diameter2.GetWidth() != diameter1.GetWidth() &&
      model != CatalogueCode(MvCatalogueCodeRole::DkSingleDiameterRoofTransition))
    name.Number(diameter2.GetWidth());
  return name.Number(RadToDeg(angle)).Number(height).Text();
}

void VCircRoofTransition::UpdateJointStructure() {
  const MvJointPList& list = joints;
  PlaceCircJoint(list[0u], diameter1, AcGePoint3d(0, 0, -height / 2), AcGeVector3d(0, 0, -1),
                 AcGeVector3d(0, -1, 0));
  PlaceCircJoint(list[1u], diameter2, AcGePoint3d(0, 0, height / 2), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0));
}

void VCircRoofTransition::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  // This is the level GetLocalHeight gives for eCenterLine, so the two expressions must change
  // together.
  grips.emplace_back(AcGePoint3d(diameter2.GetWidth() / 2, 0, height / 2 - insertion), "Insertion");
}
