// A rectangular ceiling diffuser with a flanged rectangular connection on its side: a
// face plate length1 along x and width1 along y, 10 mm thick in the user's measure unit,
// under a body length2 by width2 that fills the rest of the height, both centred on the
// local z axis, and the connection ("major" wide, "minor" high), whose upper edge lies
// height2 below the top, on the body's +x wall (see MvSideDiffusor for the grips and
// heights). The connection has no length: the joint lies on the wall, and the chain's
// connection box, 0 long, is listed but not built.
//
// Named parameters: "major" and "minor" (the connection's width and height), "height",
// "height2", "width1", "width2", "length1" and "length2". Record after the terminal
// part: the connection (a rectangular-dimension item), height, height2, width1, width2,
// length1 and length2. Reading never makes the joint anew, whatever the version.
#pragma once

#include <array>
#include <string>

#include "filing/MvRectDim.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/MvSideDiffusor.h"

class VRectDiffusorRectSide : public MvSideDiffusor {
  MV_DECLARE_CLASS(VRectDiffusorRectSide)

  // Empty sizes and a new flanged joint.
  VRectDiffusorRectSide();

  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Joint 0 on the body's wall, (length2/2, 0, height - height2 - minor/2).
  void UpdateJointStructure() override;
  // The face plate and the body up from the origin, then the connection.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
  // The stored name as it is, even where a product-code pattern exists.
  std::string GetDimensionName() override { return MvProduct::GetDimensionName(); }

  MvRectDim connection;  // "major" its width, "minor" its height; the joint's section
  double height = 0.0;   // of the face plate and the body together
  double height2 = 0.0;  // from the top down to the connection's upper edge
  double width1 = 0.0;   // of the face plate, along y
  double width2 = 0.0;   // of the body, along y
  double length1 = 0.0;  // of the face plate, along x
  double length2 = 0.0;  // of the body, along x

 protected:
  void Exchange(ExchangeMap* map) override;
  // A new flanged joint as joint 0.
  void Initialize() override;
  double TopHeight() const override { return height; }
  double ConnectionHeight() const override;

 private:
  std::array<MvCircField, 7> Fields();
};
