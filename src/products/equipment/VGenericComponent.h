// An in-line component of no particular catalogue kind: a flow controller with exactly
// two connection ends whose shapes, sizes and placements it stores itself
// (MvGenericJointData), as the product-table import makes them for components nothing in
// the catalogue fits.
//
// Its joints 0 and 1 are derived from the two records: UpdateJointStructure, which
// reading always ends with, makes them anew. A new component has two rectangular flanged
// joints, which stand until then. It publishes no named parameters.
//
// Its record after the flow controller's: for joint 0, then joint 1, size1 and size2
// (doubles), shape (int) and situation. No version gates of its own.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "product/VFlowControler.h"
#include "products/equipment/MvGenericJointData.h"

class VGenericComponent : public VFlowControler {
  MV_DECLARE_CLASS(VGenericComponent)

  VGenericComponent();

  // Throws MvDef::eRecordRefused when an item cannot be read; the component then keeps
  // its records as they were.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Both ends of one shape, facing away from each other, and joint 1 ahead of joint 0
  // along joint 1's x axis (within the angle tolerance).
  bool IsInsertable() override;
  // 2, as silencers have.
  int CalcType() override { return 2; }
  // Half the height of joint 0's section up (top) or down (bottom), 0 at the centre, for
  // another location and for a joint 0 without a section.
  double GetLocalHeight(HeightLocation location) override;
  // The middle of joints 0 and 1, in world coordinates.
  AcGePoint3d GetCenter() override;
  using VProduct::GetParams;
  // None: the list is emptied.
  void GetParams(std::vector<double>& params) override { params.clear(); }
  std::string List() override { return std::string(); }
  // The stored size name: a component derives no name from a code pattern.
  std::string GetDimensionName() override { return productSizeName; }
  // Joints 0 and 1 anew from the records (NewStoredShapeJoint); other joints stay.
  void UpdateJointStructure() override;

  std::array<MvGenericJointData, 2> jointData;

 protected:
  // Two rectangular flanged joints, 0 and 1.
  void Initialize() override;
};
