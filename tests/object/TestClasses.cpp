/*
 * Ties the test classes to their registered names and gives the bend its record and exchange
 * fields. InFields reads in the order OutFields writes, so the two must change together.
 * RegisterTestClasses links the tree last, because parents are given by name and may be registered
 * after their children.
 */
#include "TestClasses.h"

#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "object/ExchangeMap.h"

MV_DEFINE_CLASS(TestProduct, "VProduct", "MvObject")
MV_DEFINE_CLASS(TestBend, "VCircBend", "VProduct")
MV_DEFINE_CLASS(TestSharpBend, "VCircSharpBend", "VCircBend")
MV_DEFINE_CLASS(TestMeasureUnit, "VMeasureUnit", "VCircBend")
MV_DEFINE_CLASS(TestLoose, "VLoose", "VProdcut")
MV_DEFINE_CLASS(TestNeverRegistered, "VNever", "VProduct")

int TestBend::alive = 0;

void TestBend::InFields(MvFiler* filer) {
  filer->ReadItem(&diameter1);
  filer->ReadItem(&angle);
  filer->ReadItem(&code);
  // Checked after all three reads, so the fields are already overwritten when this throws.
  if (code == kRefusedCode) throw MvDef::eRecordRefused;
}

void TestBend::OutFields(MvFiler* filer) {
  filer->WriteItem(diameter1);
  filer->WriteItem(angle);
  filer->WriteItem(code);
}

void TestBend::Exchange(ExchangeMap* map) {
  AddExchangeItem(map, "diameter1", &diameter1);
  AddExchangeItem(map, "angle", &angle);
}

void TestSharpBend::Exchange(ExchangeMap* map) {
  TestBend::Exchange(map);
  AddExchangeItem(map, "diameter1", &ownDiameter);
}

void RegisterTestClasses() {
  MvObject::ClassInit();
  TestBend::ClassInit();
  TestProduct::ClassInit();
  TestSharpBend::ClassInit();
  TestMeasureUnit::ClassInit();
  TestLoose::ClassInit();
  MvObjectClass::BuildHierarchy();
}
