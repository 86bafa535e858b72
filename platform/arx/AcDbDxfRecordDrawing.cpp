/*
 * Draws a kept DXF record straight from its text groups, choosing a routine by the record's type
 * and falling back to proxy graphics for other types. Single values are looked up by code through
 * Fields, while lists with repeated codes are walked in file order, hatch paths with a Cursor.
 * Both only point into the record's groups, so the record must stay alive and unchanged during a
 * draw. Polylines, hatches, texts and block references are built as temporary host entities and
 * told to draw themselves; other shapes go to the geometry as sampled polylines or text.
 */
#include "arx/AcDbDxfRecordDrawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHatch.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbPlaneFrame.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcDbSpline.h"
#include "arx/AcDbText.h"
#include "arx/AcGiDxfProxyGraphics.h"
#include "arx/AcGiProxyGraphics.h"
#include "arx/AcGiSubEntityTraits.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcGiWorldGeometry.h"

namespace {

using Group = AcDbDxfRecordData::Group;
constexpr double kDegrees = std::numbers::pi / 180.0;

// Spaces are dropped first because from_chars does not skip them. Text after the number is
// ignored, so "12x" gives 12; an empty, unreadable, overflowing or non-finite value gives 0, so
// callers do their arithmetic on finite input. Characters beyond ASCII become '?', which ends the
// number.
double Real(const std::wstring& text) {
  std::string narrow;
  for (const wchar_t c : text) {
    if (c != L' ') narrow += static_cast<char>(c < 128 ? c : '?');
  }
  double value = 0.0;
  const auto [end, ec] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  return ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

// The groups of one record or sub-entity, from after its 0 group to the next.
class Fields {
 public:
  // Holds no copy: the two pointers are valid only while the vector of groups they point into is
  // unchanged.
  Fields(const Group* begin, const Group* end) : begin_(begin), end_(end) {}
  const Group* begin() const { return begin_; }
  const Group* end() const { return end_; }

  const std::wstring* text(int code) const {
    const Group* g = find(code);
    return g != end_ ? &g->value : nullptr;
  }
  // The fallback is for a group that is absent; one that is present but unreadable gives 0
  // instead.
  double real(int code, double fallback = 0.0) const {
    const Group* g = find(code);
    return g != end_ ? Real(g->value) : fallback;
  }
  int integer(int code, int fallback = 0) const { return static_cast<int>(real(code, fallback)); }
  bool has(int code) const { return find(code) != end_; }
  // The point of the x group code and the two after it (by 10).
  AcGePoint3d point(int code, const AcGePoint3d& fallback = AcGePoint3d::kOrigin) const {
    // Only the x group decides whether the point is present; an absent y or z counts as 0. Code 11
    // reads 11, 21 and 31, and code 210 reads 210, 220 and 230.
    if (!has(code)) return fallback;
    return {real(code), real(code + 10), real(code + 20)};
  }
  // Gives a unit vector in every case: an absent or zero extrusion becomes the Z axis, so callers
  // can build a plane from it without a test of their own.
  AcGeVector3d normal() const {
    const AcGePoint3d n = point(210, {0, 0, 1});
    const AcGeVector3d v(n.x, n.y, n.z);
    return v.isZeroLength() ? AcGeVector3d::kZAxis : v.normal();
  }

 private:
  // Finds the first group of the code only. Codes that repeat, such as a spline's knots or an
  // MTEXT's pieces, therefore have to be walked by the caller.
  const Group* find(int code) const {
    return std::find_if(begin_, end_, [code](const Group& g) { return g.code == code; });
  }
  const Group* begin_;
  const Group* end_;
};

// Reads groups in order, as lists and hatch paths are given.
class Cursor {
 public:
  Cursor(const Group* at, const Group* end) : at_(at), end_(end) {}
  bool atCode(int code) const { return at_ != end_ && at_->code == code; }
  // The next group's value when it has the code (it is taken), else the fallback.
  double take(int code, double fallback = 0.0) {
    // On another code the cursor stays where it is, which is how optional groups are read: the
    // fallback is returned and the next take sees the same group.
    if (!atCode(code)) return fallback;
    return Real((at_++)->value);
  }
  // Passes over groups up to the first of the code; false at the end.
  bool seek(int code) {
    while (at_ != end_ && at_->code != code) ++at_;
    return at_ != end_;
  }
  // Takes x, then y ten codes higher; the order matters because each take moves the cursor. Called
  // for its effect alone, it passes over a point that is not needed.
  AcGePoint2d point2d(int code) {
    const double x = take(code);
    return {x, take(code + 10)};
  }
  bool done() const { return at_ == end_; }

 private:
  const Group* at_;
  const Group* end_;
};

// The record's own groups and each sub-entity's, by type.
struct SubEntity {
  std::wstring type;
  Fields fields;
};
// Parts come out in file order. Each one ends at the next 0 group or the end of the list, and its
// Fields point into the given vector, not into the result.
std::vector<SubEntity> SubEntities(const std::vector<Group>& groups) {
  std::vector<SubEntity> out;
  const Group* end = groups.data() + groups.size();
  for (const Group* g = groups.data(); g != end; ++g) {
    if (g->code != 0) continue;
    const Group* next = std::find_if(g + 1, end, [](const Group& h) { return h.code == 0; });
    out.push_back({g->value, Fields(g + 1, next)});
  }
  return out;
}
// Stopping at the first 0 group keeps a lookup on the record from finding a value that belongs to
// a sub-entity, such as an ATTRIB's insertion point in place of the INSERT's.
Fields OwnFields(const std::vector<Group>& groups) {
  const Group* begin = groups.data();
  return {begin, std::find_if(begin, begin + groups.size(), [](const Group& g) { return g.code == 0; })};
}

// A point is drawn as a dot: a stroke of no length.
void DrawPoint(const Fields& f, AcGiWorldGeometry& geometry) {
  const AcGePoint3d points[2] = {f.point(10), f.point(10)};
  geometry.polyline(2, points);
}

// Its 2D vertices in their plane, with bulges and widths, drawn as the host's own
// polyline draws them; a 3D polyline's vertices as they are.
void DrawPolyline(const Fields& own, const std::vector<SubEntity>& parts, AcGiWorldDraw* mode) {
  const int flags = own.integer(70);
  // Bits 16 and 64 mark a polygon mesh and a polyface mesh, whose vertices do not form one running
  // line. Below, bit 1 means closed and bit 8 a 3D polyline.
  if ((flags & (16 | 64)) != 0) return;
  const bool closed = (flags & 1) != 0;
  std::vector<const Fields*> vertices;
  for (const SubEntity& part : parts) {
    // Spline frame control points are not on the curve.
    if (part.type == L"VERTEX" && (part.fields.integer(70) & 16) == 0) vertices.push_back(&part.fields);
  }
  if (vertices.size() < 2) return;
  if ((flags & 8) != 0) {
    std::vector<AcGePoint3d> points;
    for (const Fields* v : vertices) points.push_back(v->point(10));
    // The 3D branch passes plain points with no closed flag, so the closing segment is made by
    // repeating the first point.
    if (closed) points.push_back(points.front());
    mode->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
    return;
  }
  AcDbPolyline polyline;
  // The polyline's own widths are the defaults for vertices that give none: with 40 = 0.5 on the
  // record, a vertex without a 40 starts 0.5 wide, while one with 40 = 0 starts at 0.
  const double start = own.real(40), end = own.real(41);
  for (const Fields* v : vertices) {
    const auto index = polyline.numVerts();
    polyline.addVertexAt(index, {v->real(10), v->real(20)}, v->real(42), v->real(40, start), v->real(41, end));
  }
  polyline.setClosed(closed);
  // The vertices were added as 2D points, so height and plane come from the record's own groups,
  // not from the vertices' z values.
  polyline.setElevation(own.real(30));
  polyline.setNormal(own.normal());
  polyline.worldDraw(mode);
}

// The point of the NURBS curve at t (de Boor's algorithm on weighted points).
AcGePoint3d CurvePoint(int degree, const std::vector<double>& knots, const std::vector<AcGePoint3d>& points,
                       const std::vector<double>& weights, double t) {
  // Indexes the knots and points without checks of its own; CurvePoints has checked the counts and
  // the order before calling. The span found is the last, from degree to n - 1, whose starting
  // knot is not above t, so repeated knots are stepped over.
  const int n = static_cast<int>(points.size());
  int span = degree;
  while (span < n - 1 && t >= knots[static_cast<size_t>(span) + 1]) ++span;
  struct Weighted {
    double x, y, z, w;
  };
  // Only the degree + 1 control points that act on this span are loaded, each multiplied by its
  // weight. A weight that is missing or not positive counts as 1, so a spline without weights
  // comes out as a plain B-spline.
  std::vector<Weighted> d;
  for (int j = 0; j <= degree; ++j) {
    const auto i = static_cast<size_t>(span - degree + j);
    const double w = i < weights.size() && weights[i] > 0.0 ? weights[i] : 1.0;
    d.push_back({points[i].x * w, points[i].y * w, points[i].z * w, w});
  }
  for (int r = 1; r <= degree; ++r) {
    // j runs downwards so that d[j - 1] still holds the previous round's value when d[j] is
    // overwritten. A zero knot distance, from repeated knots, gives a = 0 instead of a division by
    // zero.
    for (int j = degree; j >= r; --j) {
      const auto i = static_cast<size_t>(span - degree + j);
      const double denominator = knots[i + static_cast<size_t>(degree - r) + 1] - knots[i];
      const double a = denominator > 0.0 ? (t - knots[i]) / denominator : 0.0;
      const Weighted& p = d[static_cast<size_t>(j) - 1];
      Weighted& q = d[static_cast<size_t>(j)];
      q = {p.x + a * (q.x - p.x), p.y + a * (q.y - p.y), p.z + a * (q.z - p.z), p.w + a * (q.w - p.w)};
    }
  }
  // After the last round d[degree] is the weighted curve point; dividing by w brings it back to
  // ordinary coordinates.
  const Weighted& e = d[static_cast<size_t>(degree)];
  return e.w != 0.0 ? AcGePoint3d(e.x / e.w, e.y / e.w, e.z / e.w) : points[static_cast<size_t>(span)];
}

// The curve sampled: 16 points a knot span; the control polygon itself when the knots
// do not fit the points and degree.
std::vector<AcGePoint3d> CurvePoints(int degree, const std::vector<double>& knots,
                                     const std::vector<AcGePoint3d>& points, const std::vector<double>& weights) {
  const size_t n = points.size();
  // CurvePoint relies on these conditions: at least degree + 1 points, exactly n + degree + 1
  // knots, and knots in rising order. A cubic with 4 points needs 8 knots.
  if (degree < 1 || n < static_cast<size_t>(degree) + 1 || knots.size() != n + static_cast<size_t>(degree) + 1 ||
      !std::is_sorted(knots.begin(), knots.end())) {
    return points;
  }
  // The curve is defined only between these two knots; those outside merely shape its ends. For a
  // cubic with knots 0 0 0 0 1 1 1 1 they are knots[3] = 0 and knots[4] = 1.
  const double from = knots[static_cast<size_t>(degree)], to = knots[n];
  if (!(to > from)) return points;
  // The samples are spaced evenly over the whole parameter range, not span by span: 7 points of
  // degree 3 give 16 * 4 = 64 steps and 65 points.
  const int samples = 16 * static_cast<int>(n - static_cast<size_t>(degree));
  std::vector<AcGePoint3d> out;
  for (int s = 0; s <= samples; ++s) {
    const double t = s == samples ? to : from + (to - from) * s / samples;
    out.push_back(CurvePoint(degree, knots, points, weights, std::min(t, std::nextafter(to, from))));
  }
  // The end is where the clamped curve ends: the last sample was taken just inside it.
  if (knots.back() == to && knots[n - 1] == to) out.back() = points.back();
  return out;
}

// Knots (40), weights (41), control points (10) and fit points (11) repeat, so the groups are
// walked once and sorted into lists. A weight belongs to the control point at the same position in
// its list.
void DrawSpline(const Fields& f, AcGiWorldDraw* mode) {
  std::vector<double> knots, weights;
  std::vector<AcGePoint3d> points, fits;
  for (const Group* g = f.begin(); g != f.end(); ++g) {
    if (g->code == 40) knots.push_back(Real(g->value));
    if (g->code == 41) weights.push_back(Real(g->value));
    if (g->code == 10 || g->code == 11) {
      // A view starting at this group makes the point lookup find this point's x, and search for y
      // and z from here on, instead of returning the first point each time.
      const Fields at(g, f.end());
      (g->code == 10 ? points : fits).push_back(at.point(g->code));
    }
  }
  if (points.empty()) {
    // Only fit points: the host's own spline through them.
    AcGePoint3dArray through;
    for (const AcGePoint3d& p : fits) through.append(p);
    AcDbSpline(through).worldDraw(mode);
    return;
  }
  std::vector<AcGePoint3d> curve = CurvePoints(f.integer(71, 3), knots, points, weights);
  // Bit 1 marks a closed spline. When the sampled ends do not meet, a straight segment joins them.
  // front() and back() are valid because CurvePoints returns at least one point when given any.
  if ((f.integer(70) & 1) != 0 && !curve.front().isEqualTo(curve.back())) curve.push_back(curve.front());
  mode->geometry().polyline(static_cast<Adesk::UInt32>(curve.size()), curve.data());
}

// Points of an elliptical arc from parameter start to end (radians, counter-clockwise).
std::vector<AcGePoint3d> EllipsePoints(const AcGePoint3d& centre, const AcGeVector3d& major, const AcGeVector3d& minor,
                                       double start, double end) {
  // An end at or before the start means the arc runs through zero: 270 to 90 degrees gives -180,
  // then 180. Equal angles give a full turn, and more than a turn is cut to one.
  double sweep = end - start;
  while (sweep <= 0.0) sweep += 2.0 * std::numbers::pi;
  sweep = std::min(sweep, 2.0 * std::numbers::pi);
  // A full turn has 144 segments of 2.5 degrees and a quarter has 36; short arcs still get 8. The
  // result holds one point more than there are segments.
  const int segments = std::max(8, static_cast<int>(std::ceil(sweep / (2.0 * std::numbers::pi) * 144.0)));
  std::vector<AcGePoint3d> out;
  for (int i = 0; i <= segments; ++i) {
    const double t = start + sweep * i / segments;
    out.push_back(centre + major * std::cos(t) + minor * std::sin(t));
  }
  return out;
}

// Group 11 is the major axis as a vector from the centre, and 40 the ratio of minor to major. The
// minor axis is perpendicular to it in the ellipse's plane: major (2, 0, 0), normal Z and ratio
// 0.5 give (0, 1, 0). Without a major axis there is no direction to draw in. The parameters 41 and
// 42 are used as radians.
void DrawEllipse(const Fields& f, AcGiWorldGeometry& geometry) {
  const AcGePoint3d m = f.point(11);
  const AcGeVector3d major(m.x, m.y, m.z);
  if (major.isZeroLength()) return;
  const AcGeVector3d minor = f.normal().crossProduct(major).normal() * major.length() * f.real(40, 1.0);
  const std::vector<AcGePoint3d> points =
      EllipsePoints(f.point(10), major, minor, f.real(41), f.real(42, 2.0 * std::numbers::pi));
  geometry.polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
}

// The paragraphs of an MTEXT's text with its formatting codes left out.
std::vector<std::wstring> Paragraphs(const std::wstring& text) {
  // There is at least one line, even for empty text; DrawMText counts on this when it subtracts 1
  // from the number of lines.
  std::vector<std::wstring> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L'{' || c == L'}') continue;
    // A backslash that ends the text has no code after it and is kept as a character.
    if (c != L'\\' || i + 1 == text.size()) {
      lines.back() += c;
      continue;
    }
    // For example, "{\fArial;Hi}\PTwo" gives "Hi" and "Two": the braces go, \f is passed over up
    // to its semicolon, and \P starts a new line. A code whose semicolon is missing swallows the
    // rest of the text.
    const wchar_t code = text[++i];
    if (code == L'P') {
      lines.emplace_back();
    } else if (code == L'~') {
      lines.back() += L' ';
    } else if (code == L'\\' || code == L'{' || code == L'}') {
      lines.back() += code;
    } else if (code == L'S') {
      // A stacked fraction a^b; as a/b.
      for (++i; i < text.size() && text[i] != L';'; ++i) lines.back() += text[i] == L'^' || text[i] == L'#' ? L'/' : text[i];
    } else if (std::wstring_view(L"ACFHQTWfpc").find(code) != std::wstring_view::npos) {
      while (i < text.size() && text[i] != L';') ++i;  // a code with a value up to ';'
    }
    // \L \l \O \o \K \k and the like switch a style: nothing to draw.
  }
  return lines;
}

