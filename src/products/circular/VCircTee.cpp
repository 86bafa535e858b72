#include "products/circular/VCircTee.h"

MV_DEFINE_CLASS(VCircTee, "VCircTee", "VProduct")

std::array<MvCircField, 8> VCircTee::Fields() {
  return {MvCircField::Section("diameter1", diameter1),
          MvCircField::Section("diameter3", diameter3),
          MvCircField::Real("length", length),
          MvCircField::Real("length3", length3),
          MvCircField::Real("bootAngle", bootAngle, 6),
          MvCircField::Section("diameter2", diameter2, 12),
          MvCircField::Real("length4", length4, 12),
          MvCircField::Real("angle", angle, 12)};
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
