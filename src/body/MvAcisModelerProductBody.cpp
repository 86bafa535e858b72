// The body entry: the passes of the six modes, the collars and flange frames at the
// joints, and the placement in the product's situation.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>
#include <vector>

#include "product/MvAcisModeler.h"
#include "product/MvBodyTransform.h"
#include "catalogue/MvProportions.h"
#include "dataproduct/VDynamicGeometryProduct.h"
#include "dataproduct/VGenericProduct.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "product/VRectFlanged.h"
#include "product/MvProduct.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlex2.h"
#include "products/circular/VCircSurplus.h"
#include "products/equipment/VAirHandler.h"
#include "products/equipment/VCoil.h"
#include "products/equipment/VRadiator.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VPlenumChamber.h"
#include "products/rectangular/VRectBranch.h"
#include "products/rectangular/VRectFireDamper.h"
#include "products/rectangular/VRectRoofTransition.h"
#include "products/rectangular/VRectSurplus.h"
#include "products/terminal/VSuctionHead.h"
#include "products/terminal/VTerminal.h"
#include "products/terminal/VVerticalSuctionHead.h"
#include "settings/MvRegUnits.h"

namespace {

// How far the probe of a flat-oval sleeve sits inside its joint's section, in drawing
// units (well clear of rounding).
constexpr double kSleeveInset = 1e-7;
// The share of a body's volume below which what a Boolean adds to it or leaves of it counts
// as nothing (what a body's volume is kept to anyway).
constexpr double kNoVolumeShare = 1e-10;

// Products whose insulated shell keeps the outer body whole: their inner pass is no
// void of the outer one.
bool KeepsOuterShell(const MvProduct& product) {
  for (MvObjectClass* (*kind)() :
       {&VAirHandler::Desc, &VTerminal::Desc, &VVerticalSuctionHead::Desc, &VSuctionHead::Desc,
        &VRadiator::Desc, &VGenericProduct::Desc, &VDynamicGeometryProduct::Desc, &VCircSurplus::Desc,
        &VRectSurplus::Desc, &VPlenumChamber::Desc, &VRectRoofTransition::Desc, &VCoil::Desc})
    if (product.IsKindOf(kind())) return true;
  return false;
}

// The box round a body's vertices.
struct Box {
  AModeler::Point3d min{1e300, 1e300, 1e300}, max{-1e300, -1e300, -1e300};

  explicit Box(const AModeler::Body& body) {
    for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next()) {
      const AModeler::Point3d& p = v->point();
      min = {std::fmin(min.x, p.x), std::fmin(min.y, p.y), std::fmin(min.z, p.z)};
      max = {std::fmax(max.x, p.x), std::fmax(max.y, p.y), std::fmax(max.z, p.z)};
    }
  }
  // Apart by more than rounding: the bodies inside touch nowhere.
  bool IsApartFrom(const Box& other) const {
    const double gap = 1e-6 * (1 + std::fmax((max - min).length(), (other.max - other.min).length()));
    return min.x > other.max.x + gap || other.min.x > max.x + gap || min.y > other.max.y + gap ||
           other.min.y > max.y + gap || min.z > other.max.z + gap || other.min.z > max.z + gap;
  }
};

// The same points in the same order: a body as the builder of the other made it.
bool SameVertices(const AModeler::Body& a, const AModeler::Body& b) {
  if (a.vertexCount() != b.vertexCount()) return false;
  for (const AModeler::Vertex *v = a.vertexList(), *w = b.vertexList(); v && w; v = v->next(), w = w->next())
    if (!(v->point() == w->point())) return false;
  return true;
}

// The same points in any order: one solid as two builds made it, where the builds end in
// Booleans (which list the points of their result in an order of their own).
bool SamePoints(const AModeler::Body& a, const AModeler::Body& b) {
  if (a.vertexCount() != b.vertexCount()) return false;
  auto sorted = [](const AModeler::Body& body) {
    std::vector<std::tuple<double, double, double>> points;
    points.reserve(body.vertexCount());
    for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next())
      points.emplace_back(v->point().x, v->point().y, v->point().z);
    std::sort(points.begin(), points.end());
    return points;
  };
  return sorted(a) == sorted(b);
}

