#include "products/circular/VCircFlex2.h"

#include <memory>

#include "acge/AcGeContext.h"
#include "acge/AcGeLineSeg3d.h"
#include "acge/AcGeMatrix3d.h"
#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "joint/MvJoint.h"
#include "joint/VCircEnd.h"
#include "products/circular/MvCircLengthName.h"
#include "product/MvCircStraightPiece.h"
#include "products/circular/VCircFlex.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VCircFlex2, "VCircFlex2", "VMultiSegmentProduct")

namespace {

// The sizes of a duct whose diameters are 0.
constexpr double kFallbackDiameter = 100.0;
constexpr double kFallbackOuterDiameter = 120.0;
// Where the end point lies while no point is stored.
constexpr double kEmptyEndX = 100.0;
// A direction this close to unit length is taken as it is.
constexpr double kUnitTolerance = 1e-5;
// The straight collar at each end, in directions.
constexpr double kConnectionLength = 5.0;
// The straight end piece, in outer diameters.
constexpr double kEndPiece = 0.51;
// The fillet radius, in outer diameters.
constexpr double kFilletRadius = 1.01 / 2;

// The points in fields of three doubles.
void WritePoint(MvFiler* filer, const AcGePoint3d& point) {
  filer->WriteItem(point.x);
  filer->WriteItem(point.y);
  filer->WriteItem(point.z);
}

AcGePoint3d ReadPoint(MvFiler* filer) {
  AcGePoint3d point;
  for (double* coordinate : {&point.x, &point.y, &point.z}) {
    if (filer->ReadItem(coordinate) != MvDef::eOk) throw MvDef::eRecordRefused;
  }
  return point;
}

// Whether the marker lies one unit direction from its end point: the record's own
// writer puts it there.
bool IsDirectionMarker(const AcGePoint3d& marker, const AcGePoint3d& end, const AcGeVector3d& direction) {
  return IsEqualTol(direction.length(), (marker - end).length(), kUnitTolerance);
}

// The polyline filleted at its corners with radius r: the first point, then at each
// corner where the fillet fits between its neighbours the point where it leaves the
// incoming leg, its middle and (written at the next corner or at the end) the point
// where it reaches the outgoing leg. Corners in line or too tight are passed over.
std::vector<AcGePoint3d> FilletedPoints(const std::vector<AcGePoint3d>& e, double r) {
  std::vector<AcGePoint3d> out;
  AcGePoint3d prev = e.front();
  AcGePoint3d pending = e.front();
  for (std::size_t i = 1; i + 1 < e.size(); ++i) {
    const AcGePoint3d& p = e[i];
    const AcGePoint3d& n = e[i + 1];
    const AcGeVector3d a = p - prev;
    const AcGeVector3d b = n - p;
    AcGeVector3d w = a.normal().crossProduct(b.normal());
    if (w.isZeroLength()) continue;
    w.normalize();
    AcGeVector3d pa = a.crossProduct(w);
    AcGeVector3d pb = b.crossProduct(w);
    if (pa.dotProduct(b.normal()) < 0) pa = -pa;
    if (pb.dotProduct(a.normal()) < 0) pb = -pb;
    pa.normalize();
    pb.normalize();
    const AcGeLineSeg3d incoming(prev + r * pa, p + r * pa);
    const AcGeLineSeg3d outgoing(p - r * pb, n - r * pb);
    AcGePoint3d centre;
    if (!incoming.intersectWith(outgoing, centre, AcGeContext::gTol)) continue;
    out.push_back(pending);
    out.push_back(centre - r * pa);
    out.push_back(centre + r * (p - centre).normal());
    prev = p;
    pending = centre + r * pb;
  }
  out.push_back(pending);
  return out;
}

}  // namespace

VCircFlex2::VCircFlex2() { VCircFlex2::Initialize(); }

VCircFlex2::VCircFlex2(double diameter1) {
  VCircFlex2::Initialize();
  this->diameter1.Set(diameter1);
  VCircFlex2::UpdateJointStructure();
}

void VCircFlex2::Initialize() {
  material = kCircSpecialMaterial;
  MakeCircHardJoints<VCircEnd>(joints, 2);
}

