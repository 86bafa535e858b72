#include "products/circular/VCircSaddle.h"

MV_DEFINE_CLASS(VCircSaddle, "VCircSaddle", "VProduct")

std::array<MvCircField, 8> VCircSaddle::Fields() {
  return {MvCircField::Section("diameter", diameter),
          MvCircField::Section("diameter3", diameter3),
          MvCircField::Real("length3", length3),
          MvCircField::Real("radius", radius),
          MvCircField::Real("bootAngle", bootAngle, 6),
          MvCircField::Real("length", length, 12),
          MvCircField::Real("length4", length4, 12),
          MvCircField::Real("angle", angle, 12)};
}

void VCircSaddle::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  if (!ReadCircFields(filer, version, Fields())) SetDefaultData();
  UpdateJointStructure();
}

void VCircSaddle::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircSaddle::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}
