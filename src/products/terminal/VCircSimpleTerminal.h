// A minimal circular air terminal: a diameter and a joint gender, and one circular joint
// at a fixed place, (-250, 0, 0) facing -x, whatever the drawing unit. Not a VTerminal:
// it has no sound data, placements or graphical chain, and no named parameters. Not
// concrete either (VProduct's list of abstract classes names it).
//
// Record after the product part: the diameter (a circular-dimension item) and the joint
// type; a record older than version 12 gets its joint made again from the joint type.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircSimpleTerminal : public VProduct {
  MV_DECLARE_CLASS(VCircSimpleTerminal)

  using JointType = std::int32_t;  // 0: a male joint, anything else: a female one

  // Joint type 0 and a new joint, not yet placed.
  VCircSimpleTerminal();
  // Makes and places the joint.
  VCircSimpleTerminal(double diameter, JointType type);

  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  int CalcType() override { return 1; }
  // The local point (0, 0, -100) in the world.
  AcGePoint3d GetCenter() override;
  using VProduct::GetParams;
  // [diameter]
  void GetParams(std::vector<double>& params) override;
  // Joint 0 takes the diameter at (-250, 0, 0), facing -x, its second axis -y.
  void UpdateJointStructure() override;

  MvCircDim dimension;
  JointType jointType = 0;

 protected:
  // Joint 0, male or female by the joint type.
  void Initialize() override;

 private:
  std::array<MvCircField, 2> Fields();
};
