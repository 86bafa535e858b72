#include "products/circular/VCircXTee.h"

MV_DEFINE_CLASS(VCircXTee, "VCircXTee", "VProduct")

std::array<MvCircField, 8> VCircXTee::Fields() {
  return {MvCircField::Section("diameter1", diameter1),
          MvCircField::Section("diameter3", diameter3),
          MvCircField::Real("length", length),
          MvCircField::Real("length3", length3),
          MvCircField::Section("diameter2", diameter2, 12),
          MvCircField::Section("diameter4", diameter4, 12),
          MvCircField::Real("length4", length4, 12),
          MvCircField::Real("angle", angle, 12)};
}

void VCircXTee::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  if (!ReadCircFields(filer, version, Fields())) SetDefaultData();
  UpdateJointStructure();
}

void VCircXTee::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircXTee::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}