std::array<MvCircField, 5> VCircFlex2::Sizes() {
  return {MvCircField::Section("diameter1", diameter1), MvCircField::Section("diameter2", diameter2),
          MvCircField::Section("diameter", outerDiameter), MvCircField::Real("length", length),
          MvCircField::Real("effective_length", effectiveLength)};
}

void VCircFlex2::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Sizes());
  int count = 0;
  if (filer->ReadItem(&count) != MvDef::eOk || count < 0) throw MvDef::eRecordRefused;
  // The filers refuse reads beyond their data, so a count too large for the record
  // fails at its first missing point; the list grows only as points arrive.
  std::vector<AcGePoint3d> read;
  for (int i = 0; i < count; ++i) read.push_back(ReadPoint(filer));
  if (read.size() >= 3) {
    // The first and the last point are direction markers when they lie one unit
    // direction from their neighbours.
    startDirection = (read[0] - read[1]).normal();
    endDirection = (read[read.size() - 1] - read[read.size() - 2]).normal();
    if (IsDirectionMarker(read.back(), read[read.size() - 2], endDirection)) read.pop_back();
    if (IsDirectionMarker(read[0], read[1], startDirection)) read.erase(read.begin());
  }
  points = std::move(read);
  UpdateJointStructure();
}

void VCircFlex2::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Sizes());
  if (points.empty()) {
    filer->WriteItem(0);
    return;
  }
  filer->WriteItem(static_cast<int>(points.size() + 2));
  // Markers of unit directions always read back as markers; a zero direction writes
  // the end point itself, which reads back as a zero direction.
  WritePoint(filer, points.front() + startDirection.normal());
  for (const AcGePoint3d& point : points) WritePoint(filer, point);
  WritePoint(filer, points.back() + endDirection.normal());
}

void VCircFlex2::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Sizes());
}

double VCircFlex2::GetLength() { return VCircFlex::GetLength(points); }

void VCircFlex2::SetLength(double) { UpdateJointStructure(); }

AcGePoint3d VCircFlex2::StartPoint() { return points.empty() ? AcGePoint3d(0, 0, 0) : points.front(); }

AcGePoint3d VCircFlex2::EndPoint() { return points.empty() ? AcGePoint3d(kEmptyEndX, 0, 0) : points.back(); }

AcGePoint3d VCircFlex2::GetCenter() {
  AcGeVector3d sum(0, 0, 0);
  for (const AcGePoint3d& point : points) sum += point.asVector() * (1.0 / static_cast<double>(points.size()));
  return AcGePoint3d(0, 0, 0) + sum;
}

void VCircFlex2::GetParams(std::vector<double>& params) {
  params = {GetDiameter(), diameter2.GetWidth(), outerDiameter.GetWidth(), length, effectiveLength};
}

std::string VCircFlex2::GetDimensionName() { return GetCircLengthName(*this, GetDiameter(), GetLength(), FormatNumber); }

void VCircFlex2::SetJointPosition(AcGePoint3d point, int index) {
  if (index != 0 && index != 1) {
    MvProduct::SetJointPosition(point, index);
    return;
  }
  point.transformBy(GetMatrix().inverse());
  if (index == 0 && points.empty()) {
    points.push_back(point);
  } else if (index == 0) {
    points.front() = point;
  } else if (!points.empty()) {
    points.back() = point;
  }
  UpdateJointStructure();
}

void VCircFlex2::UpdateJointStructure() {
  const MvJointPList& list = joints;
  const MvCircDim inlet(GetDiameter());
  const MvCircDim outlet(GetDiameter2());
  if (points.size() >= 2) {
    const AcGeVector3d start = StartDirection();
    const AcGeVector3d end = EndDirection();
    PlaceCircJoint(list[0u], inlet, points.front(), start, start.perpVector());
    PlaceCircJoint(list[1u], outlet, points.back(), end, end.perpVector());
    return;
  }
  const AcGePoint3d a = points.empty() ? AcGePoint3d(0, 0, 0) : points.front();
  const AcGePoint3d b = a + AcGeVector3d(length, 0, 0);
  const AcGeVector3d back = (a - b).normal();
  const AcGeVector3d ahead = (b - a).normal();
  PlaceCircJoint(list[0u], inlet, a, back, back.perpVector());
  PlaceCircJoint(list[1u], outlet, b, ahead, ahead.perpVector());
}

