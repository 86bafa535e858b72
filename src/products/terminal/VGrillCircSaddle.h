// A rectangular grille on the wall of a circular duct, sitting on it by a grasp joint
// (joint 0). Its sizes come from a grille record of the catalogue; only the duct's
// diameter follows the duct, setting how far from the duct axis the grille stands.
//
// Local frame: the duct's centre line passes through the origin, its wall at
// y = diameter/2 on the grille's side; the grille's face looks towards +y, its width runs
// along x and its height along z.
#pragma once

#include "joint/MvCircDim.h"
#include "products/terminal/VTerminal.h"

class MvGrillDimension;

class VGrillCircSaddle : public VTerminal {
  MV_DECLARE_CLASS(VGrillCircSaddle)

  // An unplaced grasp joint, every size 0.
  VGrillCircSaddle();
  // The record's model and sizes; the product code is the model, a blank, the whole
  // width, a blank and the whole height (truncated toward zero). The diameter stays 0
  // and the joint unplaced until SetDiameter. The record stays the caller's.
  explicit VGrillCircSaddle(const MvGrillDimension& record);

  double GetDiameter() const { return diameter.GetWidth(); }
  // Stores the diameter and places the joint for it; always true.
  bool SetDiameter(double value);
  virtual double GetWidth() { return width; }
  virtual double GetHeight() { return height; }
  // Joint 0 takes the diameter, at (0, diameter/4, 0) facing the duct axis (-y), its
  // second axis +x.
  void UpdateJoints() override;

  double length1 = 0.0;  // depth of the grille body below the duct surface, mm
  double length2 = 0.0;  // height of the grille body above the duct surface, mm
  double width = 0.0;    // along x, mm
  double height = 0.0;   // along z, mm
  double extra = 0.0;    // the record's further value, carried unchanged
  MvCircDim diameter;    // of the duct the grille sits on; also the joint's

 protected:
  // One new grasp joint (the product owns it).
  void Initialize() override;
};
