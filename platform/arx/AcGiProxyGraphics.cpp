/*
 * Records what an entity draws, packs the recording into bytes, and later unpacks and replays it
 * into another world drawing. Decoding finishes before the first item is replayed, so damaged
 * bytes draw nothing at all. The encoder and ReadItem must keep the same field order and types,
 * because the bytes carry neither field names nor a version. Of an item's traits only the colour
 * index is kept.
 */
#include "arx/AcGiProxyGraphics.h"

#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbEntity.h"
#include "arx/AcGiEdgeData.h"
#include "arx/AcGiRecordingSession.h"
#include "arx/AcGiSubEntityTraits.h"
#include "arx/AcGiTextStyle.h"
#include "arx/AcGiWorldDraw.h"

namespace {

using Kind = AcGiRecordedItem::Kind;

// Kinds are stored by their enumerator number, so reordering Kind would change the meaning of
// saved bytes, and a kind added after kText must move this bound.
constexpr Adesk::Int16 kLastKind = static_cast<Adesk::Int16>(Kind::kText);

// Edges a shell's face list or a mesh has: what its visibility list must cover.
size_t EdgeCount(const AcGiRecordedItem& item) {
  if (item.kind == Kind::kMesh) {
    // Without this check the unsigned subtractions below would wrap round to huge counts.
    if (item.rows == 0 || item.columns == 0) return 0;
    // Edges along the rows, then along the columns: 3 rows by 4 columns give 3 * 3 + 2 * 4 = 17.
    return size_t{item.rows} * (item.columns - 1) + size_t{item.rows - 1} * item.columns;
  }
  size_t edges = 0;
  for (size_t at = 0; at < item.faceList.size();) {
    // Only the size of the count matters here, not its sign. Widening first keeps the absolute
    // value of the lowest Int32 representable. The list {4, 0, 1, 2, 3, -3, 4, 5, 6} has 4 + 3 = 7
    // edges.
    const size_t n = static_cast<size_t>(std::abs(static_cast<Adesk::Int64>(item.faceList[at])));
    edges += n;
    at += n + 1;
  }
  return edges;
}

// A count read from the bytes that at least minSize bytes each must follow.
bool ReadCount(AcDbDwgByteFiler& in, Adesk::UInt32& count, size_t minSize) {
  if (in.readUInt32(&count) != Acad::eOk) return false;
  // Dividing the bytes left, instead of multiplying the count, cannot overflow. It also bounds the
  // resize that follows: with 100 bytes left and a minSize of 25, a count above 4 is refused
  // before any memory is taken for it.
  return count <= (in.readLimit() - in.position()) / minSize;
}

bool ReadItem(AcDbDwgByteFiler& in, AcGiRecordedItem& item) {
  Adesk::Int16 kind = 0;
  Adesk::UInt16 color = 0;
  Adesk::UInt32 count = 0;
  if (in.readInt16(&kind) != Acad::eOk || kind < 0 || kind > kLastKind) return false;
  item.kind = static_cast<Kind>(kind);
  if (in.readUInt16(&color) != Acad::eOk) return false;
  item.traits.color = color;
  if (!ReadCount(in, count, 25)) return false;
  item.points.resize(count);
  // The result of each read is not looked at here; filerStatus is checked once after the last
  // field.
  for (AcGePoint3d& p : item.points) in.readPoint3d(&p);
  if (!ReadCount(in, count, 5)) return false;
  item.faceList.resize(count);
  for (Adesk::Int32& entry : item.faceList) in.readInt32(&entry);
  if (!ReadCount(in, count, 1)) return false;
  item.edgeVisibility.resize(count);
  if (count > 0 && in.readBytes(item.edgeVisibility.data(), count) != Acad::eOk) return false;
  Adesk::Int16 arcType = 0;
  in.readUInt32(&item.rows);
  in.readUInt32(&item.columns);
  in.readVector3d(&item.normal);
  in.readVector3d(&item.direction);
  in.readDouble(&item.radius);
  in.readDouble(&item.sweep);
  in.readInt16(&arcType);
  in.readDouble(&item.height);
  in.readDouble(&item.widthFactor);
  in.readDouble(&item.oblique);
  in.readString(item.text);
  // The arc type is checked as a number before the cast, so no value outside the enumeration
  // reaches a geometry.
  if (in.filerStatus() != Acad::eOk || arcType < kAcGiArcSimple || arcType > kAcGiArcChord) return false;
  item.arcType = static_cast<AcGiArcType>(arcType);
  // Replay hands mesh a bare pointer with rows and columns, so too few points would be read past
  // their end. Widening to size_t keeps the product from wrapping at 32 bits.
  if (item.kind == Kind::kMesh && size_t{item.rows} * item.columns != item.points.size()) return false;
  // The visibility list also travels without its length, so it must have one entry per edge or be
  // empty, which means that all edges are visible.
  return item.edgeVisibility.empty() || item.edgeVisibility.size() == EdgeCount(item);
}

}  // namespace

