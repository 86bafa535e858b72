// What the two circular caps (end cap, cleaning cap) share: a diameter, a length and a
// joint type, and one joint at -length/2 facing -x, male for joint type 0 and female
// for any other type. Not a registered class: its subclasses are, each under "VProduct".
//
// Its named parameters are "diameter1" and "length"; its record fields after the
// product part are the diameter (a circular-dimension item), the length (a double) and
// the joint type (an int, which is no named parameter). A record older than version 12
// gets its joint made again from the joint type.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class MvCircCap : public VProduct {
 public:
  using JointType = std::int32_t;  // 0: male end, anything else: female end

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvDimension* GetDimension() override { return &diameter; }
  using VProduct::GetParams;
  // [diameter, length]
  void GetParams(std::vector<double>& params) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

  JointType Type() const { return jointType; }

  MvCircDim diameter;
  double length = 0.0;  // mm
  JointType jointType = 0;

 protected:
  // typeFromVersion: the first record version that files the joint type; older records
  // give oldType.
  MvCircCap(int typeFromVersion, JointType oldType);
  MvCircCap(int typeFromVersion, JointType oldType, double diameter, double length, JointType type);

  void Exchange(ExchangeMap* map) override;
  // Joint 0, male or female by the joint type.
  void Initialize() override;

 private:
  std::array<MvCircField, 3> Fields();

  int typeFromVersion;
  JointType oldType;
};
