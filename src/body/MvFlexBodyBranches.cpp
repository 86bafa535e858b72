/*
 * Builds the body of one product into the modeler it is handed, using whatever size offset that
 * modeler carries for the pass. The shapes that depend on a product's own geometry cast the pass's
 * product to its class and query it, while the flat ovals read only the parameter list. A wrong
 * product class or a list without exactly three entries gives false before the modeler is asked
 * for anything. The terminal alone checks nothing and hands its product straight on.
 */
#include "body/MvFlexBodyBranches.h"

#include <algorithm>
#include <vector>

#include "product/MvAcisModeler.h"
#include "body/MvBodyBuilders.h"
#include "joint/MvInsulation.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlex2.h"
#include "products/circular/VTelescopeWallDuct.h"
#include "products/equipment/VAirHandler.h"
#include "settings/MvRegUnits.h"

using AModeler::Vector3d;

namespace {

// The flexible duct is swept along no more curve points than this.
constexpr std::uint32_t kMaxSweptCurvePoints = 16;
// The decimals to which the segmented duct's points are rounded, so that points in line
// give no turn.
constexpr int kSegmentPointDecimals = 10;

// How much wider the bellmouth tap's mouth is than the tap (mm).
constexpr double kBellmouthWidening = 101.6;

// The centred flat oval of (height, width, length) grown by g.
bool GrownFlatOval(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 3) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeCenteredFlatOval(p[0] + g, p[1] + g, p[2], AcGeMatrix3d::kIdentity);
  return true;
}

}  // namespace

namespace MvFlexBodyBranches {

bool Terminal(MvAcisModeler& modeler, const MvBodyPass& pass) {
  modeler.MakeTerminalBody(&pass.product);
  return true;
}

bool Flex(MvAcisModeler& modeler, const MvBodyPass& pass) {
  auto* flex = dynamic_cast<VCircFlex*>(&pass.product);
  if (flex == nullptr) return false;
  // A curve of 40 points is asked for 16, one of 9 keeps its 9.
  const std::uint32_t count = std::min(flex->GetCurvePointCount(), kMaxSweptCurvePoints);
  std::vector<AcGePoint3d> points = flex->GetCurvePoints(count, true);
  // The sweep runs near the origin, the body then moved back.
  const AcGeVector3d start = flex->GetGlobalJointPosition(0).asVector();
  for (AcGePoint3d& p : points) p -= start;
  modeler.SweepCircleAlongPoints(flex->GetDiameter() + modeler.sizeOffset, points);
  modeler.body.translate(Vector3d(start.x, start.y, start.z));
  return true;
}

bool Flex2(MvAcisModeler& modeler, const MvBodyPass& pass) {
  auto* flex = dynamic_cast<VCircFlex2*>(&pass.product);
  if (flex == nullptr) return false;
  const double g = modeler.sizeOffset;
  MvAcisModeler::FlexSegments duct;
  duct.start = flex->StartPoint();
  duct.end = flex->EndPoint();
  duct.startVector = flex->StartConnectionVector();
  duct.endVector = flex->EndConnectionVector();
  duct.stubDiameter = flex->GetDiameter() + g;
  duct.bareDiameter = flex->GetOuterDiameter() + g;
  // Without insulation the hose keeps the bare diameter; the offset g is already in it and must
  // not be added again.
  duct.outerDiameter = duct.bareDiameter + (flex->insulation ? flex->insulation->ExternalThickness() : 0.0);
  flex->GetExtendedPoints(duct.points);
  // Must come before the body is made: rounding noise between points in line would otherwise count
  // as a turn.
  RoundPointCoordinates(duct.points, kSegmentPointDecimals);
  modeler.MakeSegmentedFlexBody(duct);
  return true;
}

bool WallDuct(MvAcisModeler& modeler, const MvBodyPass& pass) {
  auto* duct = dynamic_cast<VTelescopeWallDuct*>(&pass.product);
  if (duct == nullptr) return false;
  modeler.AddBox(duct->BasePoint(), duct->ExtrusionPoint());
  return true;
}

bool AirHandler(MvAcisModeler& modeler, const MvBodyPass& pass) {
  auto* unit = dynamic_cast<VAirHandler*>(&pass.product);
  if (unit == nullptr || unit->functionParts.empty()) return false;
  // The sizes go in without the size offset, so the growth across is left to AddFunctionPartBox.
  for (const MvFunctionPart& part : unit->functionParts)
    modeler.AddFunctionPartBox(part.height, part.width, part.length, part.situation);
  return true;
}

bool FlatOvalStraight(MvAcisModeler& modeler, const MvBodyPass& pass) { return GrownFlatOval(modeler, pass); }

bool FlatOvalBellmouthTap(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 3) return false;
  const double g = modeler.sizeOffset;
  const double h = p[0] + g, w = p[1] + g, widening = MvRegUnits::MeasureValue(kBellmouthWidening);
  // The transition aligns the two ends by an edge, so half the widening is given back to centre
  // them. For a lying oval 400 wide and a widening of 101.6, (400 - 501.6) / 2 + 50.8 = 0.
  modeler.MakeFlatOvalTransition(h, w + widening, h, w, 0, -widening / 2, p[2]);
  return true;
}

bool FlatOvalEndCap(MvAcisModeler& modeler, const MvBodyPass& pass) {
  // This call also proves that the list has three entries, which the read of params[2] below
  // relies on.
  if (!GrownFlatOval(modeler, pass)) return false;
  // With length 100 and length offset 4 the body moves by -52, from -50..50 to -102..-2.
  modeler.body.translate(Vector3d(-(pass.params[2] / 2 + modeler.lengthOffset / 2), 0, 0));
  return true;
}

}  // namespace MvFlexBodyBranches
