// A rectangular box: a width, a height and a length, and no joint of its own; taps may
// sit on any of its six faces and move within them. It cannot be stretched, and its
// length changes only through its named parameters, its constructor or its record.
//
// Named parameters "a" width, "b" height, "l" length; the record after the product part
// is the three as doubles, width first.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "products/rectangular/MvRectField.h"
#include "products/rectangular/VRectSideProduct.h"

class VRectBox : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectBox)

  // No joints, all sizes 0.
  VRectBox();
  // Note the order: height first.
  VRectBox(double height, double width, double length);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  double GetLength() override { return length; }
  // (length/2, width/2, height/2)
  AcGePoint3d GetGeomSize() override;
  using VProduct::GetParams;
  // [height, width, length]
  void GetParams(std::vector<double>& params) override;
  std::string GetDimensionName() override;
  // A tap slides to the point when one of the six faces takes it there (axes kept); in
  // every other case the whole box moves (the product default).
  void SetJointPosition(AcGePoint3d point, int index) override;
  // The box has no joints of its own to place, and its taps stay where they are.
  void UpdateJointStructure() override {}
  // The greatest of width, height and length.
  double MaxSideLength() override;
  // The closed surface, every face grown by t.
  double Area(double t) override;

  using VRectSideProduct::GetSides;
  // The six faces for a placement, the long walls of the given length, in world
  // coordinates.
  std::array<MvRectSide, 6> GetSides(const MvSituation& placement, double pieceLength) const;
  // Whether a tap at the origin of the situation (world) lies on a face of the box so
  // placed.
  bool SoftJointPositionIsValid(const MvSituation& placement, double pieceLength, const MvSituation& joint,
                                bool checkCorners) const;

  double width = 0.0;   // "a", mm
  double height = 0.0;  // "b", mm
  double length = 0.0;  // "l", mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // No joints; the series "Rect".
  void Initialize() override;
  // The long walls, then the end faces at the start and at the far end.
  void GetLocalSides(std::vector<MvRectSide>& sides) override;

 private:
  std::array<MvRectField, 3> Fields();
  std::array<MvRectSide, 6> LocalFaces(double pieceLength) const;
};
