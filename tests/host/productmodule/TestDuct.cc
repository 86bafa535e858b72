/*
 * Builds a product with two joints at indexes 0 and 1 and keeps its two sizes in step between the
 * filed record and the exchange map.
 */
#include "TestDuct.h"

#include "filing/MvFiler.h"
#include "joint/VCircFemale.h"
#include "object/ExchangeMap.h"

MV_DEFINE_CLASS(TestDuct, "TestDuct", "MvProduct")

TestDuct::TestDuct() {
  joints.Insert(new VCircFemale, 0);
  joints.Insert(new VCircFemale, 1);
}

void TestDuct::Exchange(ExchangeMap* map) {
  MvProduct::Exchange(map);
  AddExchangeItem(map, "diameter", &diameter);
  AddExchangeItem(map, "length", &length);
}

void TestDuct::OutFields(MvFiler* filer) {
  MvProduct::OutFields(filer);
  filer->WriteItem(length);
  filer->WriteItem(diameter);
}

// The reads follow the order OutFields writes, length first, and a failed read throws.
void TestDuct::InFields(MvFiler* filer) {
  MvProduct::InFields(filer);
  if (filer->ReadItem(&length) != MvDef::eOk || filer->ReadItem(&diameter) != MvDef::eOk) throw MvDef::eRecordRefused;
}
