// The plan symbol pass: per product the filters, the product plan frame, the marks of
// removed products in Norway and the dispatch to the symbol families.
#include <cmath>

#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "filing/MvRectDim.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "outline/OutlineTarget.h"
#include "outline/PlanSymbol.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "product/VProduct.h"
#include "products/circular/VCircFlex.h"
#include "room_text/MvVariableManager.h"
#include "settings/MvAcMain.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegUnits.h"
#include "util/ArxObjectHolder.h"

namespace {

constexpr const char* kContinuous = "AERODUX_CONTINUOUS";
constexpr int kRemovedStatus = 1;
// The drawing scale of a project that gives none that can be used.
constexpr double kDefaultScale = 50.0;

// The turn about Z leaves z unchanged, so both axes are flattened afterwards. Neither is brought
// back to unit length here: an x axis of (0.8, 0, 0.6) leaves (0.8, 0, 0) and (0, 0.8, 0).
void TurnPlanarAxes(MvSituation& frame) {
  AcGeVector3d y = frame.xAxis;
  y.rotateBy(M_PI / 2.0, AcGeVector3d::kZAxis);
  frame.yAxis = y;
  frame.xAxis.z = 0.0;
  frame.yAxis.z = 0.0;
}

// The points of the crossing marks of a removed product: every sp along a stretchable
// product from its start, or its centre alone.
std::vector<AcGePoint3d> RemovedMarkPoints(MvProduct* product, double sp) {
  if (!product->IsStretchable()) return {product->GetCenter()};
  AcGePoint3d a = product->StartPoint(), b = product->EndPoint();
  a.z = b.z = 0.0;
  const double len = a.distanceTo(b);
  // Short products, and ones that would take more than about 1000 marks, get one mark at the
  // centre. With sp above 0 this also keeps a zero length away from normal() below.
  if (len < 2.0 * sp || len / sp > 1000.0) return {product->GetCenter()};
  const AcGeVector3d u = (b - a).normal();
  std::vector<AcGePoint3d> points;
  // The last mark stays more than sp/2 from the end: with sp 500 a length of 1700 gives marks at
  // 500 and 1000, and a length of 1800 adds one at 1500.
  for (double t = sp; t < len - sp / 2.0; t += sp) points.push_back(a + u * t);
  return points;
}

}  // namespace

void PlanSymbol::Output(AcDbEntity* entity) const {
  ArxObjectHolder<AcDbEntity> holder(entity);
  if (creator.target != nullptr) creator.target->Append(entity);
  creator.ApplyOutlineStyle(entity, product, displayKind, kContinuous);
}

// The same steps as Output with styling ahead of the append, so the target receives an entity that
// already carries its style.
void PlanSymbol::OutputStyledFirst(AcDbEntity* entity) const {
  ArxObjectHolder<AcDbEntity> holder(entity);
  creator.ApplyOutlineStyle(entity, product, displayKind, kContinuous);
  if (creator.target != nullptr) creator.target->Append(entity);
}

void PlanSymbol::Line(const AcGePoint2d& a, const AcGePoint2d& b) const {
  auto* line = new AcDbPolyline(2);
  line->addVertexAt(0, a);
  line->addVertexAt(1, b);
  line->transformBy(matrix);
  Output(line);
}

// With placed false the points are already plan coordinates, as for the crosses of removed
// products.
void PlanSymbol::Segment(const AcGePoint3d& a, const AcGePoint3d& b, bool placed) const {
  auto* segment = new AcDbLine(a, b);
  if (placed) segment->transformBy(matrix);
  Output(segment);
}

void PlanSymbol::Dot(double x, double y) const {
  const double g = dotRadius;
  auto* dot = new AcDbPolyline(2);
  // Two half circles of radius g/2 drawn g wide fill everything from the centre out to g: for g
  // 12.5 the arcs run at 6.25 and the disc is 25 across.
  dot->addVertexAt(0, AcGePoint2d(x, y - g / 2.0), 1.0, g, g);
  dot->addVertexAt(1, AcGePoint2d(x, y + g / 2.0), 1.0, g, g);
  dot->setClosed(true);
  dot->transformBy(matrix);
  Output(dot);
}

