#include "products/circular/VCircSaddle45.h"

MV_DEFINE_CLASS(VCircSaddle45, "VCircSaddle45", "VProduct")

std::array<MvCircField, 3> VCircSaddle45::Fields() {
  return {MvCircField::Section("diameter", diameter),
          MvCircField::Section("diameter3", diameter3),
          MvCircField::Real("length3", length3)};
}

void VCircSaddle45::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  if (!ReadCircFields(filer, version, Fields())) SetDefaultData();
  UpdateJointStructure();
}

void VCircSaddle45::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircSaddle45::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}
