/*
 * Decides whether two product bodies overlap in plan, trying the cheap tests first: a clash
 * already recorded, then the boxes, then the modeler on prisms over the convex hulls. For a hull,
 * the body's vertices are put on an integer grid, which merges near duplicates, and wrapped into a
 * polygon that is extruded one unit high. An item builds its prism on first request and keeps it
 * until it is dropped; a failed build is remembered. Failures count as clashes, so doubt never
 * reports two items as apart. The clash sets are only read here, and whoever runs the checks must
 * fill them.
 */
#include "outline/PlotClashItem.h"

#include <cmath>
#include <numbers>

#include "modeler/Body.h"
#include "util/MvGe.h"

namespace {

// Grid steps per drawing unit: one step is the point tolerance 1e-5.
constexpr std::int64_t kSteps = 100000;
// Ten grid steps, so that points pushed slightly off a straight edge by the truncation still count
// as lying on it.
constexpr double kBetweenAllowance = 1e-4;

// t·kSteps + trunc((v − t)·kSteps) with t = trunc(v): the grid step of v, truncated
// toward zero within its unit.
std::int64_t GridStep(double v) {
  // Whole units and fraction are scaled apart: 1.234567 gives 100000 + 23456 = 123456, and -2.5
  // gives -200000 - 50000 = -250000.
  const double t = std::trunc(v);
  return static_cast<std::int64_t>(t) * kSteps + static_cast<std::int64_t>(std::trunc((v - t) * kSteps));
}

bool BoxHolds(const PlanBox& box, double x, double y) { return box.Contains(x, y); }

// The horizontal edge (x1..x2, y) crosses the vertical edge (x, y1..y2).
bool Crosses(double x1, double x2, double y, double x, double y1, double y2) {
  return x1 <= x && x <= x2 && y1 <= y && y <= y2;
}

}  // namespace

void PlanBox::Set(const AModeler::Body& body) {
  const AModeler::Vertex* v = body.vertexList();
  if (v == nullptr) return;
  minX = maxX = v->point().x;
  minY = maxY = v->point().y;
  for (v = v->next(); v != nullptr; v = v->next()) {
    minX = std::min(minX, v->point().x);
    maxX = std::max(maxX, v->point().x);
    minY = std::min(minY, v->point().y);
    maxY = std::max(maxY, v->point().y);
  }
}

bool PlanBox::Contains(double x, double y) const { return minX <= x && x <= maxX && minY <= y && y <= maxY; }

// Corner tests alone miss two boxes crossing like a plus sign. With x 0..10, y 4..6 against x
// 4..6, y 0..10 no corner lies inside the other, but the lower edge of the first crosses the right
// edge of the second. Touching boxes overlap.
bool PlanBox::Overlaps(const PlanBox& o) const {
  const auto cornerIn = [](const PlanBox& a, const PlanBox& b) {
    return BoxHolds(b, a.minX, a.minY) || BoxHolds(b, a.maxX, a.minY) || BoxHolds(b, a.maxX, a.maxY) ||
           BoxHolds(b, a.minX, a.maxY);
  };
  return cornerIn(*this, o) || cornerIn(o, *this) || Crosses(minX, maxX, minY, o.maxX, o.minY, o.maxY) ||
         Crosses(o.minX, o.maxX, o.minY, maxX, minY, maxY);
}

void PlanHull::Add(double x, double y) { points.insert(GridPoint{GridStep(x), GridStep(y)}); }

void PlanHull::AddBodyVertices(const AModeler::Body& body) {
  for (const AModeler::Vertex* v = body.vertexList(); v != nullptr; v = v->next()) Add(v->point().x, v->point().y);
}

AcGePoint3d PlanHull::ToPoint(const GridPoint& p) {
  const auto coordinate = [](std::int64_t step) {
    // Integer division and remainder both truncate toward zero, so the parts share a sign: -250000
    // gives -2 and -0.5, thus -2.5.
    return static_cast<double>(step / kSteps) + static_cast<double>(step % kSteps) / kSteps;
  };
  return AcGePoint3d(coordinate(p.x), coordinate(p.y), 0.0);
}

PlanHull::GridPoint PlanHull::NextPoint(const GridPoint& current, const AcGeVector3d& direction) {
  const AcGePoint3d from = ToPoint(current);
  auto best = points.end();
  double bestAngle = 0.0;
  for (auto it = points.begin(); it != points.end(); ++it) {
    if (*it == current) continue;
    double angle = direction.angleTo((ToPoint(*it) - from).normal(), AcGeVector3d::kZAxis);
    // Angle 0 is the way straight back along the edge just walked; as a full turn it is chosen
    // only when nothing else is left.
    if (angle == 0.0) angle = 2.0 * std::numbers::pi;
    if (best == points.end() || angle < bestAngle) {
      best = it;
      bestAngle = angle;
    }
  }
  if (best == points.end()) return current;
  const GridPoint next = *best;
  // Taking the point out keeps the walk from visiting it twice. This changes the set, so a second
  // Wrap needs the points added again.
  points.erase(best);
  return next;
}

