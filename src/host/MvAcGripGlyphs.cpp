/*
 * Draws a grip as a plus sign or a disc whose size is given in pixels. Each callback first builds
 * a GlyphFrame from the grip point, the viewport and the draw type, which settles size, colours
 * and plane; the shape is then placed through that frame. Traits stay in force for the geometry
 * that follows them, so the fill is drawn first and the outline over it.
 */
#include "host/MvAcGripGlyphs.h"

#include <cmath>
#include <numbers>

#include "acge/AcGeMatrix3d.h"
#include "arx/AcGiSubEntityTraits.h"
#include "arx/AcGiViewport.h"
#include "arx/AcGiViewportDraw.h"
#include "arx/AcGiViewportGeometry.h"

namespace {

constexpr Adesk::UInt16 kFillColor = 50;
constexpr Adesk::UInt16 kOutlineColor = 1;
constexpr Adesk::UInt16 kHoverColor = 4;
constexpr double kQuarterTurn = std::numbers::pi / 2;

// What both glyphs share: the size of a grip in drawing units, the colours and the
// orientation of the shape's frame.
struct GlyphFrame {
  GlyphFrame(AcDbGripData* gripData, AcGiViewportDraw* draw, AcDbGripOperations::DrawType type, int gripSize)
      : draw(draw), origin(gripData->gripPoint()) {
    AcGePoint2d pixels;
    draw->viewport().getNumPixelsInUnitSquare(AcGePoint3d::kOrigin, pixels);
    // Pixels divided by pixels per drawing unit, measured at the world origin: a grip size of 10
    // at 20 pixels per unit gives 0.5 units.
    size = gripSize / pixels.y;
    const bool hovered = type == AcDbGripOperations::kHoverGrip;
    fill = hovered ? kHoverColor : kFillColor;
    outline = hovered ? kHoverColor : kOutlineColor;
    AcGeMatrix3d eyeToWorld;
    draw->viewport().getEyeToWorldTransform(eyeToWorld);
    // An angle of 80 to 100 degrees between this direction and world Z counts as a view along the
    // plane.
    const AcGeVector3d eyeZ = (eyeToWorld * AcGeVector3d::kZAxis).normal();
    // A view along the horizontal plane: the glyph faces the viewer.
    if (std::abs(eyeZ.angleTo(AcGeVector3d::kZAxis) - kQuarterTurn) <= 10.0 * std::numbers::pi / 180.0) {
      xAxis = (eyeToWorld * AcGeVector3d::kXAxis).normal();
      normal = eyeZ;
    }
  }

  // The local point (x, y) of the shape, its x axis along the frame's current x.
  AcGePoint3d At(double x, double y) const { return origin + xAxis * x + normal.crossProduct(xAxis) * y; }
  void Turn() { xAxis.rotateBy(kQuarterTurn, normal); }
  void Traits(AcGiFillType fillType, double thickness, Adesk::UInt16 color) const {
    draw->subEntityTraits().setFillType(fillType);
    draw->subEntityTraits().setThickness(thickness);
    draw->subEntityTraits().setColor(color);
  }

  AcGiViewportDraw* draw;
  AcGePoint3d origin;
  double size = 0.0;
  Adesk::UInt16 fill = kFillColor;
  Adesk::UInt16 outline = kOutlineColor;
  AcGeVector3d xAxis = AcGeVector3d::kXAxis;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
};

}  // namespace

void DrawCrossGrip(AcDbGripData* gripData, AcGiViewportDraw* draw, const AcDbObjectId&,
                   AcDbGripOperations::DrawType type, AcGePoint3d*, int gripSize) {
  GlyphFrame frame(gripData, draw, type, gripSize);
  const double g = frame.size;
  // Half the width of a bar whose half length is g: for g = 8 it is 2.5, so a bar is 5 wide and 16
  // long.
  const double a = 2.5 * g / 8.0;
  frame.Traits(kAcGiFillAlways, 3, frame.fill);
  for (int bar = 0; bar < 2; ++bar) {
    if (bar > 0) frame.Turn();
    const AcGePoint3d corners[4] = {frame.At(-a, -g), frame.At(-a, g), frame.At(a, g), frame.At(a, -g)};
    draw->geometry().polygon(4, corners);
  }
  // The outlines go round from where the second bar stands, 90 degrees.
  draw->subEntityTraits().setColor(frame.outline);
  draw->subEntityTraits().setThickness(1);
  for (int arm = 0; arm < 4; ++arm) {
    // An open line round the end of one arm; it starts and stops at the inner corners shared with
    // the neighbouring arms, so four quarter turns close the outline with no line across the
    // centre.
    const AcGePoint3d outline[4] = {frame.At(-a, a), frame.At(-a, g), frame.At(a, g), frame.At(a, a)};
    draw->geometry().polyline(4, outline);
    frame.Turn();
  }
}

void DrawRoundGrip(AcDbGripData* gripData, AcGiViewportDraw* draw, const AcDbObjectId&,
                   AcDbGripOperations::DrawType type, AcGePoint3d*, int gripSize) {
  GlyphFrame frame(gripData, draw, type, gripSize);
  frame.Traits(kAcGiFillAlways, 3, frame.fill);
  draw->geometry().circle(frame.origin, 1.25 * frame.size, frame.normal);
  // With filling off, the second circle adds just the rim and the disc keeps its fill colour.
  frame.Traits(kAcGiFillNever, 1, frame.outline);
  draw->geometry().circle(frame.origin, 1.25 * frame.size, frame.normal);
}
