// How the plan (2D) projection of products is drawn: which passes run, the axis lines
// of straight ducts, floor-dependent linetypes and the cut height above a floor.
// A value record; copies copy every field. extraTexts is copied but never filed.
//
// The fields carry the names of what the plan drawing does with them. Older code named
// several of them by position; in filing order (the version is item 1):
//   2 otherObjectsMode        (projectionNumber)
//   3 projectionText
//   4 productsOnly            (projectionFlag)
//   5 targetBlockName         (secondText)
//   6 thirdText
//   7 drawGenericOutlines     (optionA)
//   8 drawCenterLines
//   9 drawPlanSymbols         (optionC)
//  10 useFloorLinetypes       (floorLinetypes)
//  11 includeTexts            (optionE)
//  12 cutHeight
//  13 drawCoveredHidden       (optionF), from version 5
//  14 drawInsulationOutlines  (optionG), from version 7
//  15 drawFlanges             (countryOption), from version 401
//  16 drawHatches             (optionH), from version 600
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "filing/MvDef.h"
#include "object/MvClassFamily.h"

class MvPlaneProjectionSettings : public MvObject {
 public:
  MV_DECLARE_CLASS(MvPlaneProjectionSettings)

  static constexpr int kVersion = 600;
  // The first record versions that hold the gated items.
  static constexpr int kCoveredHiddenVersion = 5;
  static constexpr int kInsulationOutlinesVersion = 7;
  static constexpr int kFlangesVersion = 401;
  static constexpr int kHatchesVersion = 600;
  // The version that old drawings meant when they wrote the record without one.
  static constexpr int kLegacyVersion = 18;

  // Defaults; the two country-dependent flags follow the installation's country code.
  MvPlaneProjectionSettings();

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Reads the record and gives its version (the legacy version, without reading an item,
  // when the host-drawing adapter's legacy flag is set; the flag is cleared). A newer
  // record (301) or one that fails part-way (53) leaves every field as it was.
  MvDef::ErrorStatus InFields(MvFiler* filer, int& version);

  std::int32_t otherObjectsMode = 1;
  std::string projectionText;
  bool productsOnly = true;
  std::string targetBlockName;
  std::string thirdText;
  bool drawGenericOutlines = true;
  bool drawCenterLines = true;
  bool drawPlanSymbols = true;
  bool useFloorLinetypes;
  bool includeTexts = true;
  bool drawCoveredHidden = true;
  bool drawInsulationOutlines = true;
  double cutHeight = 1000.0;
  bool drawFlanges;
  bool drawHatches = false;
  std::list<std::string> extraTexts;
};
