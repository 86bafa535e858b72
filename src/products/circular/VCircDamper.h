// The base of the circular in-line dampers: a straight piece of one diameter between two
// ends (joint 0 at -length/2 facing -x, joint 1 at +length/2 facing +x) that carries the
// flow controller's damper setup. The base itself is abstract (IsConcrete false); its
// kinds differ only by class, the state a CAV damper starts with and whether they flip.
//
// Its named parameters are "diameter1" and "length"; its record is the flow
// controller's, then diameter1 (a circular-dimension item) and length (a double). The
// flow controller's values are filed and copied, not published. GetLength stays the
// product default (0): "length" is a catalogue measure only.
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VFlowControler.h"
#include "products/circular/MvCircField.h"
#include "product/MvCircStraightPiece.h"

class VCircDamper : public VFlowControler {
  MV_DECLARE_CLASS(VCircDamper)

  VCircDamper();
  // Sets both measures and places the joints; no defaults are applied.
  VCircDamper(double diameter1, double length);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsInsertable() override { return true; }
  int CalcType() override { return kDamperCalcType; }
  MvDimension* GetDimension() override { return &diameter1; }
  using VProduct::GetParams;
  // [diameter1, length]
  void GetParams(std::vector<double>& params) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  // False for the base only.
  bool IsConcrete() override;

  // Not virtual: a sliding gate answers its unused diameter1 (0), not its own diameter.
  double GetDiameter() const { return diameter1.GetWidth(); }

  // The calculation type dampers share with the rectangular dampers and the VAV units.
  static constexpr int kDamperCalcType = 3;

  MvCircDim diameter1;
  double length = 0.0;  // mm

 protected:
  // newEnd makes one end joint (owned by the caller).
  using EndMaker = MvCircEndMaker;
  explicit VCircDamper(EndMaker newEnd);

  void Exchange(ExchangeMap* map) override;
  // Joints 0 and 1 from the end maker (male ends).
  void Initialize() override;
  // The flip of the kinds that can be turned end for end: a half turn about the
  // placement's y axis (x and z negated), and with a table the connections of joints 0
  // and 1 swapped so that each connected product stays where it was. Answers true.
  bool FlipEnds(MvProductTable* table);

 private:
  std::array<MvCircField, 2> Fields();

  EndMaker newEnd;
};
