// The numbers of the proportions table, one per rule, with their defaults in
// millimetres (n × 25.4 computed in double precision). A plain value; MvProportions keeps
// one copy in millimetres and one in the unit the product classes work in.
//
// Every member is a length except foRectTransA and foRectTransB (coefficients of the
// flat-oval to rectangular transition length). The defaults that depend on the country
// are set by MvProportions.
#pragma once

struct MvProportionValues {
  double spigotAddition = 10.0;
  double reserved1 = 10.0;
  double rectEndCapLength = 10.0;
  double reserved2 = 0.3;
  double rectBendStraight = 25.0;
  double rectBendRadius = 100.0;
  double rectConnectorLength = 10.0;
  // The catalogue sets it; until one is read a connector is as thick as its length.
  double rectConnectorThickness = 10.0;
  double rectStraightMinLength = 100.0;
  double foSharpBendAddition = 2 * 25.4;
  double foTeeBranchAddition = 2 * 25.4;
  double foExpTeeBranchAddition = 3 * 25.4;
  double reserved3 = 6 * 25.4;
  double foYOffset = 6.3;
  double foStraightMinLength = 100 * 25.4;
  double foConnectorLength = 10.0;
  double foConnectorThickness = 10.0;
  double foFlangeCollar = 3 * 25.4;
  double foFlangeThickness = 0.25 * 25.4;
  double foFlangeLimit = 250.0;
  double reserved4 = 215.0;
  double foBootOffset = 4 * 25.4;
  double foRadiussedTeeAddition = 25.4;
  double foTeeLengthAddition = 2 * 25.4;
  double foBootCircTeeAddition = 4 * 25.4;
  double foBootTeeAddition = 6 * 25.4;
  double foReducerTeeAddition = 6 * 25.4;
  double foRadiussedMaxSize = 24 * 25.4;
  double foRadiussedMaxBranch = 12 * 25.4;
  double foBullheadAddition = 8 * 25.4;
  double foBullheadDeduction = 6 * 25.4;
  double foSBendMinLength = 12 * 25.4;
  double foSBendMaxLength = 60 * 25.4;
  double foSBendStraight = 2 * 25.4;
  double foTransLength = 6 * 25.4;
  double foTransLengthAlt = 8 * 25.4;
  double foReducerLengthAlt = 10 * 25.4;
  double foInsulationStopMaleLength = 0.25 * 25.4;
  double foInsulationStopLength = 2.25 * 25.4;
  double foTapAddition = 6 * 25.4;
  double foLateralTapAddition = 2 * 25.4;
  double foRectTransA = 0.0266;
  double foRectTransB = 0.1764;
  double foRectTransC = 14 * 25.4;
};
