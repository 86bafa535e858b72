// The breaks at duct crossings: the lower of two straights that cross in plan is cut
// into pieces, leaving a gap under the upper one.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "acge/AcGeContext.h"
#include "filing/MvDimension.h"
#include "joint/MvInsulation.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "settings/MvPlaneProjectionSettings.h"
#include "settings/MvRegUnits.h"
#include "system/edit/MvSystemEditor.h"
#include "util/MvGe.h"

namespace {

// A flattened axis shorter than this belongs to a vertical straight.
constexpr double kVerticalAxis = 1e-6;

// Distances from a lower straight's joint 0 along its axis, ordered by start, then end.
using Gap = std::pair<double, double>;
using GapSet = std::set<Gap>;

bool IsStraight(const MvProduct* product) {
  using MvClassFamily::IsOfRegisteredClass;
  return IsOfRegisteredClass<VCircStraight>(product) || IsOfRegisteredClass<VRectStraight>(product) ||
         IsOfRegisteredClass<VFlatOvalStraight>(product);
}

AcGePoint3d Flat(AcGePoint3d point) { return AcGePoint3d(point.x, point.y, 0.0); }
AcGeVector3d Flat(AcGeVector3d vector) { return AcGeVector3d(vector.x, vector.y, 0.0); }

// Both closest points of the lines p1-p2 and p3-p4 (the fallback points for parallel
// lines) lie on their segments, ends included.
bool SegmentsMeet(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, AcGePoint3d p4) {
  AcGePoint3d a;
  AcGePoint3d b;
  MvGe::ClosestPoints(p1, p2 - p1, p3, p4 - p3, a, b);
  const AcGeTol& tol = AcGeContext::gTol;
  return MvGe::Polar(p1, p2 - p1, p1.distanceTo(a)).isEqualTo(a, tol) &&
         MvGe::Polar(p3, p4 - p3, p3.distanceTo(b)).isEqualTo(b, tol) &&
         MvGe::Polar(p2, p1 - p2, p2.distanceTo(a)).isEqualTo(a, tol) &&
         MvGe::Polar(p4, p3 - p4, p4.distanceTo(b)).isEqualTo(b, tol);
}

// Half the width that the upper straight covers in plan: the diameter, or the width of a
// rectangular or flat-oval section (its height when the section is rolled on its side),
// halved and grown by the external insulation when insulation outlines are drawn.
double HalfPlanWidth(MvProduct* upper, bool withInsulation) {
  // A circular section's width and height are both its diameter.
  double size = 0.0;
  if (const MvDimension* dimension = upper->GetDimension(); dimension != nullptr) {
    const double tilt = upper->situation.yAxis.angleTo(AcGeVector3d(0.0, 0.0, 1.0));
    const bool rolled = tilt < std::numbers::pi / 4.0 || tilt > 3.0 * std::numbers::pi / 4.0;
    size = rolled ? dimension->GetHeight() : dimension->GetWidth();
  }
  double half = size / 2.0;
  if (upper->insulation && withInsulation) half += upper->insulation->ExternalThickness();
  return half;
}

// Moves the straight's ends to a and b; a refused stretch is tried once more without
// the soft joints, which may be what stands in the way.
void StretchPiece(MvProduct* piece, AcGePoint3d a, AcGePoint3d b) {
  if (piece->Stretch(a, b)) return;
  piece->joints.PurgeAllSoftJoints();
  piece->Stretch(a, b);
}

// Gaps that overlap or touch become one. Touching ones too: the piece between them would
// have no length, its stretch would be refused, and it would keep the whole straight's
// geometry over both gaps.
std::vector<Gap> MergedGaps(const GapSet& gaps) {
  std::vector<Gap> merged;
  for (const Gap& gap : gaps) {
    if (!merged.empty() && merged.back().second >= gap.first) {
      merged.back().second = std::max(merged.back().second, gap.second);
    } else {
      merged.push_back(gap);
    }
  }
  return merged;
}

// Hands the straight's connection at joint 1 to the piece that now ends there, and turns
// the neighbour's record to that piece: left on the straight, it would name a neighbour far
// from the straight's new end, and the clash pass would conceal each one's lines near the
// joint with the other's grown body. The records move as they stand; the joining itself
// (flange and system types) took place before.
void HandOverEndConnection(MvProductTable* table, MvProduct* straight, MvProduct* last) {
  MvProductConnection* own = nullptr;
  MvProductConnection* others = nullptr;
  straight->GetConnectionPair(1, table, own, others);
  if (own == nullptr) return;
  if (others != nullptr && others->otherProductId == straight->GetId()) {
    others->otherProductId = last->GetId();
    others->otherHandle = last->handle;
  }
  last->connections.Append(new MvProductConnection(*own));
  straight->RemoveConnection(1);
}

// Splits the straight at the merged gaps, from joint 0 on: every piece beyond a gap is
// a clone of the piece before it, added to the table (which owns it) without soft joints
// and connections. No piece of no length is made, whose stretch would be refused so that
// it kept the whole straight over the gap: a gap from joint 0 makes the straight itself
// the piece after it, and a gap up to joint 1 has no piece after it. A gap over the whole
// straight leaves it whole, as no piece remains to draw.
void SplitAtGaps(MvProductTable* table, MvProduct* straight, const GapSet& gaps, double touching) {
  const AcGePoint3d base = straight->GetGlobalJointPosition(0);
  const AcGeVector3d axis = straight->situation.xAxis;
  const double length = straight->GetLength();
  MvProduct* current = straight;
  for (const auto& [start, end] : MergedGaps(gaps)) {
    const bool fromStart = start <= touching;
    const bool toEnd = end >= length - touching;
    if (fromStart && toEnd) return;
    const AcGePoint3d cutStart = MvGe::Polar(base, axis, start);
    const AcGePoint3d cutEnd = MvGe::Polar(base, axis, end);
    if (fromStart) {
      StretchPiece(current, cutEnd, current->GetGlobalJointPosition(1));
      continue;
    }
    if (toEnd) {
      StretchPiece(current, current->GetGlobalJointPosition(0), cutStart);
      break;
    }
    std::unique_ptr<MvObject> copy(current->Clone());
    MvProduct* clone = MvProduct::Cast(copy.get());
    if (clone == nullptr) break;
    copy.release();
    table->AddProduct(clone);
    clone->joints.PurgeAllSoftJoints();
    clone->connections.PurgeAll();
    MvSystemEditor::DivideSoftJoints(cutStart, cutEnd, current, clone, table);
    StretchPiece(clone, cutEnd, clone->GetGlobalJointPosition(1));
    StretchPiece(current, current->GetGlobalJointPosition(0), cutStart);
    current = clone;
  }
  if (current != straight) HandOverEndConnection(table, straight, current);
}

// What the pair loop reads of a straight, taken once.
struct Straight {
  explicit Straight(MvProduct* product)
      : product(product),
        start(product->GetGlobalJointPosition(0)),
        end(product->GetGlobalJointPosition(1)),
        planAxis(Flat(product->situation.xAxis)),
        singleLine(MvAcPlaneProjectionCreator::IsDrawnAsSingleLine(product)) {}