void DrawMText(const Fields& f, AcGiWorldGeometry& geometry) {
  // Long text is split over several 3 groups with the last piece in 1. The pieces are joined
  // before parsing because a formatting code may be cut between two of them.
  std::wstring text;
  for (const Group* g = f.begin(); g != f.end(); ++g) {
    if (g->code == 3) text += g->value;
  }
  if (const std::wstring* last = f.text(1)) text += *last;
  const std::vector<std::wstring> lines = Paragraphs(text);
  const double height = f.real(40, 2.5);
  const AcGeVector3d normal = f.normal();
  AcGeVector3d x;
  // A direction vector in group 11 takes precedence; the rotation in 50 is used only when that
  // vector is absent or zero.
  if (f.has(11)) {
    const AcGePoint3d d = f.point(11);
    x = AcGeVector3d(d.x, d.y, d.z);
  }
  if (x.isZeroLength()) {
    const AcDbPlaneFrame frame(normal, 0.0);
    const double angle = f.real(50);
    x = frame.x * std::cos(angle) + frame.y * std::sin(angle);
  }
  x = x.normal();
  const AcGeVector3d up = normal.crossProduct(x).normal();
  // Baselines lie 5/3 of the text height apart, times the factor in 44: height 3 with factor 1
  // gives 5.
  const double spacing = height * 5.0 / 3.0 * f.real(44, 1.0);
  // Attachment 1-3 top, 4-6 middle, 7-9 bottom: where the first baseline lies.
  const int attachment = std::clamp(f.integer(71, 1), 1, 9);
  // The block runs from the top of the first line to the last baseline. With height 3, spacing 5
  // and three lines it is 13, so the first baseline is at -3 for top, 3.5 for middle and 10 for
  // bottom attachment; in the last case the third baseline falls on the insertion point.
  const double block = height + spacing * static_cast<double>(lines.size() - 1);
  const double first = attachment <= 3 ? -height : attachment <= 6 ? block / 2.0 - height : block - height;
  AcGePoint3d baseline = f.point(10) + up * first;
  for (const std::wstring& line : lines) {
    // An empty paragraph draws nothing but still moves the baseline down, which keeps blank lines.
    if (!line.empty()) geometry.text(baseline, normal, x, height, 1.0, 0.0, line.c_str());
    baseline -= up * spacing;
  }
}

