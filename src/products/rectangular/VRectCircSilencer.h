// A silencer with a rectangular body (height, width) and two circular male spigots of one
// diameter, placed in circular duct runs. Its section for the system is the circle; the
// body serves its height queries and the plan outline.
//
// Local frame: x runs along the silencer from joint 0 at -length/2 to joint 1 at
// +length/2.
//
// Named parameters "height", "width", "diameter", "length"; the record after the
// product part: the rectangular section item, the circular section item, the length.
#pragma once

#include <vector>

#include "filing/MvCircDim.h"
#include "filing/MvRectDim.h"
#include "product/VProduct.h"
#include "products/rectangular/MvRectRules.h"

class VRectCircSilencer : public VProduct {
  MV_DECLARE_CLASS(VRectCircSilencer)

  // Two unplaced male spigots, every size 0.
  VRectCircSilencer();
  // Note the order: height before width. Places the joints.
  VRectCircSilencer(double height, double width, double diameter, double length);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsInsertable() override { return true; }
  int CalcType() override { return eRectSilencerCalc; }
  double GetLength() override { return length; }
  // Half the body's width when the product's second axis is vertical, else half its
  // height: + for the top, - for the bottom, 0 for the axis.
  double GetLocalHeight(HeightLocation location) override;
  // The circle.
  MvDimension* GetDimension() override { return &diameter; }
  using VProduct::GetParams;
  // [height, width, diameter, length]
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  // Both spigots "diameter", no second parameter.
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  double Area(double) override { return 0.0; }

  double GetDiameter() const { return diameter.GetWidth(); }
  // The body's section, by value.
  MvRectDim GetRDimension() const { return rectDimension; }

  MvRectDim rectDimension;  // height "height", width "width"
  MvCircDim diameter;       // "diameter", both spigots
  double length = 0.0;      // mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // Two new male spigots (the product owns them); the series is left as it is.
  void Initialize() override;
};
