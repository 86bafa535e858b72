// The symbol at which an air system starts: equipment with one joker joint (a joint
// without a size of its own), 25 rectangular end-cap lengths behind its insertion point,
// and exactly one start point, index 0. The start point's flow and system class are the
// product's own; the symbol adds three values that only the suite's other modules
// interpret and the octave-band sound levels.
//
// Its joint is derived state: construction and every reading make it anew.
//
// Its record after the catalogue product's, from record version 10 on: value1, value2,
// the eight sound levels, the product's flow a second time (read over the one of the
// product record) and value3, all doubles.
#pragma once

#include "calc/MvSoundArray.h"
#include "products/equipment/VEquipment.h"

class VStartSymbol : public VEquipment {
  MV_DECLARE_CLASS(VStartSymbol)

  // The record version from which the start-point items are filed.
  static constexpr int kFirstWithStartData = 10;
  // The joint lies this many rectangular end-cap lengths behind the insertion point.
  static constexpr double kJointDistanceInEndCaps = 25.0;

  VStartSymbol();

  // Throws MvDef::eRecordRefused when an item cannot be read; the symbol then keeps its
  // values as they were.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Joint 0 at (-25 e, 0, 0) facing -x with y axis -y, e the rectangular end-cap length
  // of the proportion table (10 without one); nothing else of it changes.
  void UpdateJointStructure() override;

  // Index 0: the product's system class and flow, the three values and the levels.
  MvStartPointMap GetStartPoints() override;
  // Index 0 takes the record's values, levels and flow (as the product's flow), not its
  // system class; any other index takes nothing (false).
  bool SetStartPointData(int index, MvCalcStartData data) override;

  double value1 = 0.0;
  double value2 = 0.0;
  double value3 = 0.0;
  MvSoundArray sound;  // the 8 octave bands 63 to 8000 Hz

 protected:
  // One new joker joint at index 0, the three values 0 (the levels stay).
  void Initialize() override;
};
