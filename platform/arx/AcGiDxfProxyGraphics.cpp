/*
 * Converts recorded drawing items into a little-endian stream of size-prefixed commands and back.
 * Encoding walks the recording in order, skips items that draw nothing, emits a colour command
 * where the colour changes, and fills in sizes and the count afterwards. Decoding cuts the stream
 * by those sizes and gives each command a reader of its own, so a bad field cannot run into the
 * next command. PutItem and ReadItem must agree on the order and width of the fields, so change
 * them together.
 */
#include "arx/AcGiDxfProxyGraphics.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "arx/AcGiProxyGraphics.h"
#include "arx/AcUtText.h"

namespace {

using Kind = AcGiRecordedItem::Kind;

// These values go into the stream as they stand and are matched on reading, so renumbering one
// makes existing data unreadable.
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
  // Reserves eight bytes for the total size and the command count, which finish fills in at
  // offsets 0 and 4.
  CommandWriter() { bytes_.assign(8, '\0'); }

  // Writes a zero where the size belongs and remembers its offset. Only one offset is kept, so
  // commands cannot nest and each needs its end before the next begin.
  void begin(CommandType type) {
    start_ = bytes_.size();
    putU32(0);
    putU32(type);
    ++count_;
  }
  // The size includes its own field and the type: a colour command is 4 + 4 + 4 = 12 bytes.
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
    // The other fields are 4 or 8 bytes wide, so only text can upset the alignment: "ab" takes 4 +
    // 2 bytes and gets 2 of padding, "abc" takes 6 + 2 and gets none.
    acut_detail::AppendUtf16Le(bytes_, 0);
    while (bytes_.size() % 4 != 0) bytes_ += '\0';
  }

  std::string finish() {
    // Without commands the reserved header is dropped too, so the caller can test for an empty
    // string.
    if (count_ == 0) return std::string();
    setU32(0, static_cast<std::uint32_t>(bytes_.size()));
    setU32(4, count_);
    // Gives the buffer away, so the writer must not be used after this.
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
  // PutItem relies on this test, because it reads points[0] of circles, arcs and texts unchecked.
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

// Reads one command's data; every read past its end fails the command.
class CommandReader {
 public:
  explicit CommandReader(std::string_view data) : data_(data) {}

  bool ok() const { return ok_; }
  std::uint32_t u32() {
    if (!need(4)) return 0;
    std::uint32_t value = 0;
    // Builds the value from the highest byte down, whatever the machine's byte order: 24 00 00 00
    // in hex gives 36. The unsigned cast stops bytes from 0x80 up from being sign-extended.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(data_[at_ + static_cast<std::size_t>(i)]);
    at_ += 4;
    return value;
  }
  double real() {
    if (!need(8)) return 0.0;
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(data_[at_ + static_cast<std::size_t>(i)]);
    at_ += 8;
    return std::bit_cast<double>(bits);
  }
  AcGePoint3d point() {
    // Separate declarations fix the reading order x, y, z.
    const double x = real(), y = real();
    return {x, y, real()};
  }
  AcGeVector3d vector() {
    const double x = real(), y = real();
    return {x, y, real()};
  }
  // count points, refused when they cannot all be there.
  std::vector<AcGePoint3d> points(std::uint32_t count) {
    std::vector<AcGePoint3d> out;
    // Tests the whole block, 24 bytes a point, before reserving, so a corrupt count cannot ask for
    // memory the data does not justify.
    if (!need(static_cast<std::size_t>(count) * 24)) return out;
    out.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) out.push_back(point());
    return out;
  }
  std::wstring text() {
    std::wstring out;
    // Data that ends before the terminating zero fails the reader, although the text read so far
    // is returned.
    while (need(2)) {
      const auto unit = static_cast<char16_t>(static_cast<unsigned char>(data_[at_]) |
                                              (static_cast<unsigned char>(data_[at_ + 1]) << 8));
      at_ += 2;
      if (unit == 0) return out;
      if (unit >= 0xD800 && unit < 0xDC00 && need(2)) {
        const auto low = static_cast<char16_t>(static_cast<unsigned char>(data_[at_]) |
                                               (static_cast<unsigned char>(data_[at_ + 1]) << 8));
        at_ += 2;
        out += static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
      } else {
        out += static_cast<wchar_t>(unit);
      }
    }
    return out;
  }

 private:
  bool need(std::size_t n) {
    // Compares by subtraction, which cannot wrap because at_ never passes the end. A failure
    // sticks: later reads return zeros, so callers may read several fields and test ok once.
    if (!ok_ || data_.size() - at_ < n) ok_ = false;
    return ok_;
  }
  std::string_view data_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

// The edge visibilities of a mesh or shell when its edge flags say they follow.
void ReadMeshTraits(CommandReader& in, AcGiRecordedItem& item, std::size_t edges) {
  // The face and vertex flags that follow are left unread, which is harmless because the next
  // command is found by size.
  if ((in.u32() & kEdgeVisibilities) == 0) return;
  item.edgeVisibility.reserve(edges);
  for (std::size_t e = 0; e < edges && in.ok(); ++e) item.edgeVisibility.push_back(static_cast<Adesk::UInt8>(in.u32()));
}

// The item of one command; false for a command of another type.
bool ReadItem(std::uint32_t type, CommandReader& in, AcGiRecordedItem& item) {
  switch (type) {
    case kPolyline:
    case kPolygon:
      item.kind = type == kPolyline ? Kind::kPolyline : Kind::kPolygon;
      item.points = in.points(in.u32());
      return true;
    case kCircle:
      item.kind = Kind::kCircle;
      item.points = {in.point()};
      item.radius = in.real();
      item.normal = in.vector();
      // The stream has no start vector for a circle, so any perpendicular to the normal, scaled to
      // the radius, serves.
      item.direction = item.normal.perpVector().normal() * item.radius;
      item.sweep = 2.0 * M_PI;
      return true;
    case kCircularArc:
      item.kind = Kind::kArc;
      item.points = {in.point()};
      item.radius = in.real();
      item.normal = in.vector();
      // Only the direction of the stored vector counts: (2, 0, 0) with radius 5 becomes (5, 0, 0).
      item.direction = in.vector().normal() * item.radius;
      item.sweep = in.real();
      item.arcType = static_cast<AcGiArcType>(in.u32());
      return true;
    case kMesh: {
      item.kind = Kind::kMesh;
      item.rows = in.u32();
      item.columns = in.u32();
      item.points = in.points(item.rows * item.columns);
      const std::size_t rows = item.rows, columns = item.columns;
      // Edges along the rows plus edges between them: 3 rows of 4 points give 3 × 3 + 2 × 4 = 17.
      // The zero tests keep the unsigned subtractions from wrapping.
      ReadMeshTraits(in, item, rows * (columns > 0 ? columns - 1 : 0) + (rows > 0 ? rows - 1 : 0) * columns);
      return true;
    }
    case kShell: {
      item.kind = Kind::kShell;
      item.points = in.points(in.u32());
      const std::uint32_t size = in.u32();
      std::size_t edges = 0;
      // Stops at the first failed read, so a false size adds at most one entry beyond the data.
      for (std::uint32_t i = 0; i < size && in.ok(); ++i) item.faceList.push_back(static_cast<Adesk::Int32>(in.u32()));
      // Each face is a count, taken without its sign, and that many vertex indices: 4 0 1 2 3 3 0
      // 1 2 holds two faces and 7 edges.
      for (std::size_t at = 0; at < item.faceList.size();) {
        const auto n = static_cast<std::size_t>(std::abs(item.faceList[at]));
        edges += n;
        for (std::size_t k = 1; k <= n; ++k) {
          if (at + k >= item.faceList.size() || item.faceList[at + k] < 0 ||
              static_cast<std::size_t>(item.faceList[at + k]) >= item.points.size()) {
            // A face that overruns the list or names a missing vertex empties it, so
            // DrawsSomething later drops this shell alone and decoding goes on.
            item.faceList.clear();
            return true;
          }
        }
        at += n + 1;
      }
      ReadMeshTraits(in, item, edges);
      return true;
    }
    case kUnicodeText:
      item.kind = Kind::kText;
      item.points = {in.point()};
      item.normal = in.vector();
      item.direction = in.vector();
      item.height = in.real();
      item.widthFactor = in.real();
      item.oblique = in.real();
      item.text = in.text();
      return true;
    default:
      return false;
  }
}

}  // namespace

