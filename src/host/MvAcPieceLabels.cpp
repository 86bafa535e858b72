/*
 * Writes a product's short text onto the faces of its body that face the viewer, or at its visual
 * centre when no body can be built. DrawPieceLabels fills one request with text, height, view and
 * plot data, then PlaceLabels picks one best face per pass and has DrawLabelText draw on it.
 * Normals of faces already labelled are remembered across passes, which keeps labels off faces
 * pointing a similar way. The request is shared state: its body and towardViewer must be set
 * before a search, and the search sets its lift to 0 once a face is chosen.
 */
#include "host/MvAcPieceLabels.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "acge/AcGeContext.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLayout.h"
#include "arx/AcGiContext.h"
#include "arx/AcGiSubEntityTraits.h"
#include "arx/AcGiTextStyle.h"
#include "arx/AcGiViewportDraw.h"
#include "product/MvAcisModeler.h"
#include "settings/MvAcMain.h"
#include "host/MvAcTextStyle.h"
#include "joint/MvJointIterator.h"
#include "modeler/Body.h"
#include "product/MvProduct.h"
#include "settings/MvProjectSettings.h"
#include "util/MvUtil.h"

namespace {

constexpr int kMaxLabels = 5;
constexpr double kMaxFaceAngle = 1.3089969389957472;  // 75 degrees
constexpr double kLabelOffset = 20.0;
constexpr Adesk::UInt16 kBoxColor = 254;
constexpr int kDesignStatusExisting = 2;

enum LabelKind { kHandleLabel = 1, kPieceLabel = 2 };

AcGePoint3d ToAcGe(const AModeler::Point3d& p) { return AcGePoint3d(p.x, p.y, p.z); }
AcGeVector3d ToAcGe(const AModeler::Vector3d& v) { return AcGeVector3d(v.x, v.y, v.z); }

// Removes the part of v along the normal, which must have unit length: (3, 0, 4) with the normal
// (0, 0, 1) gives (3, 0, 0).
AcGeVector3d OntoPlane(const AcGeVector3d& v, const AcGeVector3d& normal) {
  return v - normal * v.dotProduct(normal);
}

// Whether the project lets this kind of product have its piece label: the first kind
// that matches decides.
bool KindAllowsLabel(MvProduct& product, const MvProjectSettings& settings) {
  if (product.IsAirDevice()) return settings.labelAirDevices;
  if (product.IsCircular()) return settings.labelCircular;
  if (product.IsRectangular()) return settings.labelRectangular;
  if (product.IsFlatOval()) return settings.labelFlatOval;
  return false;
}

// An empty result means no label. The project's switches per kind apply in piece label mode alone;
// there an empty label falls back to the product number, and a number of 0 gives no text. Any
// other mode but the handle's prints the calculation number, even 0.
std::string LabelText(MvProduct& product, const MvProjectSettings& settings) {
  switch (settings.labelMode) {
    case kHandleLabel:
      return product.handle.text;
    case kPieceLabel:
      if (!KindAllowsLabel(product, settings)) return std::string();
      if (!product.GetPieceLabel().empty()) return product.GetPieceLabel();
      return product.productNumber != 0 ? std::to_string(product.productNumber) : std::string();
    default:
      return std::to_string(product.calculationNumber);
  }
}

// The text direction turned by the plot rotation of the host's active layout; unchanged
// when there is no such layout.
void TurnForPlotRotation(AcGeVector3d& direction, AcDbDatabase* database) {
  AcDbLayoutManager* manager = acdbHostApplicationServices()->layoutManager();
  if (manager == nullptr) return;
  std::wstring name;
  if (manager->getActiveLayoutName(name, true, database) != Acad::eOk) return;
  AcDbLayout* layout = nullptr;
  if (acdbOpenObject(layout, manager->findLayoutNamed(name.c_str(), database), AcDb::kForRead) != Acad::eOk) return;
  const AcDbPlotSettings::PlotRotation rotation = layout->plotRotation();
  layout->close();
  // Indexed by the rotation's enumeration value, 0 to 3 for 0, 90, 180 and 270 degrees: a plot
  // turned by 90 degrees turns the text by -90.
  static constexpr double kTurns[] = {0.0, -std::numbers::pi / 2.0, std::numbers::pi, std::numbers::pi / 2.0};
  direction.rotateBy(kTurns[rotation], AcGeVector3d::kZAxis);
}

// The searches of PlaceLabelsOnFaces (labels up to five, footprint tested) and
// PlaceLabelOnFace (one label, any face size).
void PlaceLabels(PieceLabelRequest& request, int passes, bool testFootprint) {
  const double characters = static_cast<double>(request.text.size());
  // Grows with the number of characters: four of height 100 and width factor 0.7 give 28000, so
  // the test below drops faces with an area under 2800.
  const double footprint = characters * request.height * request.height * request.widthFactor;
  std::vector<AcGeVector3d> usedNormals;
  std::vector<AcGePoint3d> points;
  for (int pass = 0; pass < passes; ++pass) {
    double best = -1.0;
    AcGeVector3d bestNormal;
    AcGeMatrix3d frame;
    AcGePoint3d labelPoint;
    for (const AModeler::Face* face = request.body->faceList(); face != nullptr; face = face->next()) {
      const AModeler::Edge* first = face->edgeLoop();
      if (first == nullptr) continue;
      AcGeVector3d normal = ToAcGe(face->normal());
      const double angle = normal.angleTo(request.towardViewer);
      if (angle > kMaxFaceAngle) continue;
      bool nearUsed = false;
      // Faces less than 90 degrees from a labelled one are passed over, so the neighbouring facets
      // of a round body do not each get a label.
      for (const AcGeVector3d& used : usedNormals) nearUsed = nearUsed || used.angleTo(normal) < std::numbers::pi / 2.0;
      if (nearUsed) continue;
      const double area = face->area();
      // The area weighs far more than the angle: a face turned straight to the viewer scores 3.14
      // times its area, one at 75 degrees about 2.72 times.
      const double score = area * std::fabs(std::numbers::pi - angle / std::numbers::pi);
      // A face within one percent of the best can still replace it, so of equal faces the last
      // that passes the tests below wins: with a best of 100, a later 99.5 is taken.
      if (best > 0.0 && !(score > 0.99 * best)) continue;
      if (testFootprint && footprint > 10.0 * area) continue;
      points.clear();
      const AModeler::Edge* edge = first;
      for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next()) points.push_back(ToAcGe(edge->point()));
      if (points.empty()) continue;
      AcGeVector3d sum;
      for (const AcGePoint3d& p : points) sum += p.asVector();
      const AcGePoint3d centroid = AcGePoint3d::kOrigin + sum / static_cast<double>(points.size());
      AcGeVector3d longest;
      for (size_t i = 0; i < points.size(); ++i) {
        const AcGeVector3d side = points[(i + 1) % points.size()] - points[i];
        if (side.length() > longest.length()) longest = side;
      }
      if (IsOnJointPlane(request.product, centroid)) continue;
      best = score;
      normal.normalize();
      const AcGeVector3d text = OntoPlane(request.eyeToWorld * request.textDirection, normal);
      AcGeVector3d along = OntoPlane(longest.isZeroLength() ? longest : longest.normal(), normal);
      // The longest edge gives the reading line and the text direction its sense: an edge running
      // more than 90 degrees away from it is reversed, or the text would stand on its head.
      if (along.angleTo(text) > std::numbers::pi / 2.0) along = -along;
      if (!along.isZeroLength()) along.normalize();
      const AcGeVector3d up = normal.crossProduct(along);
      request.lift = 0.0;
      labelPoint = centroid + normal * kLabelOffset;
      frame.setCoordSystem(labelPoint, along, up, normal);
      bestNormal = normal;
    }
    // No face was left in this pass, and none would be in the next, since the used normals stay
    // the same.
    if (best < 0.0) return;
    usedNormals.push_back(bestNormal);
    DrawLabelText(request.draw, request.product, request.text, frame, request.lift, request.height,
                  request.widthFactor, labelPoint);
  }
}

}  // namespace

