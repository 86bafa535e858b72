// A single line of text: its string, position, height, rotation about its normal,
// width factor, oblique angle, text style and justification (horizontal and vertical
// mode with the alignment point that justified text is placed by).
//
// The stand-in draws and measures text by one metric (AcGiTextStyle.h): each character
// advances the height times the width factor, and the text's box runs from its base line
// up to its height, from the point it is placed by (the position, or the alignment
// point of justified text) along its direction.
#pragma once

#include <string>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcDbEntity.h"

class AcDbExtents;
class AcGiTextStyle;

namespace AcDb {
enum TextHorzMode { kTextLeft = 0, kTextCenter = 1, kTextRight = 2, kTextAlign = 3, kTextMid = 4, kTextFit = 5 };
enum TextVertMode { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };
}  // namespace AcDb

class AcDbText : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbText)

  AcDbText() = default;
  AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style = AcDbObjectId::kNull,
           double height = 0.0, double rotation = 0.0);

  AcGePoint3d position() const { return position_; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);
  AcGePoint3d alignmentPoint() const { return alignment_; }
  Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& point);
  // The string, owned by the text and valid until it changes.
  const ACHAR* textString() const { return text_.c_str(); }
  Acad::ErrorStatus setTextString(const ACHAR* text);
  double height() const { return height_; }
  Acad::ErrorStatus setHeight(double height);
  double rotation() const { return rotation_; }
  Acad::ErrorStatus setRotation(double rotation);
  double widthFactor() const { return widthFactor_; }
  Acad::ErrorStatus setWidthFactor(double factor);
  double oblique() const { return oblique_; }
  Acad::ErrorStatus setOblique(double angle);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double thickness() const { return thickness_; }
  Acad::ErrorStatus setThickness(double thickness);
  // The text style record; null means the database's "Standard" style.
  AcDbObjectId textStyle() const { return style_; }
  Acad::ErrorStatus setTextStyle(AcDbObjectId style);
  AcDb::TextHorzMode horizontalMode() const { return horizontal_; }
  Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
  AcDb::TextVertMode verticalMode() const { return vertical_; }
  Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);
  // Left on the base line places by position; every other justification by the
  // alignment point.
  bool isDefaultAlignment() const { return horizontal_ == AcDb::kTextLeft && vertical_ == AcDb::kTextBase; }
  // The box round the corners of the text's box (without its obliquing) in world
  // coordinates, the point it is drawn at among them; eNotApplicable for an empty
  // string, which has none.
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  // The string with its style's font, at the text's own height, width factor and oblique
  // angle, along its rotation in the plane of its normal.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // Position, alignment point, normal and rotation by a similarity (for a mirroring one
  // the text keeps reading along its mapped direction, so its normal turns over);
  // height and thickness scale with it. eCannotScaleNonUniformly, nothing changed, for
  // any other matrix.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  std::wstring styleName() const;
  // The style the text draws with: its own record's, at its height and width factor.
  AcGiTextStyle drawingStyle() const;
  // The unit direction along the text in the plane of its normal.
  AcGeVector3d direction() const;

  std::wstring text_;
  AcGePoint3d position_;
  AcGePoint3d alignment_;
  AcGeVector3d normal_{0, 0, 1};
  AcDbObjectId style_;
  double height_ = 0.0;
  double rotation_ = 0.0;
  double widthFactor_ = 1.0;
  double oblique_ = 0.0;
  double thickness_ = 0.0;
  AcDb::TextHorzMode horizontal_ = AcDb::kTextLeft;
  AcDb::TextVertMode vertical_ = AcDb::kTextBase;
};