bool acgiDecodeDxfProxyGraphics(std::string_view bytes, AcGiGeometryRecorder& recording) {
  CommandReader header(bytes.substr(0, 8));
  const std::uint32_t total = header.u32(), count = header.u32();
  // Bytes beyond the total are ignored; a total below 8 would make the later total - at wrap.
  if (!header.ok() || total > bytes.size() || total < 8) return false;
  // Items gather here and replace the caller's recording only on success.
  AcGiGeometryRecorder read;
  Adesk::UInt16 color = 256;
  std::size_t at = 8;
  for (std::uint32_t c = 0; c < count; ++c) {
    CommandReader head(bytes.substr(at, 8));
    const std::uint32_t size = head.u32(), type = head.u32();
    // A size below 8 would wrap size - 8.
    if (!head.ok() || size < 8 || size > total - at) return false;
    CommandReader in(bytes.substr(at + 8, size - 8));
    // Moves on before the data is interpreted, so unknown types and unread remainders are passed
    // over.
    at += size;
    if (type == kAttributeColor) {
      color = static_cast<Adesk::UInt16>(in.u32());
      continue;
    }
    AcGiRecordedItem item;
    if (!ReadItem(type, in, item)) continue;
    // One truncated item rejects the whole stream.
    if (!in.ok()) return false;
    item.traits.color = color;
    if (DrawsSomething(item)) read.append(std::move(item));
  }
  recording = std::move(read);
  return true;
}

std::string acgiEncodeDxfProxyGraphics(const AcGiGeometryRecorder& recording) {
  CommandWriter out;
  // Colours are states of the reader: one is written only where it changes.
  bool colorWritten = false;
  Adesk::UInt16 color = 0;
  for (const AcGiRecordedItem& item : recording.items()) {
    if (!DrawsSomething(item)) continue;
    // The flag forces a colour command before the first item, even when its colour equals the
    // initial 0.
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