// One boundary path of a hatch as 2D vertices with bulges; false when it is damaged.
bool ReadHatchPath(Cursor& in, AcGePoint2dArray& vertices, AcGeDoubleArray& bulges) {
  const int flags = static_cast<int>(in.take(92));
  // Bit 2 marks a path given as one polyline. The closed flag in 73 is taken only to move the
  // cursor on, since DrawHatch closes every path.
  if ((flags & 2) != 0) {
    const bool withBulges = in.take(72) != 0.0;
    in.take(73);
    const int count = static_cast<int>(in.take(93));
    for (int k = 0; k < count; ++k) {
      // Stopping at the first missing vertex keeps a wrong count from filling the path with zero
      // points.
      if (!in.atCode(10)) return false;
      vertices.append(in.point2d(10));
      bulges.append(withBulges ? in.take(42) : 0.0);
    }
    return true;
  }
  // Otherwise the path is a list of edges: 1 a line, 2 a circular arc, 3 an elliptical arc, 4 a
  // spline. Each edge adds its start and any inner points but not its end, because the next edge,
  // or the closing of the path, begins there. The edges must therefore follow one another end to
  // end.
  const int edges = static_cast<int>(in.take(93));
  for (int e = 0; e < edges; ++e) {
    const int type = static_cast<int>(in.take(72));
    if (type == 1) {
      vertices.append(in.point2d(10));
      bulges.append(0.0);
      // The line's end is read only to bring the cursor to the next edge.
      in.point2d(11);
    } else if (type == 2 || type == 3) {
      const AcGePoint2d centre = in.point2d(10);
      const AcGePoint2d major = type == 3 ? in.point2d(11) : AcGePoint2d(0, 0);
      // For a circular arc this is the radius, for an elliptical one the ratio of minor to major
      // axis.
      const double r = in.take(40);
      double start = in.take(50) * kDegrees, end = in.take(51) * kDegrees;
      const bool ccw = in.take(73, 1.0) != 0.0;
      // A clockwise edge gives its angles mirrored.
      if (!ccw) {
        start = -start;
        end = -end;
      }
      // After the mirroring, both directions yield a positive sweep. A clockwise edge from 0 to 90
      // becomes start 0 and end -90, with a sweep of 90.
      double sweep = ccw ? end - start : start - end;
      while (sweep <= 0.0) sweep += 2.0 * std::numbers::pi;
      sweep = std::min(sweep, 2.0 * std::numbers::pi);
      if (type == 2) {
        vertices.append({centre.x + r * std::cos(start), centre.y + r * std::sin(start)});
        // A bulge is the tangent of a quarter of the arc's angle, negative when clockwise: the
        // clockwise quarter circle above gives -tan(22.5 degrees), about -0.414.
        bulges.append((ccw ? 1.0 : -1.0) * std::tan(sweep / 4.0));
      } else {
        const AcGeVector3d a(major.x, major.y, 0.0), b = AcGeVector3d(-major.y, major.x, 0.0) * r;
        // EllipsePoints runs counter-clockwise only, so a clockwise edge is sampled from its end
        // to its start and read backwards in the loop below.
        const std::vector<AcGePoint3d> points =
            ccw ? EllipsePoints({centre.x, centre.y, 0}, a, b, start, start + sweep)
                : EllipsePoints({centre.x, centre.y, 0}, a, b, start - sweep, start);
        for (size_t k = 0; k + 1 < points.size(); ++k) {
          const AcGePoint3d& p = ccw ? points[k] : points[points.size() - 1 - k];
          vertices.append({p.x, p.y});
          bulges.append(0.0);
        }
      }
    } else if (type == 4) {
      const int degree = static_cast<int>(in.take(94));
      // The rational and periodic flags are passed over: the weights are recognised by their own
      // 42 groups.
      in.take(73);
      in.take(74);
      const int knotCount = static_cast<int>(in.take(95)), pointCount = static_cast<int>(in.take(96));
      std::vector<double> knots, weights;
      std::vector<AcGePoint3d> points;
      // Knots and points are taken only while the expected code follows, so a count that is too
      // large ends the list early. CurvePoints then falls back to the control points if the
      // numbers do not fit.
      for (int k = 0; k < knotCount && in.atCode(40); ++k) knots.push_back(in.take(40));
      for (int k = 0; k < pointCount && in.atCode(10); ++k) {
        const AcGePoint2d p = in.point2d(10);
        points.emplace_back(p.x, p.y, 0.0);
        if (in.atCode(42)) weights.push_back(in.take(42));
      }
      // Fit data and tangents, when given, follow; the curve is known without them.
      if (in.atCode(97)) {
        const int fits = static_cast<int>(in.take(97));
        for (int k = 0; k < fits; ++k) in.point2d(11);
      }
      for (const int tangent : {12, 13}) {
        if (in.atCode(tangent)) in.point2d(tangent);
      }
      const std::vector<AcGePoint3d> curve = CurvePoints(degree, knots, points, weights);
      for (size_t k = 0; k + 1 < curve.size(); ++k) {
        vertices.append({curve[k].x, curve[k].y});
        bulges.append(0.0);
      }
    } else {
      // The length of an unknown edge is unknown too, so the cursor could not find the next one
      // and the path is given up.
      return false;
    }
  }
  return true;
}

