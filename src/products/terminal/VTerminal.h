// The base of the air terminals: the terminal's sound levels by octave band, its sound
// limit, its k-factor and category, filed after the flow controller's record, and the
// protocol of mounting heights and placements (ceiling, wall, floor) that the terminal
// classes answer for their own shapes.
//
// The terminal's heights are its own: they take VTerminal::HeightLocation and the
// placement, beside the product's heights by MvProduct::HeightLocation, which a terminal
// leaves at the product's.
#pragma once

#include <string>

#include "calc/MvSoundArray.h"
#include "calc/MvSoundConstraint.h"
#include "product/VFlowControler.h"

class MvGraphicalChain;

class VTerminal : public VFlowControler {
  MV_DECLARE_CLASS(VTerminal)

  // Where on the terminal a height is measured: at its upper side, its middle (or
  // connection height) or its lower side; the grips "Top", "Middle" and "Bottom" sit there.
  enum HeightLocation { HeightTop = 0, HeightMiddle = 1, HeightBottom = 2 };
  // Bit values: a mask of allowed placements is their bitwise or.
  enum PlacementType { PlacementCeiling = 1, PlacementWall = 2, PlacementFloor = 4 };

  // The terminal calculation type.
  static constexpr int kTerminalCalcType = 1;

  VTerminal() = default;

  // The flow controller's record, then the terminal fields the record's version holds.
  // A record without a sound limit (before version 13) takes the A-weighted total of its
  // bands as a dB(A) limit; one without a category (before version 403) gets "Other".
  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  // The flow controller's record, then the bands, k-factor, sound limit and category.
  void OutFields(MvFiler* filer) override;

  int CalcType() override { return kTerminalCalcType; }
  // The section of joint 0 (owned by the joint), or null for a terminal without joints.
  MvDimension* GetDimension() override;
  bool IsAirDevice() override { return true; }
  // The parts the terminal is drawn of, one line per link of its graphical chain with
  // the link's sizes (links of other kinds than the plain pipes, cones, boxes and
  // transitions give none), then its flow in the user's flow unit.
  std::string List() override;
  // False for the base only.
  bool IsConcrete() override;

  // Adds the terminal's shape to the chain, link by link, in the product's local frame;
  // the body generation turns the chain into the terminal's body. The base adds nothing.
  virtual void GetGraphicalChain(MvGraphicalChain& chain);
  // The class's default placement and the mask of the placements it allows; the base
  // leaves both as they are, so a class that does not answer allows nothing.
  virtual void GetPlacementParams(int& defaultPlacement, int& allowedPlacements);
  // Turns the product from its class's default placement to the target (the first axis
  // about the second). False, nothing turned, when the class does not allow the target.
  // It starts from the default placement, not from where the product stands now.
  virtual bool RotateToPlacement(PlacementType target);
  // Moves the origin so that the location lies at the height: a ceiling placement
  // through the three-argument form, so that a class's own applies; others by the
  // placement's local height.
  virtual void SetHeight(HeightLocation location, double height, PlacementType placement, bool flag);
  // Moves the origin so that the location lies at the height; the flag is for the box
  // terminals and has no effect here.
  virtual void SetHeight(HeightLocation location, double height, bool flag);
  // The location's height above the origin in the placement; the base answers 0.
  virtual double GetLocalHeight(HeightLocation location, PlacementType placement);
  // The location's height above the origin in the class's default mounting; 0 here.
  virtual double GetLocalHeight(HeightLocation location);
  virtual HeightLocation GetHeightLocation() { return HeightMiddle; }
  virtual PlacementType GetCurrentPlacement() { return PlacementCeiling; }

  // World heights (z) of a location: the origin's z plus the local height.
  double GetHeight(HeightLocation location);
  double GetHeight(HeightLocation location, PlacementType placement);

  using VFlowControler::GetHeight;
  using VFlowControler::GetLocalHeight;
  using VFlowControler::SetHeight;

  // The terminal's sound levels in the eight octave bands (dB), all 0 for a new terminal.
  MvSoundArray soundArray;
  MvSoundConstraint soundConstraint;
  double kFactor = 0.0;  // l/s per square root of Pa
  std::string category;
};