bool IsOnJointPlane(MvProduct* product, const AcGePoint3d& point) {
  const double tolerance = AcGeContext::gTol.equalPoint();
  for (MvJointIterator it(&product->joints, true); !it.Done(); it++) {
    if (it.Joint() == nullptr) continue;
    const MvSituation situation = product->GetGlobalJointSituation(it.Index());
    if (situation.xAxis.isZeroLength()) continue;
    if (std::fabs((point - situation.origin).dotProduct(situation.xAxis.normal())) <= tolerance) return true;
  }
  return false;
}

void DrawLabelText(AcGiViewportDraw* draw, MvProduct*, const std::string& text, const AcGeMatrix3d& frame,
                   double lift, double height, double widthFactor, const AcGePoint3d& point) {
  AcGiTextStyle style = MvAcStandardTextStyle(draw);
  style.setTextSize(height);
  style.setXScale(widthFactor);

  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  AcGiViewportGeometry& geometry = draw->geometry();
  const Adesk::UInt16 color = traits.color();
  geometry.pushModelTransform(frame);
  const double characters = static_cast<double>(text.size());
  // Integer division: five characters count as two on the left, so the text starts two character
  // widths before the point.
  const double halfWidth = static_cast<double>(text.size() / 2) * height * widthFactor;
  AcGePoint3d at = frame.inverse() * point + AcGeVector3d(-halfWidth, -height / 2.0, lift);
  const std::wstring wide = ToWideString(text);
  geometry.text(at, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, wide.c_str(), -1, true, style);

  traits.setColor(kBoxColor);
  const double margin = height * widthFactor / 5.0;
  // With a lift of -1 the text lies at z -1 and the box at -0.5, with +1 at 1 and 0.5, and with 0
  // both lie in one plane.
  at.z -= lift / 2.0;
  const AcGePoint3d c1 = at + AcGeVector3d(-margin, -margin, 0);
  const AcGePoint3d c2 = c1 + AcGeVector3d(0, height + 2 * margin, 0);
  const AcGePoint3d c3 = c2 + AcGeVector3d(characters * height * widthFactor + 2 * margin, 0, 0);
  const AcGePoint3d c4 = c3 - AcGeVector3d(0, height + 2 * margin, 0);
  const AcGePoint3d box[] = {c1, c2, c3, c4};
  const Adesk::Int32 faces[] = {4, 0, 1, 2, 3};
  geometry.shell(4, box, 5, faces);
  traits.setColor(color);
  geometry.popModelTransform();
}

