// An eccentric suction head: a hood from its mouth (diameter2) at z = 0 up to the
// spigot's diameter (diameter1) at length2, flush on its +x side, and a spigot of
// length1 on top, ending in the one joint, a transfer end facing +z (see MvHungTerminal
// for its placements and heights; its base part is the hood).
//
// Named parameters: "length1", "length2", "diameter1" and "diameter2". Record after the
// terminal part: length1, length2 (doubles), diameter1, diameter2 (circular-dimension
// items); a record older than version 12 gets a new joint.
#pragma once

#include <array>

#include "filing/MvCircDim.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/MvHungTerminal.h"

class VEccSuctionHead : public MvHungTerminal {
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

  double length1 = 0.0;  // of the spigot
  double length2 = 0.0;  // of the hood
  MvCircDim diameter1;   // the spigot's and the joint's
  MvCircDim diameter2;   // the hood's mouth

 protected:
  void Exchange(ExchangeMap* map) override;
  // A new transfer end as joint 0.
  void Initialize() override;
  double JointHeight() const override { return length1 + length2; }
  double BaseHeight() const override { return length2; }

 private:
  // The record's fields after the terminal part, which are the named parameters.
  std::array<MvCircField, 4> Fields();
};
