// What the flat-oval connectors and the end cap share, as a C++ base of each (not a
// registered class: each registers under VProduct): one flat-oval section (height,
// width) and a length along the local x axis, the lining allowance taken from the
// insulation when a record is read, a record of the class's measures in order after the
// product part, and a name of the code and the section alone (no flange texts, no
// length). Copies are made by Clone.
#pragma once

#include <vector>

#include "filing/MvFlatOvalDim.h"
#include "product/VProduct.h"
#include "products/flatoval/MvFlatOvalField.h"

class MvDimension;

class VFlatOvalEndPiece : public VProduct {
 public:
  // A copy through the copy filer that keeps the lining allowance as this piece has it
  // (a record read gives it afresh); null when the record cannot be copied.
  MvObject* Clone() override;
  // Throws MvDef::eRecordRefused when the class's items cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsInsertable() override { return true; }
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &dimension; }
  using VProduct::GetParams;
  // The measures in record order, a section as its height and its width.
  void GetParams(std::vector<double>& params) override;
  // A flat-oval section (not round) whose sizes both exceed the lining allowance, and a
  // length above 0.
  bool GeometryOK() override;
  // The pattern's text when it gives one; else the code and width x height less the
  // lining allowance.
  std::string GetDimensionName() override;

  // A copy of the section.
  MvFlatOvalDim GetRDimension() const { return dimension; }

  MvFlatOvalDim dimension;       // height, width
  double length = 0.0;           // mm
  double liningAllowance = 0.0;  // twice the lining thickness, mm

 protected:
  VFlatOvalEndPiece() = default;

  void Exchange(ExchangeMap* map) override;
  // The class's measures in record order.
  virtual std::vector<MvFlatOvalField> Fields();
};
