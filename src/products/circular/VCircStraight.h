// A straight circular duct: one diameter and a length, a female joint at each end
// (joints 0 and 1, origin in the middle of the run), and the openings of the branches
// mounted in its side (saddles, taps, flat-oval branches) as soft joints at the next
// free indices. An opening lies a quarter of the diameter from the axis and points
// straight out of the duct, in product-local coordinates.
//
// Its named parameters and, after the product part, its record fields are "diameter"
// (a circular-dimension item) and "length" (a double). Copies are made by Clone.
#pragma once

#include <array>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class MvDimension;
class MvJoint;

class VCircStraight : public VProduct {
  MV_DECLARE_CLASS(VCircStraight)

  VCircStraight();
  // Sets both measures and places the joints; no defaults are applied.
  VCircStraight(double diameter, double length);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsStretchable() override { return true; }
  bool IsBreakable() override { return true; }
  double GetLength() override { return length; }
  // At least MinLength; re-places joints 0 and 1.
  void SetLength(double value) override;
  // 1 in a discipline without minimum lengths (the piping ones), 10 without a proportion
  // table, else the table's minimum for the diameter and the product range.
  double MinLength() override;
  MvDimension* GetDimension() override { return &diameter; }
  AcGePoint3d StartPoint() override { return GetGlobalJointPosition(0); }
  AcGePoint3d EndPoint() override { return GetGlobalJointPosition(1); }
  AcGePoint3d GetGeomSize() override;
  using VProduct::GetParams;
  // [diameter, length]
  void GetParams(std::vector<double>& params) override;
  // An opening slides along the duct to the point when it fits there and overlaps no
  // other opening; in every other case the whole duct moves (the product default).
  void SetJointPosition(AcGePoint3d point, int index) override;
  // Joint 0 to start, joint 1 to end (the end pulled out to MinLength); the openings
  // keep their places in the drawing. False, nothing changed, for coincident points or
  // when an opening would not fit on the new duct.
  bool Stretch(AcGePoint3d start, AcGePoint3d end) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  // Places joints 0 and 1; the openings are left as they are.
  void UpdateJointStructure() override;
  // Mounts the other product's grasp joint (circular or flat-oval) as an opening and
  // connects the two products there. False, nothing changed, when the joint is no
  // grasp, the opening does not fit or it collides with another.
  bool ConnectToSide(MvProduct* other, int index) override;

  double GetDiameter() const { return diameter.GetWidth(); }
  // Marks the joint soft and adds it at the next free index, which the answer gives;
  // the list then owns it. On a collision with an opening already there the answer is
  // -1: the joint is not added and stays the caller's, its hard flag already cleared.
  int AddSoftJoint(MvJoint* joint);
  // Whether the soft joint (product-local) overlaps an opening of the list other than
  // the one at skip (-1: none): closer along the axis than their half-widths together
  // and facing within 60 degrees of each other.
  bool CollidiesWithJoints(MvJoint* joint, int skip);
  // Whether an opening of the given world situation (first axis out of the duct) and
  // section fits on a duct of this diameter from start to end: wholly between the
  // ends, a quarter diameter from the axis and pointing straight out.
  bool SoftJointPositionIsValid(AcGePoint3d start, AcGePoint3d end, MvSituation situation,
                                const MvDimension& section);
  // Adds the opening that matches another product's grasp joint (world coordinates);
  // index receives its joint index. False, nothing added, otherwise.
  bool MakeOpeningJoint(MvJoint* grasp, int& index);
  // Whether every opening fits on a duct from start to end.
  bool StretchIsValid(AcGePoint3d start, AcGePoint3d end);
  // Carries the openings from the previous placement to the current one, so that they
  // stay where they were in the drawing.
  void StretchSoftJoints(const MvSituation& previous);

  MvCircDim diameter;
  double length = 0.0;  // between the end joints, mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // Joints 0 and 1: female ends.
  void Initialize() override;

 private:
  std::array<MvCircField, 2> Fields();
};
