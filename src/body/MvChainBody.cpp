// The body of a graphical chain: every link a simple solid in its own frame, placed and
// united.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "product/MvAcisModeler.h"
#include "product/MvBodyTransform.h"
#include "product/MvGraphicalChain.h"
#include "products/terminal/VTerminal.h"

using AModeler::Body;
using AModeler::Line3d;
using AModeler::Point3d;
using AModeler::Transf3d;
using AModeler::Vector3d;

namespace {

bool AnyDegenerate(std::initializer_list<double> sizes) {
  return std::any_of(sizes.begin(), sizes.end(), [](double size) { return IsDegenerateSize(size); });
}

Body AlongZ(double length, double radius, int facets) {
  return Body::cylinder(Line3d(Point3d::kOrigin, Point3d(0, 0, length)), radius, facets);
}

// The slab that cuts a link's far end: the box from corner to corner + size, turned about
// +Y by the angle and moved onto the far end's +X edge.
Body EndCutter(const Point3d& corner, const Vector3d& size, double angle, const Vector3d& shift) {
  Body cutter = Body::box(corner, size);
  cutter.rotate(Line3d(Point3d::kOrigin, Vector3d::kYDir), angle);
  cutter.translate(shift);
  return cutter;
}

// Keeps the context's resolution for one build that raises it.
class ResolutionRestorer {
 public:
  explicit ResolutionRestorer(MvAcisModeler& modeler) : modeler(modeler), resolution(modeler.resolution) {}
  ResolutionRestorer(const ResolutionRestorer&) = delete;
  ResolutionRestorer& operator=(const ResolutionRestorer&) = delete;
  ~ResolutionRestorer() { modeler.resolution = resolution; }

