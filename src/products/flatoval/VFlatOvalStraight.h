// A straight flat-oval duct: a section (height between the flat sides, width across the
// half-round sides) and a length, a female end at each end facing away from the other
// (joints 0 and 1, origin in the middle of the run), and taps on its sides as soft joints
// at the next free indices: curved openings of grasping branches on the two half-round
// sides, and the circular and rectangular openings of the rectangular side connection
// on the flat parts of the two flat sides. Taps keep their places in the drawing while
// the duct is stretched.
//
// Named parameters "height", "width", "length"; the record after the product part is
// the flat-oval section item and the length. The lining allowance is taken from the
// insulation when a record is read and cleared by SetDefaultData. Copies are made by
// Clone.
#pragma once

#include <array>
#include <vector>

#include "filing/MvFlatOvalDim.h"
#include "products/flatoval/MvFlatOvalField.h"
#include "products/rectangular/VRectSideProduct.h"

class MvDimension;

class VFlatOvalStraight : public VRectSideProduct {
  MV_DECLARE_CLASS(VFlatOvalStraight)

  VFlatOvalStraight();
  // Note the order: height before width. Places the joints; no defaults are applied.
  VFlatOvalStraight(double height, double width, double length);

  // A copy through the copy filer that keeps the lining allowance as this duct has it
  // (a record read gives it afresh); null when the record cannot be copied.
  MvObject* Clone() override;
  void SetDefaultData() override;
  // Throws MvDef::eRecordRefused when the class's items cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsStretchable() override { return true; }
  bool IsBreakable() override { return true; }
  double GetLength() override { return length; }
  // At least MinLength; renews the stored dimension name and the joints.
  void SetLength(double value) override;
  // The proportions' shortest flat-oval straight; 100/25.4 without a proportion table.
  double MinLength() override;
  MvDimension* GetDimension() override { return &dimension; }
  AcGePoint3d StartPoint() override { return GetGlobalJointPosition(0); }
  AcGePoint3d EndPoint() override { return GetGlobalJointPosition(1); }
  // (length/2, width/2, height/2)
  AcGePoint3d GetGeomSize() override;
  using VProduct::GetParams;
  // [height, width, length]
  void GetParams(std::vector<double>& params) override;
  // A flat-oval section (not round) whose sizes both exceed the lining allowance.
  bool GeometryOK() override;
  // The pattern's text when it gives one; else the code, width x height less the lining
  // allowance, the flange texts of both ends, "-" and the length.
  std::string GetDimensionName() override;
  // A tap slides to the point when it may lie there (axes kept); in every other case the
  // whole duct moves (the product default).
  void SetJointPosition(AcGePoint3d point, int index) override;
  // Joint 0 to start, joint 1 to end (the end pulled out to MinLength); the taps keep
  // their places in the drawing. False, nothing changed, for coincident points or when a
  // tap would lie off the duct that is built.
  bool Stretch(AcGePoint3d start, AcGePoint3d end) override;
  // Both ends ("height", "width").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  // Places joints 0 and 1; the taps are left as they are.
  void UpdateJoints() override;
  // A grasping branch end opens a half-round side; any other joint goes to the flat
  // sides (VRectSideProduct). False, nothing changed, when the joint cannot be opened or
  // the connection is refused.
  bool ConnectToSide(MvProduct* other, int index) override;
  // Marks the joint soft; -1 (nothing added, the joint stays the caller's with its hard
  // flag cleared) when it collides with a tap; else the index it is added at.
  int AddSoftJoint(MvJoint* joint) override;

  // A copy of the section.
  MvFlatOvalDim GetRDimension() const { return dimension; }
  double GetHeight() const { return dimension.GetHeight(); }
  double GetWidth() const { return dimension.GetWidth(); }

  // Whether the joint (product coordinates) overlaps a circular or flat-oval tap other
  // than the one at skip (-1: none): closer along the duct than the joint's full size
  // plus half the tap's, and within a quarter of the height across and up.
  bool CollidiesWithJoints(MvJoint* joint, int skip);
  // Whether a tap of the world situation may lie on a duct whose axis runs from start to
  // end (world), rolled as this duct is: a curved opening on a half-round side, any
  // other joint on a side.
  bool SoftJointPositionIsValid(const AcGePoint3d& start, const AcGePoint3d& end, const MvSituation& tap,
                                MvJoint* joint);
  // The same for a duct of that length centred on the axis's origin along its x axis.
  bool SoftJointPositionIsValid(const MvSituation& axis, double pieceLength, const MvSituation& tap, MvJoint* joint);
  // Whether the tap's origin lies on one of the four sides of a duct so placed.
  bool SoftFlatJointPositionIsValid(const MvSituation& axis, double pieceLength, const MvSituation& tap);
  // Whether a curved opening of that section and world situation fits on a half-round
  // side of a duct from start to end: wholly between the ends, about W/2 - H/4 out across
  // the width and within 10 of the middle plane, facing straight out.
  bool SoftCurvedJointPositionIsValid(const AcGePoint3d& start, const AcGePoint3d& end, const MvSituation& tap,
                                      const MvDimension& section);
  // Adds the curved opening that faces a grasp joint (world coordinates; it stays the
  // caller's); index receives the opening's joint index. False, nothing added, for any
  // other joint, a grasp that does not fit or one that collides. It hides
  // VRectSideProduct's opening of the flat sides, which that side connection still uses.
  bool MakeOpeningJoint(MvJoint* grasp, int& index);
  // The four sides of this section at that length, carried by the placement: the upper
  // and lower flat sides, then the planes touching the half-round sides at +y and -y.
  std::array<MvRectSide, 4> GetSides(const MvSituation& placement, double pieceLength) const;
  using VRectSideProduct::GetSides;
  // Whether every circular and flat-oval tap, where it lies now, may lie on a duct of
  // that length centred on the axis.
  bool StretchIsValid(const MvSituation& axis, double pieceLength);
  // The same for a duct from start to end.
  bool StretchIsValid(const AcGePoint3d& start, const AcGePoint3d& end);
  // Carries the taps from the previous placement to the current one, so that they keep
  // their places and directions in the drawing.
  void StretchSoftJoints(const MvSituation& previous);

  MvFlatOvalDim dimension;       // height, width
  double length = 0.0;           // between the end joints, mm
  double liningAllowance = 0.0;  // twice the lining thickness, mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // Two new female ends (the product owns them), the series "FlatOval".
  void Initialize() override;
  // The flat parts of the two flat sides.
  void GetLocalSides(std::vector<MvRectSide>& sides) override;
  // StretchIsValid.
  bool TapsFitPiece(const MvSituation& placement, double pieceLength) override;

 private:
  std::array<MvFlatOvalField, 2> Fields();
};