void PlanHull::Wrap(std::vector<AcGePoint3d>& polygon) {
  polygon.clear();
  if (points.empty()) return;
  GridPoint start = *points.begin();
  for (const GridPoint& p : points) {
    if (p.y < start.y || (p.y == start.y && p.x > start.x)) start = p;
  }
  GridPoint current = start;
  // No point lies below the start, so turning counter-clockwise from straight down meets the first
  // hull edge before any inner point.
  AcGeVector3d direction(0, -1, 0);
  // Taken before NextPoint removes points; it bounds the walk should rounding keep it from closing
  // on the start.
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const AcGePoint3d point = ToPoint(current);
    // The middle of three points in line is overwritten: after (0,0) and (5,0), the point (10,0)
    // replaces (5,0).
    if (polygon.size() >= 2 &&
        MvGe::IsInBetween(polygon[polygon.size() - 2], point, polygon.back(), kBetweenAllowance)) {
      polygon.back() = point;
    } else {
      polygon.push_back(point);
    }
    const GridPoint next = NextPoint(current, direction);
    if (next == start || next == current) break;
    // Points back to the point being left, as NextPoint measures its turn from there through the
    // outside of the hull.
    direction = (point - ToPoint(next)).normal();
    current = next;
  }
}

void PlanHull::OfBody(const AModeler::Body& body, std::vector<AcGePoint3d>& polygon) {
  points.clear();
  AddBodyVertices(body);
  Wrap(polygon);
}

void PlanHull::OfBodies(const std::list<AModeler::Body>& bodies, std::vector<AcGePoint3d>& polygon) {
  points.clear();
  // The vertices share one set, so the result is a single hull round all the bodies together.
  for (const AModeler::Body& body : bodies) AddBodyVertices(body);
  Wrap(polygon);
}

bool MakeHullBody(AModeler::Body& body, const std::vector<AcGePoint3d>& polygon) {
  std::vector<AModeler::Point3d> points;
  std::vector<AModeler::PolygonVertexData> data;
  for (const AcGePoint3d& p : polygon) {
    points.emplace_back(p.x, p.y, p.z);
    data.emplace_back(AModeler::PolygonVertexData::kBulge, 0.0, 4);
  }
  try {
    body = AModeler::Body::extrusion(points.data(), data.data(), static_cast<int>(points.size()),
                                     AModeler::Vector3d(0, 0, 1), AModeler::Vector3d(0, 0, 1));
  } catch (...) {
    return false;
  }
  try {
    // By now body already holds the new prism, so after a false here the caller must discard it.
    return body.isValid(-1) && !body.isNull();
  } catch (...) {
    return false;
  }
}

PlotClashItem::PlotClashItem(AModeler::Body* body, MvProduct* product, AModeler::Body* grownBody, std::size_t index)
    : body(body), grownBody(grownBody), product(product), index(index) {
  if (body != nullptr) box.Set(*body);
}

PlotClashItem::PlotClashItem(const PlotClashItem& other)
    : box(other.box),
      body(other.body),
      grownBody(other.grownBody),
      product(other.product),
      index(other.index),
      hullFailed(other.hullFailed) {}

// Defined here because the header only declares Body, and deleting the owned hull needs the full
// type.
PlotClashItem::~PlotClashItem() = default;

// The pointer is valid until DropHullBody or the end of the item.
AModeler::Body* PlotClashItem::GetHullBody() {
  if (hullFailed || body == nullptr) return nullptr;
  if (hullBody != nullptr) return hullBody.get();
  PlanHull hull;
  std::vector<AcGePoint3d> polygon;
  hull.OfBody(*body, polygon);
  auto made = std::make_unique<AModeler::Body>();
  if (!MakeHullBody(*made, polygon)) {
    hullFailed = true;
    return nullptr;
  }
  hullBody = std::move(made);
  return hullBody.get();
}

// Leaves hullFailed alone: a dropped hull is built again on request, a failed one is not.
void PlotClashItem::DropHullBody() { hullBody.reset(); }

bool PlotClashItem::Clashes(PlotClashItem& other) {
  // Looks in the other item's set, so a clash found from that side need not be computed again.
  if (other.clashes.count(index) != 0) return true;
  if (!box.Overlaps(other.box)) return false;
  AModeler::Body* own = GetHullBody();
  AModeler::Body* others = other.GetHullBody();
  if (own == nullptr || others == nullptr) return true;
  try {
    // Both prisms stand on z = 0 with equal height, so bodies far apart in height still clash when
    // their plans overlap.
    return own->interfere(*others) == AModeler::kOverlapping;
  } catch (...) {
    return true;
  }
}
