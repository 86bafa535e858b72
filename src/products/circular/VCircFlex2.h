// A flexible circular duct laid along a polyline of stored points in product
// coordinates, from joint 0 to joint 1. At every corner the hose follows a fillet whose
// radius follows from the outer diameter; at each end it leaves straight along the end
// direction that the joint faces. Every point the class gives (StartPoint, EndPoint,
// GetCenter, the extended and the curve points) is in product coordinates unless its
// comment says drawing coordinates.
//
// Its named parameters are "diameter1" (inlet, the main section), "diameter2" (outlet),
// "diameter" (the outer diameter of the hose), "length" (the distance between the joints
// while fewer than two points are stored) and "effective_length" (filed and copied
// only). Its record fields after the product part are the three diameters
// (circular-dimension items), both lengths (doubles), a point count (an int) and that
// many points as three doubles each: the start direction's marker, the stored points and
// the end direction's marker.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "filing/MvCircDim.h"
#include "products/circular/MvCircField.h"
#include "products/circular/VMultiSegmentProduct.h"

class VCircFlex2 : public VMultiSegmentProduct {
  MV_DECLARE_CLASS(VCircFlex2)

  VCircFlex2();
  // Sets the inlet diameter and places the joints.
  explicit VCircFlex2(double diameter1);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsStretchable() override { return false; }
  bool IsBreakable() override { return false; }
  // The length of the stored polyline.
  double GetLength() override;
  // Never changes the points: places the joints again.
  void SetLength(double) override;
  MvDimension* GetDimension() override { return &diameter1; }
  // The first stored point, (0, 0, 0) when there is none.
  AcGePoint3d StartPoint() override;
  // The last stored point, (100, 0, 0) when there is none.
  AcGePoint3d EndPoint() override;
  // The average of the stored points, (0, 0, 0) when there is none.
  AcGePoint3d GetCenter() override;
  using VProduct::GetParams;
  // [GetDiameter, diameter2, outer diameter, length, effective length]
  void GetParams(std::vector<double>& params) override;
  // The code-pattern name, else product code, GetDiameter and polyline length; empties
  // the catalogue key first.
  std::string GetDimensionName() override;
  // Joint 0 replaces the first point (or is the first when none is stored), joint 1 the
  // last; the directions stay. Any other index moves the product.
  void SetJointPosition(AcGePoint3d point, int index) override;
  // With two or more points the joints lie at the ends facing along StartDirection and
  // EndDirection; with fewer they lie length apart along x from the first point.
  void UpdateJointStructure() override;

  // None of these three places the joints.
  void AddSegment(int at, AcGePoint3d point) override;
  void AddWorldSegment(int at, AcGePoint3d point) override;
  // The stored points become a copy of the given ones.
  virtual void AddPoints(const std::vector<AcGePoint3d>& given);

  // The stored points themselves, for reading and for editing in place.
  std::vector<AcGePoint3d>& GetPoints() { return points; }
  const std::vector<AcGePoint3d>& GetPoints() const { return points; }
  std::int32_t SizePoints() const { return static_cast<std::int32_t>(points.size()); }
  // Appends the stored points in drawing coordinates.
  void GetWorldPoints(std::vector<AcGePoint3d>& world) const;

  // The stored direction when it is of unit length; else it becomes, and is, the
  // outward direction in product coordinates: the reversed axis of the connected joint,
  // else the unit vector from the second point to the first (from the last but one to
  // the last), else -x (+x).
  AcGeVector3d StartDirection();
  AcGeVector3d EndDirection();
  // Store the unit vector of the direction.
  void SetStartDirection(const AcGeVector3d& direction);
  void SetEndDirection(const AcGeVector3d& direction);
  // The straight collar at each end: 5 times the direction.
  AcGeVector3d StartConnectionVector();
  AcGeVector3d EndConnectionVector();

  // Appends, with two or more stored points, the first point, a point 0.51 outer
  // diameters inside along the stored start direction, the inner points, the same at the
  // end and the last point; with fewer, nothing.
  void GetExtendedPoints(std::vector<AcGePoint3d>& extended) const;
  // n points when fewer than three are stored, else 3n + 2: the first point, the three
  // fillet points of each of the n corners of the extended points and the last point.
  std::uint32_t GetCurvePointCount() const;
  // count points along the filleted polyline, filled up with the last stored point;
  // fewer than three stored points give themselves, filled up with the last one
  // ((0, 0, 0) when there is none).
  std::vector<AcGePoint3d> GetCurvePoints(std::uint32_t count) const;

  // The sizes, a diameter of 0 falling back to 100 and an outer diameter of 0 to 120.
  double GetDiameter() const;
  double GetDiameter2() const;
  double GetOuterDiameter() const;

  MvCircDim diameter1;
  MvCircDim diameter2;
  MvCircDim outerDiameter;
  double length = 0.0;
  double effectiveLength = 0.0;  // filed, copied and published only
  AcGeVector3d startDirection{0, 0, 0};  // joint 0's x axis; zero until set
  AcGeVector3d endDirection{0, 0, 0};    // joint 1's x axis; zero until set

 protected:
  void Exchange(ExchangeMap* map) override;
  // Material "Special"; joints 0 and 1 plain ends.
  void Initialize() override;

  std::vector<AcGePoint3d> points;  // the polyline, product coordinates

 private:
  // The three diameters and two lengths, in record order.
  std::array<MvCircField, 5> Sizes();
  // The stored direction of joint 0 or 1, refreshed when it is not of unit length.
  AcGeVector3d RefreshedDirection(AcGeVector3d& direction, int joint);
};
