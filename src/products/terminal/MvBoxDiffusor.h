// What the ceiling diffusers under a plenum box share (VCircDiffusorCircBox,
// VRectDiffusorCircBox): on the local z axis a face plate of height4 from the origin, a
// middle part of height3 and a circular neck of height2, then the plenum box of height1,
// its top T = height1 + height2 + height3 + height4 high; a spigot of diameter1 leaves
// the box's +x end along +x, its axis spigotDrop below the top (M = T - spigotDrop). The
// one joint, male or female by circJointType, ends the spigot, facing +x, its second axis
// +y. Mounted in a ceiling only.
//
// A height set with stretch keeps the face where it is and gives the neck the room
// between the face and the box (SetHeight); the joint follows at the next
// UpdateJointStructure.
//
// Not a registered class: its subclasses are, each under "VTerminalCombination".
#pragma once

#include <vector>

#include "filing/MvCircDim.h"
#include "products/terminal/VTerminalCombination.h"

class MvBoxDiffusor : public VTerminalCombination {
 public:
  // Joint 0 at the spigot's end, (spigot length + box length - distance, 0, M).
  void UpdateJointStructure() override;
  // The spigot's axis on the diffuser's, (0, 0, M).
  AcGePoint3d GetCenter() override;
  // "Bottom" at the top of the face plate, "Middle" at the spigot's axis and "Top" at the
  // top of the box, on the diffuser's axis.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  void GetPlacementParams(int& defaultPlacement, int& allowedPlacements) override;
  HeightLocation GetHeightLocation() override { return HeightBottom; }
  // The top at T, the middle at M, the bottom at height4, whatever the placement.
  double GetLocalHeight(HeightLocation location, PlacementType placement) override;
  double GetLocalHeight(HeightLocation location) override;
  using VTerminal::SetHeight;
  // Without stretch the terminal's move. With stretch: the top goes to the height
  // (HeightTop), or to where the middle lands at it (HeightMiddle), or the face goes to
  // it (HeightBottom); the neck then fills what lies between the face and the box, 0
  // when there is no room left, and then, but for HeightBottom, the whole terminal goes
  // down so that the top still reaches its height. Other locations change nothing.
  void SetHeight(HeightLocation location, double height, bool stretch) override;

  MvCircDim diameter1;   // of the spigot and the joint
  double height1 = 0.0;  // of the plenum box
  double height2 = 0.0;  // of the neck
  double height3 = 0.0;  // of the middle part
  double height4 = 0.0;  // of the face plate

 protected:
  // The sizes of the box and its spigot, along x from the diffuser's axis.
  struct PlenumBox {
    double length;        // along x
    double width;         // along y
    double distance;      // from the diffuser's axis back to the box's -x end
    double spigotLength;  // from the box's wall to the joint
    double spigotDrop;    // from the top of the box down to the spigot's axis
  };

  // Empty sizes and a male joint.
  MvBoxDiffusor();
  // Stores the sizes and the joint type and makes the joint; the subclass's constructor
  // places it once it holds its other sizes.
  MvBoxDiffusor(double diameter1, double height1, double height2, double height3, double height4,
                CircJointType jointType);

  void Initialize() override { MakeCircJointOfType(); }
  virtual PlenumBox Plenum() const = 0;
  // Adds the box and its spigot to the chain of the diffuser's parts, which ends at the
  // neck's top.
  void AddPlenumAndSpigot(MvGraphicalChain& chain) const;

 private:
  double BoxTop() const { return height1 + height2 + height3 + height4; }
  double SpigotAxisHeight() const { return BoxTop() - Plenum().spigotDrop; }
};