  MvProduct* product;
  AcGePoint3d start;  // joint 0
  AcGePoint3d end;    // joint 1
  AcGeVector3d planAxis;
  bool singleLine;
};

// Which pass cuts a crossing: pass 1 where either straight is drawn as a single line (its
// line is all the later passes draw of it), else pass 0 and only when covered parts are
// not drawn hidden, so that body outlines stay whole and only the centre line breaks.
bool CutInPass(const Straight& lower, const Straight& upper, int pass, bool drawCoveredHidden) {
  if (lower.singleLine || upper.singleLine) return pass == 1;
  return pass == 0 && !drawCoveredHidden;
}

// The point of the straight's axis line straight above or below the plan point.
AcGePoint3d AxisPointAt(const Straight& straight, AcGePoint3d plan) {
  AcGePoint3d onVertical;
  AcGePoint3d onAxis;
  MvGe::ClosestPoints(plan, AcGeVector3d(0.0, 0.0, 1.0), straight.start, straight.product->situation.xAxis, onVertical,
                      onAxis);
  return onAxis;
}

}  // namespace

void MvAcPlaneProjectionCreator::BreakCrossedStraights(MvProductTable* table, int pass,
                                                       MvPlaneProjectionSettings* settings) {
  if (table == nullptr || settings == nullptr) return;
  const double ltscale = LinetypeScale();
  const double g = MvRegUnits::MeasureValue(ltscale * 1.0);
  const double touching = MvRegUnits::MeasureValue(1.0);

  std::vector<Straight> straights;
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    if (MvProduct* product = it.GetCurrentProduct(); IsStraight(product)) straights.emplace_back(product);
  }

  std::vector<GapSet> gaps(straights.size());
  for (std::size_t i = 0; i < straights.size(); ++i) {
    for (std::size_t j = i + 1; j < straights.size(); ++j) {
      const Straight& first = straights[i];
      const Straight& second = straights[j];
      if (first.planAxis.length() < kVerticalAxis || second.planAxis.length() < kVerticalAxis) continue;
      AcGePoint3d crossing;
      if (!MvGe::Intersection(Flat(first.start), first.planAxis, Flat(second.start), second.planAxis, crossing))
        continue;
      if (!SegmentsMeet(Flat(first.start), Flat(first.end), Flat(second.start), Flat(second.end))) continue;
      AcGePoint3d a;
      AcGePoint3d b;
      MvGe::ClosestPoints(first.start, first.end - first.start, second.start, second.end - second.start, a, b);
      if (a.distanceTo(b) < touching) continue;

      const bool secondIsUpper = b.z > a.z;
      const Straight& upper = secondIsUpper ? second : first;
      const Straight& lower = secondIsUpper ? first : second;
      if (!CutInPass(lower, upper, pass, settings->drawCoveredHidden)) continue;

      // Measured across the upper straight, the gap is 2 (g + h) wide at any angle.
      const double h = upper.singleLine ? 0.0 : HalfPlanWidth(upper.product, settings->drawInsulationOutlines);
      const double theta = first.planAxis.angleTo(second.planAxis);
      const double d = (g + h) / std::cos(theta - std::numbers::pi / 2.0);
      const AcGeVector3d u = lower.planAxis.normal();
      const AcGePoint3d before = AxisPointAt(lower, crossing - d * u);
      const AcGePoint3d after = AxisPointAt(lower, crossing + d * u);
      const double length = lower.product->GetLength();
      if (lower.start.distanceTo(after) > length || lower.end.distanceTo(before) > length) continue;
      gaps[secondIsUpper ? i : j].emplace(lower.start.distanceTo(before), lower.start.distanceTo(after));
    }
  }

  for (std::size_t k = 0; k < straights.size(); ++k) {
    if (!gaps[k].empty()) SplitAtGaps(table, straights[k].product, gaps[k], touching);
  }
}
