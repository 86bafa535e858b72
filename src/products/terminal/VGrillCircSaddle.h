// A rectangular grille on the wall of a circular duct, sitting on it by a grasp joint
// (joint 0). Its sizes come from a grille record of the catalogue; only the duct's
// diameter follows the duct, setting how far from the duct axis the grille stands.
//
// Local frame: the duct's centre line passes through the origin, its wall at
// y = diameter/2 on the grille's side; the grille's face looks towards +y, its width runs
// along x and its height along z. On a wall only.
//
// Named parameters: "length1", "length2", "width", "diameter" and "height"; the two
// further values have none. Record after the terminal part: length1, length2, width
// (doubles), diameter (a circular-dimension item), height, the first further value
// (from version 28) and the second (from version 600). Reading always renews joint 0 as
// a grasp joint, whatever joint the record holds.
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "products/circular/MvCircField.h"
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

  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;

  double GetDiameter() const { return diameter.GetWidth(); }
  // Stores the diameter and places the joint for it; always true.
  bool SetDiameter(double value);
  virtual double GetWidth() { return width; }
  virtual double GetHeight() { return height; }
  using VTerminal::GetHeight;
  // Writes the sizes, the first further value and the model into the record; false
  // without a record.
  bool GetGrillDimensions(MvGrillDimension* record) const;
  // Joint 0 takes the diameter, at (0, diameter/4, 0) facing the duct axis (-y), its
  // second axis +x. A grasp joint takes no flange move, so the product's
  // UpdateJointStructure places it through here.
  void UpdateJoints() override;

  // The middle of the grille's face, (0, diameter/2 + length2, 0), in the world.
  AcGePoint3d GetVisualCenter() override;
  // "Middle" on the duct axis, "Outlet" on the duct's wall.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  // The grille body from length1 inside the duct's wall to length2 outside it.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
  // On a wall, and only there.
  void GetPlacementParams(int& defaultPlacement, int& allowedPlacements) override;
  // Half the height above and below the duct axis, whatever the placement.
  double GetLocalHeight(HeightLocation location, PlacementType placement) override;
  double GetLocalHeight(HeightLocation location) override;

  double length1 = 0.0;  // depth of the grille body below the duct surface, mm
  double length2 = 0.0;  // height of the grille body above the duct surface, mm
  double width = 0.0;    // along x, mm
  double height = 0.0;   // along z, mm
  double extra = 0.0;    // the record's further value, carried unchanged
  double extra2 = 0.0;   // a second further value, filed only; nothing sets it
  MvCircDim diameter;    // of the duct the grille sits on; also the joint's

 protected:
  void Exchange(ExchangeMap* map) override;
  // One new grasp joint (the product owns it).
  void Initialize() override;

 private:
  std::array<MvCircField, 7> Fields();
};
