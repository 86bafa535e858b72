// Small products for the flange operations on whole products. Each registers under the
// name of the rectangular class whose rules it stands for:
//
//   C++ class            registered name     registry parent
//   TestRectStraight     "VRectStraight"     "MvProduct"
//   TestRectSBend        "VRectSBend"        "MvProduct"
//   TestRectBend         "VRectBend"         "MvProduct"
//   TestRectSharpBend    "VRectSharpBend"    "VRectBend"
//   TestRectReducer      "VRectReducer"      "MvProduct"
//   TestRectTee          "VRectTee"          "MvProduct"
//   TestRectYBranch      "VRectYBranch"      "MvProduct"
//   TestRectDovetail     "VRectDovetail"     "MvProduct"
//   TestLowImpulsRect    "VLowImpulsRect"    "MvProduct"
//   TestFlatOvalProduct  "TestFlatOval"      "MvProduct"
//
// Every rectangular one publishes all the rectangular parameter names.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "FlangeTestSupport.h"
#include "filing/MvFlatOvalDim.h"
#include "object/ExchangeMap.h"
#include "product/MvProduct.h"

class TestRectProduct : public MvProduct {
 public:
  // Adds flanged joints of these types at the indices 0, 1, ...
  void AddFlanges(std::initializer_list<RectFlangedType> types) {
    for (const RectFlangedType type : types) joints.Insert(new VRectFlanged(type), joints.size());
  }
  // The flanged joint at the list index, or null.
  VRectFlanged* Flange(int index) const { return VRectFlanged::Cast(joints[static_cast<unsigned int>(index)]); }

  double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, angle = 0, r = 0, l = 0, h = 0, n = 0, m = 0;
  // Calls of SetData(map), by which the parameters change, and the names of the
  // parameters each call changed, in order.
  int setDataCalls = 0;
  std::vector<std::string> changed;

  void SetData(const DataMap& data) override {
    ++setDataCalls;
    DataMap before;
    GetData(before);
    for (const auto& [name, value] : data) {
      if (before[name] != value) changed.push_back(name);
    }
    MvProduct::SetData(data);
  }
  using MvProduct::SetData;

 protected:
  void Exchange(ExchangeMap* map) override {
    const std::pair<const char*, double*> fields[] = {{"a", &a}, {"b", &b}, {"c", &c},         {"d", &d},
                                                      {"e", &e}, {"f", &f}, {"angle", &angle}, {"r", &r},
                                                      {"l", &l}, {"h", &h}, {"n", &n},         {"m", &m}};
    for (const auto& [name, field] : fields) AddExchangeItem(map, name, field);
  }
};

#define FLANGE_TEST_PRODUCT(X, BASE) \
  class X : public BASE {            \
    MV_DECLARE_CLASS(X)              \
  };

FLANGE_TEST_PRODUCT(TestRectStraight, TestRectProduct)
FLANGE_TEST_PRODUCT(TestRectSBend, TestRectProduct)
FLANGE_TEST_PRODUCT(TestRectBend, TestRectProduct)
FLANGE_TEST_PRODUCT(TestRectSharpBend, TestRectBend)
FLANGE_TEST_PRODUCT(TestRectReducer, TestRectProduct)
FLANGE_TEST_PRODUCT(TestRectTee, TestRectProduct)
FLANGE_TEST_PRODUCT(TestRectYBranch, TestRectProduct)
FLANGE_TEST_PRODUCT(TestRectDovetail, TestRectProduct)
FLANGE_TEST_PRODUCT(TestLowImpulsRect, TestRectProduct)

#undef FLANGE_TEST_PRODUCT

// A flat-oval product of a given section.
class TestFlatOvalProduct : public MvProduct {
  MV_DECLARE_CLASS(TestFlatOvalProduct)

  MvDimension* GetDimension() override { return &dimension; }

  MvFlatOvalDim dimension;
};

// The flange registry with the products above.
class FlangeProductTest : public FlangeRegistryTest {
 protected:
  void SetUp() override;
};