void acgiReplayRecordedItem(const AcGiRecordedItem& item, AcGiGeometry& geometry) {
  const AcGePoint3d* points = item.points.data();
  const auto count = static_cast<Adesk::UInt32>(item.points.size());
  AcGiEdgeData edges;
  // A copy, because setVisibility takes a non-const pointer and the item is const. It has to live
  // until the geometry call below returns.
  std::vector<Adesk::UInt8> visibility = item.edgeVisibility;
  if (!visibility.empty()) edges.setVisibility(visibility.data());
  const AcGiEdgeData* edgeData = visibility.empty() ? nullptr : &edges;
  switch (item.kind) {
    case AcGiRecordedItem::Kind::kPolyline:
      geometry.polyline(count, points);
      break;
    case AcGiRecordedItem::Kind::kPolygon:
      geometry.polygon(count, points);
      break;
    case AcGiRecordedItem::Kind::kCircle:
      // The centre is the item's first point; an item without points is skipped, as for arcs and
      // text below.
      if (count > 0) geometry.circle(points[0], item.radius, item.normal);
      break;
    case AcGiRecordedItem::Kind::kArc:
      if (count > 0) {
        geometry.circularArc(points[0], item.radius, item.normal, item.direction, item.sweep, item.arcType);
      }
      break;
    case AcGiRecordedItem::Kind::kShell:
      geometry.shell(count, points, static_cast<Adesk::UInt32>(item.faceList.size()), item.faceList.data(), edgeData);
      break;
    case AcGiRecordedItem::Kind::kMesh:
      geometry.mesh(item.rows, item.columns, points, edgeData);
      break;
    case AcGiRecordedItem::Kind::kText:
      if (count > 0) {
        geometry.text(points[0], item.normal, item.direction, item.height, item.widthFactor, item.oblique,
                      item.text.c_str());
      }
      break;
  }
}

std::string acgiEncodeProxyGraphics(const AcGiGeometryRecorder& recording) {
  // No items become no bytes rather than a count of zero, and decoding accepts empty bytes as an
  // empty recording.
  if (recording.size() == 0) return std::string();
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  out.writeUInt32(static_cast<Adesk::UInt32>(recording.size()));
  for (const AcGiRecordedItem& item : recording.items()) {
    out.writeInt16(static_cast<Adesk::Int16>(item.kind));
    out.writeUInt16(item.traits.color);
    out.writeUInt32(static_cast<Adesk::UInt32>(item.points.size()));
    for (const AcGePoint3d& p : item.points) out.writePoint3d(p);
    out.writeUInt32(static_cast<Adesk::UInt32>(item.faceList.size()));
    for (Adesk::Int32 entry : item.faceList) out.writeInt32(entry);
    out.writeUInt32(static_cast<Adesk::UInt32>(item.edgeVisibility.size()));
    // ReadItem likewise skips the byte read when the count is zero.
    if (!item.edgeVisibility.empty()) {
      out.writeBytes(item.edgeVisibility.data(), static_cast<Adesk::UInt32>(item.edgeVisibility.size()));
    }
    out.writeUInt32(item.rows);
    out.writeUInt32(item.columns);
    out.writeVector3d(item.normal);
    out.writeVector3d(item.direction);
    out.writeDouble(item.radius);
    out.writeDouble(item.sweep);
    out.writeInt16(static_cast<Adesk::Int16>(item.arcType));
    out.writeDouble(item.height);
    out.writeDouble(item.widthFactor);
    out.writeDouble(item.oblique);
    out.writeString(item.text);
  }
  return out.takeBytes();
}

bool acgiDecodeProxyGraphics(std::string_view bytes, AcGiGeometryRecorder& recording) {
  // Cleared first and again on failure, so the caller gets either the whole recording or an empty
  // one.
  recording.clear();
  if (bytes.empty()) return true;
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
  Adesk::UInt32 count = 0;
  // Every item takes at least a few dozen bytes.
  if (!ReadCount(in, count, 64)) return false;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    AcGiRecordedItem item;
    if (!ReadItem(in, item)) {
      recording.clear();
      return false;
    }
    recording.append(std::move(item));
  }
  // Bytes left over after the last item mean that the data is no such recording, so the items
  // already read are dropped too.
  if (!in.atEnd()) recording.clear();
  return in.atEnd();
}

void acgiRecordProxyGraphics(AcDbEntity* entity, AcGiGeometryRecorder& recorder) {
  AcGiRecordingSession session(recorder, entity->database(), AcGiRecordingViewport(), kAcGiSaveWorldDrawForProxy);
  // The world drawing alone, in the entity's own colour: a proxy has no viewport drawing.
  session.traits().setColor(entity->colorIndex());
  entity->worldDraw(&session.worldDraw());
}

std::string acgiProxyGraphicsOf(AcDbEntity* entity) {
  AcGiGeometryRecorder recorder;
  acgiRecordProxyGraphics(entity, recorder);
  return acgiEncodeProxyGraphics(recorder);
}

bool acgiDrawProxyGraphics(std::string_view bytes, AcGiWorldDraw* mode) {
  AcGiGeometryRecorder recording;
  if (!acgiDecodeProxyGraphics(bytes, recording)) return false;
  acgiDrawRecordedGraphics(recording, mode);
  return true;
}

void acgiDrawRecordedGraphics(const AcGiGeometryRecorder& recording, AcGiWorldDraw* mode) {
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  // Kept because the loop overwrites the colour on the caller's own traits.
  const Adesk::UInt16 color = traits.color();
  for (const AcGiRecordedItem& item : recording.items()) {
    // Must come before the replay, since a geometry call takes the traits in force at that moment.
    traits.setColor(item.traits.color);
    acgiReplayRecordedItem(item, mode->geometry());
  }
  traits.setColor(color);
}
