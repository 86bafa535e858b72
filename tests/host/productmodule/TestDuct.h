// A small product class for the host's tests: a circular duct with two hard joints,
// a published length and diameter that it files after the base record, and the length
// as its stretchable size. It is registered by the tests and by the test module, never
// by the product module, so that a drawing can hold a class the product module does
// not know.
#pragma once

#include "object/MvClassFamily.h"
#include "product/MvProduct.h"

class TestDuct : public MvProduct {
  MV_DECLARE_CLASS(TestDuct)

  TestDuct();

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsStretchable() override { return true; }
  double GetLength() override { return length; }
  void SetLength(double value) override { length = value; }

  double length = 1000;
  double diameter = 125;

 protected:
  void Exchange(ExchangeMap* map) override;
};