void DrawHatch(const Fields& f, AcGiWorldDraw* mode) {
  Cursor in(f.begin(), f.end());
  // The cursor must pass the hatch's leading groups, elevation point included, to reach the path
  // count; the paths then follow in order.
  if (!in.seek(91)) return;
  const int paths = static_cast<int>(in.take(91));
  const AcGeVector3d normal = f.normal();
  const double elevation = f.real(30);
  AcDbHatch fill;
  fill.setPattern(AcDbHatch::kPreDefined, L"SOLID");
  fill.setNormal(normal);
  fill.setElevation(elevation);
  for (int p = 0; p < paths; ++p) {
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    // After a damaged path the start of the next one is unknown, so drawing stops here: boundaries
    // already drawn remain, but nothing is filled.
    if (!ReadHatchPath(in, vertices, bulges)) return;
    // The path's source objects.
    const int sources = static_cast<int>(in.take(97));
    // The handles are not used, but they must be taken so that the cursor stands on the next
    // path's flags.
    for (int s = 0; s < sources; ++s) in.take(330);
    // Two vertices are enough, since with bulges they can enclose an area, such as two half
    // circles.
    if (vertices.length() < 2) continue;
    AcDbPolyline boundary;
    for (int k = 0; k < vertices.length(); ++k) boundary.addVertexAt(static_cast<unsigned>(k), vertices[k], bulges[k]);
    boundary.setClosed(true);
    boundary.setNormal(normal);
    boundary.setElevation(elevation);
    boundary.worldDraw(mode);
    // The loop for the fill repeats its first vertex at the end, whereas the boundary polyline is
    // closed by its flag. That is why this comes after the boundary is built.
    vertices.append(vertices[0]);
    bulges.append(0.0);
    fill.appendLoop(p == 0 ? AcDbHatch::kExternal : AcDbHatch::kDefault, vertices, bulges);
  }
  // Only a solid hatch (70 = 1) is filled; one with a pattern shows its boundaries alone. The fill
  // is evaluated once all loops are in.
  if (f.integer(70) == 1 && fill.evaluateHatch() == Acad::eOk) fill.worldDraw(mode);
}

