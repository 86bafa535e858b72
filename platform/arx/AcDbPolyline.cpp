/*
 * Stores a flat polyline as 2D vertices in the plane of its normal and elevation, and derives
 * world points, exploded parts, graphics and area from them. A vertex's bulge and widths describe
 * the segment that leaves it, so the last vertex's bulge shapes nothing while the polyline is
 * open. BulgeCentre turns a bulge into a circle for both exploding and drawing, and
 * WideSegmentOutline builds the filled bands. The setters call assertWriteEnabled before changing
 * a member, so that undo gets the old state. The DWG and DXF methods come in pairs that must agree
 * on their layout.
 */
#include "arx/AcDbPolyline.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "arx/AcDbArc.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPlaneFrame.h"
#include "arx/AcDbDxfRead.h"
#include "arx/AcGiSubEntityTraits.h"
#include "arx/AcGiViewportDraw.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcRxClass.h"
#include "arx/AcUt.h"

namespace {

AcRxObject* NewPolyline() { return new AcDbPolyline; }

// The bit of group 70 that means closed; dxfInFields masks it out, so other bits do not make a
// polyline closed.
constexpr Adesk::Int16 kClosedFlag = 1;

// A negative width stands for none and is stored as zero, which draw shows as a thin segment.
double DefaultWidth(double width) { return width < 0.0 ? 0.0 : width; }

}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbPolyline, AcDbEntity, L"LWPOLYLINE", NewPolyline)

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge,
                                            double startWidth, double endWidth) {
  // An index equal to the number of vertices is accepted and appends.
  if (index > vertices_.size()) return Acad::eInvalidIndex;
  assertWriteEnabled();
  vertices_.insert(vertices_.begin() + index, Vertex{pt, bulge, DefaultWidth(startWidth), DefaultWidth(endWidth)});
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
  if (!has(index)) return Acad::eInvalidIndex;
  assertWriteEnabled();
  vertices_.erase(vertices_.begin() + index);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& pt) const {
  if (!has(index)) return Acad::eInvalidIndex;
  pt = vertices_[index].point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& pt) const {
  if (!has(index)) return Acad::eInvalidIndex;
  // The plane's axes follow the arbitrary-axis rule of the normal.
  const AcGeVector3d z = normal_.normal();
  // subExplode and AcDbPlaneFrame build their axes by this same formula. A change in one place
  // alone would make the world points disagree with the exploded parts and with transforms.
  const AcGeVector3d x = z.perpVector().normal();
  const AcGeVector3d y = z.crossProduct(x);
  const AcGePoint2d& p = vertices_[index].point;
  pt = AcGePoint3d::kOrigin + x * p.x + y * p.y + z * elevation_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& pt) {
  if (!has(index)) return Acad::eInvalidIndex;
  assertWriteEnabled();
  vertices_[index].point = pt;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
  if (!has(index)) return Acad::eInvalidIndex;
  bulge = vertices_[index].bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  if (!has(index)) return Acad::eInvalidIndex;
  assertWriteEnabled();
  vertices_[index].bulge = bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
  if (!has(index)) return Acad::eInvalidIndex;
  startWidth = vertices_[index].startWidth;
  endWidth = vertices_[index].endWidth;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
  if (!has(index)) return Acad::eInvalidIndex;
  assertWriteEnabled();
  vertices_[index].startWidth = DefaultWidth(startWidth);
  vertices_[index].endWidth = DefaultWidth(endWidth);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width) {
  assertWriteEnabled();
  // The width is stored per vertex and not once for the polyline, so a vertex added later brings
  // its own width and getConstantWidth may then report a mixture.
  for (Vertex& v : vertices_) v.startWidth = v.endWidth = DefaultWidth(width);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const {
  // The first start width is the candidate that every start and end width must match exactly.
  // Widths 2, 2 and 2, 3 give eAmbiguousOutput with width 0, and a polyline without vertices gives
  // 0 with eOk.
  width = vertices_.empty() ? 0.0 : vertices_.front().startWidth;
  for (const Vertex& v : vertices_) {
    if (v.startWidth != width || v.endWidth != width) {
      width = 0.0;
      return Acad::eAmbiguousOutput;
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subTransformBy(const AcGeMatrix3d& xform) {
  AcDbPlanarTransform transform;
  // Checked before the undo record, so a refused matrix leaves the polyline as it was. The
  // transform keeps its own copy of the old plane, which is why normal_ and elevation_ can be
  // replaced after the vertices.
  if (!transform.set(normal_, elevation_, xform)) return Acad::eCannotScaleNonUniformly;
  assertWriteEnabled();
  for (Vertex& v : vertices_) {
    v.point = transform.apply(v.point);
    // A bulge is a ratio and does not scale; only mirroring turns its sign. A mirroring scale of 2
    // takes bulge 0.5 to -0.5 and width 1 to 2.
    v.bulge = transform.bulge(v.bulge);
    v.startWidth *= transform.scale();
    v.endWidth *= transform.scale();
  }
  normal_ = transform.normal();
  elevation_ = transform.elevation();
  thickness_ *= transform.scale();
  return Acad::eOk;
}

void AcDbPolyline::setClosed(bool closed) {
  assertWriteEnabled();
  closed_ = closed;
}

void AcDbPolyline::setElevation(double elevation) {
  assertWriteEnabled();
  elevation_ = elevation;
}

Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  // The 2D points keep their numbers, so a new normal swings the whole shape into another plane.
  normal_ = normal.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setThickness(double thickness) {
  assertWriteEnabled();
  thickness_ = thickness;
  return Acad::eOk;
}

void AcDbPolyline::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"  %ls  %u vertices\n", closed_ ? L"Closed" : L"Open", numVerts());
  for (const Vertex& v : vertices_) {
    acutPrintf(L"  at point  X=%g  Y=%g  bulge %g  widths %g %g\n", v.point.x, v.point.y, v.bulge, v.startWidth,
               v.endWidth);
  }
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 count = 0;
  // The result is not tested here because the loop condition and the check ahead of the
  // assignments both look at the filer's status.
  filer->readUInt32(&count);
  // The count is not trusted for an allocation: the vertices grow as they are read,
  // and a count larger than the record ends with the filer's failure.
  std::vector<Vertex> vertices;
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    Vertex v;
    filer->readPoint2d(&v.point);
    filer->readDouble(&v.bulge);
    filer->readDouble(&v.startWidth);
    filer->readDouble(&v.endWidth);
    vertices.push_back(v);
  }
  bool closed = false;
  double elevation = 0, thickness = 0;
  AcGeVector3d normal;
  filer->readBool(&closed);
  filer->readDouble(&elevation);
  filer->readDouble(&thickness);
  filer->readVector3d(&normal);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The polyline's own members change only from here on, after every read has succeeded; a record
  // that breaks off leaves them as they were.
  vertices_ = std::move(vertices);
  closed_ = closed;
  elevation_ = elevation;
  thickness_ = thickness;
  normal_ = normal;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  // Undo records and clone pass through these fields as well as drawing files, so the order and
  // types must match dwgInFields item for item.
  filer->writeUInt32(numVerts());
  for (const Vertex& v : vertices_) {
    filer->writePoint2d(v.point);
    filer->writeDouble(v.bulge);
    filer->writeDouble(v.startWidth);
    filer->writeDouble(v.endWidth);
  }
  filer->writeBool(closed_);
  filer->writeDouble(elevation_);
  filer->writeDouble(thickness_);
  filer->writeVector3d(normal_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbPolyline");
  filer->writeInt32(90, static_cast<Adesk::Int32>(numVerts()));
  filer->writeInt16(70, closed_ ? kClosedFlag : 0);
  if (elevation_ != 0.0) filer->writeDouble(38, elevation_);
  if (thickness_ != 0.0) filer->writeDouble(39, thickness_);
  // A width shared by every vertex is written once, as other readers take it.
  double constantWidth = 0.0;
  // The status has to be tested and not the width, because a mixture also leaves the width at
  // zero. Widths of 2 throughout give a single group 43; mixed ones give groups 40 and 41 at the
  // vertices where they are not zero.
  const bool constant = getConstantWidth(constantWidth) == Acad::eOk;
  if (constant && constantWidth != 0.0) filer->writeDouble(43, constantWidth);
  for (const Vertex& v : vertices_) {
    // The point goes before its widths and bulge, since the reader gives those to the last point
    // it has seen.
    filer->writePoint2d(10, v.point);
    if (!constant && v.startWidth != 0.0) filer->writeDouble(40, v.startWidth);
    if (!constant && v.endWidth != 0.0) filer->writeDouble(41, v.endWidth);
    if (v.bulge != 0.0) filer->writeDouble(42, v.bulge);
  }
  filer->writeVector3d(AcDb::kDxfNormalX, normal_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbPolyline")) return filer->filerStatus();
  std::vector<Vertex> vertices;
  // Stays at -1 when group 90 is absent, which skips the comparison with the number of vertices
  // read.
  Adesk::Int32 declared = -1;
  double constantWidth = 0.0;
  // The callback also returns false for a code it does not know, so this flag is what tells a
  // misplaced vertex value from that case.
  bool misplaced = false;
  const Acad::ErrorStatus es = acdb_detail::ReadDxfGroups(filer, [&](const resbuf& rb) {
    const double* p = rb.resval.rpoint;
    switch (rb.restype) {
      case 90: declared = rb.resval.rlong; return true;
      case 70: closed_ = (rb.resval.rint & kClosedFlag) != 0; return true;
      case 38: elevation_ = rb.resval.rreal; return true;
      case 39: thickness_ = rb.resval.rreal; return true;
      case 43: constantWidth = rb.resval.rreal; return true;
      case 10: vertices.push_back(Vertex{AcGePoint2d(p[0], p[1])}); return true;
      case 40:
      case 41:
      case 42:
        // Per-vertex values belong to the vertex before them.
        if (vertices.empty()) {
          misplaced = true;
          return false;
        }
        (rb.restype == 40 ? vertices.back().startWidth
                          : rb.restype == 41 ? vertices.back().endWidth : vertices.back().bulge) = rb.resval.rreal;
        return true;
      case 210: normal_.set(p[0], p[1], p[2]); return true;
      default: return false;
    }
  });
  if (es != Acad::eOk) return es;
  if (misplaced) return filer->setError(Acad::eInvalidDxfCode, L"\nError: a vertex value before the first vertex");
  if (declared >= 0 && static_cast<size_t>(declared) != vertices.size()) {
    return filer->setError(Acad::eInvalidDxfCode, L"\nError: group 90 declares %d vertices, %d are given", declared,
                           static_cast<int>(vertices.size()));
  }
  if (constantWidth < 0.0) return filer->setError(Acad::eInvalidDxfCode, L"\nError: a negative constant width");
  // The constant width is that of every vertex that gives no width of its own.
  for (Vertex& v : vertices) {
    // With a constant width of 2, a vertex without widths becomes 2 and 2, while one that gave
    // only a start width of 1 keeps 1 and 0.
    if (v.startWidth == 0.0 && v.endWidth == 0.0) v.startWidth = v.endWidth = constantWidth;
  }
  vertices_ = std::move(vertices);
  return Acad::eOk;
}

namespace {

// The centre of a bulged segment in the polyline's plane: off the chord's midpoint on its
// left for a counter-clockwise arc (bulge tan(angle / 4) > 0), on its right otherwise.
AcGePoint3d BulgeCentre(const AcGePoint3d& from, const AcGePoint3d& to, double bulge) {
  const AcGeVector3d chord = to - from;
  const double length = chord.length();
  // Callers must rule out coinciding points here and a zero bulge in the next step, as both are
  // divisors.
  const AcGeVector3d left = AcGeVector3d(-chord.y, chord.x, 0.0) / length;
  // From (0, 0) to (2, 0) with bulge 0.5 the offset is 2 * 0.75 / 2 = 0.75, so the centre is (1,
  // 0.75) and the radius 1.25. At bulge 1 the offset is zero, a half circle; beyond 1 it changes
  // sign and the centre crosses the chord.
  return from + chord * 0.5 + left * (length * (1.0 - bulge * bulge) / (4.0 * bulge));
}

// The band a segment with widths covers, as the outline of a filled area: the segment's
// points on one side at half the width, then back on the other side; the width runs
// linearly from the segment's start width to its end width. Arcs are sampled in steps of
// at most a 32nd of a turn.
std::vector<AcGePoint3d> WideSegmentOutline(const AcGePoint3d& from, const AcGePoint3d& to, double bulge,
                                            double startWidth, double endWidth) {
  std::vector<AcGePoint3d> centre;
  std::vector<AcGeVector3d> across;
  const AcGeVector3d chord = to - from;
  if (bulge == 0.0 || !std::isfinite(bulge)) {
    const AcGeVector3d left = AcGeVector3d(-chord.y, chord.x, 0.0).normal();
    centre = {from, to};
    across = {left, left};
  } else {
    const AcGePoint3d c = BulgeCentre(from, to, bulge);
    const double sweep = 4.0 * std::atan(bulge);  // signed: counter-clockwise when positive
    // A bulge of 1 sweeps half a turn and takes 16 steps, which makes 17 centre points and 34
    // outline points. The minimum of 1 guarantees two centre points even for a very flat arc.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (std::numbers::pi / 16.0))));
    for (int k = 0; k <= steps; ++k) {
      AcGeVector3d radial = from - c;
      radial.rotateBy(sweep * k / steps, AcGeVector3d::kZAxis);
      centre.push_back(c + radial);
      // The radial direction lies across the path. Whether it points left or right does not
      // matter, as the outline uses both sides at equal distance.
      across.push_back(radial.normal());
    }
    // Replaces the rotated last point with the exact vertex, so rounding does not shift the band's
    // end.
    centre.back() = to;
  }
  std::vector<AcGePoint3d> outline;
  const size_t n = centre.size();
  // The divisor is at least 1 because both branches give two or more centre points. For widths 1
  // to 3 the middle of three points gets 0.5 * (1 + 2 * 1 / 2) = 1 on each side.
  const auto half = [&](size_t k) { return 0.5 * (startWidth + (endWidth - startWidth) * k / (n - 1)); };
  for (size_t k = 0; k < n; ++k) outline.push_back(centre[k] + across[k] * half(k));
  // Runs backwards from n - 1 to 0, so the outline goes round the band without crossing itself
  // between the sides; the test before the decrement keeps the unsigned index from wrapping.
  for (size_t k = n; k-- > 0;) outline.push_back(centre[k] - across[k] * half(k));
  return outline;
}

}  // namespace

Acad::ErrorStatus AcDbPolyline::subExplode(AcDbVoidPtrArray& entitySet) const {
  const size_t count = vertices_.size();
  if (count < 2) return Acad::eNotApplicable;
  const AcGeVector3d z = normal_.normal();
  const AcGeVector3d x = z.perpVector().normal();
  const AcGeVector3d y = z.crossProduct(x);
  const auto plane = [&](size_t i) {
    // The remainder lets the closing segment end at vertex 0.
    const AcGePoint2d& p = vertices_[i % count].point;
    return AcGePoint3d(p.x, p.y, elevation_);
  };
  const auto world = [&](const AcGePoint3d& p) { return AcGePoint3d::kOrigin + x * p.x + y * p.y + z * p.z; };
  // Four vertices make four segments when closed and three when open.
  const size_t segments = closed_ ? count : count - 1;
  for (size_t i = 0; i < segments; ++i) {
    const AcGePoint3d from = plane(i), to = plane(i + 1);
    // Coinciding vertices yield no part, and BulgeCentre could not divide by their distance.
    if ((to - from).length() == 0.0) continue;
    const double bulge = vertices_[i].bulge;
    AcDbEntity* part = nullptr;
    if (bulge == 0.0 || !std::isfinite(bulge)) {
      part = new AcDbLine(world(from), world(to));
    } else {
      const AcGePoint3d centre = BulgeCentre(from, to, bulge);
      // Both angles are measured in plane coordinates, before world() is applied. From (0, 0) to
      // (2, 0) with bulge -1 the centre is (1, 0), a is pi and b is 0, so the arc is made from 0
      // to pi.
      const double a = std::atan2(from.y - centre.y, from.x - centre.x);
      const double b = std::atan2(to.y - centre.y, to.x - centre.x);
      // Arcs run counter-clockwise: a clockwise segment is the arc from its end.
      part = new AcDbArc(world(centre), z, (from - centre).length(), bulge > 0.0 ? a : b, bulge > 0.0 ? b : a);
    }
    part->setPropertiesFrom(this);
    // The parts are new and in no database, and nothing here deletes them, so whoever receives
    // entitySet has to take them over.
    entitySet.append(part);
  }
  return Acad::eOk;
}

bool AcDbPolyline::subWorldDraw(AcGiWorldDraw* mode) {
  draw(mode->geometry(), *mode);
  // True tells the graphics system that this drawing serves every viewport.
  return true;
}

void AcDbPolyline::subViewportDraw(AcGiViewportDraw* mode) { draw(mode->geometry(), *mode); }

void AcDbPolyline::draw(AcGiGeometry& geometry, const AcGiCommonDraw& mode) const {
  const size_t count = vertices_.size();
  // Leaves before the transform is pushed, so push and pop stay paired.
  if (count < 2) return;
  // Drawn in the polyline's own plane (the arbitrary-axis frame of the normal), where the
  // vertices are 2D points at the elevation.
  geometry.pushModelTransform(normal_);
  const auto at = [&](size_t i) {
    const AcGePoint2d& p = vertices_[i % count].point;
    return AcGePoint3d(p.x, p.y, elevation_);
  };
  // Collects consecutive thin straight segments into one polyline call. With a straight, a bulged
  // and a straight segment, v0 and v1 are flushed, the arc is drawn, and a new run holds v2 and
  // v3.
  std::vector<AcGePoint3d> run{at(0)};
  const auto flush = [&] {
    // A run of one point is only the end of an arc or band with nothing straight after it, and is
    // dropped.
    if (run.size() >= 2) geometry.polyline(static_cast<Adesk::UInt32>(run.size()), run.data());
    run.clear();
  };
  const size_t segments = closed_ ? count : count - 1;
  // An aborted regeneration leaves the loop but still reaches the final flush and the pop of the
  // transform.
  for (size_t i = 0; i < segments && !mode.regenAbort(); ++i) {
    const AcGePoint3d from = at(i), to = at(i + 1);
    const double bulge = vertices_[i].bulge;
    const AcGeVector3d chord = to - from;
    const double length = chord.length();
    if (length > 0.0 && (vertices_[i].startWidth > 0.0 || vertices_[i].endWidth > 0.0)) {
      // A wide segment is a filled band; the traits' fill is given back afterwards.
      flush();
      const std::vector<AcGePoint3d> band =
          WideSegmentOutline(from, to, bulge, vertices_[i].startWidth, vertices_[i].endWidth);
      AcGiSubEntityTraits& traits = mode.subEntityTraits();
      const AcGiFillType fill = traits.fillType();
      traits.setFillType(kAcGiFillAlways);
      geometry.polygon(static_cast<Adesk::UInt32>(band.size()), band.data());
      traits.setFillType(fill);
      run.push_back(to);
      continue;
    }
    // A zero length joins the straight case, whatever its bulge, because BulgeCentre needs a
    // chord.
    if (bulge == 0.0 || !std::isfinite(bulge) || length == 0.0) {
      run.push_back(to);
      continue;
    }
    const AcGePoint3d centre = BulgeCentre(from, to, bulge);
    flush();
    // The sweep is always passed as positive and the direction comes from the normal: for a
    // negative bulge the arc turns about -Z, which is clockwise in this plane.
    geometry.circularArc(centre, (from - centre).length(), bulge > 0.0 ? AcGeVector3d::kZAxis : -AcGeVector3d::kZAxis,
                         from - centre, 4.0 * std::atan(std::fabs(bulge)));
    run.push_back(to);
  }
  flush();
  geometry.popModelTransform();
}

Acad::ErrorStatus AcDbPolyline::getArea(double& area) const {
  area = 0.0;
  const size_t count = vertices_.size();
  if (count < 2) return Acad::eOk;
  double shoelace = 0.0;  // twice the area of the straight polygon
  double arcs = 0.0;      // the circular segments of the bulged edges
  for (size_t i = 0; i < count; ++i) {
    const AcGePoint2d& a = vertices_[i].point;
    const AcGePoint2d& b = vertices_[(i + 1) % count].point;
    shoelace += a.x * b.y - b.x * a.y;
    // An open polyline is measured as if a straight edge joined its ends, so the last vertex's
    // bulge counts only when closed.
    const double bulge = (i + 1 < count || closed_) ? vertices_[i].bulge : 0.0;
    if (bulge == 0.0) continue;
    // A positive bulge turns counter-clockwise, out of a counter-clockwise polygon.
    const double sweep = 4.0 * std::atan(bulge);
    const double chord = a.distanceTo(b);
    const double radius = chord / (2.0 * std::sin(sweep / 2.0));
    // The radius is squared, so the sign comes from the sweep, and a negative bulge subtracts. For
    // a closed pair (0, 0), (2, 0) with bulge 1 on both, the shoelace sum is 0 and each edge adds
    // pi / 2, the area of a unit circle together.
    arcs += radius * radius / 2.0 * (sweep - std::sin(sweep));
  }
  // The sign is dropped only after both sums are joined: clockwise outlines make the shoelace part
  // negative, and the arcs must be added with matching signs first.
  area = std::abs(shoelace / 2.0 + arcs);
  return Acad::eOk;
}
