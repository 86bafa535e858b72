#include "arx/AcGiDxfProxyGraphics.h"

#include <bit>
#include <cstdint>

#include "arx/AcGiProxyGraphics.h"
#include "arx/AcUtText.h"

namespace {

using Kind = AcGiRecordedItem::Kind;

enum CommandType : std::uint32_t {
  kCircle = 2,
  kCircularArc = 4,
  kPolyline = 6,
  kPolygon = 7,
  kMesh = 8,
  kShell = 9,
  kAttributeColor = 14,
  kUnicodeText = 36,
};

// The edge trait flag that says a visibility follows for every edge.
constexpr std::uint32_t kEdgeVisibilities = 0x40;

// Writes the commands into one buffer; each command's size is filled in when it ends.
class CommandWriter {
 public:
  CommandWriter() { bytes_.assign(8, '\0'); }

  void begin(CommandType type) {
    start_ = bytes_.size();
    putU32(0);
    putU32(type);
    ++count_;
  }
  void end() { setU32(start_, static_cast<std::uint32_t>(bytes_.size() - start_)); }

  void putU32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes_ += static_cast<char>((value >> shift) & 0xFF);
  }
  void putI32(std::int32_t value) { putU32(static_cast<std::uint32_t>(value)); }
  void putDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) bytes_ += static_cast<char>((bits >> shift) & 0xFF);
  }
  void putPoint(const AcGePoint3d& p) {
    putDouble(p.x);
    putDouble(p.y);
    putDouble(p.z);
  }
  void putVector(const AcGeVector3d& v) {
    putDouble(v.x);
    putDouble(v.y);
    putDouble(v.z);
  }
  // Zero-ended UTF-16, characters beyond the basic plane as surrogate pairs, padded to 4.
  void putText(const std::wstring& text) {
    for (const wchar_t c : text) {
      const auto code = static_cast<char32_t>(c);
      acut_detail::AppendUtf16Le(bytes_, code > 0x10FFFF ? char32_t{0xFFFD} : code);
    }
    acut_detail::AppendUtf16Le(bytes_, 0);
    while (bytes_.size() % 4 != 0) bytes_ += '\0';
  }

  std::string finish() {
    if (count_ == 0) return std::string();
    setU32(0, static_cast<std::uint32_t>(bytes_.size()));
    setU32(4, count_);
    return std::move(bytes_);
  }

 private:
  void setU32(std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes_[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
  }

  std::string bytes_;
  std::size_t start_ = 0;
  std::uint32_t count_ = 0;
};

void PutPoints(CommandWriter& out, const std::vector<AcGePoint3d>& points) {
  for (const AcGePoint3d& p : points) out.putPoint(p);
}

// Edge visibilities (when some edge is hidden), then no face or vertex traits.
void PutMeshTraits(CommandWriter& out, const AcGiRecordedItem& item) {
  if (item.edgeVisibility.empty()) {
    out.putU32(0);
  } else {
    out.putU32(kEdgeVisibilities);
    for (const Adesk::UInt8 visibility : item.edgeVisibility) out.putU32(visibility);
  }
  out.putU32(0);
  out.putU32(0);
}

// Items without points, and shells without faces, draw nothing: no command is written
// for them, nor a colour before them.
bool DrawsSomething(const AcGiRecordedItem& item) {
  return !item.points.empty() && (item.kind != Kind::kShell || !item.faceList.empty());
}

// One item that draws something.
void PutItem(CommandWriter& out, const AcGiRecordedItem& item) {
  const auto count = static_cast<std::uint32_t>(item.points.size());
  switch (item.kind) {
    case Kind::kPolyline:
    case Kind::kPolygon:
      out.begin(item.kind == Kind::kPolyline ? kPolyline : kPolygon);
      out.putU32(count);
      PutPoints(out, item.points);
      break;
    case Kind::kCircle:
      out.begin(kCircle);
      out.putPoint(item.points[0]);
      out.putDouble(item.radius);
      out.putVector(item.normal);
      break;
    case Kind::kArc:
      out.begin(kCircularArc);
      out.putPoint(item.points[0]);
      out.putDouble(item.radius);
      out.putVector(item.normal);
      out.putVector(item.direction);
      out.putDouble(item.sweep);
      out.putU32(static_cast<std::uint32_t>(item.arcType));
      break;
    case Kind::kMesh:
      out.begin(kMesh);
      out.putU32(item.rows);
      out.putU32(item.columns);
      PutPoints(out, item.points);
      PutMeshTraits(out, item);
      break;
    case Kind::kShell:
      out.begin(kShell);
      out.putU32(count);
      PutPoints(out, item.points);
      out.putU32(static_cast<std::uint32_t>(item.faceList.size()));
      for (const Adesk::Int32 entry : item.faceList) out.putI32(entry);
      PutMeshTraits(out, item);
      break;
    case Kind::kText:
      out.begin(kUnicodeText);
      out.putPoint(item.points[0]);
      out.putVector(item.normal);
      out.putVector(item.direction);
      out.putDouble(item.height);
      out.putDouble(item.widthFactor);
      out.putDouble(item.oblique);
      out.putText(item.text);
      break;
  }
  out.end();
}

}  // namespace

std::string acgiEncodeDxfProxyGraphics(const AcGiGeometryRecorder& recording) {
  CommandWriter out;
  // Colours are states of the reader: one is written only where it changes.
  bool colorWritten = false;
  Adesk::UInt16 color = 0;
  for (const AcGiRecordedItem& item : recording.items()) {
    if (!DrawsSomething(item)) continue;
    if (!colorWritten || item.traits.color != color) {
      out.begin(kAttributeColor);
      out.putU32(item.traits.color);
      out.end();
      colorWritten = true;
      color = item.traits.color;
    }
    PutItem(out, item);
  }
  return out.finish();
}

std::string acgiDxfProxyGraphicsOf(AcDbEntity* entity) {
  AcGiGeometryRecorder recorder;
  acgiRecordProxyGraphics(entity, recorder);
  return acgiEncodeDxfProxyGraphics(recorder);
}