// Returns a null id when there is no database or the table cannot be opened; callers test for
// null. The table is closed again before the return.
AcDbObjectId NamedRecord(AcDbDatabase* db, AcDbObjectId table, const std::wstring& name) {
  AcDbSymbolTable* records = nullptr;
  AcDbObjectId id;
  if (db == nullptr || acdbOpenObject(records, table, AcDb::kForRead) != Acad::eOk) return id;
  records->getAt(name.c_str(), id);
  records->close();
  return id;
}

// An attribute is a text of its own layer and colour.
void DrawAttribute(const Fields& f, AcDbDatabase* db, AcGiWorldDraw* mode) {
  const std::wstring* value = f.text(1);
  // Bit 1 marks an invisible attribute.
  if (value == nullptr || (f.integer(70) & 1) != 0) return;
  AcDbText text(f.point(10), value->c_str(), AcDbObjectId::kNull, f.real(40, 2.5), f.real(50) * kDegrees);
  text.setWidthFactor(f.real(41, 1.0));
  text.setOblique(f.real(51) * kDegrees);
  text.setNormal(f.normal());
  const int horizontal = f.integer(72), vertical = f.integer(74);
  // With both modes 0 the text starts at point 10. Any other alignment is placed by point 11, or
  // by point 10 if 11 is absent. The modes are clamped because they are cast to enumerations.
  if (horizontal != 0 || vertical != 0) {
    text.setHorizontalMode(static_cast<AcDb::TextHorzMode>(std::clamp(horizontal, 0, 5)));
    text.setVerticalMode(static_cast<AcDb::TextVertMode>(std::clamp(vertical, 0, 3)));
    text.setAlignmentPoint(f.point(11, f.point(10)));
  }
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  // The traits are shared with whatever is drawn next through this mode, so colour and layer are
  // saved here and put back after the text is drawn.
  const Adesk::UInt16 color = traits.color();
  const AcDbObjectId layer = traits.layerId();
  if (const std::wstring* name = f.text(8); name != nullptr && db != nullptr) {
    // A layer name that yields no id leaves the current layer in force.
    const AcDbObjectId own = NamedRecord(db, db->layerTableId(), *name);
    if (!own.isNull()) traits.setLayer(own);
  }
  if (f.has(62)) traits.setColor(static_cast<Adesk::UInt16>(f.integer(62)));
  text.worldDraw(mode);
  traits.setColor(color);
  traits.setLayer(layer);
}

