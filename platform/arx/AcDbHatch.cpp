/*
 * Turns closed loops of straight and bulged segments into what a hatch draws: parallel lines for a
 * user-defined pattern, or four-cornered pieces for a solid fill. The setters and loop edits that
 * bear on the fill clear evaluated_, and draw shows nothing until evaluateHatch has run makeFill
 * again. A DWG read and a transform of an evaluated hatch rebuild the fill themselves. Loops and
 * fill are kept in the hatch's own plane, which normal_ and elevation_ place in space.
 */
#include "arx/AcDbHatch.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <numbers>
#include <utility>

#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfFiler.h"
#include "arx/AcDbPlaneFrame.h"
#include "arx/AcGiSubEntityTraits.h"
#include "arx/AcGiViewportDraw.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcRxClass.h"
#include "arx/AcUt.h"

namespace {

AcRxObject* NewHatch() { return new AcDbHatch; }

constexpr double kDegrees = 180.0 / std::numbers::pi;
// Arcs of the loops are followed in steps of at most a 32nd of a turn.
constexpr double kArcStep = std::numbers::pi / 16.0;

using Polygon = std::vector<AcGePoint2d>;

// The loop as a closed polygon without its repeated last point: bulged segments sampled
// along their arcs.
Polygon Flatten(const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges) {
  // The last point is never added, so the caller must have checked that it repeats the first.
  // makeFill does so before it calls.
  Polygon polygon;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const AcGePoint2d& from = points[i];
    const AcGePoint2d& to = points[i + 1];
    polygon.push_back(from);
    const double bulge = bulges[i];
    const AcGeVector2d chord = to - from;
    const double length = chord.length();
    // A straight segment needs only its start, since its end is added as the start of the next
    // one. The length test also guards the division below.
    if (bulge == 0.0 || !std::isfinite(bulge) || length == 0.0) continue;
    // The centre lies off the chord's midpoint, on its left for a counter-clockwise arc.
    const AcGeVector2d left = AcGeVector2d(-chord.y, chord.x) / length;
    // The bulge is the tangent of a quarter of the arc's sweep. From (0,0) to (2,0) with bulge 1
    // the offset is 0, so the centre is (1,0), the radius 1 and the sweep half a turn. That makes
    // 16 steps, and the middle one lies at (1,-1).
    const AcGePoint2d centre = from + chord * 0.5 + left * (length * (1.0 - bulge * bulge) / (4.0 * bulge));
    const double sweep = 4.0 * std::atan(bulge);
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / kArcStep)));
    const double radius = from.distanceTo(centre);
    const double start = std::atan2(from.y - centre.y, from.x - centre.x);
    // Only the points between the ends are added. A quarter turn takes 8 steps and so adds 7
    // points, while an arc short enough for one step adds none.
    for (int k = 1; k < steps; ++k) {
      const double a = start + sweep * k / steps;
      polygon.push_back(AcGePoint2d(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)));
    }
  }
  return polygon;
}

// Sums cross products around the polygon, the last point joined to the first. The sign is positive
// for a counter-clockwise polygon, so callers that want the size take the absolute value.
double Area(const Polygon& polygon) {
  double twice = 0.0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const AcGePoint2d& a = polygon[i];
    const AcGePoint2d& b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2.0;
}

