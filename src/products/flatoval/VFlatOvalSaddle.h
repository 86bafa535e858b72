// A flat-oval saddle: a branch fitting on the side of a host duct, its mouth (joint 0, a
// grasp) joined to the host's side and its outlet (joint 1, male) leading the branch
// away. This class holds the branch section and the host's height, files and checks
// them, but places no joints: its two keep the frame and the size 0 x 0 they are made
// with. The taps place them.
//
// Local frame: y points from the host out through the saddle, the host's outer side at
// y = height1/2. Flipping turns the fitting half a turn about its own y axis.
//
// Named parameters "height", "width", "height1"; the record after the product part is
// the section item and height1, with no version switch. It sets no series name, and its
// name is the product's (the code pattern, else the stored size name).
#pragma once

#include <array>
#include <vector>

#include "filing/MvFlatOvalDim.h"
#include "product/VProduct.h"
#include "products/flatoval/MvFlatOvalField.h"

class MvDimension;

class VFlatOvalSaddle : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalSaddle)

  // An unplaced grasp and male outlet, every measure 0.
  VFlatOvalSaddle();
  // Note the order. Stores the sizes (a plain saddle places no joints); no defaults are
  // applied.
  VFlatOvalSaddle(double height, double width, double height1);

  // Throws MvDef::eRecordRefused when the class's items cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvDimension* GetDimension() override { return &dimension; }
  using VProduct::GetParams;
  // [height, width, height1]
  void GetParams(std::vector<double>& params) override;
  // A flat-oval branch section of positive sizes no higher than the host.
  bool GeometryOK() override;
  // The placement's x axis reversed (and with it z): half a turn about the own y axis.
  bool Flip(MvProductTable* table) override;

  MvFlatOvalDim dimension;  // the branch: height, width
  double height1 = 0.0;     // the host duct's height, mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // A new grasp and a new male outlet (the product owns them).
  void Initialize() override;
  // The value constructors' work once the joints are made: the sizes as given, then the
  // joints placed by the class's rule.
  void SetSizes(double height, double width, double hostHeight);
  // What the taps' placements share: the mouth of that section inside the host, halfway
  // between the origin and the host's side, facing the host; the outlet of the branch
  // section at that situation.
  void PlaceTap(const MvFlatOvalDim& mouth, const MvSituation& outlet);

 private:
  std::array<MvFlatOvalField, 2> Fields();
};
