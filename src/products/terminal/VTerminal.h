// The base of the air terminals: the terminal's sound levels by octave band, its sound
// limit, its k-factor and category, filed after the flow controller's record, the
// pressure restriction that keeps the terminal within a sound limit, and the protocol of
// mounting heights and placements (ceiling, wall, floor) that the terminal classes answer
// for their own shapes.
//
// The terminal's heights are its own: they take VTerminal::HeightLocation and the
// placement, beside the product's heights by MvProduct::HeightLocation, which a terminal
// leaves at the product's.
//
// A terminal class's record follows the terminal part (and a box terminal's combination
// part, VTerminalCombination) with its own fields, listed once in record order as
// MvCircFields, circJointType last where the class has a circular joint; its reading
// ends with PlaceJointsOfRecord. Each class places its joints in its own
// UpdateJointStructure, so the core's flange move never shifts them.
#pragma once

#include <cstdint>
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
  // The gender of a circular terminal's joint: a male joint for MaleJoint, a female one
  // for any other value.
  enum CircJointType : std::int32_t { MaleJoint = 0, FemaleJoint = 1 };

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

  // Sets the pressure restriction so that the sound at the flow (l/s) stays within the
  // limit of the rating type: the upper pressure is lowered in steps of 1 Pa from where
  // the sound passes the limit, the lower one kept. True when the restriction was set or
  // when the limit needs none (the sound reaches it already at the lower pressure, or
  // the diagram is a grille's or a plain one, which give no pressure range); false,
  // nothing changed, when the sound stays below the limit even at the upper pressure, and
  // without a diagram, a positive flow, finite pressures or a rating of the type. A
  // restriction the terminal has not yet is made (the product owns it); one it has gives
  // the pressures to start from.
  bool CheckRestrictions(MvSoundConstraint::SoundType type, double limit, double flow);
  // The bands of a total level of the rating type: a dB(A) or dB(C) total spread by the
  // diagram's correction factors, so that the weighted total of the bands is the total;
  // an NC or NR rating (truncated toward zero) as the levels of its curve. Without a
  // diagram, or for another type, the bands stay as they are.
  void SplitFreq(double total, MvSoundConstraint::SoundType type, MvSoundArray& bands);
  // Whether the terminal counts as freely configured: true without a diagram or with
  // fewer than two curves, and when some curve but the last (by damper position) has a
  // position of 0 or more; false when all those positions are negative.
  bool IsFreeConfiguratorType();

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
  // An offset of the situation for the location in the placement; 0 here, and nothing
  // of the module asks for it.
  virtual double GetSituationOffset(HeightLocation, PlacementType) { return 0.0; }
  virtual HeightLocation GetHeightLocation() { return HeightMiddle; }
  virtual PlacementType GetCurrentPlacement() { return PlacementCeiling; }

  // World heights (z) of a location: the origin's z plus the local height.
  double GetHeight(HeightLocation location);
  double GetHeight(HeightLocation location, PlacementType placement);

  using VFlowControler::GetHeight;
  using VFlowControler::GetLocalHeight;
  using VFlowControler::SetHeight;

  // A CircJointType: the gender of the joint the circular terminal classes make. The
  // base neither files nor reads it; the classes file it with their own fields.
  std::int32_t circJointType = MaleJoint;
  // The terminal's sound levels in the eight octave bands (dB), all 0 for a new terminal.
  MvSoundArray soundArray;
  MvSoundConstraint soundConstraint;
  double kFactor = 0.0;  // l/s per square root of Pa
  std::string category;

 protected:
  // Records before this version may hold joints of another kind than the record's own
  // fields (circJointType) ask for.
  static constexpr int kFirstWithTerminalJointKinds = 12;

  // What the reading of every terminal class ends with: a record older than
  // kFirstWithTerminalJointKinds gets new joints from the class's Initialize, while a
  // newer one keeps the joints it holds; then UpdateJointStructure places them.
  void PlaceJointsOfRecord();
  // The local height of a terminal whose top and bottom lie half above and below its
  // origin: +half for the top, -half for the bottom, 0 for the middle and any other.
  static double SymmetricLocalHeight(HeightLocation location, double half);
  // The one of the three local heights that the location names; 0 for any other.
  static double LocalHeightAmong(HeightLocation location, double top, double middle, double bottom);
  // Turns the chain's frame so that its links run from the origin back along -x.
  static void RunChainBackAlongX(MvGraphicalChain& chain);
  // Puts the chain's frame at the point (local), its links running from there along +x:
  // its first axis +z, its second -y.
  static void RunChainAlongX(MvGraphicalChain& chain, const AcGePoint3d& start);
  // The placement one world axis of the terminal tells: the ceiling while it points up
  // (along up), the floor while it points the other way, both within 0.01, else a wall.
  static PlacementType PlacementAlong(const AcGeVector3d& axis, const AcGeVector3d& up);
  // Joint 0 alone, new: male for circJointType MaleJoint, female for any other value.
  void MakeCircJointOfType();
};