void DrawInsert(const Fields& own, const std::vector<SubEntity>& parts, AcDbDatabase* db, AcGiWorldDraw* mode) {
  const std::wstring* name = own.text(2);
  const AcDbObjectId block = name != nullptr && db != nullptr ? NamedRecord(db, db->blockTableId(), *name) : AcDbObjectId();
  if (!block.isNull()) {
    AcDbBlockReference reference(own.point(10), block);
    // The y and z scales default to the x scale, so a record with only 41 = 2 is scaled by 2 in
    // all directions.
    const double sx = own.real(41, 1.0);
    reference.setScaleFactors(AcGeScale3d(sx, own.real(42, sx), own.real(43, sx)));
    reference.setRotation(own.real(50) * kDegrees);
    reference.setNormal(own.normal());
    reference.worldDraw(mode);
  }
  // Attributes are drawn even when the block is not found: each is placed by its own groups, not
  // through the block reference.
  for (const SubEntity& part : parts) {
    if (part.type == L"ATTRIB") DrawAttribute(part.fields, db, mode);
  }
}

// A dimension draws its picture: the block that group 2 names (its lines, arrows and
// text, made by the program that wrote it), placed in the dimension's plane.
void DrawDimension(const Fields& own, AcDbDatabase* db, AcGiWorldDraw* mode) {
  const std::wstring* name = own.text(2);
  const AcDbObjectId block = name != nullptr && db != nullptr ? NamedRecord(db, db->blockTableId(), *name) : AcDbObjectId();
  if (block.isNull()) return;
  // The reference sits at the origin with no rotation or scale: the picture's geometry already
  // lies where the dimension is.
  AcDbBlockReference reference(AcGePoint3d::kOrigin, block);
  reference.setNormal(own.normal());
  reference.worldDraw(mode);
}

