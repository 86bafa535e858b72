// What the circular pieces between two diameters on one axis share (the reducers and
// the insulation stop): diameter1 at joint 0 and diameter2 at joint 1, a length and a
// joint type that chooses the joint kinds; joint 0 at -length/2 facing -x and joint 1
// at +length/2 facing +x, as on a straight piece. Not a registered class: its
// subclasses are.
//
// Its named parameters are "diameter1", "diameter2" and "length"; its record fields
// after the product part are the two diameters (circular-dimension items), the length
// (a double) and the joint type (an int, which is no named parameter), at every
// version. A record older than version 12 gets its joints made again from the joint
// type.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"
#include "product/MvCircStraightPiece.h"

class MvCircReducingPiece : public VProduct {
 public:
  using JointType = std::int32_t;

  // The default length of a pipe piece: the discipline's reduction length for the two
  // diameters (the outer diameters of the series' pipe items where they have them) and
  // the second item's reduction angle (45 degrees without one), at least a tenth of the
  // first diameter. A ventilation piece keeps its length.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvDimension* GetDimension() override { return &diameter1; }
  using VProduct::GetParams;
  // [diameter1, diameter2, length]
  void GetParams(std::vector<double>& params) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  // Concentric: both joints on the axis.
  void UpdateJointStructure() override;

  // The diameters at joints 0 and 1 (not the larger and the smaller).
  double GetMajorDiameter() const { return diameter1.GetWidth(); }
  double GetMinorDiameter() const { return diameter2.GetWidth(); }
  JointType Type() const { return jointType; }

  MvCircDim diameter1;
  MvCircDim diameter2;
  double length = 0.0;  // mm
  JointType jointType = 0;

 protected:
  explicit MvCircReducingPiece(MvCircJointMaker makeJoints);
  // Sets the measures and the joint type, makes the joints and places them concentric;
  // no defaults are applied.
  MvCircReducingPiece(MvCircJointMaker makeJoints, double diameter1, double diameter2, double length,
                      JointType type);

  void Exchange(ExchangeMap* map) override;
  // Joints 0 and 1 of the kinds the joint type gives.
  void Initialize() override;

 private:
  std::array<MvCircField, 4> Fields();

  MvCircJointMaker makeJoints;
};
