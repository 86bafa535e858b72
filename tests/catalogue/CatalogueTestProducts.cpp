#include "CatalogueTestProducts.h"

#include "object/MvBuildAllClasses.h"

MV_DEFINE_CLASS(TestCatProduct, "TestCatProduct", "MvProduct")
MV_DEFINE_CLASS(TestCatBend, "TestCatBend", "MvProduct")
MV_DEFINE_CLASS(TestCatInvalidProduct, "TestCatInvalidProduct", "MvProduct")
MV_DEFINE_CLASS(TestCatNotProduct, "TestCatNotProduct", "MvObject")

void CatalogueProductTest::SetUp() {
  CatalogueTest::SetUp();
  MvBuildAllClasses();
  TestCatProduct::ClassInit();
  TestCatBend::ClassInit();
  TestCatInvalidProduct::ClassInit();
  TestCatNotProduct::ClassInit();
  MvObjectClass::BuildHierarchy();
  savedProportions = MvProduct::pProportions;
  MvProduct::pProportions = &proportions;
}

void CatalogueProductTest::TearDown() {
  MvProduct::pProportions = savedProportions;
  CatalogueTest::TearDown();
}

void CatalogueProductTest::AddRecord(const std::string& productId, const std::string& className,
                                     const std::string& setName, std::int32_t priority,
                                     const std::string& jointGroup) {
  MvProductBuilder::GroupInfo record;
  record.className = className;
  record.setName = setName;
  record.priority = priority;
  record.jointGroupName = jointGroup;
  builder.groupInfos[productId] = record;
  builder.classProducts.emplace(className, productId);
}
