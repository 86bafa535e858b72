// A small tree of model classes for the object-model tests:
//
//   registered name    C++ class        registry parent   C++ base
//   "VProduct"         TestProduct      "MvObject"        MvObject
//   "VCircBend"        TestBend         "VProduct"        TestProduct
//   "VCircSharpBend"   TestSharpBend    "VCircBend"       TestBend
//   "VMeasureUnit"     TestMeasureUnit  "VCircBend"       TestProduct  (parent is not a base)
//   "VLoose"           TestLoose        "VProdcut"        TestProduct  (misspelt parent)
//   TestNeverRegistered: carries the family, ClassInit never called
//   TestPlainLink: derives from TestProduct without a family of its own
#pragma once

#include "object/MvClassFamily.h"

class TestProduct : public MvObject {
  MV_DECLARE_CLASS(TestProduct)
};

class TestBend : public TestProduct {
  MV_DECLARE_CLASS(TestBend)

  TestBend() { ++alive; }
  TestBend(const TestBend& other) : TestProduct(other), diameter1(other.diameter1), angle(other.angle),
                                    code(other.code) {
    ++alive;
  }
  ~TestBend() override { --alive; }

  void SetDefaultData() override { ++defaultCalls; }
  // Throws MvDef::eRecordRefused when the code read is kRefusedCode.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;

  double diameter1 = 100.0;
  double angle = 0.5;
  std::string code = "B";
  int defaultCalls = 0;
  static int alive;
  static constexpr const char* kRefusedCode = "refused";

 protected:
  void Exchange(ExchangeMap* map) override;
};

class TestSharpBend : public TestBend {
  MV_DECLARE_CLASS(TestSharpBend)

  double ownDiameter = 7.0;

 protected:
  // Tries to re-point its parent's "diameter1" at a field of its own.
  void Exchange(ExchangeMap* map) override;
};

class TestMeasureUnit : public TestProduct {
  MV_DECLARE_CLASS(TestMeasureUnit)
};

class TestLoose : public TestProduct {
  MV_DECLARE_CLASS(TestLoose)
};

class TestNeverRegistered : public TestProduct {
  MV_DECLARE_CLASS(TestNeverRegistered)
};

class TestPlainLink : public TestProduct {};

// Registers the tree (a child before its parent) and links it.
void RegisterTestClasses();
