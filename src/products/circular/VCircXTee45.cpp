#include "products/circular/VCircXTee45.h"

MV_DEFINE_CLASS(VCircXTee45, "VCircXTee45", "VProduct")

std::array<MvCircField, 5> VCircXTee45::Fields() {
  return {MvCircField::Section("diameter1", diameter1),
          MvCircField::Section("diameter3", diameter3),
          MvCircField::Section("diameter4", diameter4),
          MvCircField::Real("length", length),
          MvCircField::Real("length2", length2)};
}

void VCircXTee45::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  if (!ReadCircFields(filer, version, Fields())) SetDefaultData();
  UpdateJointStructure();
}

void VCircXTee45::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircXTee45::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}
