/*
 * Builds access to single start points and the bulk setting of them on two virtuals, so a derived
 * class supplies only GetStartPoints and SetStartPointData.
 */
#include "products/equipment/VEquipment.h"

MV_DEFINE_CLASS(VEquipment, "VEquipment", "VProduct")

bool VEquipment::IsConcrete() { return GetClassName() != "VEquipment"; }

bool VEquipment::SetStartPointData(int, MvCalcStartData) { return false; }

MvCalcStartData VEquipment::GetStartPointData(int index) {
  // Builds the whole map for one lookup.
  const MvStartPointMap points = GetStartPoints();
  const auto found = points.find(index);
  return found != points.end() ? found->second : MvCalcStartData();
}

void VEquipment::SetStartPoints(MvStartPointMap points) {
  for (const auto& [index, data] : points) SetStartPointData(index, data);
}
