// What the ten low-impulse units share: a body standing on the base plane z = 0 of the
// unit's own frame and growing up +z, and one duct connection, joint 0, on top of the
// body or at its back. A circular unit's joint is male or female by circJointType; a
// rectangular unit's is a VRectFlanged with the joint's own flange defaults, and such a
// unit neither uses nor files circJointType.
//
// A unit class gives its record fields (Fields), one table of its connection, grips,
// heights and placements (Table) and its graphical chain; this base publishes, files and
// reads the fields, places the joint, names the grips and answers the heights and the
// placement the unit stands in. The reference height of a unit is that of its base
// (HeightBottom), and its heights are the same in every placement. Sizes are not
// tested: zero and negative ones go into the joint and the chain as they are.
//
// Record after the terminal part: the class's fields in its record order, circJointType
// last for a circular unit. A record older than version 12 gets a new joint of the kind
// the fields ask for; every reading ends by placing the joint.
//
// Not a registered class: its subclasses are, each under "VTerminal".
#pragma once

#include <variant>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/MvShortList.h"
#include "products/terminal/VTerminal.h"

class MvCircDim;
class MvRectDim;

class MvLowImpulsUnit : public VTerminal {
 public:
  // The class's own record fields, in record order.
  using FieldList = MvShortList<MvCircField, 9>;
  // Points in the unit's frame, each a grip named "Bottom".
  using GripList = MvShortList<AcGePoint3d, 3>;

  // A unit's default placement and the mask of the PlacementType values it allows.
  struct Placements {
    int defaultPlacement;
    int allowed;
  };
  static constexpr Placements kOnFloor{PlacementFloor, PlacementFloor};
  static constexpr Placements kOnFloorOrCeiling{PlacementFloor, PlacementFloor | PlacementCeiling};

  // What a unit class tells of itself beside its fields and its chain, in this order.
  struct UnitTable {
    // Joint 0's section (the unit's member, which it keeps) and its frame in the unit's.
    std::variant<const MvCircDim*, const MvRectDim*> connection;
    MvSituation joint;
    GripList grips;
    double top;     // HeightTop above the base plane
    double middle;  // HeightMiddle above the base plane
    Placements placements;
  };

  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Joint 0 gets a copy of the table's connection and its frame; a joint of another
  // family than the connection's is left as it is.
  void UpdateJointStructure() override;
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  void GetPlacementParams(int& defaultPlacement, int& allowedPlacements) override;
  // The placement the x axis of the situation shows (PlacementAlong the world's z axis:
  // up the ceiling, down the floor, else a wall) where the unit allows it; otherwise
  // its default placement.
  PlacementType GetCurrentPlacement() override;
  HeightLocation GetHeightLocation() override { return HeightBottom; }
  // The one-argument heights: the placement changes nothing.
  double GetLocalHeight(HeightLocation location, PlacementType placement) override;
  // The table's top and middle; the bottom, and any other location, at the base, 0.
  double GetLocalHeight(HeightLocation location) override;

 protected:
  // A circular unit with empty sizes and a new joint of the joint type.
  explicit MvLowImpulsUnit(CircJointType jointType = MaleJoint);
  // A rectangular unit with empty sizes and a new flanged joint.
  struct RectangularConnection {};
  explicit MvLowImpulsUnit(RectangularConnection);

  void Exchange(ExchangeMap* map) override;
  // Joint 0 alone, new: by circJointType for a circular unit, a VRectFlanged for a
  // rectangular one.
  void Initialize() override;
  // The turn of the units that stand on a floor by default and may hang from a ceiling:
  // to the ceiling a quarter turn of the x axis by -pi/2 about the y axis, which lays the
  // unit on its back with its connection level, from wherever it stands now; any other
  // allowed target as VTerminal::RotateToPlacement; false, nothing turned, for a target
  // the unit does not allow.
  bool QuarterTurnToCeiling(PlacementType target);

  // The chain links' connections the units build on: a link's far end (the top of a
  // box or a pipe standing up), and the middle of a box's +x side face or of a quarter
  // pipe's flat side in its plane x = 0, facing +x.
  static constexpr int kLinkEnd = 0;
  static constexpr int kSideFacingX = 5;

  virtual FieldList Fields() = 0;
  virtual UnitTable Table() const = 0;

  // Frames of joint 0: facing up with its second axis +x, and facing out of the back,
  // +x, with its second axis +y.
  static MvSituation FacingUp(const AcGePoint3d& origin);
  static MvSituation FacingBack(const AcGePoint3d& origin);

 private:
  // Joint 0 is a VRectFlanged, not a circular joint by circJointType.
  bool rectangular;
};
