// A circular spigot taken off the side wall of a rectangular duct: its base (joint 0, a
// circular end) sits on the wall, its spigot (joint 1, male or female) carries the
// circular branch duct. The spigot leaves the wall at "angle" to the wall plane and
// reaches "length3" beyond the base, D/2 more when it leans.
//
// Local frame: the duct wall is the y-z plane through the origin, the duct's inside on
// the -x side; a spigot at less than a right angle leans from +x towards +y.
//
// Named parameters "diameter3", "length3", "bootAngle", "angle" (radians). The record
// after the product part: the diameter item, the length, the joint type, from version 6
// on the boot angle, from version 400 on the angle.
#pragma once

#include <numbers>
#include <string>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VProduct.h"

class VRectCircTap : public VProduct {
  MV_DECLARE_CLASS(VRectCircTap)

  // The spigot's gender; any value but Male acts as Female.
  enum JointType : int { Male = 0, Female = 1 };

  // An unplaced circular end and male spigot, the diameter and lengths 0, a right angle.
  VRectCircTap();
  // The joints follow the joint type and are placed; no defaults are applied.
  VRectCircTap(double diameter, double length, JointType jointType, double bootAngle, double angle);

  // With a product code: in "US" the 45-degree taps' angle, length and boot angle; an
  // angle whose nearest whole number of radians is 0 becomes a right angle.
  void SetDefaultData() override;
  // Records before version 12 get new joints of the gender read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvDimension* GetDimension() override { return &dimension; }
  using VProduct::GetParams;
  // [diameter, length, bootAngle, angle]: the body is built from them.
  void GetParams(std::vector<double>& params) override;
  // Half a turn about the local x axis: the tap leans the other way along the duct. The
  // table is not used.
  bool Flip(MvProductTable* table) override;
  void UpdateJointStructure() override;

  JointType Type() const { return jointType; }

  MvCircDim dimension;                    // "diameter3", of the spigot and the base
  double length = 0.0;                    // "length3": the reach beyond the wall, mm
  JointType jointType = Male;
  double bootAngle = 0.0;                 // "bootAngle", radians; 0 for no boot
  double angle = std::numbers::pi / 2;    // "angle": from the wall plane, radians

 protected:
  void Exchange(ExchangeMap* map) override;
  // A new circular end 0 and spigot 1 of the joint type's gender (the product owns them).
  void Initialize() override;
};
