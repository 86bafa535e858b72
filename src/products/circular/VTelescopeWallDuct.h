// A telescopic wall duct: a box-shaped housing with two circular connections whose
// height can be set between length1 and length2. The product frame has its origin at a
// bottom corner of the housing (the base point); with e = GetExtrusion the housing spans
// x from 0 to height + e.x, y from 0 to width + e.y and z from 0 to e.z. Connection 0
// sits at the bottom of the face x = 0, connection 1 at the top of the far face.
//
// Its named parameters are "diameter1", "diameter2", "height", "width", "length1",
// "length2" and "extrusion" (the z of the extrusion). Its record fields after the
// product part are both diameters (circular-dimension items), the section (a
// rectangular-dimension item), the extrusion (a vector item), length1, length2, both
// joint lengths and two further values (doubles).
#pragma once

#include <array>
#include <vector>

#include "acge/AcGeVector3d.h"
#include "filing/MvCircDim.h"
#include "filing/MvRectDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VTelescopeWallDuct : public VProduct {
  MV_DECLARE_CLASS(VTelescopeWallDuct)

  VTelescopeWallDuct();

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsStretchable() override { return false; }
  bool IsBreakable() override { return false; }
  // The length of the extrusion less both joint lengths across the width.
  double GetLength() override;
  // Never changes the housing: places the joints again.
  void SetLength(double) override;
  MvDimension* GetDimension() override { return &diameter1; }
  AcGePoint3d StartPoint() override { return GetGlobalJointPosition(0); }
  AcGePoint3d EndPoint() override { return GetGlobalJointPosition(1); }
  // Half the stored extrusion, in product coordinates.
  AcGePoint3d GetCenter() override;
  using VProduct::GetParams;
  // [diameter1]
  void GetParams(std::vector<double>& params) override;
  std::string GetDimensionName() override;
  // Unconnected: the housing follows the joint unless locked. Connected, joints 0 and 1:
  // the height follows the point and the other joint keeps its drawing position.
  void SetJointPosition(AcGePoint3d point, int index) override;
  void UpdateJointStructure() override;

  // The height from the vertical distance between the connections' centres, kept
  // between length1 and length2; the joints are not placed again.
  virtual bool SetHeight(double distance);
  virtual AcGePoint3d BasePoint() { return AcGePoint3d(0, 0, 0); }
  // The corner of the housing opposite the base point.
  virtual AcGeVector3d ExtrusionPoint();
  // The extrusion, or (0, 0, length2) while it is zero.
  virtual AcGeVector3d GetExtrusion();
  using MvProduct::SetHeight;

  double GetDiameter() const { return diameter1.GetWidth(); }
  double GetDiameter2() const { return diameter2.GetWidth(); }
  // The joint's length, 50 when it is 0; false for an index other than 0 and 1.
  bool GetJointLength(int index, double& length) const;

  MvCircDim diameter1;
  MvCircDim diameter2;
  MvRectDim section;  // height along x, width along y
  AcGeVector3d extrusion{0, 0, 0};
  double length1 = 0.0;  // least height
  double length2 = 0.0;  // greatest height
  std::array<double, 2> jointLengths{};
  std::array<double, 2> further{};  // filed and copied only

 protected:
  void Exchange(ExchangeMap* map) override;
  // Material "Special"; joints 0 and 1 male ends.
  void Initialize() override;
  // Joint 1 at the top of the far face, facing +x; the U variant puts it on the near
  // face. e is GetExtrusion.
  virtual void PlaceSecondJoint(const AcGeVector3d& e);

 private:
  std::array<MvCircField, 3> Sections();
  std::array<MvCircField, 6> Lengths();
};
