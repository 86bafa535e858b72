// The base of the catalogue products at which an air system starts (air handlers, start
// symbols, the data-driven equipment). It adds air start points: each lies at the
// product joint whose index it bears and carries one MvCalcStartData record. The system
// traversal relies on a start-point index being a joint index.
//
// The base has no start points and takes none; the classes derived from it override both
// virtuals. VEquipment itself is abstract in the catalogue.
#pragma once

#include "product/VProduct.h"
#include "products/equipment/MvCalcStartData.h"

class VEquipment : public VProduct {
  MV_DECLARE_CLASS(VEquipment)

  VEquipment() = default;

  // False for VEquipment itself, true for every class derived from it.
  bool IsConcrete() override;

  // The product's start points, by index; the base has none.
  virtual MvStartPointMap GetStartPoints() { return {}; }
  // True when the product took the record for its start point of that index; the base
  // takes nothing.
  virtual bool SetStartPointData(int index, MvCalcStartData data);

  // The record of the start point of that index, or a default record (system class
  // unset, everything else 0) when the product has none there.
  MvCalcStartData GetStartPointData(int index);
  // Offers every entry to SetStartPointData in ascending index order; an entry the
  // product does not take is skipped without a word.
  void SetStartPoints(MvStartPointMap points);
};