// Here k is the diameter; a bulge of 1 makes each of the two segments a half circle.
void PlanSymbol::CircleOutline(double k, double x, double y) const {
  auto* circle = new AcDbPolyline(2);
  circle->addVertexAt(0, AcGePoint2d(x, y + k / 2.0), 1.0);
  circle->addVertexAt(1, AcGePoint2d(x, y - k / 2.0), 1.0);
  circle->setClosed(true);
  circle->transformBy(matrix);
  Output(circle);
}

// The farthest a section corner lies from the joint origin once flattened into the plan. For a
// width of 400 and a height of 200, a level joint with its height upright gives 200, and a
// vertical one about 223.6, half the section's diagonal.
double GetRectSectionPlanReach(const MvRectDim& section, MvSituation jointSituation) {
  jointSituation.origin.z = 0.0;
  const AcGeMatrix3d t = jointSituation.GetMatrix();
  const double h = section.GetHeight(), w = section.GetWidth();
  double reach = 0.0;
  for (const AcGePoint3d& corner : {AcGePoint3d(0, -w / 2, -h / 2), AcGePoint3d(0, -w / 2, h / 2),
                                    AcGePoint3d(0, w / 2, -h / 2), AcGePoint3d(0, w / 2, h / 2)}) {
    AcGePoint3d p = t * corner;
    p.z = 0.0;
    reach = std::max(reach, jointSituation.origin.distanceTo(p));
  }
  return reach;
}

double MvAcPlaneProjectionCreator::PlanSymbolScale() {
  const double scale = MvAcMain::ProjSettings().value91;
  // A scale of 0 or less would size every symbol to nothing (and space the marks of
  // removed products 0 apart, without end): it draws as the default.
  return scale > 0.0 ? scale : kDefaultScale;
}

void MvAcPlaneProjectionCreator::DrawPlanSymbols(MvProductTable* table, bool drawCoveredHidden, bool forOutlineBlock) {
  if (table == nullptr) return;
  const double s = PlanSymbolScale();
  const double g = s * MvRegUnits::MeasureValue(0.5) / 2.0;
  const bool norway = MvRegUnits::GetCountryName() == "NO";
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (product == nullptr) continue;
    MvSituation frame = product->situation;
    if (product->ShrunkFor2dReplacement()) continue;
    int kind = displayKind;
    if (coveredProducts.count(product) != 0) {
      if (!drawCoveredHidden) continue;
      kind = MvVariableManager::kHidden;
    }
    const bool vertical = frame.xAxis.isEqualTo(AcGeVector3d::kZAxis) || frame.xAxis.isEqualTo(-AcGeVector3d::kZAxis);
    if (vertical) {
      // A vertical flex keeps its own frame, because flattening an upright x axis would leave a
      // zero vector.
      if (VCircFlex::Cast(product) == nullptr) continue;
    } else {
      TurnPlanarAxes(frame);
    }
    frame.origin.z = 0.0;
    // The matrix is built from the frame here, so the axes and the origin have to be flattened
    // before this line.
    const PlanSymbol symbol{*this, product, kind, frame, frame.GetMatrix(), s, g};
    if (norway && product->designStatus == kRemovedStatus && VProduct::Cast(product) != nullptr &&
        VProduct::Cast(product)->IsConcrete()) {
      for (const AcGePoint3d& p : RemovedMarkPoints(product, 10.0 * s)) {
        const AcGeVector3d at = p - AcGePoint3d::kOrigin;
        symbol.Segment(AcGePoint3d(-s, -s, 0) + at, AcGePoint3d(s, s, 0) + at, false);
        symbol.Segment(AcGePoint3d(-s, s, 0) + at, AcGePoint3d(s, -s, 0) + at, false);
      }
    }
    // The first family that returns true ends the chain, so the order decides which one gets a
    // product that several would take.
    DrawDamperSymbol(symbol) || DrawSilencerSymbol(symbol) || DrawRadiatorOrVaneSymbol(symbol) ||
        DrawHatchedSymbol(symbol, forOutlineBlock) || DrawFlexSymbol(symbol);
  }
}