// The proxy graphics of the record's common data: the byte count (92, or 160 from
// AC1024 on) and the bytes in hexadecimal 310 groups.
bool DrawProxyGraphics(const Fields& own, AcGiWorldDraw* mode) {
  const Group* g = own.begin();
  while (g != own.end() && !(g->code == 100 && g->value == L"AcDbEntity")) ++g;
  // The search stays within the AcDbEntity section, because code 92 means something else further
  // on; in a HATCH it holds a path's flags. The next subclass marker therefore ends it.
  for (; g != own.end() && g->code != 92 && g->code != 160; ++g) {
    if (g->code == 100 && g->value != L"AcDbEntity") return false;
  }
  if (g == own.end()) return false;
  const auto size = static_cast<size_t>(std::max(0.0, Real(g->value)));
  std::string bytes;
  bytes.reserve(size);
  auto nibble = [](wchar_t c) {
    return c >= L'0' && c <= L'9' ? c - L'0' : c >= L'A' && c <= L'F' ? c - L'A' + 10 : c >= L'a' && c <= L'f' ? c - L'a' + 10 : -1;
  };
  for (++g; g != own.end() && g->code == 310; ++g) {
    // Two hex digits make a byte: "1F" gives 1 * 16 + 15 = 31. An odd last digit in a group is
    // ignored, and a character that is not hex rejects the whole picture.
    for (size_t k = 0; k + 1 < g->value.size(); k += 2) {
      const int high = nibble(g->value[k]), low = nibble(g->value[k + 1]);
      if (high < 0 || low < 0) return false;
      bytes += static_cast<char>(high * 16 + low);
    }
  }
  // A byte total that differs from the stated size means data was lost or added, so nothing is
  // decoded.
  if (bytes.size() != size) return false;
  // The graphics are decoded into a recording first and played only if that succeeds, so a stream
  // that fails halfway leaves no partial picture.
  AcGiGeometryRecorder recording;
  if (!acgiDecodeDxfProxyGraphics(bytes, recording)) return false;
  acgiDrawRecordedGraphics(recording, mode);
  return true;
}

}  // namespace

