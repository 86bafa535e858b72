// A cylindrical silencer mounted on a circular duct end: a body of diameter2 from its one
// joint, a male joint of diameter1 at the origin facing -x, along +x to length. Mounted
// in a ceiling only; its heights, centre and grips are the terminal's and the product's
// (0, the origin, none).
//
// Named parameters: "diameter1", "diameter2" and "length". Record after the terminal
// part: diameter1, diameter2 (circular-dimension items) and length; every reading makes
// the joint anew.
#pragma once

#include <array>
#include <string>

#include "filing/MvCircDim.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/VTerminal.h"

class VCircNetSilencer : public VTerminal {
  MV_DECLARE_CLASS(VCircNetSilencer)

  // Empty sizes and a new joint.
  VCircNetSilencer();
  // Stores the sizes, makes the joint and places it.
  VCircNetSilencer(double diameter1, double diameter2, double length);

  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Joint 0 at the origin with diameter1, facing -x, its second axis -y.
  void UpdateJointStructure() override;
  // The body, from the origin along +x.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
  void GetPlacementParams(int& defaultPlacement, int& allowedPlacements) override;
  // The name the product-code pattern gives, with a two-word product code's second word
  // moved behind what the pattern appends to the code: the code "A 125" and the pattern's
  // "A 125-400" give "A-400 125". The pattern's name as it is when it does not begin with
  // the code or the code has no blank.
  std::string GetDimensionName() override;

  MvCircDim diameter1;  // of the duct connection and the joint
  MvCircDim diameter2;  // of the body
  double length = 0.0;  // of the body, along x

 protected:
  void Exchange(ExchangeMap* map) override;
  // A new male joint as joint 0.
  void Initialize() override;

 private:
  std::array<MvCircField, 3> Fields();
};
