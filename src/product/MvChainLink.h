// The links of a graphical chain (MvGraphicalChain): simple solids, each modelled in its
// own frame, its placement. A link runs along its local +Z from z = 0 (its start) to its
// axial length, its cross-section centred on the local Z axis; the free cone and cylinder
// links instead hold absolute end points in the chain's frame.
//
// Links keep MvObject's descriptor (they are not filed, cloned or exchanged), so the chain
// body tells their kinds apart by C++ class. Every kind derives from MvChainLink alone,
// and its fields follow the placement in the order its constructor takes them.
#pragma once

#include "acge/AcGePoint3d.h"
#include "modeler/Body.h"
#include "object/MvObject.h"
#include "util/MvSituation.h"

class MvChainLink : public MvObject {
 public:
  // The situation at a connection of the link, in the chain's frame: where a following
  // link starts and (its Z axis) the direction it runs in. Index 0 is the far end, 1 the
  // start facing back; a kind may add side faces. An index the kind does not list gives
  // the link's own placement.
  virtual MvSituation GetEndSituation(int index) const = 0;
  // A link that holds its own geometry assigns its body, in the chain's frame, to the
  // target and answers true; the others answer false, the target untouched, and the
  // chain body builds them by their class.
  virtual bool MakeBody(AModeler::Body& target, int facetCount) const;

  MvSituation placement;  // the link's local frame in the chain's frame

 protected:
  // The local situation carried into the chain's frame by the placement.
  MvSituation Placed(MvSituation local) const;
  // The far end (0) and the start facing back (1) of a link of the axial length; the
  // identity for every other index.
  MvSituation AxialEnd(int index, double length) const;
};

class MvPipeLink : public MvChainLink {
 public:
  MvPipeLink(double length, double diameter) : length(length), diameter(diameter) {}
  MvSituation GetEndSituation(int index) const override { return AxialEnd(index, length); }
  double length;
  double diameter;
};

// A pipe whose far end is cut at 45 degrees.
class MvAngledPipeLink : public MvChainLink {
 public:
  MvAngledPipeLink(double length, double diameter) : length(length), diameter(diameter) {}
  MvSituation GetEndSituation(int index) const override { return AxialEnd(index, length); }
  double length;
  double diameter;
};

// The half disc x <= 0 extruded along Z. Index 3: its flat side's middle at the start,
// facing −Y.
class MvHalfPipeLink : public MvChainLink {
 public:
  MvHalfPipeLink(double length, double radius) : length(length), radius(radius) {}
  MvSituation GetEndSituation(int index) const override;
  double length;
  double radius;
};

// The quarter disc x <= 0, y >= 0 extruded along Z. Index 2: on its −Y side, facing −Y;
// index 5: on its +X side, facing +X.
class MvQuarterPipeLink : public MvChainLink {
 public:
  MvQuarterPipeLink(double length, double radius) : length(length), radius(radius) {}
  MvSituation GetEndSituation(int index) const override;
  double length;
  double radius;
};

// The frustum from the first diameter at the start to the second at the far end.
class MvConicPipeLink : public MvChainLink {
 public:
  MvConicPipeLink(double length, double diameter1, double diameter2)
      : length(length), diameter1(diameter1), diameter2(diameter2) {}
  MvSituation GetEndSituation(int index) const override { return AxialEnd(index, length); }
  double length;
  double diameter1;
  double diameter2;
};

// The eccentric frustum the other way round: the second diameter at the start, set off
// along +X, the first at the far end on the axis; straight on its +X side.
class MvEccConicPipeLink : public MvChainLink {
 public:
  MvEccConicPipeLink(double length, double diameter1, double diameter2)
      : length(length), diameter1(diameter1), diameter2(diameter2) {}
  MvSituation GetEndSituation(int index) const override { return AxialEnd(index, length); }
  double length;
  double diameter1;
  double diameter2;
};

// The box of the extents from z = 0, centred across. Indexes 2 to 5: the middles of its
// −Y, +Y, −X and +X side faces, each facing outwards.
class MvBoxLink : public MvChainLink {
 public:
  // The index of the middle of the −X side face.
  static constexpr int kMinusXSide = 4;
  MvBoxLink(double length, double height, double width) : length(length), height(height), width(width) {}
  MvSituation GetEndSituation(int index) const override;
  double length;  // along Z
  double height;  // along Y
  double width;   // along X
};

// The box whose far end is cut at 30 degrees, full length at x = −width/2; its
// connections are those of the plain box.
class MvAngledBoxLink : public MvChainLink {
 public:
  MvAngledBoxLink(double length, double height, double width) : length(length), height(height), width(width) {}
  MvSituation GetEndSituation(int index) const override;
  double length;  // along Z
  double height;  // along Y
  double width;   // along X
};

// The prism of a circular segment below the chord y = 0: the chord spans the chord width
// centred on the axis; the depth follows from both widths. Index 3 as the half pipe.
class MvBulgeLink : public MvChainLink {
 public:
  MvBulgeLink(double length, double chordWidth, double secondWidth)
      : length(length), chordWidth(chordWidth), secondWidth(secondWidth) {}
  MvSituation GetEndSituation(int index) const override;
  double length;
  double chordWidth;
  double secondWidth;
};

// From the rectangle at the start (extentX along X, extentY along Y) to the circle at the
// far end, both centred on the axis.
class MvRectCircTransLink : public MvChainLink {
 public:
  MvRectCircTransLink(double diameter, double length, double extentX, double extentY)
      : diameter(diameter), length(length), extentX(extentX), extentY(extentY) {}
  MvSituation GetEndSituation(int index) const override { return AxialEnd(index, length); }
  double diameter;
  double length;
  double extentX;
  double extentY;
};

// A cone between two absolute points; it does not carry the chain on (every index gives
// the identity).
class MvConeLink : public MvChainLink {
 public:
  MvConeLink(const AcGePoint3d& start, const AcGePoint3d& end, double startDiameter, double endDiameter)
      : start(start), end(end), startDiameter(startDiameter), endDiameter(endDiameter) {}
  MvSituation GetEndSituation(int) const override { return MvSituation(); }
  bool MakeBody(AModeler::Body& target, int facetCount) const override;
  AcGePoint3d start;
  AcGePoint3d end;
  double startDiameter;
  double endDiameter;
};

// A cylinder between two absolute points; as the cone link, it does not carry the chain
// on.
class MvCylinderLink : public MvChainLink {
 public:
  MvCylinderLink(const AcGePoint3d& start, const AcGePoint3d& end, double diameter)
      : start(start), end(end), diameter(diameter) {}
  MvSituation GetEndSituation(int) const override { return MvSituation(); }
  bool MakeBody(AModeler::Body& target, int facetCount) const override;
  AcGePoint3d start;
  AcGePoint3d end;
  double diameter;
};
