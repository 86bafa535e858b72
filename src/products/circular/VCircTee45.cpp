#include "products/circular/VCircTee45.h"

MV_DEFINE_CLASS(VCircTee45, "VCircTee45", "VProduct")

std::array<MvCircField, 4> VCircTee45::Fields() {
  return {MvCircField::Section("diameter1", diameter1),
          MvCircField::Section("diameter3", diameter3),
          MvCircField::Real("length", length),
          MvCircField::Real("length2", length2)};
}

void VCircTee45::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  if (!ReadCircFields(filer, version, Fields())) SetDefaultData();
  UpdateJointStructure();
}

void VCircTee45::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircTee45::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}
