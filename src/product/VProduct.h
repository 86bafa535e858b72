// The base of every catalogue product class (ducts, fittings, dampers, terminals,
// equipment, generic and data-driven products). It adds no data to MvProduct; it adds
// what the catalogue and the selector ask of every catalogue product: whether its class
// is a concrete product class, whether the user may define it, whether its class holds
// a product-code pattern for it, and a hook for the connected products after a change
// of size. A product read from a record takes its system's name as the project writes
// it, and that system's discipline.
#pragma once

#include "product/MvProduct.h"

class VProduct : public MvProduct {
  MV_DECLARE_CLASS(VProduct)

  VProduct() = default;

  // The product record, then the system rebound to the project's systems.
  void InFields(MvFiler* filer) override;

  // False for the abstract bases of the product families, true for every other class.
  virtual bool IsConcrete();
  // False for the flow points, which only the program places.
  virtual bool IsUserDefineable();
  // Whether the class's product-code patterns hold a non-empty pattern for the
  // product's model.
  virtual bool hasCodePattern();
  // Product classes resize their connected products here after their own size changed.
  virtual void UpdateDimensionForConnectingProducts() {}
};