// Unites the pieces with the body. Pieces apart from one another go in together, as one
// body of several lumps, so that the body takes one Boolean for them all; a piece that
// meets one already taken goes in a later round.
void UniteApart(AModeler::Body& body, const std::vector<AModeler::Body>& pieces) {
  std::vector<Box> boxes;
  boxes.reserve(pieces.size());
  for (const AModeler::Body& piece : pieces) boxes.emplace_back(piece);
  std::vector<char> done(pieces.size(), 0);
  for (std::size_t left = pieces.size(); left > 0;) {
    std::vector<const AModeler::Body*> apart;
    std::vector<const Box*> taken;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (done[i] || !std::all_of(taken.begin(), taken.end(), [&](const Box* b) { return boxes[i].IsApartFrom(*b); }))
        continue;
      done[i] = 1;
      apart.push_back(&pieces[i]);
      taken.push_back(&boxes[i]);
    }
    left -= apart.size();
    if (apart.size() == 1)
      body += *apart.front();
    else
      body += AModeler::Body::lumps(apart.data(), static_cast<int>(apart.size()));
  }
}

}  // namespace

bool MvAcisModeler::RunPass(MvProduct* product, double size, double length, bool withDetails,
                            bool insulationPass, bool liningPass) {
  sizeOffset = size;
  lengthOffset = length;
  return MakeBodyByClass(product, withDetails, insulationPass, liningPass);
}

bool MvAcisModeler::BuildModeBody(MvProduct* product, int mode, double extraSize) {
  const MvInsulation* insulation = product->insulation.get();
  const double external = insulation ? insulation->ExternalThickness() : 0.0;
  const double grown = external > 0 ? extraSize + 2 * external : extraSize;
  switch (mode) {
    case kLiningInside: {
      const double internal = insulation ? insulation->InternalThickness() : 0.0;
      return internal > 0 && RunPass(product, extraSize - 2 * internal, 0, false, false, true);
    }
    case kInsulationOutside:
      return external > 0 && RunPass(product, grown, 0, false, true, false);
    case kPlain:
      return RunPass(product, extraSize, 0, true, false, false);
    case kInsulated:
      return RunPass(product, grown, 0, true, true, false);
    case kShell:
    case kInsulatedShell: {
      // Passes built of pieces the modeler could unite can still leave slivers it cannot
      // subtract: the shell is then built once more with one pass made without such
      // unions (the segmented flexible duct as one sweep), the outer one first, and last
      // with both (which meet in their mitre planes and cost the modeler much more).
      // A shell of no such duct would only be built the same way again.
      metSegmentedFlex = false;
      for (const Pass swept : {Pass::kNone, Pass::kOuter, Pass::kVoid, Pass::kBoth}) {
        try {
          return BuildShell(product, mode, grown, swept);
        } catch (const AModeler::ErrorCode&) {
          if (swept == Pass::kBoth || !metSegmentedFlex) throw;
        }
      }
      return false;
    }
    default:
      return false;
  }
}

bool MvAcisModeler::BuildShell(MvProduct* product, int mode, double grown, Pass swept) {
  // Set for the one pass, cleared on every way out.
  struct Sweeping {
    bool& flag;
    Sweeping(bool& f, bool on) : flag(f) { flag = on; }
    ~Sweeping() { flag = false; }
  };
  const double wall = 2 * shellThickness;
  {
    const Sweeping sweeping(sweptDucts, swept == Pass::kVoid || swept == Pass::kBoth);
    if (!RunPass(product, -wall, wall, false, false, false)) return false;
  }
  const AModeler::Body cavity = body;
  {
    const Sweeping sweeping(sweptDucts, swept == Pass::kOuter || swept == Pass::kBoth);
    const bool outer = mode == kShell ? RunPass(product, 0, 0, true, false, false)
                                      : RunPass(product, grown, 0, true, true, false);
    if (!outer) return false;
  }
  // A product whose passes take no offsets (a terminal built from its chain of parts,
  // the telescopic wall duct's housing) builds its void as the body itself: subtracted,
  // nothing would be left, so it keeps the outer body whole in both shell modes.
  if (SamePoints(cavity, body)) return true;
  if (mode == kShell || !KeepsOuterShell(*product)) {
    // Two builds of one solid along different Boolean chains need not list the same
    // points (their results can differ in points that only split an edge), so the void
    // can be the body without the test above telling: what the subtraction leaves is
    // then nothing or slivers, and the body stays whole.
    AModeler::Body shell = body - cavity;
    if (!shell.isNull() && shell.volume() > kNoVolumeShare * body.volume()) body = std::move(shell);
  }
  return true;
}

