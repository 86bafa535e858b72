// A refuse extractor: a box standing on the base plane (width along x, length along y,
// height3 high, centred on the origin), on it a transition height2 high from a
// rectangle width by length2, flush with the box's +y side, to the circle of diameter,
// and over that a stub height1 high ending in the one joint, a transfer end facing up
// (see MvHungTerminal for its placements and heights; its base part is the box).
//
// Named parameters: "height1", "height2", "height3", "length", "length2", "width" and
// "diameter". Record after the terminal part: height1, height2, height3, length,
// length2, width (doubles), diameter (a circular-dimension item); a record older than
// version 12 gets a new transfer end.
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/MvHungTerminal.h"

class VRefuseExtractor : public MvHungTerminal {
  MV_DECLARE_CLASS(VRefuseExtractor)

  // Empty sizes and a new transfer end.
  VRefuseExtractor();
  // Stores the sizes, makes the joint and places it.
  VRefuseExtractor(double height1, double height2, double height3, double diameter, double width, double length,
                   double length2);

  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Joint 0 on the stub's top, (0, (length - length2)/2, height1 + height2 + height3),
  // facing +z, its second axis +x.
  void UpdateJointStructure() override;
  // The box, the transition on its top, then the stub.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
  // The middle of the box's top, (0, 0, height3), in the world.
  AcGePoint3d GetCenter() override;
  // "Bottom" at the middle of the box's top, "Corner" at its -x, -y corner.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;

  double length = 0.0;   // of the box along y
  double length2 = 0.0;  // of the transition's rectangle along y
  double height1 = 0.0;  // of the stub
  double height2 = 0.0;  // of the transition
  double height3 = 0.0;  // of the box
  MvCircDim diameter;    // of the stub, the transition's circle and the joint
  double width = 0.0;    // of the box and the transition's rectangle along x

 protected:
  void Exchange(ExchangeMap* map) override;
  // Joint 0 alone, a new transfer end.
  void Initialize() override;
  double JointHeight() const override { return height1 + height2 + height3; }
  double BaseHeight() const override { return height3; }

 private:
  std::array<MvCircField, 7> Fields();
  // Where the transition and the stub stand off the box's middle along y.
  double OutletOffset() const { return (length - length2) / 2; }
};
