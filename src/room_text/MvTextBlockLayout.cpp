/*
 * Rebuilds a text block's drawing from the measures of its rows. Texts are measured first, and the
 * heights and widths found give the base lines, the frame and the leader's end, which agree only
 * when they come from the same rows. Texts are placed in world coordinates through the placement,
 * while frame lines and shapes are set in block coordinates. A product block's row lines take
 * their place from the texts and so are laid after them.
 */
#include "room_text/MvTextBlockLayout.h"

#include <algorithm>
#include <cmath>

#include "acge/AcGePoint2d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbExtents.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcDbText.h"
#include "host/MvAcEntity.h"
#include "joint/MvJoint.h"
#include "product/MvProduct.h"
#include "room_text/MvAcRoomTextController.h"
#include "win/WinCodePage.h"
#include "win/WinCrt.h"

namespace {

constexpr double kRowWidthFactor = 0.4;  // of a row's height, added to its text with perRowWidth

bool IsLeft(int attachment) { return attachment < 3; }

// Must equal the constant of the same name in MvTextBlockRows.cpp, which the margin and frame size
// come from; otherwise the texts leave the rows the frame allows for.
constexpr double kRoomSpacing = 0.4;  // of a room row's height, below and above its text

// Sets the line when it is open for write.
void SetLine(AcDbLine* line, const AcGePoint3d& start, const AcGePoint3d& end) {
  if (line == nullptr || !line->isWriteEnabled()) return;
  line->setStartPoint(start);
  line->setEndPoint(end);
}

void SetLine(AcDbLine* line, const AcGePoint3d& start, const AcGePoint3d& end, bool visible) {
  SetLine(line, start, end);
  SetEntityVisible(line, visible);
}

// The text laid flat on its base line, justified as asked, then turned into placement.
void Lay(AcDbText& text, AcDb::TextHorzMode mode, const AcGeMatrix3d& placement) {
  text.setVerticalMode(AcDb::kTextBase);
  text.setHorizontalMode(mode);
  // The old normal and rotation are cleared because transformBy turns the text from where it
  // stands; left in place, they would add to placement's turn at each new layout.
  text.setNormal(AcGeVector3d::kZAxis);
  text.setRotation(0.0);
  // This carries the text's old point along too, so callers set the position or alignment point
  // only after Lay.
  text.transformBy(placement);
}

// The placement moved so that its origin is the point.
AcGeMatrix3d WithOrigin(const AcGeMatrix3d& placement, const AcGePoint3d& origin) {
  AcGeMatrix3d move;
  move.setToTranslation(origin - placement * AcGePoint3d::kOrigin);
  return move * placement;
}

// The frame circle's centre in block coordinates: the gap widens the block away from the
// leader.
AcGePoint3d FrameCentre(double width, double height, double gap, bool left) {
  // For width 10, height 4 and gap 1 the centre is (5.5, 2) with the leader on the left and (4.5,
  // 2) with it on the right.
  return AcGePoint3d(width / 2 + (left ? gap / 2 : -gap / 2), height / 2, 0);
}

void SetFrameShape(AcDbEntity* shape, double width, double height, double gap, bool left) {
  if (shape == nullptr || !shape->isWriteEnabled()) return;
  if (auto* circle = AcDbCircle::cast(shape)) {
    circle->setCenter(FrameCentre(width, height, gap, left));
    // The longer side sets the radius: 10 by 4 with gap 1 gives 5 + 1 = 6. LeaderEndOnFrame
    // repeats the formula, so both must change together or the leader misses the circle.
    circle->setRadius(std::max(width, height) / 2 + gap);
    return;
  }
  auto* polyline = AcDbPolyline::cast(shape);
  if (polyline == nullptr) return;
  // The gap widens the block on the side away from the leader.
  double x0 = 0.0;
  if (left) {
    width += gap;
  } else {
    x0 = -gap;
  }
  while (polyline->numVerts() > 0) polyline->removeVertexAt(0);
  for (const AcGePoint2d& corner :
       {AcGePoint2d(x0, 0), AcGePoint2d(x0, height), AcGePoint2d(width, height), AcGePoint2d(width, 0)}) {
    polyline->addVertexAt(polyline->numVerts(), corner);
  }
  polyline->setClosed(true);
}

// Lays the row line along its text: in the row's frame from x0 to x0 + w, above the text
// by the offset or below its base line by it.
void LayRowLine(AcDbPolyline& polyline, const AcDbText& text, const TextBlockRow& row, bool right, bool above,
                const MvTextSettings& settings) {
  // The origin is the text's own anchor: a right-aligned text reaches back from it, so a width of
  // 10 spans -10 to 0 instead of 0 to 10.
  const double x0 = right ? -row.width : 0.0;
  const double y = above ? row.height + settings.textValue3 : -settings.textValue3;
  // The 2D vertices count in the polyline's own plane, so that plane is made flat first; only then
  // does the transform carry them from the row's frame onto the text.
  polyline.setNormal(AcGeVector3d::kZAxis);
  polyline.setElevation(0.0);
  polyline.setPointAt(1, AcGePoint2d(x0, y));
  polyline.setPointAt(0, AcGePoint2d(x0 + row.width, y));
  for (unsigned int vertex : {0u, 1u}) polyline.setWidthsAt(vertex, settings.textValue4, settings.textValue4);
  polyline.transformBy(TextRowFrame(text, right ? text.alignmentPoint() : text.position()));
}

// The sum of the distances from each joint of the erased product to the first parallel
// joint of the candidate; false when no joint has a parallel one.
bool JointDistance(const MvProduct& erased, const MvProduct& candidate, double& sum) {
  sum = 0.0;
  bool matched = false;
  for (const auto& [index, joint] : erased.joints.GetEntries()) {
    if (joint == nullptr) continue;
    const std::unique_ptr<MvJoint> own(erased.GetGlobalJoint(index));
    for (const auto& [otherIndex, otherJoint] : candidate.joints.GetEntries()) {
      if (otherJoint == nullptr) continue;
      const std::unique_ptr<MvJoint> other(candidate.GetGlobalJoint(otherIndex));
      // Opposite directions count as parallel too. The order of the candidate's joints matters,
      // since the first parallel one ends the search and a later one is not compared.
      if (!other->situation.xAxis.isParallelTo(own->situation.xAxis)) continue;
      sum += own->situation.origin.distanceTo(other->situation.origin);
      matched = true;
      break;
    }
  }
  // An erased joint without a partner adds nothing, so a sum of 0 can stand for a perfect fit; the
  // flag alone tells that from no match.
  return matched;
}

}  // namespace

