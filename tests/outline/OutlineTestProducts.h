// Self-drawing products for the plan outline tests: a box of length × width × height
// (along x, y, z) and a cylinder along x, both centred on the product's origin and grown
// by the modeler's size offset, so that the insulation and lining modes grow and shrink
// them.
#pragma once

#include "product/MvAcisModeler.h"
#include "dataproduct/VGenericProduct.h"
#include "modeler/ErrorCode.h"
#include "product/VProduct.h"

class OutlineTestBox : public VProduct {
  MV_DECLARE_CLASS(OutlineTestBox)

  bool Draw(MvAcisModeler* modeler) override {
    ++draws;
    const double g = modeler->sizeOffset;
    modeler->MakeCenteredBox(height + g, width + g, length, AcGeMatrix3d::kIdentity);
    return true;
  }

  double length = 300, width = 200, height = 100;
  static inline int draws = 0;  // the bodies of every box built in the process
};

class OutlineTestCylinder : public VProduct {
  MV_DECLARE_CLASS(OutlineTestCylinder)

  bool Draw(MvAcisModeler* modeler) override {
    modeler->MakeCenteredCylinder(diameter + modeler->sizeOffset, length);
    return true;
  }

  double diameter = 100, length = 400;
};

// An insulated box whose plain body builds and whose insulation body throws the
// modeler's error, so that a failure comes after the first outline objects.
class OutlineTestThrowingBox : public OutlineTestBox {
  MV_DECLARE_CLASS(OutlineTestThrowingBox)

  OutlineTestThrowingBox();
  bool Draw(MvAcisModeler* modeler) override {
    if (modeler->sizeOffset != 0.0) throw AModeler::eBooleanFailed;
    return OutlineTestBox::Draw(modeler);
  }
};

namespace outline_test {

// Registers every model class and the test classes, once.
void RegisterClasses();
// The same, and the host classes of product entities and block activators, once.
void RegisterEntityClasses();

}  // namespace outline_test

// A generic product with the box's body, which may be shrunk to its 2D replacement.
class OutlineTestGenericBox : public VGenericProduct {
  MV_DECLARE_CLASS(OutlineTestGenericBox)

  bool Draw(MvAcisModeler* modeler) override {
    const double g = modeler->sizeOffset;
    modeler->MakeCenteredBox(100 + g, 200 + g, 300, AcGeMatrix3d::kIdentity);
    return true;
  }
};
