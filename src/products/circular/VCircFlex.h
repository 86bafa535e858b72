// A flexible circular duct: a hose of one diameter laid along a cubic Bezier curve of
// four control points P0..P3 in product coordinates. P0 and P3 are the ends, where
// joints 0 and 1 lie; P1 and P2 set the end tangents and the bulge. Length, centre,
// joint directions and the dimension name all follow from the control points and the
// diameter.
//
// Its named parameters are "diameter" and "length" (the curve length over 17 points in
// drawing coordinates; setting it changes nothing). Its record fields after the product
// part are the diameter (a circular-dimension item), the twelve coordinates of P0..P3
// (doubles) and the curve point count (an int).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "arx/AcGePoint3dArray.h"
#include "filing/MvCircDim.h"
#include "product/VProduct.h"

class MvSituation;

class VCircFlex : public VProduct {
  MV_DECLARE_CLASS(VCircFlex)

  static constexpr int kControlPointCount = 4;
  using ControlPoints = std::array<AcGePoint3d, kControlPointCount>;

  // The curve point count is kept within these bounds; a filed count outside them is
  // brought into them on reading.
  static constexpr std::uint32_t kMinCurvePoints = 5;
  static constexpr std::uint32_t kMaxCurvePoints = 32;

  VCircFlex();
  // Sets the diameter and places the joints.
  explicit VCircFlex(double diameter);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // The curve length over the curve point count, in drawing coordinates.
  double GetLength() override;
  // Never changes the shape: places the joints again.
  void SetLength(double) override;
  MvDimension* GetDimension() override { return &diameter; }
  AcGePoint3d StartPoint() override { return GetGlobalJointPosition(0); }
  AcGePoint3d EndPoint() override { return GetGlobalJointPosition(1); }
  // The middle curve point of the curve point count, in drawing coordinates.
  AcGePoint3d GetCenter() override;
  using VProduct::GetParams;
  // [diameter]
  void GetParams(std::vector<double>& params) override;
  // The code-pattern name, else product code, diameter and curve length; empties the
  // catalogue key first.
  std::string GetDimensionName() override;
  // Joints 0 and 1 move their end and keep its direction; the inner control points are
  // derived anew. Any other index moves the product.
  void SetJointPosition(AcGePoint3d point, int index) override;
  // Joints 0 and 1 at P0 and P3 facing along P0 - P1 and P3 - P2 (not normalised).
  void UpdateJointStructure() override;

  // From the first four points, in product coordinates when local, else drawing
  // coordinates (fewer change nothing). A diameter of 0 or less becomes 10; coincident
  // P0/P1 or P2/P3 change nothing more.
  void SetControlPoints(const AcGePoint3dArray& points, bool local);
  // From a start and an end frame in drawing coordinates whose x axes point into the
  // duct.
  void SetControlPoints(const MvSituation& start, const MvSituation& end);
  // As above with the end frame first slid along its axis to distance short of the
  // projection of start's origin.
  void SetControlPoints(const MvSituation& start, MvSituation end, double distance);
  // The four control points into points, in product coordinates when local, else in the
  // drawing's, under the product's placement.
  void GetControlPoints(AcGePoint3dArray& points, bool local) const;
  std::uint32_t GetCurvePointCount() const { return curvePointCount; }
  // count points from P0 to P3 in the coordinates local selects.
  std::vector<AcGePoint3d> GetCurvePoints(std::uint32_t count, bool local) const;
  double GetDiameter() const { return diameter.GetWidth(); }

  // The curve of the control points sampled in count points: a fold back gives points
  // evenly spread on P0-P3; otherwise the second and last-but-one points lie on the end
  // tangents. One point gives P0, two give P0 and P3.
  static std::vector<AcGePoint3d> GetCurvePoints(std::uint32_t count, const ControlPoints& controls);
  // The polyline length through the points.
  static double GetLength(const std::vector<AcGePoint3d>& points);

  MvCircDim diameter;
  ControlPoints controlPoints{};  // product coordinates
  std::uint32_t curvePointCount = kMinCurvePoints;

 protected:
  void Exchange(ExchangeMap* map) override;
  // Material "Special"; joints 0 and 1 plain ends; curve point count 5.
  void Initialize() override;

 private:
  void SetControlPoints(const ControlPoints& points);
  ControlPoints ControlPointsIn(bool local) const;

  // Bound to "length" for the time of one exchange.
  double exchangedLength = 0.0;
};
