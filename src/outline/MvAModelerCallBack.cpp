/*
 * Sorts projected polylines by product, layer and linetype and files them as flat segments in the
 * module's shared outline store. Bodies are entered with their products and edges with their
 * bodies, so output can be traced from edge to body to product. The mode fields then decide
 * whether a polyline is dropped, only has its edges gathered, or is filed; a final flush joins the
 * segments into the target.
 */
#include "outline/MvAModelerCallBack.h"

#include "host/MvAcLayers.h"
#include "modeler/Body.h"
#include "outline/OutlineSegmentStore.h"
#include "outline/OutlineTarget.h"
#include "product/MvProduct.h"
#include "room_text/MvLayerTemplate.h"

namespace {

constexpr const char* kLiningLinetype = "AERODUX_LINING";
constexpr const char* kHiddenLinetype = "AERODUX_HIDDEN";

}  // namespace

void MvAModelerCallBack::AddBody(AModeler::Body* body, MvProduct* product) {
  bodyProducts.emplace_back(body, product);
  productOfBody[body] = product;
}

void MvAModelerCallBack::AddBodyEdges(AModeler::Body* body) {
  for (const AModeler::Face* face = body->faceList(); face != nullptr; face = face->next()) {
    const AModeler::Edge* edge = face->edgeLoop();
    for (int i = 0; i < face->edgeCount() && edge != nullptr; ++i, edge = edge->next()) edgeBodies[edge] = body;
  }
}

void MvAModelerCallBack::ClearBodies() {
  bodyProducts.clear();
  productOfBody.clear();
}

// Edges that lead to no entered body or product are passed over. The current product wins as soon
// as one edge resolves to it; otherwise the last resolved edge decides, so edges of A then B give
// A while A is current, but B when none is.
MvProduct* MvAModelerCallBack::ProductOfEdges(AModeler::Edge* edges[], int count) const {
  MvProduct* product = nullptr;
  for (int i = 0; i < count; ++i) {
    const auto body = edgeBodies.find(edges[i]);
    if (body == edgeBodies.end()) continue;
    const auto owner = productOfBody.find(body->second);
    if (owner == productOfBody.end()) continue;
    product = owner->second;
    if (product == currentProduct) break;
  }
  return product;
}

std::string MvAModelerCallBack::LayerName(MvProduct* product, int kind) const {
  return layerTemplate != nullptr ? layerTemplate->GetLayerName(product, kind) : std::string();
}

void MvAModelerCallBack::outputPolyline(AModeler::Edge* edges[], const AModeler::Point3d points[], int count,
                                        bool closed, bool visible) {
  if (count <= 0) return;
  // Gathering files nothing: it must run before the drawing pass that is to leave these hidden
  // edges out.
  if (collectMode) {
    if (!visible) skipEdges.insert(edges, edges + count);
    return;
  }
  // Only the first edge is tested, although gathering entered every edge of the polyline.
  if (!visible && skipEdges.count(edges[0]) != 0) return;

  MvProduct* product = nullptr;
  if (forcedProduct != nullptr) {
    if (!visible) return;
    product = forcedProduct;
  } else if (liningProduct != nullptr) {
    product = liningProduct;
  } else {
    product = ProductOfEdges(edges, count);
    if (product == nullptr) return;
    if (!visible) hiddenSeen = true;
  }
  // Comes after hiddenSeen is set, so a hidden line of another product still raises the flag
  // though it is not filed.
  if (currentProduct != nullptr && product != currentProduct) return;

  int kind = MvVariableManager::kPlane;
  std::string linetype;
  if (liningProduct != nullptr) {
    kind = liningKind ? MvVariableManager::kLining : MvVariableManager::kInsulation;
    linetype = kLiningLinetype;
  } else if (!insulationMode) {
    if (visible) {
      // The height of the first point alone picks the linetype for the whole polyline.
      linetype = MvAcGetFloorLinetype(product->floor, points[0].z, floorModel, cutHeight);
      floorLineSeen = true;
    } else {
      kind = MvVariableManager::kHidden;
      linetype = kHiddenLinetype;
    }
  } else {
    // Hidden insulation lines would have neither layer nor linetype and show as plain
    // outline; they are left out.
    if (!visible) return;
    kind = MvVariableManager::kInsulation;
    linetype = MvAcGetFloorLinetype(product->floor, points[0].z, floorModel, cutHeight);
  }
  const std::string layer = LayerName(product, kind);

  OutlineSegmentStore& store = OutlineSegmentStore::Module();
  for (int i = 1; i < count; ++i) {
    store.Add(layer, linetype, AcGePoint2d(points[i - 1].x, points[i - 1].y), AcGePoint2d(points[i].x, points[i].y));
  }
  // Four points give three segments above and the fourth here, from last back to first.
  if (closed) {
    store.Add(layer, linetype, AcGePoint2d(points[count - 1].x, points[count - 1].y),
              AcGePoint2d(points[0].x, points[0].y));
  }
}

void ClearOutlineSegments(MvAModelerCallBack*) { OutlineSegmentStore::Module().Clear(); }

void FlushOutlineSegments(MvAModelerCallBack* callback) {
  // Stands in when there is no callback or target, so the store is still joined and emptied.
  OutlineTarget none;
  OutlineSegmentStore::Module().JoinSegmentsToPolylines(callback != nullptr && callback->target != nullptr ? *callback->target
                                                                                                           : none);
}
