// What the circular roof terminals share (VCircRoofTop, VCircAngledRoofTop,
// VCircJetRoofTop): two diameters, the joint of diameter2 at the origin facing down, male
// or female by circJointType (see MvRoofTerminal), and one grip, "Top", on the local z
// axis at the height the class names, which is also its HeightTop and its reference
// height; every other location lies at the origin, in every placement.
//
// Record after the terminal part: diameter1, diameter2 (circular-dimension items), the
// class's heights (doubles), circJointType. A record older than version 12 gets a new
// joint of the joint type.
//
// Not a registered class: its subclasses are, each under "VTerminal".
#pragma once

#include <vector>

#include "filing/MvCircDim.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/MvRoofTerminal.h"
#include "products/terminal/MvShortList.h"

class MvCircRoofTerminal : public MvRoofTerminal {
 public:
  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Joint 0 takes diameter2, at the origin facing down.
  void UpdateJointStructure() override;
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  HeightLocation GetHeightLocation() override { return HeightTop; }
  // The one-argument heights: the placement changes nothing.
  double GetLocalHeight(HeightLocation location, PlacementType placement) override;
  // The class's top for HeightTop, 0 for every other location.
  double GetLocalHeight(HeightLocation location) override;

  MvCircDim diameter1;  // of the body
  MvCircDim diameter2;  // of the duct end and the joint

 protected:
  // The class's heights, in record order.
  using HeightList = MvShortList<MvCircField, 3>;

  // Empty sizes and a male joint.
  MvCircRoofTerminal();
  // Stores the diameters and the joint type and makes the joint; the subclass's
  // constructor places it once it holds its heights.
  MvCircRoofTerminal(double diameter1, double diameter2, CircJointType jointType);

  void Exchange(ExchangeMap* map) override;
  // Joint 0 alone, new, by circJointType.
  void Initialize() override { MakeCircJointOfType(); }
  virtual HeightList Heights() = 0;
  // The height of the grip "Top" and of HeightTop above the origin.
  virtual double Top() const = 0;

 private:
  MvShortList<MvCircField, 6> Fields();
};
