#include "products/terminal/VTerminal.h"

#include <numbers>

#include "filing/MvFiler.h"
#include "joint/MvJoint.h"
#include "object/MvObjectClass.h"
#include "products/terminal/MvTerminalFiling.h"

MV_DEFINE_CLASS(VTerminal, "VTerminal", "VFlowControler")

namespace {

// The record versions from which the fields are filed.
constexpr int kFirstWithBands = 3;
constexpr int kFirstWithKFactor = 9;
constexpr int kFirstWithSoundLimit = 13;
constexpr int kFirstWithCategory = 403;

// The category of the terminals filed before they had one.
constexpr const char* kOldCategory = "Other";

// The turn of the first axis from the default placement to the target; 0 for the same
// placement and for pairs without a turn.
double PlacementTurn(int target, int from) {
  using std::numbers::pi;
  const struct {
    int target;
    int from;
    double angle;
  } turns[] = {
      {VTerminal::PlacementCeiling, VTerminal::PlacementWall, -pi / 2},
      {VTerminal::PlacementWall, VTerminal::PlacementCeiling, pi / 2},
      {VTerminal::PlacementFloor, VTerminal::PlacementWall, -3 * pi / 2},
      {VTerminal::PlacementWall, VTerminal::PlacementFloor, 3 * pi / 2},
      {VTerminal::PlacementCeiling, VTerminal::PlacementFloor, -pi},
      {VTerminal::PlacementFloor, VTerminal::PlacementCeiling, pi},
  };
  for (const auto& turn : turns)
    if (turn.target == target && turn.from == from) return turn.angle;
  return 0.0;
}

}  // namespace

void VTerminal::InFields(MvFiler* filer) {
  VFlowControler::InFields(filer);
  if (version >= kFirstWithBands) {
    for (int band = 0; band < MvSoundArray::kBandCount; ++band) {
      double level = 0.0;
      ReadTerminalItem(filer, &level);
      soundArray.SetAt(band, level);
    }
  }
  if (version >= kFirstWithKFactor) ReadTerminalItem(filer, &kFactor);
  if (version >= kFirstWithSoundLimit) {
    int type = 0;
    ReadTerminalItem(filer, &type);
    soundConstraint.soundType = type;
    ReadTerminalItem(filer, &soundConstraint.maxValue);
  } else {
    soundConstraint.soundType = MvSoundConstraint::eDBA;
    soundConstraint.maxValue = soundArray.dBA();
  }
  if (version >= kFirstWithCategory)
    ReadTerminalItem(filer, &category);
  else
    category = kOldCategory;
}

void VTerminal::OutFields(MvFiler* filer) {
  VFlowControler::OutFields(filer);
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) filer->WriteItem(soundArray.GetAt(band));
  filer->WriteItem(kFactor);
  filer->WriteItem(static_cast<int>(soundConstraint.soundType));
  filer->WriteItem(soundConstraint.maxValue);
  filer->WriteItem(category);
}

MvDimension* VTerminal::GetDimension() {
  const MvJointPList& list = joints;
  if (list.size() == 0) return nullptr;
  MvJoint* first = list[0];
  return first ? first->GetDimension() : nullptr;
}

bool VTerminal::IsConcrete() {
  const MvObjectClass* cls = IsA();
  return cls == nullptr || cls->GetName() != "VTerminal";
}

void VTerminal::GetGraphicalChain(MvGraphicalChain&) {}

void VTerminal::GetPlacementParams(int&, int&) {}

bool VTerminal::RotateToPlacement(PlacementType target) {
  int defaultPlacement = 0;
  int allowed = 0;
  GetPlacementParams(defaultPlacement, allowed);
  if ((target & allowed) == 0) return false;
  situation.xAxis.rotateBy(PlacementTurn(target, defaultPlacement), situation.yAxis);
  return true;
}

void VTerminal::SetHeight(HeightLocation location, double height, PlacementType placement, bool flag) {
  if (placement == PlacementCeiling) {
    SetHeight(location, height, flag);
    return;
  }
  situation.origin.z = height - GetLocalHeight(location, placement);
}

void VTerminal::SetHeight(HeightLocation location, double height, bool) {
  situation.origin.z = height - GetLocalHeight(location);
}

double VTerminal::GetLocalHeight(HeightLocation, PlacementType) { return 0.0; }

double VTerminal::GetLocalHeight(HeightLocation) { return 0.0; }

double VTerminal::GetHeight(HeightLocation location) { return situation.origin.z + GetLocalHeight(location); }

double VTerminal::GetHeight(HeightLocation location, PlacementType placement) {
  return situation.origin.z + GetLocalHeight(location, placement);
}