double TextRowWidth(const AcDbEntity* entity) {
  const AcDbText* text = AcDbText::cast(entity);
  if (text == nullptr || *text->textString() == L'\0') return 0.0;
  // The copy is turned flat in place of the const text. A text 10 wide and 2 high standing at 90
  // degrees would otherwise measure 2 along x.
  const std::unique_ptr<AcRxObject> copy(text->clone());
  AcDbText* flat = AcDbText::cast(copy.get());
  if (flat == nullptr) return 0.0;
  flat->setNormal(AcGeVector3d::kZAxis);
  flat->setRotation(0.0);
  AcDbExtents extents;
  if (flat->getGeomExtents(extents) != Acad::eOk) return 0.0;
  return std::fabs(extents.maxPoint().x - extents.minPoint().x);
}

AcGeMatrix3d TextRowFrame(const AcDbText& text, const AcGePoint3d& origin) {
  const AcGeVector3d z = text.normal().normal();
  AcGeVector3d x = z.perpVector().normal();
  x.rotateBy(text.rotation(), z);
  AcGeMatrix3d frame;
  frame.setCoordSystem(origin, x, z.crossProduct(x), z);
  return frame;
}

TextBlockRows MeasureTextRows(const std::vector<AcDbText*>& texts) {
  TextBlockRows rows;
  rows.reserve(texts.size());
  for (const AcDbText* text : texts) {
    rows.push_back(text != nullptr ? TextBlockRow{text->height(), TextRowWidth(text)} : TextBlockRow{});
  }
  return rows;
}

void PlaceRoomRows(const std::vector<AcDbText*>& texts, const AcGeMatrix3d& placement) {
  const TextBlockRows rows = MeasureTextRows(texts);
  const AcGeVector3d yAxis = placement * AcGeVector3d::kYAxis;
  AcGePoint3d point = placement * AcGePoint3d::kOrigin + RoomRowMargin(rows) * (placement * AcGeVector3d::kXAxis);
  for (size_t i = 0; i < texts.size(); ++i) {
    const double height = rows[i].height;
    // The point climbs 0.4 h to the base line, then 1.4 h to the row's top. Heights 2.5 and 5 put
    // base lines at 1 and 1 + 3.5 + 2 = 6.5, as RoomRowOffset does.
    point += kRoomSpacing * height * yAxis;
    AcDbText* text = texts[i];
    if (text != nullptr && (text->isWriteEnabled() || text->upgradeOpen() == Acad::eOk)) {
      Lay(*text, AcDb::kTextLeft, placement);
      text->setPosition(point);
    }
    point += (height + kRoomSpacing * height) * yAxis;
  }
}

