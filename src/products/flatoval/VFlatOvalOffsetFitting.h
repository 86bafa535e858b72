// What the flat-oval reducers and the transitions from a flat-oval duct to a circular or
// a rectangular one share, as a C++ base of each (not a registered class: each registers
// under VProduct): a flat-oval inlet at joint 0 and an outlet of the class's section at
// joint 1 on one straight axis, the outlet placed against the inlet by two offsets, a
// body length, the lining allowance taken from the insulation when a record is read, and
// the offset type the offsets express.
//
// Local frame: x along the run from the inlet (x = -length/2) to the outlet (x =
// length/2), y across the width (+y on the left looking along +x), z across the height
// (+z the top). offsetWidth is how far the right (-y) side of the outlet lies to the right
// of the inlet's, offsetHeight how far the outlet's top lies above the inlet's; a
// circular outlet counts as its diameter wide and high. Both 0: the tops and the right
// sides flush; centred: offsetWidth (outlet width - width1)/2, offsetHeight (outlet
// height - height1)/2.
//
// The record after the product part: the class's measures in order, the offsets before
// the length. Records before version 28 hold the width offset from the centred placement
// and no height offset: they read back centred in height.
#pragma once

#include <string>
#include <vector>

#include "filing/MvFlatOvalDim.h"
#include "product/OffsetType.h"
#include "product/VProduct.h"
#include "products/flatoval/MvFlatOvalField.h"

class MvSituation;

class VFlatOvalOffsetFitting : public VProduct {
 public:
  // A copy through the copy filer that keeps the lining allowance as this fitting has it
  // (a record read gives it afresh); null when the record cannot be copied.
  MvObject* Clone() override;
  // Throws MvDef::eRecordRefused when the class's items cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  using VProduct::GetParams;
  // The measures in record order, a section as its height and its width.
  void GetParams(std::vector<double>& params) override;
  // Joint 0 ("height1", "width1"), joint 1 ("height2", "width2").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  // Joint 0 (when a flat-oval joint) at (-length/2, 0, 0) facing -x, its y axis -y;
  // joint 1 (when of the outlet's family) at the outlet's centre facing +x, its y axis
  // +y. A joint of another family is left as it is.
  void UpdateJoints() override;

  // The name of the placement the offsets express (OffsetType::GetTypeNameFromParams).
  virtual std::string OffsetTypeName() const;

  double OffsetHeight() const { return offsets.GetHeight(); }
  double OffsetWidth() const { return offsets.GetWidth(); }

  MvFlatOvalDim size1;           // the inlet: height1, width1
  MvFlatOvalDim offsets;         // height offsetHeight, width offsetWidth, mm
  double length = 0.0;           // between the two joints, mm
  double liningAllowance = 0.0;  // twice the lining thickness, mm
  // The offset type (OffsetType::eType) the offsets express, as a real; derived again
  // whenever the class publishes it, never filed.
  double offsetType = 0.0;

 protected:
  VFlatOvalOffsetFitting() = default;

  // The outlet's extent across the width and across the height (a diameter for both).
  virtual double OutletWidth() const = 0;
  virtual double OutletHeight() const = 0;
  // Gives joint 1, when it is a joint of the outlet's family, the outlet's section and
  // the situation.
  virtual void PlaceOutlet(const MvSituation& situation) = 0;
  // The class's measures in record order, the offsets before the length.
  virtual std::vector<MvFlatOvalField> Fields() = 0;

  // Publishes the measures.
  void Exchange(ExchangeMap* map) override;
  // Derives offsetType from the offsets and publishes it as "offsetType": a value
  // written to it is stored but moves nothing.
  void ExchangeOffsetType(ExchangeMap* map);
  // The value constructors' work once the joints are made and the outlet's section set:
  // the inlet, the offsets and the length as given, then the joints placed.
  void SetMeasures(double height1, double width1, double offsetHeight, double offsetWidth, double pieceLength);
  // The outlet centred on the inlet.
  void CentreOutlet();
  // The offsets of the placement type (OffsetType::SetOffsetFromType, with the outlet's
  // extent as the second size: eSpecial keeps the two given), then the joints placed with
  // them.
  void PlaceOutletByType(OffsetType::eType type, double givenHeightOffset, double givenWidthOffset);
};
