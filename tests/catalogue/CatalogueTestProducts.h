// Product classes for the catalogue's product creation, each registered under its own
// name below "MvProduct", and a model class that is no product:
//
//   C++ class                 registered name           geometry
//   TestCatProduct            "TestCatProduct"          valid
//   TestCatBend               "TestCatBend"             valid
//   TestCatInvalidProduct     "TestCatInvalidProduct"   invalid
//   TestCatNotProduct         "TestCatNotProduct"       (below "MvObject")
//
// The products are made with three hard circular male joints, publish diameter1,
// diameter2, length and angle and remember the map of their last SetData. Rebuilding
// the joints puts joint i at (10 i + 1, 2, 3), as a product places its joints anew. CatalogueProductTest registers them with every model class.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CatalogueTestBase.h"
#include "catalogue/MvGrillDimension.h"
#include "joint/VCircMale.h"
#include "object/ExchangeMap.h"
#include "product/MvProduct.h"

class TestCatProductBase : public MvProduct {
 public:
  TestCatProductBase() {
    for (int i = 0; i < 3; ++i) joints.Insert(new VCircMale(), i);
  }
  void SetData(const DataMap& data) override {
    ++setDataCalls;
    lastSetData = data;
    MvProduct::SetData(data);
  }
  using MvProduct::SetData;
  void SetDefaultData() override {
    ++defaultDataCalls;
    MvProduct::SetDefaultData();
  }
  void UpdateJoints() override {
    ++jointRebuilds;
    for (const auto& [index, joint] : joints.GetEntries())
      if (joint) joint->situation.origin = AcGePoint3d(10.0 * index + 1, 2, 3);
  }

  double diameter1 = 0, diameter2 = 0, length = 0, angle = 0;
  int setDataCalls = 0;
  int defaultDataCalls = 0;
  int jointRebuilds = 0;
  DataMap lastSetData;

 protected:
  void Exchange(ExchangeMap* map) override {
    AddExchangeItem(map, "diameter1", &diameter1);
    AddExchangeItem(map, "diameter2", &diameter2);
    AddExchangeItem(map, "length", &length);
    AddExchangeItem(map, "angle", &angle);
  }
};

class TestCatProduct : public TestCatProductBase {
  MV_DECLARE_CLASS(TestCatProduct)
};

class TestCatBend : public TestCatProductBase {
  MV_DECLARE_CLASS(TestCatBend)
};

class TestCatInvalidProduct : public TestCatProductBase {
  MV_DECLARE_CLASS(TestCatInvalidProduct)

  bool GeometryOK() override { return false; }
};

// Counts the objects made of it, prototype included.
class TestCatNotProduct : public MvObject {
  MV_DECLARE_CLASS(TestCatNotProduct)

  TestCatNotProduct() { ++made; }
  static inline int made = 0;
};

// A product id of that value, and a connection of the product's joint to the product of
// that id (the product owns the record); the other product need not exist.
MvProductId TestProductId(std::uint32_t value);
void ConnectTo(MvProduct& product, int joint, std::uint32_t other);

// A grille record "G", 325.7 wide, 125 high, lengths 20 and 40, further value 7.
MvGrillDimension TestGrillRecord();

// Every model class of the module and the classes above.
class CatalogueProductTest : public CatalogueTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A record of the class in the set, entered with its class and priority links.
  void AddRecord(const std::string& productId, const std::string& className, const std::string& setName,
                 std::int32_t priority = 0, const std::string& jointGroup = std::string());
  // A priority product of the class in the set with its sizes (dimension id, values), the
  // set listed among the class's ranges.
  void AddSizes(const std::string& productId, const std::string& className, const std::string& set,
                const std::string& jointGroup, std::initializer_list<std::pair<const char*, std::vector<double>>> sizes);
  void ListRange(const std::string& className, const std::string& set);

  MvProductBuilder builder{&proportions};
  MvProportions* savedProportions = nullptr;
};