void SetRoomFrameLines(const TextBlockRows& rows, AcDbLine* top, AcDbLine* bottom, AcDbLine* left, AcDbLine* right) {
  const double w = RoomBlockWidth(rows);
  const double h = RoomBlockHeight(rows);
  SetLine(top, AcGePoint3d(0, h, 0), AcGePoint3d(w, h, 0));
  SetLine(bottom, AcGePoint3d(0, 0, 0), AcGePoint3d(w, 0, 0));
  SetLine(left, AcGePoint3d(0, 0, 0), AcGePoint3d(0, h, 0));
  SetLine(right, AcGePoint3d(w, 0, 0), AcGePoint3d(w, h, 0));
}

AcGePoint3d LeaderEndOnFrame(const MvTextSettings& settings, const TextBlockRows& rows,
                             const AcGeMatrix3d& placement, int attachment, const AcGePoint3d& target) {
  const double width = ProductBlockWidth(settings, rows);
  const double height = ProductBlockHeight(settings, rows);
  const double gap = settings.textValue2;
  const double radius = std::max(width, height) / 2 + gap;
  const AcGePoint3d centre = placement * FrameCentre(width, height, gap, IsLeft(attachment));
  // With the target's own z the direction would tilt and the end would leave the circle's plane. A
  // target inside the circle still gives a point on the circle.
  const AcGePoint3d level(target.x, target.y, centre.z);
  // A target at the centre gives no direction: the centre itself.
  return centre + (level - centre).normal() * radius;
}

void SetPlacementOrigin(MvAcTextController& controller, const AcGePoint3d& origin) {
  controller.placement = WithOrigin(controller.placement, origin);
}

void SetPlacementOrigin(MvAcRoomTextController& controller, const AcGePoint3d& origin) {
  controller.placement = WithOrigin(controller.placement, origin);
}

void SetEntityVisible(AcDbEntity* entity, bool visible) {
  if (entity == nullptr || !entity->isWriteEnabled()) return;
  entity->setVisibility(visible ? AcDb::kVisible : AcDb::kInvisible);
}

void SetProductFrame(const MvTextSettings& settings, const TextBlockRows& rows, const std::vector<AcDbLine*>& lines,
                     AcDbEntity* frameShape, bool perRowWidth, int attachment) {
  // The loop reads lines[2i] and lines[2i + 1] unchecked, so this test keeps it in range. No rows
  // with no lines pass it, and the frame shape is still set.
  if (lines.size() != 2 * rows.size()) return;
  const bool left = IsLeft(attachment);
  const double width = ProductBlockWidth(settings, rows);
  const double height = ProductBlockHeight(settings, rows);
  // The top row's side line closes the frame only where the leader meets its top.
  const bool topSide = (attachment == 2 || attachment == 5) && settings.textInt4 != 1 && settings.textInt2 != 2;
  double y = 0.0;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Rows stack upwards, so the last is the top row; the line under it follows textFlag1, the
    // others textFlag2.
    const bool last = i + 1 == rows.size();
    const double rowWidth = perRowWidth ? rows[i].width + kRowWidthFactor * rows[i].height : width;
    const double x0 = left ? 0.0 : width - rowWidth;
    SetLine(lines[2 * i], AcGePoint3d(x0, y, 0), AcGePoint3d(x0 + rowWidth, y, 0),
            last ? settings.textFlag1 : settings.textFlag2);
    const double below = y;
    y += ProductRowPitch(settings, rows[i]);
    const double side = left ? 0.0 : width;
    SetLine(lines[2 * i + 1], AcGePoint3d(side, below, 0), AcGePoint3d(side, y, 0),
            last ? topSide : settings.textFlag3);
  }
  SetFrameShape(frameShape, width, height, settings.textValue2, left);
}

void PlaceProductRows(const MvTextSettings& settings, const std::vector<AcDbText*>& texts,
                      const AcGeMatrix3d& placement, int attachment, const std::vector<AcDbPolyline*>& polylines,
                      const std::vector<MvAcTextController::RowLine>& entries) {
  const TextBlockRows rows = MeasureTextRows(texts);
  const double gap = settings.textValue2;
  const int alignment = settings.textInt1;
  const bool rightSide = !IsLeft(attachment);
  double x = gap;
  // x is the inset from the edge the texts are aligned to: the gap on the leader's side, 0 on the
  // far side, as the block's width holds one gap only. Alignment 2 follows the attachment and
  // keeps the gap; textInt2 2 drops it for alignment 0. With a widest row of 10 and gap 1,
  // alignment 1 ends the texts at 10 for attachment 4 and at 11 for attachment 1.
  if (alignment != 2 && ((alignment == 1) != rightSide || (settings.textInt2 == 2 && alignment == 0))) x = 0.0;
  const bool right = alignment == 1 || (alignment == 2 && rightSide);
  if (right) x = ProductBlockWidth(settings, rows) - x;
  const AcDb::TextHorzMode mode = right ? AcDb::kTextRight : AcDb::kTextLeft;

  const AcGeVector3d xAxis = placement * AcGeVector3d::kXAxis;
  const AcGeVector3d yAxis = placement * AcGeVector3d::kYAxis;
  AcGePoint3d point = placement * AcGePoint3d::kOrigin + x * xAxis;
  for (size_t i = 0; i < texts.size(); ++i) {
    AcDbText* text = texts[i];
    if (text != nullptr && text->isWriteEnabled()) {
      // The base line stands one gap above the row's bottom, as in ProductRowOffset. A text that
      // is skipped still uses up its pitch.
      const AcGePoint3d at = point + gap * yAxis;
      Lay(*text, mode, placement);
      if (right) {
        text->setAlignmentPoint(at);
      } else {
        text->setPosition(at);
      }
    }
    point += ProductRowPitch(settings, rows[i]) * yAxis;
  }

  for (size_t k = 0; k < polylines.size() && k < entries.size(); ++k) {
    AcDbPolyline* polyline = polylines[k];
    const int row = entries[k].rowIndex;
    if (polyline == nullptr || polyline->numVerts() != 2 || !polyline->isWriteEnabled()) continue;
    if (row < 0 || static_cast<size_t>(row) >= texts.size() || texts[row] == nullptr) continue;
    LayRowLine(*polyline, *texts[row], rows[row], right, entries[k].above, settings);
  }
}

