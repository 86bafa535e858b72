// What the ceiling diffusers with a side connection share (VRectDiffusorCircSide,
// VCircDiffusorCircCyl, VRectDiffusorRectSide): a body standing on the origin up the
// local z axis to its top, and one joint at the end of a connection that leaves the body
// along +x, at the height M of its axis (the middle height), facing +x with its second
// axis +y. Mounted in a ceiling only; the heights are the same in every placement. The
// joint is male or female by circJointType unless the subclass makes another kind.
//
// Not a registered class: its subclasses are, each under "VTerminal".
#pragma once

#include <vector>

#include "products/terminal/VTerminal.h"

class MvSideDiffusor : public VTerminal {
 public:
  // The connection's axis on the body's, (0, 0, M).
  AcGePoint3d GetCenter() override;
  // "Middle" at (0, 0, M) and "Bottom" at the origin.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  void GetPlacementParams(int& defaultPlacement, int& allowedPlacements) override;
  // The top at the body's top, the middle at M, the bottom at 0, whatever the placement.
  double GetLocalHeight(HeightLocation location, PlacementType placement) override;
  double GetLocalHeight(HeightLocation location) override;

 protected:
  // Empty sizes and a male joint.
  MvSideDiffusor();
  // The joint type and the joint made by it.
  explicit MvSideDiffusor(CircJointType jointType);

  void Initialize() override { MakeCircJointOfType(); }
  virtual double TopHeight() const = 0;
  virtual double ConnectionHeight() const = 0;  // M
  // The frame of a joint on the connection's axis at x.
  MvSituation ConnectionFrame(double x) const;
  // Turns the chain to run along +x from the connection's axis at x.
  void StartConnection(MvGraphicalChain& chain, double x) const;
};
