// What the three grilles on a plenum box share (VGrillCircBoxSide, VGrillCircBoxBack,
// VGrillCircBoxTop): a box length1 along x, width1 along y and height1 high, its bottom
// centred on the origin; a grille plate length2 thick before its -x face, width2 along y
// and height2 along z, centred on that face; and a circular spigot of diameter, length
// long, out of the wall the class names, ending in the one joint, male or female by
// circJointType. A wall grille (MvWallGrille). The combination's boxRotation is carried
// and filed, and turns nothing here.
//
// A class gives its spigot (Spigot) and its heights in each placement (Heights); this
// base places the joint, builds the chain, names the grips and answers the heights.
//
// Record after the terminal part: the combination part (only above version 8), length1,
// length2, length, width1, width2 (doubles), diameter (a circular-dimension item),
// height1, height2 (doubles), circJointType, then what the class adds. A record older
// than version 12 gets a new joint of the joint type.
//
// Not a registered class: its subclasses are, each under "VTerminalCombination".
#pragma once

#include <vector>

#include "filing/MvCircDim.h"
#include "products/circular/MvCircField.h"
#include "products/terminal/MvShortList.h"
#include "products/terminal/MvWallGrille.h"
#include "products/terminal/VTerminalCombination.h"

class MvBoxGrille : public MvWallGrille<VTerminalCombination> {
 public:
  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Joint 0 at the spigot's free end, facing out of it.
  void UpdateJointStructure() override;
  // The middle of the box's front face, where the grille plate sits.
  AcGePoint3d GetCenter() override;
  // On the front face: "Middle" at half the box's height, "Top" at its top and "Bottom"
  // at its base.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  // The box, the grille plate before its front face, then the spigot.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
  // The class's heights of the placement: those of the ceiling and the floor, and of
  // the wall for every other placement. Any other location gives 0.
  double GetLocalHeight(HeightLocation location, PlacementType placement) override;
  // The heights on a wall, the modelled placement.
  double GetLocalHeight(HeightLocation location) override;

  double length1 = 0.0;  // of the box along x, from the grille's face to the back wall
  double length2 = 0.0;  // of the grille plate before the box
  double length = 0.0;   // of the spigot, from the box's wall to the joint
  double width1 = 0.0;   // of the box along y
  double width2 = 0.0;   // of the grille plate along y
  MvCircDim diameter;    // of the spigot and the joint
  double height1 = 0.0;  // of the box along z
  double height2 = 0.0;  // of the grille plate along z

 protected:
  using FieldList = MvShortList<MvCircField, 10>;

  // Where the spigot leaves the box: the box link's connection in the middle of that
  // wall, how far along x the spigot's axis lies from that middle, and the spigot's end,
  // joint 0's frame.
  struct Spigot {
    int face;
    double shift;
    MvSituation joint;
  };
  // The top, middle and bottom of one placement, above the origin.
  struct Levels {
    double top, middle, bottom;
  };
  struct Heights {
    Levels wall, ceiling, floor;
  };

  // Empty sizes and a male joint.
  MvBoxGrille();
  // Stores the sizes and the joint type and makes the joint; the subclass's constructor
  // places it once it holds its own sizes.
  MvBoxGrille(double width1, double width2, double length1, double length2, double length, double diameter,
              double height1, double height2, CircJointType jointType);

  void Exchange(ExchangeMap* map) override;
  // Joint 0 alone, new, by circJointType.
  void Initialize() override { MakeCircJointOfType(); }
  // The box link's connections the spigots leave from, each in the middle of its wall:
  // the top, the +y side and the +x back.
  static constexpr int kTopFace = 0;
  static constexpr int kSideFace = 3;
  static constexpr int kBackFace = 5;

  // The record's fields after the combination part: the shared ones, and those a class
  // adds after them.
  virtual FieldList Fields();
  virtual Spigot SpigotOf() const = 0;
  virtual Heights HeightsOf() const = 0;
  // The terminal, combination and field parts of a record, without placing the joint.
  void ReadGrilleParts(MvFiler* filer);

 private:
  Levels LevelsOf(PlacementType placement) const;
};
