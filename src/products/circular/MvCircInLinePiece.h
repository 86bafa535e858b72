// What the circular in-line pieces with a second, inner or outer, diameter share (the
// silencer and the measure unit): a duct diameter1 at both ends, diameter2 and a length,
// and two joints of one kind that take diameter1, joint 0 at -length/2 facing -x and
// joint 1 at +length/2 facing +x. They can be inserted into a run and are calculated
// from measured pressure data. Not a registered class: its subclasses are.
//
// Its named parameters are "diameter1", "diameter2" and "length"; its record fields
// after the product part are the two diameters (circular-dimension items) and the
// length (a double).
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"
#include "product/MvCircStraightPiece.h"

class MvCircInLinePiece : public VProduct {
 public:
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsInsertable() override { return true; }
  // The calculation type of products with measured pressure data.
  int CalcType() override { return kMeasuredCalcType; }
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &diameter1; }
  using VProduct::GetParams;
  // [diameter1, diameter2, length]
  void GetParams(std::vector<double>& params) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

  static constexpr int kMeasuredCalcType = 2;

  MvCircDim diameter1;
  MvCircDim diameter2;
  double length = 0.0;  // mm

 protected:
  // newEnd makes one end joint (owned by the caller).
  using EndMaker = MvCircEndMaker;
  explicit MvCircInLinePiece(EndMaker newEnd);
  // Sets the measures; the subclass makes and places the joints.
  MvCircInLinePiece(EndMaker newEnd, double diameter1, double diameter2, double length);

  void Exchange(ExchangeMap* map) override;
  // Joints 0 and 1 from the end maker.
  void Initialize() override;

 private:
  std::array<MvCircField, 3> Fields();

  EndMaker newEnd;
};