 private:
  MvAcisModeler& modeler;
  int resolution;
};

// The builders of the link kinds in their local frames: each answers false, B untouched,
// when the link is not of its kind or has a degenerate size, and true with B built
// otherwise. The eccentric cone and the transition use the context's body as scratch.
using LinkBuilder = bool (*)(MvAcisModeler& modeler, const MvChainLink& link, Body& b);

bool Pipe(MvAcisModeler& modeler, const MvChainLink& link, Body& b) {
  const auto* pipe = dynamic_cast<const MvPipeLink*>(&link);
  if (pipe == nullptr || AnyDegenerate({pipe->length, pipe->diameter})) return false;
  b = AlongZ(pipe->length, pipe->diameter / 2, modeler.resolution);
  return true;
}

bool AngledPipe(MvAcisModeler& modeler, const MvChainLink& link, Body& b) {
  const auto* pipe = dynamic_cast<const MvAngledPipeLink*>(&link);
  if (pipe == nullptr || AnyDegenerate({pipe->length, pipe->diameter})) return false;
  const double d = pipe->diameter, l = pipe->length;
  // Cut in the plane x + z = l − d/2: full length on the −X side, d shorter on the +X side.
  const double t = 2 * d * std::cos(std::numbers::pi / 4);
  b = AlongZ(l, d / 2, modeler.resolution) -
      EndCutter(Point3d(-2 * d, -d / 2, -t / 2), Vector3d(4 * d, d, t), std::numbers::pi / 4, Vector3d(d / 2, 0, l));
  return true;
}

bool Cone(MvAcisModeler& modeler, const MvChainLink& link, Body& b) {
  const auto* cone = dynamic_cast<const MvConicPipeLink*>(&link);
  if (cone == nullptr || AnyDegenerate({cone->length, cone->diameter1, cone->diameter2})) return false;
  b = Body::cone(Line3d(Point3d::kOrigin, Point3d(0, 0, cone->length)), cone->diameter1 / 2, cone->diameter2 / 2,
                 modeler.resolution);
  return true;
}

bool EccCone(MvAcisModeler& modeler, const MvChainLink& link, Body& b) {
  const auto* cone = dynamic_cast<const MvEccConicPipeLink*>(&link);
  if (cone == nullptr || AnyDegenerate({cone->length, cone->diameter1, cone->diameter2})) return false;
  const double l = cone->length;
  modeler.MakeEccentricCone(cone->diameter1, cone->diameter2, l);
  // The reducer runs along X from diameter1, flat on +Z: (x, y, z) goes to (z, y, l/2 − x),
  // so that diameter2 lies at the start and the flat side on +X.
  modeler.body.transform(
      Transf3d::coordinateSystem(Point3d(0, 0, l / 2), Vector3d(0, 0, -1), Vector3d::kYDir, Vector3d::kXDir));
  b = std::move(modeler.body);
  return true;
}

bool Bulge(MvAcisModeler& modeler, const MvChainLink& link, Body& b) {
  const auto* bulge = dynamic_cast<const MvBulgeLink*>(&link);
  if (bulge == nullptr || AnyDegenerate({bulge->chordWidth, bulge->secondWidth, bulge->length})) return false;
  const double halfChord = bulge->chordWidth / 2, halfSecond = bulge->secondWidth / 2;
  const double h = std::sqrt(std::fabs(halfSecond * halfSecond - halfChord * halfChord)) / 4;
  // Equal widths give no depth and no radius to build.
  if (IsDegenerateSize(h)) return false;
  const double radius = (h * h + halfChord * halfChord) / (2 * h);
  const double e = radius - h;
  Body segment;
  {
    const ResolutionRestorer restorer(modeler);
    modeler.resolution = std::min(4 * modeler.resolution, MvAcisModeler::kMaxResolution);
    modeler.MakeCircularSector(bulge->length, radius, std::numbers::pi, segment);
  }
  // The half disc x <= 0 turned to y <= e, its flat side on y = e; (x, y, z) goes to
  // (y, e + x, z). What lies above the chord y = 0 is cut away.
  segment.transform(Transf3d::coordinateSystem(Point3d(0, e, 0), Vector3d::kYDir, Vector3d::kXDir, Vector3d::kZDir));
  segment -= Body::box(Point3d(-radius, e, 0), Vector3d(2 * radius, -e, bulge->length));
  b = std::move(segment);
  return true;
}

bool HalfPipe(MvAcisModeler& modeler, const MvChainLink& link, Body& b) {
  const auto* pipe = dynamic_cast<const MvHalfPipeLink*>(&link);
  if (pipe == nullptr || AnyDegenerate({pipe->length, pipe->radius})) return false;
  modeler.MakeCircularSector(pipe->length, pipe->radius, std::numbers::pi, b);
  return true;
}

bool QuarterPipe(MvAcisModeler& modeler, const MvChainLink& link, Body& b) {
  const auto* pipe = dynamic_cast<const MvQuarterPipeLink*>(&link);
  if (pipe == nullptr || AnyDegenerate({pipe->length, pipe->radius})) return false;
  modeler.MakeCircularSector(pipe->length, pipe->radius, std::numbers::pi / 2, b);
  return true;
}

// The box of the link's extents from z = 0, centred across; a negative extent reaches
// backwards.
template <class BoxKind>
const BoxKind* BuildableBox(const MvChainLink& link) {
  const auto* box = dynamic_cast<const BoxKind*>(&link);
  if (box == nullptr || AnyDegenerate({std::fabs(box->length), std::fabs(box->height), std::fabs(box->width)}))
    return nullptr;
  return box;
}

template <class BoxKind>
Body BoxOf(const BoxKind& box) {
  return Body::box(Point3d(-box.width / 2, -box.height / 2, 0), Vector3d(box.width, box.height, box.length));
}

bool Box(MvAcisModeler&, const MvChainLink& link, Body& b) {
  const auto* box = BuildableBox<MvBoxLink>(link);
  if (box == nullptr) return false;
  b = BoxOf(*box);
  return true;
}

bool AngledBox(MvAcisModeler&, const MvChainLink& link, Body& b) {
  const auto* box = BuildableBox<MvAngledBoxLink>(link);
  if (box == nullptr) return false;
  const double w = box->width, h = box->height, l = box->length;
  // Cut at 30 degrees through the far end's −X edge.
  const double f = 2 * w * std::sin(std::numbers::pi / 6);
  b = BoxOf(*box) -
      EndCutter(Point3d(-2 * w, -h / 2, -f / 2), Vector3d(4 * w, h, f), std::numbers::pi / 6, Vector3d(w / 2, 0, l));
  return true;
}

bool RectCircTransition(MvAcisModeler& modeler, const MvChainLink& link, Body& b) {
  const auto* trans = dynamic_cast<const MvRectCircTransLink*>(&link);
  if (trans == nullptr || AnyDegenerate({trans->diameter, trans->length, trans->extentY, trans->extentX}))
    return false;
  const double hx = trans->extentX, wy = trans->extentY, l = trans->length;
  modeler.MakeEccRectCircTransition(hx, wy, trans->diameter, hx / 2, wy / 2, l);
  // The transition runs along X with the rectangle's first extent along Z: (x, y, z)
  // goes to (z, y, l/2 + x), the rectangle at the start with that extent along X.
  modeler.body.transform(
      Transf3d::coordinateSystem(Point3d(0, 0, l / 2), Vector3d::kZDir, Vector3d::kYDir, Vector3d::kXDir));
  b = std::move(modeler.body);
  return true;
}

// In the order the kinds are tested.
constexpr LinkBuilder kLinkBuilders[] = {Pipe,     AngledPipe,  Cone, EccCone,   Bulge,
                                         HalfPipe, QuarterPipe, Box,  AngledBox, RectCircTransition};

}  // namespace

void MvAcisModeler::MakeGraphicalChainBody(const MvGraphicalChain& chain) {
  Body accumulated;
  bool first = true;
  for (const std::unique_ptr<MvChainLink>& link : chain.GetLinks()) {
    Body b;
    if (!link->MakeBody(b, resolution)) {
      const auto built = std::find_if(std::begin(kLinkBuilders), std::end(kLinkBuilders),
                                      [&](LinkBuilder build) { return build(*this, *link, b); });
      if (built == std::end(kLinkBuilders)) continue;
      b.transform(MvToModeler(link->placement.GetMatrix()));
    }
    if (first) {
      accumulated = std::move(b);
      first = false;
    } else {
      accumulated += b;
    }
  }
  body = std::move(accumulated);
}

void MvAcisModeler::MakeTerminalBody(MvProduct* product) {
  VTerminal* terminal = VTerminal::Cast(product);
  if (terminal == nullptr) return;
  MvGraphicalChain chain;
  terminal->GetGraphicalChain(chain);
  MakeGraphicalChainBody(chain);
}
