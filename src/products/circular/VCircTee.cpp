/*
 * Turns the measures of a tee into the placement of three joints and fills in measures that are
 * unset. Reading, writing and exchange go through one field list. After a read the defaults come
 * first, when the reader asks for them, and the joints last, because their places follow from the
 * finished measures. The product code selects the US default lengths and angles and decides which
 * size limits apply.
 */
#include "products/circular/VCircTee.h"

#include <cmath>
#include <numbers>
#include <string>

#include "joint/VCircMale.h"
#include "products/circular/MvCircBranchPiece.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircTee, "VCircTee", "VProduct")

namespace {

using Role = MvCatalogueCodeRole;

}  // namespace

VCircTee::VCircTee() { VCircTee::Initialize(); }

std::array<MvCircField, 8> VCircTee::Fields() {
  // The last argument, where given, is the record version from which the field exists. The order
  // is the record's layout, so moving an entry would make existing records read wrongly.
  return {MvCircField::Section("diameter1", diameter1),
          MvCircField::Section("diameter3", diameter3),
          MvCircField::Real("length", length),
          MvCircField::Real("length3", length3),
          MvCircField::Real("bootAngle", bootAngle, 6),
          MvCircField::Section("diameter2", diameter2, 12),
          MvCircField::Real("length4", length4, 12),
          MvCircField::Real("angle", angle, 12)};
}

void VCircTee::SetDefaultData() { SetDefaultDataWith(kCatalogueCodes); }

void VCircTee::SetDefaultDataWith(std::span<const MvCatalogueCode> codes) {
  VProduct::SetDefaultData();
  const double d1 = diameter1.GetWidth();
  // A width of 0 counts as unset. With diameter1 at 10 and the others at 0 both become 10, and d3
  // is read only afterwards so that the formulas below work with the filled-in branch.
  if (diameter2.GetWidth() == 0) diameter2.Set(d1);
  if (diameter3.GetWidth() == 0) diameter3.Set(d1);
  const double d3 = diameter3.GetWidth();
  // Lengths are only offered as defaults, but the angles are assigned outright and replace what
  // was there. For family 1 with d1 = 10 and d3 = 6 the length is 14.625 and length3 is 9.
  if (IsUsInstallation()) {
    const double sin45 = std::sin(std::numbers::pi / 4), tan45 = std::tan(std::numbers::pi / 4);
    if (BeginsWithCodeIn(model, codes, Role::UsTeeFamily1)) {
      DefaultUnlessPositive(length, d3 + 8.625);
      DefaultUnlessPositive(length3, d1 / 2 + 4);
      bootAngle = angle = 0;
    } else if (BeginsWithCodeIn(model, codes, Role::UsTeeFamily2)) {
      DefaultUnlessPositive(length, 1.5 * d3 + 4);
      DefaultUnlessPositive(length3, d1 / 2 + d3 / 2);
      DefaultUnlessPositive(length4, d3 + 2);
      bootAngle = std::numbers::pi / 4;
      angle = 0;
    } else if (BeginsWithCodeIn(model, codes, Role::UsTeeFamily3)) {
      DefaultUnlessPositive(length, d3 + 6);
      DefaultUnlessPositive(length3, d1 / 2 + 2);
      bootAngle = angle = 0;
    } else if (BeginsWithCodeIn(model, codes, Role::UsTeeFamily4)) {
      // A branch at 45 degrees cuts the main run over d3 / sin45. Length3 is the way along the
      // branch axis to the wall of the main run, plus what the near edge of the branch needs to
      // clear it, plus 2. With d1 = 10 and d3 = 6 this gives about 11.49 and 12.07.
      DefaultUnlessPositive(length, d3 / sin45 + 3);
      DefaultUnlessPositive(length3, d1 / (2 * sin45) + d3 / (2 * tan45) + 2);
      bootAngle = 0;
      angle = std::numbers::pi / 4;
    }
  }
  // Runs in every country and for every code, after the family rules, so lengths a family has set
  // arrive here already filled.
  FinishCircTeeDefaults(*this, d1, d3, length, length3, length4, angle);
}

void VCircTee::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  if (!ReadCircFields(filer, version, Fields())) SetDefaultData();
  UpdateJointStructure();
}

void VCircTee::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircTee::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VCircTee::GetParams(std::vector<double>& params) {
  params = {diameter1.GetWidth(), length,  diameter3.GetWidth(), length3, bootAngle, diameter2.GetWidth(),
            length4,              angle};
}

bool VCircTee::GeometryOK() { return GeometryOKWith(kCatalogueCodes); }

bool VCircTee::GeometryOKWith(std::span<const MvCatalogueCode> codes) const {
  const double d1 = diameter1.GetWidth(), d2 = diameter2.GetWidth(), d3 = diameter3.GetWidth();
  if (IsUsInstallation()) {
    // Family 1R matches by the beginning of the model, family 1 only by the whole model. A longer
    // model that merely begins with the family 1 code goes on to the checks below.
    if (BeginsWithCodeIn(model, codes, Role::UsTeeFamily1R)) return d3 <= d1;
    const std::string_view whole = CatalogueCodeIn(codes, Role::UsTeeFamily1);
    if (!whole.empty() && model == whole) return true;
  }
  // The first matching family decides. With an inlet of 10, an outlet of 8 and a branch of 12 the
  // answer is false; equal diameters pass.
  for (Role family : {Role::UsTeeFamily4, Role::UsTeeFamily3, Role::UsTeeFamily2})
    if (BeginsWithCodeIn(model, codes, family)) return d2 <= d1 && d3 <= d1;
  return true;
}

bool VCircTee::Flip(MvProductTable* table) {
  // Noted before the turn and put back after it, so that the centre stays in place in the drawing.
  const AcGePoint3d centre = GetCenter();
  FlipCircMainRun(*this, table);
  SetCenter(centre);
  return true;
}

bool VCircTee::GetJointSizeMap(MvJointSizeMap& map) const {
  // The names go by joint index: the branch is joint 1, so diameter3 stands before the outlet's
  // diameter2.
  AddCircJointSizes(map, {"diameter1", "diameter3", "diameter2"});
  return true;
}

void VCircTee::UpdateJointStructure() { PlaceJoints(0.0); }

void VCircTee::PlaceJoints(double lift) {
  PlaceCircMainRun(joints, diameter1, diameter2, length);
  PlaceCircBranch(std::as_const(joints)[1u], diameter3, BranchJointPosition(lift, false), angle, false);
}

void VCircTee::Initialize() { MakeCircHardJoints<VCircMale>(joints, 3); }