bool MvAcisModeler::AddFlatOvalStraightRings(MvProduct* product, int mode, double ring, double grow) {
  // Only the straight itself is known to draw the solid prism of its section (a shell's is
  // hollow), from −L/2 to L/2 along X, its joints at its ends facing out.
  if (product->IsA() != VFlatOvalStraight::Desc() || !product->IsBreakable()) return false;
  if (mode != kLiningInside && mode != kInsulationOutside && mode != kPlain && mode != kInsulated) return false;
  std::vector<double> params;
  product->GetParams(params);
  if (params.size() != 3) return false;
  const double h = params[0], w = params[1], length = params[2];
  // The size offset of the pass that built the body: its section is h + s by w + s. Rings
  // whose sides would lie on the body's are left to the Boolean.
  const double s = sizeOffset;
  if (std::fabs(s - grow) <= 1e-9 * (1 + grow) || !(length > 2 * ring)) return false;
  const AModeler::Body prism = CenteredFlatOval(h + s, w + s, length);
  if (!SameVertices(body, prism) || body.kernelTriangles()) return false;
  const double half = length / 2;
  int joints = 0;
  bool ends[2] = {false, false};
  for (const auto& [index, joint] : product->joints.GetEntries()) {
    const MvFlatOvalJoint* flatOval = MvFlatOvalJoint::Cast(joint);
    if (flatOval == nullptr) continue;
    const AModeler::Transf3d placement = MvToModeler(flatOval->GetMatrix());
    const AModeler::Point3d origin = placement * AModeler::Point3d::kOrigin;
    const AModeler::Vector3d out = placement * AModeler::Vector3d::kXDir;
    const AModeler::Vector3d across = placement * AModeler::Vector3d::kYDir;
    const int end = origin.x < 0 ? 0 : 1;
    const double side = end == 0 ? -1 : 1;
    const bool atEnd = origin.isEqualTo(AModeler::Point3d(side * half, 0, 0), 1e-9 * length) &&
                       (out - AModeler::Vector3d::kXDir * side).isZero(1e-12) && std::fabs(across.z) < 1e-12;
    if (!atEnd || flatOval->dimension.GetHeight() != h || flatOval->dimension.GetWidth() != w) return false;
    ends[end] = true;
    ++joints;
  }
  if (joints != 2 || !ends[0] || !ends[1]) return false;
  if (s > grow) return true;  // the rings lie inside the body: the union is the body as it is
  // Rings flush with both ends round a thinner duct: one stepped prism, its ends split along
  // the duct's outline as the union of the duct and its rings splits them.
  body = SteppedFlatOval({{h + grow, w + grow, ring}, {h + s, w + s, length - 2 * ring}, {h + grow, w + grow, ring}},
                         -half, true);
  return true;
}

bool MvAcisModeler::HoldsSleeve(const AModeler::Transf3d& placement, double sizeZ, double sizeY, double sleeve,
                                double ring, double volume) const {
  // Where the body runs on straight past its joint the sleeve lies on the body's own
  // sides, and a union with it costs the kernel exact arithmetic on every face they share,
  // many times the rest of the body. A sleeve a hair inside the joint's section asks the
  // same question without shared faces: if it adds no volume the sleeve is wholly inside
  // (as it is where the body runs on straight; not where the body turns away from the
  // joint's axis, as a bend's outer wall does, or ends within it, or is hollow there).
  AModeler::Body probe = SteppedFlatOval({{sizeZ - 2 * kSleeveInset, sizeY - 2 * kSleeveInset, sleeve}}, -sleeve - ring);
  probe.transform(placement);
  try {
    return (body + probe).volume() - volume <= kNoVolumeShare * volume;
  } catch (const AModeler::ErrorCode&) {
    return false;  // unknown: the sleeve goes into the union
  }
}

void MvAcisModeler::AddFlatOvalCollars(MvProduct* product, int mode) {
  // The collar sizes come from the proportions table: without one there are no collars.
  if (MvProduct::pProportions == nullptr) return;
  const MvProportionValues& proportions = MvProduct::pProportions->Values();
  const double ring = proportions.foFlangeThickness;
  const double sleeve = proportions.foFlangeCollar + 0.01;
  const double grow = proportions.foConnectorThickness + 0.01;
  if (AddFlatOvalStraightRings(product, mode, ring, grow)) return;
  std::vector<AModeler::Body> collars;
  const double volume = body.volume();
  for (const auto& [index, joint] : product->joints.GetEntries()) {
    MvFlatOvalJoint* flatOval = MvFlatOvalJoint::Cast(joint);
    if (flatOval == nullptr) continue;
    const double a = flatOval->dimension.GetHeight();
    const double b = flatOval->dimension.GetWidth();
    const AModeler::Transf3d placement = MvToModeler(flatOval->GetMatrix());
    // A product that cannot be split carries its sleeve; a breakable one only the ring.
    // The collar is built whole, a stepped prism, so that it takes one Boolean with the body.
    const bool sleeved = !product->IsBreakable() && !HoldsSleeve(placement, a, b, sleeve, ring, volume);
    AModeler::Body& collar =
        collars.emplace_back(sleeved ? SteppedFlatOval({{a, b, sleeve}, {a + grow, b + grow, ring}}, -sleeve - ring)
                                     : SteppedFlatOval({{a + grow, b + grow, ring}}, -ring));
    collar.transform(placement);
  }
  UniteApart(body, collars);
}

