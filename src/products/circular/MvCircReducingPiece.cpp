/*
 * Holds a piece between two diameters, whose joint kinds come from the joint type through the
 * maker the subclass passes in. Reading and the full constructor follow one order: measures and
 * joint type first, then the joints, then their places. The default length is worked out from the
 * series' pipe items where the look-ups succeed, else from the nominal diameters.
 */
#include "products/circular/MvCircReducingPiece.h"

#include <algorithm>

#include "settings/MvDisciplineBase.h"
#include "product/MvPipeDimensions.h"

namespace {

// The reduction angle (degrees) of a series whose item gives none.
constexpr double kDefaultReductionAngle = 45.0;

struct PipeItem {
  double outer = 0.0, inner = 0.0, wall = 0.0, angle = 0.0;
};

bool LookUp(PipeItem& item, MvProduct* product, double nominal) {
  return GetPipeItemDimensions(item.outer, item.inner, item.wall, item.angle, product, nominal);
}

}  // namespace

MvCircReducingPiece::MvCircReducingPiece(MvCircJointMaker makeJoints) : makeJoints(makeJoints) {
  MvCircReducingPiece::Initialize();
}

MvCircReducingPiece::MvCircReducingPiece(MvCircJointMaker makeJoints, double diameter1, double diameter2,
                                         double length, JointType type)
    : length(length), jointType(type), makeJoints(makeJoints) {
  this->diameter1.Set(diameter1);
  this->diameter2.Set(diameter2);
  // Initialize reads the joint type, which the initializer list has already set.
  MvCircReducingPiece::Initialize();
  MvCircReducingPiece::UpdateJointStructure();
}

std::array<MvCircField, 4> MvCircReducingPiece::Fields() {
  return {MvCircField::Section("diameter1", diameter1), MvCircField::Section("diameter2", diameter2),
          MvCircField::Real("length", length), MvCircField::Int(jointType)};
}

void MvCircReducingPiece::SetDefaultData() {
  VProduct::SetDefaultData();
  MvDisciplineBase* discipline = GetDiscipline();
  // Without a discipline the length stays as it is.
  if (discipline == nullptr) return;
  PipeItem first, second;
  // The second look-up is made only when the first succeeds; a failed one clears both.
  const bool both = LookUp(first, this, diameter1.GetWidth()) && LookUp(second, this, diameter2.GetWidth());
  double start = 0.0, end = 0.0, angle = 0.0;
  if (both) {
    // An outer diameter counts only if it exceeds inner plus two walls at both ends: 60 against 50
    // + 2 * 4 = 58 does. If either end fails, both use inner plus two walls, so the two ends are
    // measured in the same way.
    const bool outerGiven =
        first.outer > first.inner + 2 * first.wall && second.outer > second.inner + 2 * second.wall;
    start = outerGiven ? first.outer : first.inner + 2 * first.wall;
    end = outerGiven ? second.outer : second.inner + 2 * second.wall;
    angle = second.angle;
  }
  // Reached with zeros when a look-up failed or when the items hold no sizes.
  if (start == 0.0 && end == 0.0) {
    start = diameter1.GetWidth();
    end = diameter2.GetWidth();
  }
  if (angle == 0.0) angle = kDefaultReductionAngle;
  double answer = 0.0;
  // A calculation that gives no answer leaves the length unchanged.
  if (!discipline->calcCircReducer(start, end, angle, answer)) return;
  // A start of 200 sets a floor of 20, so an answer of 12 becomes 20. The start is the value
  // chosen above, which can be a pipe's outer diameter and not diameter1.
  length = std::max(answer, start / 10);
}

void MvCircReducingPiece::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Fields());
  // Needs the joint type just read, and must come before the placing, which works on the joints as
  // they then stand.
  RenewOldCircJoints(joints, version, makeJoints, jointType);
  UpdateJointStructure();
}

void MvCircReducingPiece::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void MvCircReducingPiece::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void MvCircReducingPiece::GetParams(std::vector<double>& params) {
  params = {diameter1.GetWidth(), diameter2.GetWidth(), length};
}

bool MvCircReducingPiece::GetJointSizeMap(MvJointSizeMap& map) const {
  AddCircJointSizes(map, {"diameter1", "diameter2"});
  return true;
}

void MvCircReducingPiece::UpdateJointStructure() {
  // The final 0.0 is the lift of joint 1; a subclass with a flush side passes another value.
  PlaceCircStraightJoints(joints, diameter1, diameter2, length / 2, 0.0);
}

void MvCircReducingPiece::Initialize() { makeJoints(joints, jointType); }
