// The receiver of the hidden-line output of the plan outline passes: it decides for
// every polyline which product it belongs to, which display kind (and so layer) and
// linetype it gets, and files its segments, flattened to z = 0, in the module's outline
// segment store. The passes of MvAcPlaneProjectionCreator set its modes.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "modeler/OutputPolylineCallback.h"

namespace AModeler {
class Body;
class Edge;
}  // namespace AModeler

class AcDbDatabase;
class MvFloorModel;
class MvLayerTemplate;
class MvProduct;
class OutlineTarget;

class MvAModelerCallBack : public AModeler::OutputPolylineCallback {
 public:
  // Neither the template (may be null) nor the target is owned.
  MvAModelerCallBack(MvLayerTemplate* layerTemplate, OutlineTarget* target)
      : layerTemplate(layerTemplate), target(target) {}
  MvAModelerCallBack(const MvAModelerCallBack&) = delete;
  MvAModelerCallBack& operator=(const MvAModelerCallBack&) = delete;

  void outputPolyline(AModeler::Edge* edges[], const AModeler::Point3d points[], int count, bool closed,
                      bool visible) override;

  void SetLiningProduct(MvProduct* product) { liningProduct = product; }

  // The bodies of the running pass, in the order they were entered, with their products
  // (the bodies are owned by the pass).
  void AddBody(AModeler::Body* body, MvProduct* product);
  // Enters every edge of every face of the body, so that output on them finds the body.
  void AddBodyEdges(AModeler::Body* body);
  const std::vector<std::pair<AModeler::Body*, MvProduct*>>& Bodies() const { return bodyProducts; }
  void ClearBodies();
  void ClearEdges() { edgeBodies.clear(); }

  MvLayerTemplate* layerTemplate;  // not owned; may be null
  OutlineTarget* target;           // not owned
  AModeler::Body* bodyChain = nullptr;
  MvProduct* liningProduct = nullptr;    // whose lining is projected
  MvProduct* currentProduct = nullptr;   // polylines of other products are dropped
  MvProduct* forcedProduct = nullptr;    // visible polylines belong to it, hidden ones are dropped
  AcDbDatabase* database = nullptr;      // copied from the creator by each pass
  MvFloorModel* floorModel = nullptr;
  double cutHeight = 0.0;
  bool liningKind = false;     // lining lines: LINING, else INSULATION
  bool insulationMode = false;
  bool collectMode = false;    // gathers the edges of hidden polylines only
  bool floorLineSeen = false;  // results for the clash check; reset by their reader
  bool hiddenSeen = false;
  std::unordered_set<const AModeler::Edge*> skipEdges;

 private:
  // The product of a polyline by its edges; null when none resolves.
  MvProduct* ProductOfEdges(AModeler::Edge* edges[], int count) const;
  std::string LayerName(MvProduct* product, int kind) const;

  std::vector<std::pair<AModeler::Body*, MvProduct*>> bodyProducts;
  std::unordered_map<const AModeler::Body*, MvProduct*> productOfBody;
  std::unordered_map<const AModeler::Edge*, const AModeler::Body*> edgeBodies;
};

// Empties the module's outline segment store.
void ClearOutlineSegments(MvAModelerCallBack* callback);
// Joins the store into polylines appended to the callback's target, which empties it.
void FlushOutlineSegments(MvAModelerCallBack* callback);
