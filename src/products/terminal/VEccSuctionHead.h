// An eccentric suction head: a hood from its mouth (diameter2) at z = 0 up to the
// spigot's diameter (diameter1) at length2, flush on its +x side, and a spigot of
// length1 on top, ending in the one joint, a transfer end facing +z.
//
// Named parameters: "length1", "length2", "diameter1" and "diameter2". Record after the
// terminal part: length1, length2 (doubles), diameter1, diameter2 (circular-dimension
// items); a record older than version 12 gets a new joint.
#pragma once

#include <array>

#include "joint/MvCircDim.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/VTerminal.h"

class VEccSuctionHead : public VTerminal {
  MV_DECLARE_CLASS(VEccSuctionHead)

  // Empty sizes and a new joint.
  VEccSuctionHead();
  // Stores the sizes and places the joint.
  VEccSuctionHead(double length1, double length2, double diameter1, double diameter2);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Joint 0 at the spigot's top, facing +z, its second axis +x.
  void UpdateJointStructure() override;
  // The hood, then the spigot, up along +z from the origin.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
  // Halfway up the whole head.
  AcGePoint3d GetCenter() override;
  // One grip, "Bottom", at the hood's top.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  // Hung from a ceiling by default; walls and floors allowed too.
  void GetPlacementParams(int& defaultPlacement, int& allowedPlacements) override;
  // The ceiling while the world x axis is +x, the floor while it is -x, else a wall.
  PlacementType GetCurrentPlacement() override;
  HeightLocation GetHeightLocation() override { return HeightBottom; }
  // The top and middle at the joint (length1 + length2), the bottom at length2, in
  // every placement.
  double GetLocalHeight(HeightLocation location, PlacementType placement) override;
  double GetLocalHeight(HeightLocation location) override;

  double length1 = 0.0;  // of the spigot
  double length2 = 0.0;  // of the hood
  MvCircDim diameter1;   // the spigot's and the joint's
  MvCircDim diameter2;   // the hood's mouth

 protected:
  void Exchange(ExchangeMap* map) override;
  // A new transfer end as joint 0.
  void Initialize() override;

 private:
  // The record's fields after the terminal part, which are the named parameters.
  std::array<MvCircField, 4> Fields();
};
