// The base of the flow points: a terminal on an open duct end, in place of a real air
// terminal, that declares the flow leaving or entering the system there and the pressure
// loss counted for it. It is drawn as a short stub behind its one joint, which faces +x
// at the origin; the classes of the three duct shapes add the section, the joint, the
// body and their records.
//
// The declared flow is kept apart from the product's flow: a value constructor sets
// both, afterwards each changes alone.
#pragma once

#include <string>
#include <vector>

#include "util/MvSituation.h"
#include "products/terminal/VTerminal.h"

class VFlowPoint : public VTerminal {
  MV_DECLARE_CLASS(VFlowPoint)

  VFlowPoint() = default;

  double GetFlow() const { return fixedFlow; }
  double GetPressureLoss() const { return fixedPressureLoss; }
  void SetFixedFlow(double value) { fixedFlow = value; }
  void SetFixedPressureLoss(double value) { fixedPressureLoss = value; }

  double GetLength() override { return length; }
  // A flow point has no size name.
  std::string GetDimensionName() override { return std::string(); }
  // One grip, "Connection", at the joint.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  // It stands on a wall and nowhere else.
  void GetPlacementParams(int& defaultPlacement, int& allowedPlacements) override;
  HeightLocation GetHeightLocation() override { return HeightMiddle; }
  // Answers the ceiling, although the flow point stands on a wall.
  PlacementType GetCurrentPlacement() override { return PlacementCeiling; }
  // The top and bottom of the duct end's section, half its height above and below the
  // origin, whatever the placement.
  double GetLocalHeight(HeightLocation location, PlacementType placement) override;
  double GetLocalHeight(HeightLocation location) override;

  double length = 0.0;             // of the stub, in drawing units
  double fixedPressureLoss = 0.0;  // Pa
  double fixedFlow = 0.0;          // l/s

 protected:
  // The frame of joint 0: at the origin, facing +x, its second axis +y.
  static MvSituation JointFrame();
  // The stub's length and its margin around the duct (mm in drawing units).
  static double DefaultLength();
  static double BodyMargin();

  // The height of the duct end's section; 0 for the base, which has none.
  virtual double SectionHeight() const { return 0.0; }
  // What a value constructor declares: the flow (also the product's) and the loss.
  void Declare(double flow, double pressureLoss);
  // The declared flow and loss, last in every flow point's record.
  void ReadDeclared(MvFiler* filer);
  void WriteDeclared(MvFiler* filer);
};
