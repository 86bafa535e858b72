// What the rectangular straight duct and the plenum chamber share, as a C++ base of
// both (not a registered class: each registers under VRectSideProduct): a section
// (height, width) and a length, the frame of a straight piece (origin in the middle, x
// from joint 0 to joint 1, y across the width, z across the height), its two end joints
// and four long walls, one record (the section item, then the length), and stretching
// and tap moves that keep the taps on the long walls and in place in the drawing.
//
// Also the long walls of any rectangular box shape, for the box.
#pragma once

#include <array>
#include <vector>

#include "filing/MvRectDim.h"
#include "products/rectangular/MvRectField.h"
#include "products/rectangular/VRectSideProduct.h"

class MvDimension;

// The four long walls of a box shape of that width, height and length centred on the
// origin along x, in product coordinates: the top (+z), the bottom (-z), +y and -y.
std::array<MvRectSide, 4> RectLongWalls(double width, double height, double length);

class VRectStraightBase : public VRectSideProduct {
 public:
  // Closer end points than this (mm) give no direction to stretch along.
  static constexpr double kCoincidentEnds = kCoincidentPieceEnds;

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsStretchable() override { return true; }
  double GetLength() override { return length; }
  // At least MinLength (also for a value that is not a number); a product without a code
  // takes the class's default code. Renews the stored dimension name and the joints.
  void SetLength(double value) override;
  // The proportions' minimum straight length; 10 without a proportion table.
  double MinLength() override;
  MvDimension* GetDimension() override { return &dimension; }
  AcGePoint3d StartPoint() override { return GetGlobalJointPosition(0); }
  AcGePoint3d EndPoint() override { return GetGlobalJointPosition(1); }
  // (length/2, width/2, height/2)
  AcGePoint3d GetGeomSize() override;
  using VProduct::GetParams;
  // [height, width, length]
  void GetParams(std::vector<double>& params) override;
  // Width, height and length all above 0.
  bool GeometryOK() override;
  // A tap slides to the point when a long wall takes it there (axes kept); in every
  // other case the whole product moves (the product default).
  void SetJointPosition(AcGePoint3d point, int index) override;
  // Joint 0 to start, joint 1 to end (the end pulled out to MinLength); the taps keep
  // their places in the drawing. False, nothing changed, for coincident points, or when
  // the class checks its taps and one would lie off the long walls of the new piece.
  bool Stretch(AcGePoint3d start, AcGePoint3d end) override;
  // Places joints 0 and 1; the taps are left as they are. No flange moves.
  void UpdateJointStructure() override;
  // The greater of width and height.
  double MaxSideLength() override;

  // A copy of the section.
  MvRectDim GetRDimension() const { return dimension; }
  double GetWidth() const { return dimension.GetWidth(); }
  double GetHeight() const { return dimension.GetHeight(); }

  using VRectSideProduct::GetSides;
  // The long walls of this section for a placement and length, in world coordinates.
  std::array<MvRectSide, 4> GetSides(const MvSituation& placement, double pieceLength) const;
  // Whether a tap at the origin of the situation (world) lies on a long wall of this
  // section placed there at that length.
  bool SoftJointPositionIsValid(const MvSituation& placement, double pieceLength, const MvSituation& joint,
                                bool checkCorners) const;
  // Whether every tap, where it lies now, lies on a long wall of the piece so placed.
  bool StretchIsValid(const MvSituation& placement, double pieceLength) const;
  // Carries the taps from the previous placement to the current one, so that they keep
  // their places and directions in the drawing.
  void StretchSoftJoints(const MvSituation& previous);
  // One point 10 mm in front of the middle of each long wall, appended: top, bottom, -y,
  // +y, from joint 0's section.
  void GetSurfaceCenterPoints(std::vector<AcGePoint3d>& points);

  MvRectDim dimension;  // height "b", width "a"
  double length = 0.0;  // between the end joints, mm ("l")

 protected:
  VRectStraightBase() = default;

  void Exchange(ExchangeMap* map) override;
  // The four long walls.
  void GetLocalSides(std::vector<MvRectSide>& sides) override;
  // The code a product without one takes when its length is set.
  virtual std::string DefaultProductCode() const = 0;
  // Whether a stretch must keep every tap on the long walls.
  virtual bool ChecksTapsOnStretch() const = 0;
  // StretchIsValid, when the class checks its taps.
  bool TapsFitPiece(const MvSituation& placement, double pieceLength) override;

 private:
  std::array<MvRectField, 2> Fields();
};