void PlaceLabelsOnFaces(PieceLabelRequest& request) { PlaceLabels(request, kMaxLabels, true); }

void PlaceLabelOnFace(PieceLabelRequest& request) { PlaceLabels(request, 1, false); }

void DrawPieceLabels(AcGiViewportDraw* draw, MvProduct* product) {
  const MvProjectSettings& settings = MvAcMain::ProjSettings();
  if (!settings.showLabels || product->designStatus == kDesignStatusExisting) return;
  const AcGiViewport& viewport = draw->viewport();
  AcGePoint3d target;
  AcGePoint3d location;
  viewport.getCameraTarget(target);
  viewport.getCameraLocation(location);
  const AcGeVector3d viewDirection = (target - location).normal();

  PieceLabelRequest request;
  // The text is settled before the body is built, so that a product without one is spared the
  // build.
  request.text = LabelText(*product, settings);
  if (request.text.empty()) return;
  request.height = settings.labelTextHeight;
  request.draw = draw;
  request.product = product;
  viewport.getEyeToWorldTransform(request.eyeToWorld);
  if (AcGiContext* context = draw->context(); context != nullptr && context->isPlotGeneration()) {
    TurnForPlotRotation(request.textDirection, context->database());
    request.lift = -request.lift;
  }

  MvAcisModeler& modeler = MvAcisModeler::Global();
  if (modeler.MakeProductBody(product, MvAcisModeler::kInsulated, 0.0, false, false)) {
    const AModeler::Body body = modeler.GetBody();
    request.body = &body;
    request.towardViewer = -viewDirection;
    PlaceLabelsOnFaces(request);
    // The body ends with this block; the request must not keep pointing at it.
    request.body = nullptr;
  } else {
    // The centre is a world point; DrawLabelText takes it into eye coordinates with the frame's
    // inverse.
    DrawLabelText(draw, product, request.text, request.eyeToWorld, request.lift, request.height,
                  request.widthFactor, product->GetVisualCenter());
  }
}