// The x of every polygon edge that crosses the height y, in ascending order: the fill
// between the first and second, the third and fourth, ... (even-odd). An edge counts
// when one end lies at or below y and the other above, so vertices count once.
std::vector<double> Crossings(const std::vector<Polygon>& polygons, double y) {
  std::vector<double> xs;
  for (const Polygon& polygon : polygons) {
    for (size_t i = 0; i < polygon.size(); ++i) {
      const AcGePoint2d& a = polygon[i];
      const AcGePoint2d& b = polygon[(i + 1) % polygon.size()];
      // This also skips horizontal edges, so the division below never has a zero height
      // difference.
      if ((a.y <= y) == (b.y <= y)) continue;
      xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

// Rotates about the origin by the angle with cosine c and sine s. Passing -s instead of s turns
// back by the same angle.
AcGePoint2d Turned(const AcGePoint2d& p, double c, double s) { return AcGePoint2d(p.x * c - p.y * s, p.x * s + p.y * c); }

}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbHatch, AcDbEntity, L"HATCH", NewHatch)

Acad::ErrorStatus AcDbHatch::setAssociative(bool associative) {
  // Only a hatch without association is kept, so false is accepted and has no field to set.
  if (associative) return Acad::eNotApplicable;
  assertWriteEnabled();
  return Acad::eOk;
}

// SOLID, in either case of letters, is the one predefined pattern accepted. Both checks come
// before the object is touched.
Acad::ErrorStatus AcDbHatch::setPattern(HatchPatternType type, const wchar_t* name) {
  std::wstring upper = name != nullptr ? name : L"";
  for (wchar_t& c : upper) c = static_cast<wchar_t>(std::towupper(c));
  if (type == kPreDefined && upper != L"SOLID") return Acad::eInvalidInput;
  if (type != kPreDefined && type != kUserDefined) return Acad::eInvalidInput;
  assertWriteEnabled();
  patternType_ = type;
  // A user-defined pattern drops the name it was given, because dwgInFields refuses a record that
  // has both that type and a name.
  patternName_ = type == kPreDefined ? upper : std::wstring();
  // The lines and pieces in store no longer fit the settings. Clearing the flag keeps draw from
  // showing them until the hatch is evaluated again.
  evaluated_ = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPatternAngle(double angle) {
  assertWriteEnabled();
  patternAngle_ = angle;
  evaluated_ = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPatternScale(double scale) {
  // Written as a negated comparison so that NaN is refused too.
  if (!(scale > 0.0) || !std::isfinite(scale)) return Acad::eInvalidInput;
  assertWriteEnabled();
  patternScale_ = scale;
  evaluated_ = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPatternSpace(double space) {
  // The spacing of the lines is this value times the scale, and makeFill divides by it, so zero
  // must not get in.
  if (!(space > 0.0) || !std::isfinite(space)) return Acad::eInvalidInput;
  assertWriteEnabled();
  patternSpace_ = space;
  evaluated_ = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPatternDouble(bool isDouble) {
  assertWriteEnabled();
  patternDouble_ = isDouble;
  evaluated_ = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setHatchStyle(HatchStyle style) {
  if (style != kNormal && style != kOuter && style != kIgnore) return Acad::eInvalidInput;
  assertWriteEnabled();
  // The style is stored and filed but does not enter makeFill, so an evaluated fill stays valid.
  style_ = style;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Kept at unit length. The fill is held in plane coordinates, so a new normal moves it without a
  // new evaluation.
  normal_ = normal.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setElevation(double elevation) {
  assertWriteEnabled();
  elevation_ = elevation;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                        const AcGeDoubleArray& bulges) {
  // Bulges are either left out altogether or given one for each vertex. Whether the loop is closed
  // is not checked here but in makeFill, so an open loop can be appended and then fails to
  // evaluate.
  if (vertices.isEmpty() || (!bulges.isEmpty() && bulges.length() != vertices.length())) return Acad::eInvalidInput;
  assertWriteEnabled();
  Loop loop;
  loop.type = loopType | kPolyline;
  for (int i = 0; i < vertices.length(); ++i) {
    loop.points.push_back(vertices[i]);
    // Missing bulges are stored as zeros, so points and bulges have the same length and can be
    // indexed together everywhere else.
    loop.bulges.push_back(bulges.isEmpty() ? 0.0 : bulges[i]);
  }
  loops_.push_back(std::move(loop));
  evaluated_ = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getLoopAt(int index, Adesk::Int32& loopType, AcGePoint2dArray& vertices,
                                       AcGeDoubleArray& bulges) const {
  if (index < 0 || index >= numLoops()) return Acad::eInvalidIndex;
  const Loop& loop = loops_[static_cast<size_t>(index)];
  loopType = loop.type;
  // The caller's arrays are replaced, not added to, and a bad index returns before they are
  // touched.
  vertices.removeAll();
  bulges.removeAll();
  for (size_t i = 0; i < loop.points.size(); ++i) {
    vertices.append(loop.points[i]);
    bulges.append(loop.bulges[i]);
  }
  return Acad::eOk;
}

Adesk::Int32 AcDbHatch::loopTypeAt(int index) const {
  return index >= 0 && index < numLoops() ? loops_[static_cast<size_t>(index)].type : 0;
}

Acad::ErrorStatus AcDbHatch::removeLoopAt(int index) {
  if (index < 0 || index >= numLoops()) return Acad::eInvalidIndex;
  assertWriteEnabled();
  loops_.erase(loops_.begin() + index);
  evaluated_ = false;
  return Acad::eOk;
}

// Checks and flattens all loops first and adds to the outputs only after that. When it returns
// false, both outputs are therefore as they came in, which dwgInFields relies on when it stores
// them whatever the result.
bool AcDbHatch::makeFill(std::vector<Line>& lines, std::vector<Polygon>& pieces) const {
  if (loops_.empty()) return false;
  std::vector<Polygon> polygons;
  for (const Loop& loop : loops_) {
    // Three points are the least a loop can have: a start, one other point and the start repeated.
    // With bulges of 1 on both segments that is already a full circle.
    if (loop.points.size() < 3) return false;
    double extent = 0.0;
    for (const AcGePoint2d& p : loop.points) extent = std::max(extent, p.distanceTo(loop.points.front()));
    // The gap allowed between first and last point grows with the loop: at an extent of 1000 it is
    // 1e-6. An extent of zero means that all points coincide.
    if (!(extent > 0.0) || loop.points.back().distanceTo(loop.points.front()) > 1e-9 * extent) return false;
    Polygon polygon = Flatten(loop.points, loop.bulges);
    // An area is compared with the extent squared, so this test too is independent of the
    // drawing's size. It refuses loops that fold back on themselves and enclose nothing.
    if (std::fabs(Area(polygon)) <= 1e-12 * extent * extent) return false;
    polygons.push_back(std::move(polygon));
  }
  if (isSolidFill()) {
    // Bands between successive vertex heights: inside a band every crossing edge spans
    // it, so each pair of crossings bounds a trapezoid.
    std::vector<double> ys;
    for (const Polygon& polygon : polygons)
      for (const AcGePoint2d& p : polygon) ys.push_back(p.y);
    // The sort must come first, since unique only drops equal neighbours. Each remaining height
    // then bounds a band of some thickness.
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (size_t b = 0; b + 1 < ys.size(); ++b) {
      // Edges are chosen and ordered at the middle of the band, away from its vertices. At y0 or
      // y1 two edges may meet in one point, and their order there would be undecided.
      const double y0 = ys[b], y1 = ys[b + 1], mid = (y0 + y1) / 2.0;
      struct Edge {
        double atMid, at0, at1;
      };
      std::vector<Edge> edges;
      for (const Polygon& polygon : polygons) {
        for (size_t i = 0; i < polygon.size(); ++i) {
          const AcGePoint2d& a = polygon[i];
          const AcGePoint2d& c = polygon[(i + 1) % polygon.size()];
          if ((a.y <= mid) == (c.y <= mid)) continue;
          const auto at = [&](double y) { return a.x + (y - a.y) * (c.x - a.x) / (c.y - a.y); };
          edges.push_back({at(mid), at(y0), at(y1)});
        }
      }
      std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.atMid < r.atMid; });
      // Pairs are filled and the gaps between them left open, so inner loops become holes. For a
      // square from 0 to 3 with a square hole from 1 to 2, the middle band has edges at 0, 1, 2
      // and 3 and gives two pieces. The bands below and above give one each, four in all.
      for (size_t i = 0; i + 1 < edges.size(); i += 2) {
        pieces.push_back({AcGePoint2d(edges[i].at0, y0), AcGePoint2d(edges[i + 1].at0, y0),
                          AcGePoint2d(edges[i + 1].at1, y1), AcGePoint2d(edges[i].at1, y1)});
      }
    }
    return true;
  }
  const double spacing = patternSpace_ * patternScale_;
  const int families = patternDouble_ ? 2 : 1;
  for (int f = 0; f < families; ++f) {
    // Turned so that the family's lines run along x at heights k × spacing.
    const double angle = patternAngle_ + f * std::numbers::pi / 2.0;
    const double c = std::cos(angle), s = std::sin(angle);
    // Each family turns a fresh copy, as the second one needs the loops in their first position
    // again.
    std::vector<Polygon> turned = polygons;
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (Polygon& polygon : turned) {
      for (AcGePoint2d& p : polygon) {
        // Turned back by the pattern angle here. The ends of the finished lines are turned forward
        // again below.
        p = Turned(p, c, -s);
        low = std::min(low, p.y);
        high = std::max(high, p.y);
      }
    }
    // The heights are multiples of the spacing counted from the plane's origin, not from the loop,
    // so hatches in the same plane with equal angle and spacing line up. With low 0.3, high 2.6
    // and spacing 1, k runs from 1 to 2.
    const double first = std::ceil(low / spacing), last = std::floor(high / spacing);
    // k is a double because the quotients can exceed the range of an integer. The second condition
    // caps the work when the spacing is tiny against the loops.
    for (double k = first; k <= last && k - first < kMaxLinesPerFamily; ++k) {
      const double y = k * spacing;
      const std::vector<double> xs = Crossings(turned, y);
      for (size_t i = 0; i + 1 < xs.size(); i += 2) {
        lines.push_back({Turned(AcGePoint2d(xs[i], y), c, s), Turned(AcGePoint2d(xs[i + 1], y), c, s)});
      }
    }
  }
  return true;
}

Acad::ErrorStatus AcDbHatch::evaluateHatch(bool /*underEstimateNumLines*/) {
  assertWriteEnabled();
  std::vector<Line> lines;
  std::vector<Polygon> pieces;
  // When no fill can be made, the former one is dropped as well, so an old picture never outlasts
  // loops that have become unusable.
  evaluated_ = makeFill(lines, pieces);
  lines_ = evaluated_ ? std::move(lines) : std::vector<Line>();
  pieces_ = evaluated_ ? std::move(pieces) : std::vector<Polygon>();
  return evaluated_ ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbHatch::getHatchLineDataAt(int index, AcGePoint2d& start, AcGePoint2d& end) const {
  if (index < 0 || index >= numHatchLines()) return Acad::eInvalidIndex;
  start = lines_[static_cast<size_t>(index)].start;
  end = lines_[static_cast<size_t>(index)].end;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::subTransformBy(const AcGeMatrix3d& xform) {
  AcDbPlanarTransform transform;
  // A transform that the plane form of the hatch cannot take is refused here, before any field has
  // changed.
  if (!transform.set(normal_, elevation_, xform)) return Acad::eCannotScaleNonUniformly;
  assertWriteEnabled();
  for (Loop& loop : loops_) {
    for (AcGePoint2d& p : loop.points) p = transform.apply(p);
    for (double& b : loop.bulges) b = transform.bulge(b);
  }
  // The pattern direction is carried as the difference of two transformed points, so that a shift
  // of the plane's origin drops out and only the turn remains.
  const AcGeVector2d direction =
      transform.apply(AcGePoint2d(std::cos(patternAngle_), std::sin(patternAngle_))) - transform.apply(AcGePoint2d(0, 0));
  patternAngle_ = std::atan2(direction.y, direction.x);
  // Only the scale takes the factor. Changing patternSpace_ too would apply it twice, as the
  // spacing is their product.
  if (!isSolidFill()) patternScale_ *= transform.scale();
  normal_ = transform.normal();
  elevation_ = transform.elevation();
  // The stored fill is still in the old coordinates and is made anew. A hatch that was not
  // evaluated stays so.
  if (evaluated_) evaluateHatch();
  return Acad::eOk;
}

void AcDbHatch::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"  Pattern %ls  angle %g  scale %g%ls\n", isSolidFill() ? L"SOLID" : L"user-defined",
             patternAngle_ * kDegrees, patternScale_, patternDouble_ ? L"  double" : L"");
  acutPrintf(L"  %d loops\n", numLoops());
}

bool AcDbHatch::subWorldDraw(AcGiWorldDraw* mode) {
  draw(mode->geometry(), *mode);
  return true;
}

void AcDbHatch::subViewportDraw(AcGiViewportDraw* mode) { draw(mode->geometry(), *mode); }

void AcDbHatch::draw(AcGiGeometry& geometry, const AcGiCommonDraw& mode) const {
  if (!evaluated_) return;
  // Takes the plane coordinates used below into space. It must be matched by the pop at the end,
  // so no return may come between them.
  geometry.pushModelTransform(normal_);
  const auto at = [&](const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, elevation_); };
  for (const Line& line : lines_) {
    const AcGePoint3d points[2] = {at(line.start), at(line.end)};
    geometry.polyline(2, points);
  }
  // Solid pieces are filled areas; the traits' fill is given back afterwards.
  AcGiSubEntityTraits& traits = mode.subEntityTraits();
  const AcGiFillType fill = traits.fillType();
  if (!pieces_.empty()) traits.setFillType(kAcGiFillAlways);
  for (const Polygon& piece : pieces_) {
    std::vector<AcGePoint3d> points;
    for (const AcGePoint2d& p : piece) points.push_back(at(p));
    geometry.polygon(static_cast<Adesk::UInt32>(points.size()), points.data());
  }
  traits.setFillType(fill);
  geometry.popModelTransform();
}

// The order of the fields is the record's format and must stay the same as in dwgInFields. The
// fill is not written, since the reader makes it from the loops.
Acad::ErrorStatus AcDbHatch::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(static_cast<Adesk::Int16>(patternType_));
  filer->writeString(patternName_);
  filer->writeDouble(patternAngle_);
  filer->writeDouble(patternScale_);
  filer->writeDouble(patternSpace_);
  filer->writeBool(patternDouble_);
  filer->writeInt16(static_cast<Adesk::Int16>(style_));
  filer->writeVector3d(normal_);
  filer->writeDouble(elevation_);
  filer->writeUInt32(static_cast<Adesk::UInt32>(loops_.size()));
  for (const Loop& loop : loops_) {
    filer->writeInt32(loop.type);
    filer->writeUInt32(static_cast<Adesk::UInt32>(loop.points.size()));
    for (size_t i = 0; i < loop.points.size(); ++i) {
      filer->writePoint2d(loop.points[i]);
      filer->writeDouble(loop.bulges[i]);
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbHatch::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  // Everything is read into locals first, so a record that fails or is refused leaves the hatch's
  // own fields unchanged.
  Adesk::Int16 type = 0, style = 0;
  std::wstring name;
  double angle = 0, scale = 1, space = 1, elevation = 0;
  bool isDouble = false;
  AcGeVector3d normal;
  filer->readInt16(&type);
  filer->readString(name);
  filer->readDouble(&angle);
  filer->readDouble(&scale);
  filer->readDouble(&space);
  filer->readBool(&isDouble);
  filer->readInt16(&style);
  filer->readVector3d(&normal);
  filer->readDouble(&elevation);
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  // Counts are not trusted for an allocation: the loops grow as they are read, and a
  // count larger than the record ends with the filer's failure.
  std::vector<Loop> loops;
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    Loop loop;
    Adesk::UInt32 points = 0;
    filer->readInt32(&loop.type);
    filer->readUInt32(&points);
    for (Adesk::UInt32 k = 0; k < points && filer->filerStatus() == Acad::eOk; ++k) {
      AcGePoint2d p;
      double bulge = 0;
      filer->readPoint2d(&p);
      filer->readDouble(&bulge);
      loop.points.push_back(p);
      loop.bulges.push_back(bulge);
    }
    loops.push_back(std::move(loop));
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  const bool solid = type == kPreDefined && name == L"SOLID";
  // Holds the record to rules the setters also keep: SOLID or a nameless user-defined pattern, a
  // known style, positive scale and space, and a normal with a length.
  if ((type != kUserDefined && !solid) || (type == kUserDefined && !name.empty()) || style < kNormal ||
      style > kIgnore || !(scale > 0.0) || !(space > 0.0) || normal.isZeroLength()) {
    return Acad::eDwgObjectImproperlyRead;
  }
  patternType_ = static_cast<HatchPatternType>(type);
  patternName_ = name;
  patternAngle_ = angle;
  patternScale_ = scale;
  patternSpace_ = space;
  patternDouble_ = isDouble;
  style_ = static_cast<HatchStyle>(style);
  normal_ = normal.normal();
  elevation_ = elevation;
  loops_ = std::move(loops);
  // What a hatch draws is made anew from its loops.
  std::vector<Line> lines;
  std::vector<Polygon> pieces;
  // Loops that give no fill are not a read error. The hatch is loaded with its loops but draws
  // nothing.
  evaluated_ = makeFill(lines, pieces);
  lines_ = std::move(lines);
  pieces_ = std::move(pieces);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbHatch");
  // Only the z of this point carries information, the elevation of the plane.
  filer->writePoint3d(10, AcGePoint3d(0.0, 0.0, elevation_));
  filer->writeVector3d(AcDb::kDxfNormalX, normal_);
  filer->writeString(2, isSolidFill() ? L"SOLID" : L"_USER");
  filer->writeInt16(70, isSolidFill() ? 1 : 0);
  filer->writeInt16(71, 0);
  filer->writeInt32(91, static_cast<Adesk::Int32>(loops_.size()));
  for (const Loop& loop : loops_) {
    // A polyline path is written closed, without the point that repeats its first.
    size_t count = loop.points.size();
    const bool closed = count > 1 && loop.points.back().isEqualTo(loop.points.front());
    if (closed) --count;
    // Only the bulges that will be written are looked at. The one stored with the repeated last
    // point belongs to no segment.
    const bool bulged = std::any_of(loop.bulges.begin(), loop.bulges.begin() + static_cast<std::ptrdiff_t>(count),
                                    [](double b) { return b != 0.0; });
    filer->writeInt32(92, loop.type | kPolyline);
    filer->writeInt16(72, bulged ? 1 : 0);
    filer->writeInt16(73, closed ? 1 : 0);
    // A square stored as five points, the last equal to the first, is written as 4 points with the
    // closed flag set.
    filer->writeInt32(93, static_cast<Adesk::Int32>(count));
    for (size_t i = 0; i < count; ++i) {
      filer->writePoint2d(10, loop.points[i]);
      if (bulged) filer->writeDouble(42, loop.bulges[i]);
    }
    // No source objects follow, in keeping with the zero association flag above.
    filer->writeInt32(97, 0);
  }
  filer->writeInt16(75, static_cast<Adesk::Int16>(style_));
  filer->writeInt16(76, static_cast<Adesk::Int16>(patternType_));
  if (!isSolidFill()) {
    const double spacing = patternSpace_ * patternScale_;
    filer->writeDouble(52, patternAngle_ * kDegrees);
    // The product is written, so the file does not tell scale and space apart.
    filer->writeDouble(41, spacing);
    filer->writeInt16(77, patternDouble_ ? 1 : 0);
    const int families = patternDouble_ ? 2 : 1;
    filer->writeInt16(78, static_cast<Adesk::Int16>(families));
    for (int f = 0; f < families; ++f) {
      const double angle = patternAngle_ + f * std::numbers::pi / 2.0;
      filer->writeDouble(53, angle * kDegrees);
      filer->writeDouble(43, 0.0);
      filer->writeDouble(44, 0.0);
      // The step from one line to the next, at right angles to the lines and one spacing long.
      // With angle 0 and spacing 2 it is (0,2), and for the second family (-2,0).
      filer->writeDouble(45, -std::sin(angle) * spacing);
      filer->writeDouble(46, std::cos(angle) * spacing);
      // No dash lengths follow, so the lines are continuous.
      filer->writeInt16(79, 0);
    }
  }
  // No seed points follow.
  filer->writeInt32(98, 0);
  return filer->filerStatus();
}