void VCircFlex2::AddSegment(int at, AcGePoint3d point) {
  if (at == 0) {
    points.insert(points.begin(), point);
  } else {
    points.push_back(point);
  }
}

void VCircFlex2::AddWorldSegment(int at, AcGePoint3d point) {
  point.transformBy(GetMatrix().inverse());
  AddSegment(at, point);
}

void VCircFlex2::AddPoints(const std::vector<AcGePoint3d>& given) { points = given; }

void VCircFlex2::GetWorldPoints(std::vector<AcGePoint3d>& world) const {
  const AcGeMatrix3d toWorld = GetMatrix();
  for (const AcGePoint3d& point : points) world.push_back(toWorld * point);
}

AcGeVector3d VCircFlex2::StartDirection() { return RefreshedDirection(startDirection, 0); }

AcGeVector3d VCircFlex2::EndDirection() { return RefreshedDirection(endDirection, 1); }

AcGeVector3d VCircFlex2::RefreshedDirection(AcGeVector3d& direction, int joint) {
  if (IsEqualTol(direction.length(), 1.0, kUnitTolerance)) return direction;
  if (const std::unique_ptr<MvJoint> connected(GetConnJoint(joint)); connected) {
    // The connected joint faces into this duct, in drawing coordinates and of any
    // length: reversed, carried into product coordinates and made unit it is the
    // outward direction the point-based rule gives too.
    AcGeVector3d outward = -connected->situation.xAxis;
    outward.transformBy(GetMatrix().inverse());
    direction = outward.normal();
  } else if (points.size() >= 2) {
    direction = joint == 0 ? (points[0] - points[1]).normal()
                           : (points[points.size() - 1] - points[points.size() - 2]).normal();
  } else {
    direction = joint == 0 ? AcGeVector3d(-1, 0, 0) : AcGeVector3d(1, 0, 0);
  }
  return direction;
}

void VCircFlex2::SetStartDirection(const AcGeVector3d& direction) { startDirection = direction.normal(); }

void VCircFlex2::SetEndDirection(const AcGeVector3d& direction) { endDirection = direction.normal(); }

AcGeVector3d VCircFlex2::StartConnectionVector() { return kConnectionLength * StartDirection(); }

AcGeVector3d VCircFlex2::EndConnectionVector() { return kConnectionLength * EndDirection(); }

void VCircFlex2::GetExtendedPoints(std::vector<AcGePoint3d>& extended) const {
  if (points.size() < 2) return;
  const double inside = kEndPiece * GetOuterDiameter();
  extended.push_back(points.front());
  extended.push_back(points.front() - inside * startDirection);
  extended.insert(extended.end(), points.begin() + 1, points.end() - 1);
  extended.push_back(points.back() - inside * endDirection);
  extended.push_back(points.back());
}

std::uint32_t VCircFlex2::GetCurvePointCount() const {
  const auto n = static_cast<std::uint32_t>(points.size());
  return n < 3 ? n : 3 * n + 2;
}

std::vector<AcGePoint3d> VCircFlex2::GetCurvePoints(std::uint32_t count) const {
  std::vector<AcGePoint3d> curve;
  if (points.size() < 3) {
    curve = points;
  } else {
    std::vector<AcGePoint3d> extended;
    GetExtendedPoints(extended);
    curve = FilletedPoints(extended, kFilletRadius * GetOuterDiameter());
  }
  curve.resize(count, points.empty() ? AcGePoint3d(0, 0, 0) : points.back());
  return curve;
}

double VCircFlex2::GetDiameter() const {
  return diameter1.GetWidth() == 0 ? kFallbackDiameter : diameter1.GetWidth();
}

double VCircFlex2::GetDiameter2() const {
  return diameter2.GetWidth() == 0 ? kFallbackDiameter : diameter2.GetWidth();
}

double VCircFlex2::GetOuterDiameter() const {
  return outerDiameter.GetWidth() == 0 ? kFallbackOuterDiameter : outerDiameter.GetWidth();
}