void MvAcisModeler::AddRectFlangeFrames(MvProduct* product, int mode, double extraSize) {
  // The plenum chamber itself has no frames, its subclasses do: the test is the
  // identity of the class descriptor, not the kind.
  const MvObjectClass* chamber = VPlenumChamber::Desc();
  if (chamber != nullptr && product->IsA() == chamber) return;
  const bool open = mode == kInsulated || mode == kShell || mode == kInsulatedShell;
  const bool branch = product->IsKindOf(VRectBranch::Desc());
  const bool fireDamper = product->IsKindOf(VRectFireDamper::Desc());
  for (const auto& [index, joint] : product->joints.GetEntries()) {
    VRectFlanged* flanged = VRectFlanged::Cast(joint);
    if (flanged == nullptr || !(flanged->GetFlangeLength() > 0)) continue;
    const double h = flanged->dimension.GetHeight();
    const double w = flanged->dimension.GetWidth();
    const double f = MvRegUnits::MeasureValue(2 * flanged->GetFlangeLength());
    const double t = MvRegUnits::MeasureValue(flanged->GetFlangeThickness());
    const AModeler::Vector3d intoSlab(-t / 2, 0, 0);
    MvSituation situation = flanged->situation;
    // The first joint of a branch sits off its flange's centre.
    if (branch && index == 0)
      situation.origin += situation.yAxis.normal() * MvRegUnits::MeasureValue(50);
    const AModeler::Transf3d placement = MvToModeler(situation.GetMatrix());
    AModeler::Body frame = CenteredBox(h + f, w + f, t);
    if (open) frame -= CenteredBox(h, w, t);
    frame.translate(intoSlab);
    frame.transform(placement);
    if (fireDamper) {
      // The damper's own body gives way to the frame in the frame's slab.
      const double e = MvRegUnits::MeasureValue(100);
      AModeler::Body cutter = CenteredBox(h + extraSize + e, w + extraSize + e, t);
      cutter.translate(intoSlab);
      cutter.transform(placement);
      body -= cutter;
    }
    body += frame;
  }
}

bool MvAcisModeler::BuildsPlainBody(const MvProduct& product, int mode) {
  if (mode == kPlain) return true;
  // Without insulation the insulated passes are the plain ones; frames are the one part
  // the two modes draw apart.
  if (mode != kInsulated || product.insulation != nullptr) return false;
  for (const auto& [index, joint] : product.joints.GetEntries()) {
    VRectFlanged* flanged = VRectFlanged::Cast(joint);
    if (flanged != nullptr && flanged->GetFlangeLength() > 0) return false;
  }
  return true;
}

bool MvAcisModeler::BuildsInOwnFrame(const MvProduct& product) {
  if (product.joints.NumberOfSoftJoints() > 0) return false;
  for (MvObjectClass* (*kind)() :
       {&VCircFlex::Desc, &VCircFlex2::Desc, &VGenericProduct::Desc, &VDynamicGeometryProduct::Desc,
        &VCircSurplus::Desc, &VRectSurplus::Desc, &VRadiator::Desc, &VCoil::Desc})
    if (product.IsKindOf(kind())) return false;
  return true;
}

bool MvAcisModeler::MakeProductBody(MvProduct* product, int mode, double extraSize,
                                    bool withFlanges, bool omitAccessoryBodies) {
  omitAccessories = omitAccessoryBodies;
  metAccessory = false;
  if (resolution < kMinProductResolution || product == nullptr) return false;
  // Bad geometry is repaired on the product itself before it is drawn.
  if (!product->GeometryOK()) {
    product->SetDefaultData();
    if (!product->GeometryOK()) return false;
  }
  sizeOffset = extraSize;
  lengthOffset = 0;
  refusal = AModeler::eOk;
  // What the modeler refuses (sizes that describe no solid: an angle of 0, a NaN or
  // infinite measure, a zero diameter) is a failed build, its error code kept in
  // `refusal`, for the caller to draw the line model or leave the product out.
  try {
    if (!BuildModeBody(product, mode, extraSize)) return false;
    if (withFlanges) {
      AddFlatOvalCollars(product, mode);
      AddRectFlangeFrames(product, mode, extraSize);
    }
  } catch (const AModeler::ErrorCode& code) {
    refusal = code;
    Clear();
    return false;
  }
  TransformToSituation(product->situation);
  // An empty body, or one without volume, is no body either.
  return !body.isNull() && body.volume() > 0;
}