// Types are compared exactly. Without a database, INSERT still draws its attributes, but
// DIMENSION, which is only a block, draws nothing. A record with no usable proxy graphics also
// draws nothing, and this is not reported to the caller.
void acdbDrawDxfRecord(const AcDbDxfRecordData& record, AcDbDatabase* db, AcGiWorldDraw* mode) {
  const std::vector<Group>& groups = record.groups();
  const Fields own = OwnFields(groups);
  const std::wstring& type = record.type();
  AcGiWorldGeometry& geometry = mode->geometry();
  if (type == L"POINT") {
    DrawPoint(own, geometry);
  } else if (type == L"POLYLINE") {
    DrawPolyline(own, SubEntities(groups), mode);
  } else if (type == L"SPLINE") {
    DrawSpline(own, mode);
  } else if (type == L"ELLIPSE") {
    DrawEllipse(own, geometry);
  } else if (type == L"MTEXT") {
    DrawMText(own, geometry);
  } else if (type == L"HATCH") {
    DrawHatch(own, mode);
  } else if (type == L"INSERT") {
    DrawInsert(own, SubEntities(groups), db, mode);
  } else if (type == L"DIMENSION") {
    DrawDimension(own, db, mode);
  } else {
    DrawProxyGraphics(own, mode);
  }
}
