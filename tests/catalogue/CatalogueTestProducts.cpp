/*
 * Registers the test product classes and fills a catalogue builder by hand, so that product
 * creation can be tested without reading a catalogue file. SetUp extends the base registry and
 * installs the fixture's proportions, and TearDown undoes this in reverse. The Add functions keep
 * the builder's tables in step: group records, class links, set ranges and sizes.
 */
#include "CatalogueTestProducts.h"

#include "object/MvBuildAllClasses.h"
#include "product/MvProductConnection.h"

MV_DEFINE_CLASS(TestCatProduct, "TestCatProduct", "MvProduct")
MV_DEFINE_CLASS(TestCatBend, "TestCatBend", "MvProduct")
MV_DEFINE_CLASS(TestCatInvalidProduct, "TestCatInvalidProduct", "MvProduct")
MV_DEFINE_CLASS(TestCatNotProduct, "TestCatNotProduct", "MvObject")

void CatalogueProductTest::SetUp() {
  // Has to come first, because it destroys the registered classes before building its own small
  // registry.
  CatalogueTest::SetUp();
  MvBuildAllClasses();
  TestCatProduct::ClassInit();
  TestCatBend::ClassInit();
  TestCatInvalidProduct::ClassInit();
  TestCatNotProduct::ClassInit();
  // The base SetUp built the hierarchy before the test classes existed, so it is built again with
  // them.
  MvObjectClass::BuildHierarchy();
  savedProportions = MvProduct::pProportions;
  MvProduct::pProportions = &proportions;
}

void CatalogueProductTest::TearDown() {
  // The static pointer would otherwise outlive the fixture's own proportions table and dangle.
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

void CatalogueProductTest::AddSizes(const std::string& productId, const std::string& className,
                                    const std::string& set, const std::string& jointGroup,
                                    std::initializer_list<std::pair<const char*, std::vector<double>>> sizes) {
  // Priority 1 is set here, while a plain AddRecord defaults to 0.
  AddRecord(productId, className, set, 1, jointGroup);
  ListRange(className, set);
  for (const auto& [dimensionId, params] : sizes) builder.AddItem(productId, dimensionId, params, "");
}

void CatalogueProductTest::ListRange(const std::string& className, const std::string& set) {
  const auto [first, last] = builder.prioritySets.equal_range(className);
  // A set already listed for the class is not entered twice, so several products can share one
  // range.
  for (auto entry = first; entry != last; ++entry)
    if (entry->second == set) return;
  builder.prioritySets.emplace(className, set);
}

MvProductId TestProductId(std::uint32_t value) {
  MvProductId id;
  id.Set(value);
  return id;
}

void ConnectTo(MvProduct& product, int joint, std::uint32_t other) {
  auto* connection = new MvProductConnection;
  connection->jointIndex = joint;
  connection->otherProductId = TestProductId(other);
  product.connections.Append(connection);
}

// The five numbers all differ, so a test can tell when two fields are swapped.
MvGrillDimension TestGrillRecord() {
  MvGrillDimension record;
  record.name.assign(1, 'G');  // a one-letter literal assigned here trips a false -Wrestrict of GCC 12
  record.width = 325.7;
  record.height = 125;
  record.length1 = 20;
  record.length2 = 40;
  record.extra = 7;
  return record;
}
