// What the two suction heads with sleeves share: a head around the local z axis from
// z = 0 to height2, a main connection (joint 0, the main diameter) at the top of a stub
// of height1, and up to four sleeves, joints 1 to 4, spread evenly around the axis. A
// sleeve diameter of 0 means no sleeve, but a sleeve below the highest one counts even
// at 0. Every joint is a transfer end; the subclass says where a sleeve stands.
//
// Named parameters: "diameter", "diameter1" ... "diameter4", "height1", "height2" and
// "width". Record after the product part: the five diameters (circular-dimension
// items), then height1, height2 and width. Not a registered class: VSuctionHead and
// VVerticalSuctionHead are, each under "VProduct".
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "util/MvSituation.h"
#include "product/VProduct.h"

class MvSuctionHeadPiece : public VProduct {
 public:
  // The sleeves there are: the index of the highest sleeve whose diameter is not
  // exactly 0 (0 to 4).
  int NumberOfSleeves() const;

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // The terminal calculation type, though a suction head is no terminal.
  int CalcType() override { return 1; }
  MvDimension* GetDimension() override { return &diameter; }
  using VProduct::GetParams;
  // [diameter, diameter1 ... diameter4, height1, height2, width]: the eight values the
  // body builders take.
  void GetParams(std::vector<double>& params) override;
  // Brings the joint count in line with the sleeves (a change of count renews every
  // joint, the main connection too), then places the main connection at the top and
  // the sleeves at the angles 2 pi (i - 1) / n about the axis, sleeve 1 on +x.
  void UpdateJointStructure() override;

  MvCircDim diameter;
  MvCircDim diameter1;
  MvCircDim diameter2;
  MvCircDim diameter3;
  MvCircDim diameter4;
  double height1 = 0.0;  // the main stub's length and each sleeve's reach
  double height2 = 0.0;  // of the head
  double width = 0.0;    // the head's largest diameter

 protected:
  // Empty sizes and the main connection alone.
  MvSuctionHeadPiece();
  // Stores the sizes; the subclass's constructor then places the joints, since where a
  // sleeve stands is the subclass's.
  MvSuctionHeadPiece(double diameter, double height1, double height2, double width, double diameter1,
                     double diameter2, double diameter3, double diameter4);

  void Exchange(ExchangeMap* map) override;
  // One joint more than there are sleeves, each a new transfer end; a list of that
  // count already is kept with its joints and connections.
  void Initialize() override;
  // The local frame of the sleeve at the angle about the axis.
  virtual MvSituation SleeveFrame(double angle) const = 0;

 private:
  std::array<MvCircDim*, 4> Sleeves();
};