ReplacementProduct FindReplacementProduct(MvProduct& erased, const std::vector<AcDbObjectId>& candidates) {
  ReplacementProduct best;
  // Has no meaning until best.product is set: the first match is taken whatever its sum, as none
  // could be below 0.
  double bestSum = 0.0;
  for (const AcDbObjectId& id : candidates) {
    MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
    if (entity == nullptr) continue;
    MvProduct* product = GetProduct(entity);
    // The product is copied while its entity is open, so the entity can be closed before any
    // comparison or early exit.
    std::unique_ptr<MvProduct> copy(product != nullptr ? dynamic_cast<MvProduct*>(product->Clone()) : nullptr);
    entity->close();
    if (copy == nullptr || copy->IsBreakable() != erased.IsBreakable()) continue;
    double sum = 0.0;
    if (!JointDistance(erased, *copy, sum)) continue;
    // Of equal sums the earlier candidate stays.
    if (best.product == nullptr || sum < bestSum) {
      best.product = std::move(copy);
      best.entityId = id;
      bestSum = sum;
    }
  }
  return best;
}

void TextRowSource(const RoomTextUpdateContext&, const MvAcRoomTextController&, std::vector<std::string>& rows,
                   std::set<int>& rowsToWrite) {
  rows.clear();
  rowsToWrite.clear();
}

void WriteRoomRowTexts(const std::vector<AcDbText*>& texts, const std::vector<std::string>& rows,
                       const std::set<int>& rowsToWrite) {
  if (rows.empty()) return;
  const size_t count = texts.size();
  const bool whole = count == rows.size();
  // With 5 texts and 3 rows there are two blanks: texts 0 and 1 are emptied and texts 2 to 4 take
  // rows 0 to 2. With more rows than texts, the first rows are used and the rest dropped.
  const size_t blanks = count > rows.size() ? count - rows.size() : 0;
  for (size_t k = 0; k < count; ++k) {
    AcDbText* text = texts[k];
    if (text == nullptr) continue;
    const std::string row = k < blanks ? std::string() : rows[k - blanks];
    // Equal texts are passed over before the upgrade, so an unchanged text is not opened for
    // write.
    if (_stricmp(win::WideToAnsi(text->textString()).c_str(), row.c_str()) == 0) continue;
    // The set counts from the end: of 4 texts, index 0 is number 3 and index 3 is number 0.
    if (whole && rowsToWrite.count(static_cast<int>(count - (k + 1))) == 0) continue;
    if (!text->isWriteEnabled() && text->upgradeOpen() != Acad::eOk) continue;
    text->setTextString(win::AnsiToWide(row).c_str());
  }
}

bool UpdateRoomRowTexts(const MvAcRoomTextController& controller, const std::vector<AcDbText*>& texts,
                        const std::vector<const MvTextPattern*>& patterns) {
  RoomTextUpdateContext context;
  context.patterns = patterns;
  bool opened = true;
  for (const AcDbObjectId& id : controller.productIds) {
    MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
    if (entity == nullptr) {
      opened = false;
      break;
    }
    context.products.push_back(entity);
  }
  std::vector<std::string> rows;
  std::set<int> rowsToWrite;
  if (opened) TextRowSource(context, controller, rows, rowsToWrite);
  // Runs after a failed open too, since the entities opened before it must still be closed. The
  // rows are strings of their own, so writing them needs no open product.
  for (MvAcEntity* entity : context.products) entity->close();
  if (!opened) return false;
  WriteRoomRowTexts(texts, rows, rowsToWrite);
  return true;
}
