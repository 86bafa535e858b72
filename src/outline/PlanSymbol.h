// The elements of the plan symbol pass and the symbol families that draw with them. A
// PlanSymbol holds what one product's symbol is drawn with: the creator (its target and
// styling), the product, the display kind of this product, the product plan frame's
// matrix, the drawing scale and the dot radius.
//
// Every element is held by an ArxObjectHolder from its creation: once the target took it
// the holder closes it, otherwise it deletes it.
#pragma once

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint2d.h"
#include "acge/AcGePoint3d.h"
#include "util/MvSituation.h"

class AcDbEntity;
class MvAcPlaneProjectionCreator;
class MvProduct;
class MvRectDim;

struct PlanSymbol {
  MvAcPlaneProjectionCreator& creator;
  MvProduct* product;
  int displayKind;
  MvSituation frame;  // the product plan frame
  AcGeMatrix3d matrix;  // of the frame
  double scale;         // S, the drawing scale
  double dotRadius;     // g

  // Appends the entity to the target and styles it with the display kind and
  // "AERODUX_CONTINUOUS"; then gives it back (closed, or deleted when not appended).
  void Output(AcDbEntity* entity) const;
  // The same with styling before appending (what hatches need).
  void OutputStyledFirst(AcDbEntity* entity) const;
  // A two-vertex polyline from a to b in symbol coordinates, transformed by the matrix.
  void Line(const AcGePoint2d& a, const AcGePoint2d& b) const;
  // An AcDbLine, transformed by the matrix when placed.
  void Segment(const AcGePoint3d& a, const AcGePoint3d& b, bool placed) const;
  // The filled disc of radius g on the point, transformed by the matrix.
  void Dot(double x, double y) const;
  // The circle outline of diameter k on the point, transformed by the matrix.
  void CircleOutline(double k, double x, double y) const;
};

// The plan reach of a rectangular section at a joint: the largest plan distance of its
// four corners from the joint's origin (drawing units).
double GetRectSectionPlanReach(const MvRectDim& section, MvSituation jointSituation);

// The families, in the order of the dispatch: each answers whether one of its classes
// matched (the product then gets no later family's symbol), drawn or not.
bool DrawDamperSymbol(const PlanSymbol& symbol);
bool DrawSilencerSymbol(const PlanSymbol& symbol);
bool DrawRadiatorOrVaneSymbol(const PlanSymbol& symbol);
bool DrawHatchedSymbol(const PlanSymbol& symbol, bool forOutlineBlock);
bool DrawFlexSymbol(const PlanSymbol& symbol);
