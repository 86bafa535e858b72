/*
 * Places a string by a point, a normal and a rotation, and lays its own height, width factor and
 * slant over a text style. The baseline is not stored: direction() derives it from normal_ and
 * rotation_, and drawing, extents and transformation all use it, so they agree on where the text
 * lies. drawingStyle() likewise serves both drawing and measuring. Both readers hold the
 * justification modes as integers until their range is checked. Angles are in radians in memory
 * and in DWG, and in degrees in DXF.
 */
#include "arx/AcDbText.h"

#include <cmath>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfNamedRecords.h"
#include "arx/AcDbDxfRead.h"
#include "arx/AcDbExtents.h"
#include "arx/AcDbPlaneFrame.h"
#include "arx/AcDbTextStyleTable.h"
#include "arx/AcGiTextStyle.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcRxClass.h"
#include "arx/AcUt.h"

namespace {

AcRxObject* NewText() { return new AcDbText; }

constexpr double kDegrees = 180.0 / M_PI;
constexpr const ACHAR* kStandard = L"Standard";

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbText, AcDbEntity, L"TEXT", NewText)

AcDbText::AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style, double height,
                   double rotation)
    : text_(text != nullptr ? text : L""),
      position_(position),
      alignment_(position),
      style_(style),
      height_(height),
      rotation_(rotation) {}

Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& position) {
  assertWriteEnabled();
  position_ = position;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  alignment_ = point;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbText::setTextString(const ACHAR* text) {
  if (text == nullptr) return Acad::eInvalidInput;
  assertWriteEnabled();
  text_ = text;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbText::setHeight(double height) {
  // Written as a negated test so that NaN is refused too. Zero is allowed and leaves the size to
  // the style, as drawingStyle() shows.
  if (!(height >= 0.0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  height_ = height;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbText::setRotation(double rotation) {
  assertWriteEnabled();
  rotation_ = rotation;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbText::setWidthFactor(double factor) {
  // Zero is refused here, unlike for the height, and NaN fails the test as well.
  if (!(factor > 0.0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  widthFactor_ = factor;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbText::setOblique(double angle) {
  assertWriteEnabled();
  oblique_ = angle;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Stored at unit length, so the length of the caller's vector has no effect.
  normal_ = normal.normal();
  return Acad::eOk;
}
Acad::ErrorStatus AcDbText::setThickness(double thickness) {
  assertWriteEnabled();
  thickness_ = thickness;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId style) {
  assertWriteEnabled();
  style_ = style;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode) {
  // An enum argument can carry any integer cast to it, so the range is tested before the mode is
  // stored.
  if (!InRange(mode, AcDb::kTextLeft, AcDb::kTextFit)) return Acad::eInvalidInput;
  assertWriteEnabled();
  horizontal_ = mode;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode) {
  if (!InRange(mode, AcDb::kTextBase, AcDb::kTextTop)) return Acad::eInvalidInput;
  assertWriteEnabled();
  vertical_ = mode;
  return Acad::eOk;
}

std::wstring AcDbText::styleName() const {
  AcDbTextStyleTableRecord* style = nullptr;
  // The last argument lets an erased style open as well, so its name is still reported. A style
  // that cannot be opened is reported as Standard.
  if (acdbOpenObject(style, style_, AcDb::kForRead, true) != Acad::eOk) return kStandard;
  // Copied before close(), because getName() returns a reference into the record.
  std::wstring name = style->getName();
  style->close();
  return name;
}

void AcDbText::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"  Style = \"%ls\"\n", styleName().c_str());
  acutPrintf(L"  start point, X=%g  Y=%g  Z=%g\n", position_.x, position_.y, position_.z);
  acutPrintf(L"  height %g  rotation %g\n", height_, rotation_);
  acutPrintf(L"  text \"%ls\"\n", text_.c_str());
}

Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  std::wstring text;
  AcGePoint3d position, alignment;
  AcGeVector3d normal;
  AcDbHardPointerId style;
  double values[5] = {0, 0, 1, 0, 0};  // height, rotation, width factor, oblique, thickness
  Adesk::Int16 horizontal = 0, vertical = 0;
  filer->readString(text);
  filer->readPoint3d(&position);
  filer->readPoint3d(&alignment);
  filer->readVector3d(&normal);
  filer->readHardPointerId(&style);
  for (double& v : values) filer->readDouble(&v);
  filer->readInt16(&horizontal);
  filer->readInt16(&vertical);
  // The reads above go into locals and the status is looked at once, so a failed read leaves this
  // class's members as they were.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (!InRange(horizontal, AcDb::kTextLeft, AcDb::kTextFit) || !InRange(vertical, AcDb::kTextBase, AcDb::kTextTop)) {
    // The integers were read without error but name no mode, so the filer has to be told of the
    // failure as well as the caller.
    filer->setFilerStatus(Acad::eInvalidInput);
    return Acad::eInvalidInput;
  }
  text_ = std::move(text);
  position_ = position;
  alignment_ = alignment;
  normal_ = normal;
  style_ = style;
  height_ = values[0];
  rotation_ = values[1];
  widthFactor_ = values[2];
  oblique_ = values[3];
  thickness_ = values[4];
  horizontal_ = static_cast<AcDb::TextHorzMode>(horizontal);
  vertical_ = static_cast<AcDb::TextVertMode>(vertical);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(text_);
  filer->writePoint3d(position_);
  filer->writePoint3d(alignment_);
  filer->writeVector3d(normal_);
  filer->writeHardPointerId(style_);
  // The order must match values[] in dwgInFields(), which assigns its entries by position.
  for (double v : {height_, rotation_, widthFactor_, oblique_, thickness_}) filer->writeDouble(v);
  filer->writeInt16(static_cast<Adesk::Int16>(horizontal_));
  filer->writeInt16(static_cast<Adesk::Int16>(vertical_));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbText");
  // Groups at their default value are left out. When such a group is missing on reading, the
  // member keeps the value the object already had.
  if (thickness_ != 0.0) filer->writeDouble(39, thickness_);
  filer->writePoint3d(10, position_);
  filer->writeDouble(40, height_);
  filer->writeString(1, text_);
  // DXF holds the angles in degrees.
  if (rotation_ != 0.0) filer->writeDouble(50, rotation_ * kDegrees);
  if (widthFactor_ != 1.0) filer->writeDouble(41, widthFactor_);
  // A slant of pi / 12 radians goes out as 15.
  if (oblique_ != 0.0) filer->writeDouble(51, oblique_ * kDegrees);
  filer->writeString(AcDb::kDxfTextStyleName, styleName());
  if (horizontal_ != AcDb::kTextLeft) filer->writeInt16(72, static_cast<Adesk::Int16>(horizontal_));
  if (!isDefaultAlignment()) filer->writePoint3d(11, alignment_);
  filer->writeVector3d(AcDb::kDxfNormalX, normal_);
  // DXF gives TEXT two markers of the same name, with the vertical mode under the second;
  // dxfInFields() accepts the repeat.
  filer->writeString(AcDb::kDxfSubclass, L"AcDbText");
  if (vertical_ != AcDb::kTextBase) filer->writeInt16(73, static_cast<Adesk::Int16>(vertical_));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbText")) return filer->filerStatus();
  // Held aside until the groups are read, as the record is looked up by name only at the end; a
  // file without group 7 gets Standard.
  std::wstring style = kStandard;
  // A flag is needed because any point, the origin included, can be a real alignment point, so no
  // value could stand for "not given".
  bool alignmentGiven = false;
  int horizontal = AcDb::kTextLeft, vertical = AcDb::kTextBase;
  const Acad::ErrorStatus es = acdb_detail::ReadDxfGroups(filer, [&](const resbuf& rb) {
    const double* p = rb.resval.rpoint;
    switch (rb.restype) {
      case 1: text_ = acdb_detail::Text(rb); return true;
      case 7: style = acdb_detail::Text(rb); return true;
      case 10: position_.set(p[0], p[1], p[2]); return true;
      case 11: alignment_.set(p[0], p[1], p[2]); alignmentGiven = true; return true;
      case 39: thickness_ = rb.resval.rreal; return true;
      case 40: height_ = rb.resval.rreal; return true;
      case 41: widthFactor_ = rb.resval.rreal; return true;
      // Dividing undoes the factor used on writing: 90 becomes about 1.5708.
      case 50: rotation_ = rb.resval.rreal / kDegrees; return true;
      case 51: oblique_ = rb.resval.rreal / kDegrees; return true;
      case 72: horizontal = rb.resval.rint; return true;
      case 73: vertical = rb.resval.rint; return true;
      case 210: normal_.set(p[0], p[1], p[2]); return true;
      // Takes the second marker of this class as read; a marker of another subclass is not
      // claimed.
      case AcDb::kDxfSubclass: return std::wstring(acdb_detail::Text(rb)) == L"AcDbText";
      default: return false;
    }
  });
  if (es != Acad::eOk) return es;
  if (!InRange(horizontal, AcDb::kTextLeft, AcDb::kTextFit) || !InRange(vertical, AcDb::kTextBase, AcDb::kTextTop)) {
    return filer->setError(Acad::eInvalidDxfCode, L"\nError: text justification %d/%d out of range", horizontal,
                           vertical);
  }
  horizontal_ = static_cast<AcDb::TextHorzMode>(horizontal);
  vertical_ = static_cast<AcDb::TextVertMode>(vertical);
  // Done after all groups, when the position is final. Otherwise the alignment point would keep
  // the value it had before reading.
  if (!alignmentGiven) alignment_ = position_;
  // The style by name; DXFIN makes one the file lacks, another filer leaves the default.
  style_ = acdbDxfNamedRecord(filer, AcDbDatabase::kTextStyleTable, style.c_str());
  return Acad::eOk;
}

// A height of 2.5 replaces a style size of 3, while a height of 0 keeps the 3.
AcGiTextStyle AcDbText::drawingStyle() const {
  AcGiTextStyle style;
  // A text without a style of its own, or whose style is gone, draws with the defaults.
  if (!style_.isNull()) fromAcDbTextStyle(style, style_);
  // A zero height is the style's fixed height.
  if (height_ > 0.0 || style.textSize() <= 0.0) style.setTextSize(height_);
  // Set after the style is loaded, so the text's own width factor and slant take the place of the
  // style's.
  style.setXScale(widthFactor_);
  style.setObliquingAngle(oblique_);
  return style;
}

AcGeVector3d AcDbText::direction() const {
  // setNormal() stores unit vectors, but the file readers store what they find, so a zero normal
  // falls back to the Z axis and others are brought to unit length.
  const AcGeVector3d normal = normal_.isZeroLength() ? AcGeVector3d::kZAxis : normal_.normal();
  // This perpendicular is the zero of the rotation. subTransformBy() measures the angle back from
  // the same vector, so the two must change together.
  AcGeVector3d direction = normal.perpVector().normal();
  return direction.rotateBy(rotation_, normal);
}

bool AcDbText::subWorldDraw(AcGiWorldDraw* mode) {
  const AcGeVector3d normal = normal_.isZeroLength() ? AcGeVector3d::kZAxis : normal_.normal();
  // Justified text is placed by its alignment point.
  const AcGePoint3d& at = isDefaultAlignment() ? position_ : alignment_;
  mode->geometry().text(at, normal, direction(), text_.c_str(), -1, false, drawingStyle());
  return true;
}

Acad::ErrorStatus AcDbText::subTransformBy(const AcGeMatrix3d& xform) {
  double scale = 1.0;
  // One height cannot express unequal scaling along the two directions of the text, so such a
  // transform is refused before anything is changed.
  if (!acdbIsSimilarity(xform, scale) || scale <= 0.0) return Acad::eCannotScaleNonUniformly;
  const AcGeVector3d normal = normal_.isZeroLength() ? AcGeVector3d::kZAxis : normal_.normal();
  // Both directions in the text's plane are carried over and the normal is rebuilt from their
  // cross product, which keeps the three right-handed.
  const AcGeVector3d along = xform * direction();
  const AcGeVector3d up = xform * normal.crossProduct(direction());
  const AcGeVector3d newNormal = along.crossProduct(up).normal();
  assertWriteEnabled();
  position_ = xform * position_;
  alignment_ = xform * alignment_;
  normal_ = newNormal;
  // Measured afresh because a new normal can bring a new zero direction. If the normal stays the
  // same, a turn of 30 degrees about it takes a rotation of 10 degrees to 40.
  rotation_ = newNormal.perpVector().angleTo(along, newNormal);
  // Lengths alone follow the scale: a height of 2 scaled by 3 becomes 6, while the width factor is
  // a ratio and the slant an angle, and both stay.
  height_ *= scale;
  thickness_ *= scale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::getGeomExtents(AcDbExtents& extents) const {
  // An empty string covers no area, so the caller gets a status and its extents are left alone.
  if (text_.empty()) return Acad::eNotApplicable;
  const AcGePoint2d size = drawingStyle().extents(text_.c_str(), false, -1, false);
  const AcGeVector3d normal = normal_.isZeroLength() ? AcGeVector3d::kZAxis : normal_.normal();
  const AcGeVector3d along = direction();
  const AcGeVector3d up = normal.crossProduct(along);
  // Must choose the same point as subWorldDraw(), or the box would lie apart from the drawn text.
  const AcGePoint3d& at = isDefaultAlignment() ? position_ : alignment_;
  // Starts afresh, so extents the caller passed in do not widen the result.
  extents = AcDbExtents();
  // Adds the four corners of the text's rectangle. At the origin, with a size of 10 by 2, normal Z
  // and the baseline along Y, up is -X and the box runs from (-2, 0) to (0, 10).
  for (double x : {0.0, size.x}) {
    for (double y : {0.0, size.y}) extents.addPoint(at + along * x + up * y);
  }
  return Acad::eOk;
}
