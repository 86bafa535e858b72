// What a regeneration drew: every geometry call as one item in world coordinates (the
// model transforms already applied), with the traits in force at the call and the
// entity being drawn. The host's REGEN fills it; PLOT and tests read it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcCmEntityColor.h"
#include "arx/AcDbObjectId.h"
#include "arx/AcGi.h"

struct AcGiRecordedTraits {
  Adesk::UInt16 color = 7;
  std::optional<AcCmEntityColor> trueColor;  // in place of color while set
  AcDbObjectId layerId;
  AcDbObjectId linetypeId;
  AcGiFillType fillType = kAcGiFillNever;
  AcDb::LineWeight lineWeight = AcDb::kLnWtByLwDefault;
  double linetypeScale = 1.0;
  double thickness = 0.0;
  Adesk::IntPtr selectionMarker = 0;
};

struct AcGiRecordedItem {
  enum class Kind { kPolyline, kPolygon, kCircle, kArc, kShell, kMesh, kText };

  Kind kind = Kind::kPolyline;
  AcDbObjectId entityId;        // the top-level entity being drawn
  bool fromViewportDraw = false;  // drawn by the viewport drawing, not the world drawing
  AcGiRecordedTraits traits;
  // Polyline and polygon vertices; shell and mesh vertices; circle, arc and text: the
  // centre or position alone.
  std::vector<AcGePoint3d> points;
  std::vector<Adesk::Int32> faceList;          // shell
  std::vector<Adesk::UInt8> edgeVisibility;    // shell and mesh; empty: every edge visible
  Adesk::UInt32 rows = 0, columns = 0;         // mesh
  AcGeVector3d normal{0, 0, 1};                // circle, arc, text
  AcGeVector3d direction{1, 0, 0};             // arc start (length = radius); text baseline
  double radius = 0.0;                         // circle, arc
  double sweep = 0.0;                          // arc, counter-clockwise about normal
  AcGiArcType arcType = kAcGiArcSimple;
  double height = 0.0, widthFactor = 1.0, oblique = 0.0;  // text
  std::wstring text;
};

// The corners of a text item's box in world coordinates, from its position along its
// baseline and up: one character is its height times its width factor wide (the
// stand-in's one metric, arx/AcGiTextStyle.h), the box its height high.
inline std::array<AcGePoint3d, 4> acgiTextCorners(const AcGiRecordedItem& item) {
  const AcGePoint3d& at = item.points.front();
  const AcGeVector3d along = item.direction * (static_cast<double>(item.text.size()) * item.height * item.widthFactor);
  const AcGeVector3d up = item.normal.crossProduct(item.direction).normal() * item.height;
  return {at, at + along, at + along + up, at + up};
}

class AcGiGeometryRecorder {
 public:
  const std::vector<AcGiRecordedItem>& items() const { return items_; }
  size_t size() const { return items_.size(); }
  void append(AcGiRecordedItem item) { items_.push_back(std::move(item)); }
  // Drops what was recorded after the first count items (a drawable that failed
  // half-way leaves nothing behind).
  void truncate(size_t count) {
    if (count < items_.size()) items_.resize(count);
  }
  void clear() { items_.clear(); }

 private:
  std::vector<AcGiRecordedItem> items_;
};
