// A hatch: closed boundary loops in the plane of its normal at its elevation, filled by
// a pattern of parallel lines (user-defined: at the pattern angle, spaced patternSpace ×
// patternScale apart, crossed by a second family at right angles when double) or, for
// the predefined pattern "SOLID", as a filled area. Loops are 2D points with bulges (tan
// of a quarter of a segment's included angle); a loop is closed when its last point
// repeats its first. The fill alternates from loop to loop inward (the normal style);
// the other styles are kept and filed but fill the same way here. It is never
// associative to boundary objects.
//
// DXFOUT writes it; DXFIN keeps the HATCH records of a file whole (as it keeps kinds it
// does not model), since other writers' hatches carry edge paths and gradients.
//
// What it draws is made by evaluateHatch (and again after reading and transforming an
// evaluated hatch); a hatch that was never evaluated, or whose last evaluation failed,
// draws nothing. At most kMaxLinesPerFamily lines of each family are drawn.
#pragma once

#include <string>
#include <vector>

#include "acge/AcGePoint2d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcArray.h"
#include "arx/AcDbEntity.h"

using AcGePoint2dArray = AcArray<AcGePoint2d>;
using AcGeDoubleArray = AcArray<double>;

class AcGiCommonDraw;
class AcGiGeometry;

class AcDbHatch : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbHatch)

  enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
  enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
  enum HatchLoopType { kDefault = 0, kExternal = 1, kPolyline = 2, kDerived = 4, kTextbox = 8, kOutermost = 0x10 };
  static constexpr int kMaxLinesPerFamily = 10000;

  AcDbHatch() = default;

  bool associative() const { return false; }
  // Only false is taken: the stand-in keeps no boundary objects. eNotApplicable for true.
  Acad::ErrorStatus setAssociative(bool associative);

  HatchPatternType patternType() const { return patternType_; }
  const wchar_t* patternName() const { return patternName_.c_str(); }
  // A user-defined pattern has no name (the given one is dropped); a predefined one is
  // known only as "SOLID" (case-insensitive). eInvalidInput for any other.
  Acad::ErrorStatus setPattern(HatchPatternType type, const wchar_t* name);
  bool isSolidFill() const { return patternType_ == kPreDefined && patternName_ == L"SOLID"; }
  double patternAngle() const { return patternAngle_; }
  Acad::ErrorStatus setPatternAngle(double angle);
  double patternScale() const { return patternScale_; }
  // eInvalidInput for a scale that is not positive; so for the space.
  Acad::ErrorStatus setPatternScale(double scale);
  double patternSpace() const { return patternSpace_; }
  Acad::ErrorStatus setPatternSpace(double space);
  bool patternDouble() const { return patternDouble_; }
  Acad::ErrorStatus setPatternDouble(bool isDouble);
  HatchStyle hatchStyle() const { return style_; }
  Acad::ErrorStatus setHatchStyle(HatchStyle style);

  AcGeVector3d normal() const { return normal_; }
  // eInvalidInput for a zero vector.
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double elevation() const { return elevation_; }
  Acad::ErrorStatus setElevation(double elevation);

  int numLoops() const { return static_cast<int>(loops_.size()); }
  // A loop of polyline points; the type gains kPolyline. Bulges empty (all 0) or one per
  // point; eInvalidInput otherwise and for no points.
  Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges);
  Acad::ErrorStatus getLoopAt(int index, Adesk::Int32& loopType, AcGePoint2dArray& vertices,
                              AcGeDoubleArray& bulges) const;
  // 0 for an index past the end.
  Adesk::Int32 loopTypeAt(int index) const;
  Acad::ErrorStatus removeLoopAt(int index);

  // Makes the fill of the loops. eInvalidInput, nothing to draw, when there is no loop or
  // a loop is open (last point not its first), has fewer than two segments or encloses
  // no area.
  Acad::ErrorStatus evaluateHatch(bool underEstimateNumLines = false);
  bool isEvaluated() const { return evaluated_; }
  // The pattern lines made (2D, in the hatch's plane); none for a solid fill.
  int numHatchLines() const { return static_cast<int>(lines_.size()); }
  Acad::ErrorStatus getHatchLineDataAt(int index, AcGePoint2d& start, AcGePoint2d& end) const;
  // The solid fill as convex pieces (2D, in the hatch's plane); none for a pattern.
  int numFillPieces() const { return static_cast<int>(pieces_.size()); }
  const std::vector<AcGePoint2d>& fillPieceAt(int index) const { return pieces_.at(static_cast<size_t>(index)); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  // The pattern lines, or the solid pieces as filled polygons, in the hatch's plane.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
  // Loops, normal and elevation by a similarity (mirrors included); the pattern angle
  // follows the plane's turn and the scale the matrix's. eCannotScaleNonUniformly,
  // nothing changed, for any other matrix.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  struct Loop {
    Adesk::Int32 type = kDefault;
    std::vector<AcGePoint2d> points;
    std::vector<double> bulges;  // one per point
  };
  struct Line {
    AcGePoint2d start, end;
  };
  // The fill of the loops, or false for loops that cannot be filled.
  bool makeFill(std::vector<Line>& lines, std::vector<std::vector<AcGePoint2d>>& pieces) const;
  void draw(AcGiGeometry& geometry, const AcGiCommonDraw& mode) const;

  HatchPatternType patternType_ = kPreDefined;
  std::wstring patternName_ = L"SOLID";
  double patternAngle_ = 0.0;
  double patternScale_ = 1.0;
  double patternSpace_ = 1.0;
  bool patternDouble_ = false;
  HatchStyle style_ = kNormal;
  AcGeVector3d normal_{0, 0, 1};
  double elevation_ = 0.0;
  std::vector<Loop> loops_;
  bool evaluated_ = false;
  std::vector<Line> lines_;
  std::vector<std::vector<AcGePoint2d>> pieces_;
};
