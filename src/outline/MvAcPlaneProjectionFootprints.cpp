// The footprint hatch pass: a solid hatch of what every product, its insulation
// included, covers seen from above, appended lowest product first.
// Boost.Geometry's rescaling policy trips GCC's flow analysis on a value it always sets.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// Boost.Geometry pulls in a header of Boost's own that Boost marks deprecated; the note it
// prints says nothing about this code.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>
#pragma GCC diagnostic pop

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "arx/AcDbHatch.h"
#include "modeler/Body.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "outline/OutlineTarget.h"
#include "product/MvAcisModeler.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "room_text/MvVariableManager.h"
#include "util/ArxObjectHolder.h"

namespace {

namespace bg = boost::geometry;
using PlanPoint = bg::model::d2::point_xy<double>;
using PlanPolygon = bg::model::polygon<PlanPoint>;
using PlanArea = bg::model::multi_polygon<PlanPolygon>;

constexpr const char* kContinuous = "AERODUX_CONTINUOUS";
constexpr int kFootprintResolution = 16;
// Below the plane z = 0 of the outlines, so that the lines stay on top.
constexpr double kHatchElevation = -0.001;
constexpr std::uint32_t kEdgeMark = 2;

// Lets the hidden-line run mark the faces seen from above without making any line.
class DummyPolylineCallBack : public AModeler::OutputPolylineCallback {
 public:
  void outputPolyline(AModeler::Edge*[], const AModeler::Point3d[], int, bool, bool) override {}
  void outputCircle(AModeler::Edge*, const AModeler::Point3d&, double, bool) override {}
};

struct Footprint {
  std::vector<std::vector<AcGePoint2d>> loops;
  MvProduct* product;
};

// The highest z of the body's vertices (0 for none); then every vertex is put on z = 0.
double FlattenBody(AModeler::Body& body) {
  AModeler::Vertex* first = body.vertexList();
  double height = first != nullptr ? first->point().z : 0.0;
  for (AModeler::Vertex* v = first; v != nullptr; v = v->next()) height = std::max(height, v->point().z);
  for (AModeler::Vertex* v = first; v != nullptr; v = v->next()) {
    const AModeler::Point3d p = v->point();
    v->setPoint(AModeler::Point3d(p.x, p.y, 0.0));
  }
  return height;
}

// The loop of a visible face, from its second vertex round to its first.
PlanPolygon FaceLoop(const AModeler::Face& face) {
  PlanPolygon polygon;
  const AModeler::Edge* start = face.edgeLoop();
  if (start == nullptr) return polygon;
  const AModeler::Edge* edge = start;
  do {
    const AModeler::Point3d& p = edge->next()->point();
    polygon.outer().emplace_back(p.x, p.y);
    edge = edge->next();
  } while (edge != start);
  return polygon;
}

// The boundaries of the union of the body's faces seen from above: faces that overlap
// once flattened give one area, so no loop of the normal-style hatch cuts a hole into
// another; faces apart stay loops of their own, and a true hole stays a hole.
std::vector<std::vector<AcGePoint2d>> FootprintLoops(const AModeler::Body& body) {
  PlanArea area;
  for (const AModeler::Face* face = body.faceList(); face != nullptr; face = face->next()) {
    if (face->isFlagOff(AModeler::Entity::kVisibleFlag)) continue;
    PlanPolygon polygon = FaceLoop(*face);
    if (polygon.outer().size() <= 2) continue;
    bg::correct(polygon);
    PlanArea united;
    bg::union_(area, polygon, united);
    area = std::move(united);
  }
  std::vector<std::vector<AcGePoint2d>> loops;
  const auto addRing = [&loops](const auto& ring) {
    std::vector<AcGePoint2d> loop;
    // The ring repeats its first point at its end, which closes the hatch loop.
    for (const PlanPoint& p : ring) loop.emplace_back(p.x(), p.y());
    if (loop.size() > 3) loops.push_back(std::move(loop));
  };
  for (const PlanPolygon& polygon : area) {
    addRing(polygon.outer());
    for (const auto& inner : polygon.inners()) addRing(inner);
  }
  return loops;
}

// Shrunk products only when a map is given that does not hold them (they may be drawn
// as single lines), any other unless it is drawn as a single line.
bool TakesFootprint(MvProduct* product, const std::map<MvProductId, MvProductId>* replacedProducts) {
  if (product->ShrunkFor2dReplacement()) {
    return replacedProducts != nullptr && replacedProducts->count(product->GetId()) == 0;
  }
  return !MvAcPlaneProjectionCreator::IsDrawnAsSingleLine(product);
}

}  // namespace

void MvAcPlaneProjectionCreator::DrawFootprintHatches(MvProductTable* table,
                                                      const std::map<MvProductId, MvProductId>* replacedProducts,
                                                      MvPlaneProjectionSettings*) {
  if (table == nullptr || target == nullptr) return;
  std::multimap<double, Footprint> footprints;
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (product == nullptr || !TakesFootprint(product, replacedProducts)) continue;
    MvAcisModeler modeler;
    modeler.SetResolution(kFootprintResolution);
    if (!MakeOutlineBody(modeler, product, MvAcisModeler::kInsulated, cutBody, 0.0, true)) continue;
    AModeler::Body& body = modeler.GetBody();
    for (AModeler::Face* face = body.faceList(); face != nullptr; face = face->next()) {
      AModeler::Edge* start = face->edgeLoop();
      if (start == nullptr) continue;
      AModeler::Edge* edge = start;
      do {
        edge->setFlagOn(kEdgeMark);
        edge = edge->next();
      } while (edge != start);
    }
    const double height = FlattenBody(body);
    body.mergeCoplanarEntities(true, true, nullptr);
    DummyPolylineCallBack dummy;
    body.hideDisplay(AModeler::Transf3d(), &dummy, true, 0, nullptr);
    std::vector<std::vector<AcGePoint2d>> loops = FootprintLoops(body);
    if (!loops.empty()) footprints.emplace(height, Footprint{std::move(loops), product});
  }
  for (const auto& [height, footprint] : footprints) {
    auto* hatch = new AcDbHatch;
    ArxObjectHolder<AcDbHatch> holder(hatch);
    hatch->setNormal(AcGeVector3d::kZAxis);
    hatch->setElevation(kHatchElevation);
    hatch->setAssociative(false);
    hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    hatch->setHatchStyle(AcDbHatch::kNormal);
    for (const std::vector<AcGePoint2d>& loop : footprint.loops) {
      AcGePoint2dArray points;
      for (const AcGePoint2d& p : loop) points.append(p);
      hatch->appendLoop(AcDbHatch::kDefault, points, AcGeDoubleArray());
    }
    if (hatch->evaluateHatch(false) != Acad::eOk) continue;
    target->Append(hatch);
    ApplyOutlineStyle(hatch, footprint.product, MvVariableManager::kShading, kContinuous);
  }
}
