// The base of the rectangular products whose outer walls can carry taps. Each wall is a
// rectangle in a plane (MvRectSide); a tap is a branch product whose end sits on a wall,
// joined through a soft joint (hard flag false) that the product gains at run time: a
// VRectOpening for a rectangular branch end, a VCircOpening for a circular VCircEnd.
//
// Only the classes that list their walls (GetLocalSides) have any; the others answer
// every operation here as a product without walls: no point lies on them and no tap can
// be opened. Failures answer false or change nothing; nothing here throws.
#pragma once

#include <span>
#include <vector>

#include "util/MvSituation.h"
#include "product/VProduct.h"

class MvJoint;

// One wall: the centre of its rectangle, its first axis along length and its second
// along width, both in the wall, the outward normal as the frame's z axis.
struct MvRectSide {
  MvSituation situation;
  double length = 0.0;  // mm, along the x axis
  double width = 0.0;   // mm, along the y axis
};

class VRectSideProduct : public VProduct {
  MV_DECLARE_CLASS(VRectSideProduct)

  VRectSideProduct() = default;

  // Opens a tap on the wall that the other product's joint touches and connects the two
  // products there. In "DE", "RO" and "BG" a flanged branch end then takes flange type 29
  // ("AK20"), in "BE" 48 ("BV25"), unless it is locked, and is locked; elsewhere it keeps
  // its flange. False, nothing changed, when no wall takes the joint or the connection is
  // refused (the new opening is deleted again).
  bool ConnectToSide(MvProduct* other, int index) override;
  // False for this base itself, true for every class below it.
  bool IsConcrete() override;

  // The walls in product coordinates, in the class's order; the base has none.
  virtual void GetLocalSides(std::vector<MvRectSide>& sides);
  // Whether the point (world) lies on one of the walls.
  virtual bool CheckPoint(const AcGePoint3d& point);
  // Marks the joint soft and adds it at the index MvJointPList::Insert gives, which is
  // answered; the joint list owns it from then on. A class with a rule of its own may
  // refuse (-1): the joint then stays the caller's.
  virtual int AddSoftJoint(MvJoint* joint);

  // GetLocalSides carried into world coordinates (the extents stay).
  void GetSides(std::vector<MvRectSide>& sides);

  // The point test: the point (world) lies within the wall's rectangle grown by the
  // distance tolerance on every edge and within the tolerance of its plane. Note the
  // order of the extents, width before length. The joint and the flag play no part.
  static bool SoftJointPositionOnSurfaceIsValid(const MvSituation& side, double sideWidth, double sideLength,
                                                MvJoint* joint, const AcGePoint3d& point, bool checkCorners);
  // The direction test, then the point test: the direction must enter the wall within 60
  // degrees of its inward normal and not run along it (within the angle tolerance).
  static bool SoftJointPositionOnSurfaceIsValid(const MvSituation& side, double sideWidth, double sideLength,
                                                MvJoint* joint, const AcGePoint3d& point,
                                                const AcGeVector3d& direction);
  // Where the line from the point along the direction meets the wall, when the point
  // lies in front of the wall (or on it) and the meeting point on it; unless
  // anyDirection, the direction must also be the wall's normal (either way).
  static bool IntersectionOnSurface(const MvSituation& side, double sideWidth, double sideLength,
                                    const AcGePoint3d& point, const AcGeVector3d& direction, MvJoint* joint,
                                    AcGePoint3d& result, bool anyDirection);
  // The first wall, in order, onto which the point projects along the direction; result
  // is set only on success.
  bool GetPossibleConnPoint(const AcGePoint3d& point, const AcGeVector3d& direction, MvJoint* joint,
                            AcGePoint3d& result, bool anyDirection);
  // Projects the point onto every wall along its inward normal; result becomes the frame
  // on the last wall that takes it (origin on the wall, x axis its outward normal, y axis
  // its first axis). The joint's axes are set to each wall's in turn (so it keeps the
  // last wall's).
  bool GetPossibleConnPoint(const AcGePoint3d& point, MvJoint* joint, MvSituation& result);
  // Adds the opening that faces the branch joint (world coordinates; it stays the
  // caller's) on the wall it lies on; index receives the opening's joint index. False,
  // nothing added, when the branch end is off every wall, tilted, of a kind that cannot
  // meet an opening, or refused by AddSoftJoint.
  bool MakeOpeningJoint(MvJoint* branchJoint, int& index);

 protected:
  // Closer end points than this (mm) give a straight piece no direction to stretch along.
  static constexpr double kCoincidentPieceEnds = 1e-6;

  // The stretch of a straight piece (origin in its middle, x axis from joint 0 to joint
  // 1) whose taps keep their places in the drawing: joint 0 to start, joint 1 to end, the
  // end pulled out to MinLength; the insulation follows, the taps are carried over
  // (CarrySoftJoints) and the length set (SetLength). False, nothing changed, for
  // coincident points or when TapsFitPiece refuses the piece that would be built.
  bool StretchPiece(AcGePoint3d start, AcGePoint3d end);
  // Whether the taps, where they lie now, may lie on the piece so placed at that length;
  // the base refuses none.
  virtual bool TapsFitPiece(const MvSituation& placement, double pieceLength);
  // Carries the soft joints from the previous placement to the current one, so that
  // they keep their places and directions in the drawing.
  void CarrySoftJoints(const MvSituation& previous);
  // The walls carried by the matrix (product to world for a placement).
  static void TransformSides(std::span<MvRectSide> sides, const AcGeMatrix3d& matrix);
  // Whether the point passes the point test on any of the walls.
  static bool OnAnySide(std::span<const MvRectSide> sides, const AcGePoint3d& point);
  // Moves the soft joint at the index to the point (world, axes kept) when one of the
  // walls (world) takes it there; false, nothing changed, for a hard or missing joint or
  // a point off those walls.
  bool MoveSoftJoint(const AcGePoint3d& point, int index, std::span<const MvRectSide> sides);
};
