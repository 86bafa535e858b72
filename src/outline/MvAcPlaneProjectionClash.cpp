// The clash outline pass of the outline block: each product's plain body projected
// together with the bodies that overlap it in plan, so that these conceal its lines.
#include <list>
#include <memory>
#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbPolyline.h"
#include "host/ArxOStream.h"
#include "host/MvAcProgressMeter.h"
#include "modeler/Body.h"
#include "modeler/ErrorCode.h"
#include "outline/MvAModelerCallBack.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "outline/PlotClashItem.h"
#include "product/MvAcisModeler.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircSaddle.h"
#include "products/terminal/VTerminal.h"
#include "settings/MvAcMain.h"
#include "settings/MvProjectSettings.h"
#include "util/ArxObjectHolder.h"

namespace {

// These coarse bodies serve the overlap test and conceal as partners; the product whose lines are
// drawn is built again at kDrawnResolution.
constexpr int kClashResolution = 8;
constexpr int kDrawnResolution = 16;
constexpr int kCollectResolution = 32;
// Hidden-line improvement of a terminal's collect run.
constexpr int kTerminalImprovement = 2;
constexpr int kOutputHidden = 1;
constexpr int kVisibleOnly = 0;

// An exception ends just this run, so the pass can go on with the next product.
void RunHideDisplay(AModeler::Body& chain, MvAModelerCallBack& callback, int improvement) {
  try {
    chain.hideDisplay(AModeler::Transf3d(), &callback, false, improvement, nullptr);
  } catch (...) {
    // The lines that arrived before the error stay in the segment store.
  }
}

}  // namespace

// Works in two rounds: first the bodies of all qualifying products are built, then the products
// are taken in turn and projected with their overlapping partners. The segments gather in the
// callback and one flush at the end writes them, so OpenOutput must have created the callback.
void MvAcPlaneProjectionCreator::ProjectClashOutlines(MvProductTable* table, bool covered,
                                                      const std::map<MvProductId, MvProductId>& replacedProducts,
                                                      bool withFlanges) {
  if (table == nullptr || callback == nullptr) return;
  MvAcisModeler modeler;
  modeler.SetResolution(kClashResolution);
  PrepareCallback();
  callback->ClearEdges();
  coveredProducts.clear();
  callback->bodyChain = nullptr;

  // The bodies of the items, owned here; the items only point at them.
  std::vector<std::unique_ptr<AModeler::Body>> bodies;
  std::vector<PlotClashItem> items;
  // A body the modeler refuses is a failed build: that product gets no item (no grown
  // body, no lines) and the pass goes on with the others.
  const auto build = [&](MvProduct* product, double size) {
    try {
      return MakeOutlineBody(modeler, product, MvAcisModeler::kPlain, cutBody, size, withFlanges);
    } catch (const AModeler::ErrorCode&) {
      return false;
    }
  };
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (product == nullptr) continue;
    // A product replaced by a 2D symbol stays out when replacedProducts lists it. Unlisted, it
    // still gets a body, as the single-line test is made for unshrunk products alone.
    const bool shrunk = product->ShrunkFor2dReplacement();
    if (shrunk && replacedProducts.count(product->GetId()) != 0) continue;
    if (!shrunk && IsDrawnAsSingleLine(product)) continue;
    if (!build(product, 0.0)) continue;
    bodies.push_back(std::make_unique<AModeler::Body>(modeler.GetBody()));
    AModeler::Body* body = bodies.back().get();
    AModeler::Body* grown = nullptr;
    // With a clearance of 25 the second body gets a size offset of 50. If that build fails, grown
    // stays null and the plain body conceals instead.
    if (clearance != 0.0 && build(product, 2.0 * clearance)) {
      bodies.push_back(std::make_unique<AModeler::Body>(modeler.GetBody()));
      grown = bodies.back().get();
    }
    // The size is read before the element is added, so the index equals the position: the first
    // item gets 0. The lookup items[k] relies on this.
    items.emplace_back(body, product, grown, items.size());
  }

  ClearOutlineSegments(callback.get());
  MvAcProgressMeter meter;
  meter.Initialize("Creating outlines..", static_cast<int32_t>(items.size()), 100);
  for (PlotClashItem& item : items) {
    item.clashes.insert(item.index);
    for (PlotClashItem& other : items) {
      if (&other == &item || !item.Clashes(other)) continue;
      item.clashes.insert(other.index);
      // Entering the pair on both sides lets a later item know this partner, although the earlier
      // item has dropped its hull body by then.
      other.clashes.insert(item.index);
    }
    callback->bodyChain = nullptr;
    callback->currentProduct = item.product;
    item.DropHullBody();
    modeler.SetResolution(kDrawnResolution);
    if (!build(item.product, 0.0)) continue;
    AModeler::Body fresh(modeler.GetBody());
    callback->skipEdges.clear();
    const bool terminal = VTerminal::Cast(item.product) != nullptr;

    // The collect run sees the product's own body alone, before partners are chained to it.
    if (covered) {
      callback->collectMode = true;
      fresh.setNext(nullptr);
      if (fresh.isValid(-1) && !fresh.isNull()) {
        fresh.setHiddenLineParams(kOutputHidden, false, false);
        RunHideDisplay(fresh, *callback, terminal ? kTerminalImprovement : 0);
      }
    }

    AModeler::Body* chain = nullptr;
    AModeler::Body* last = nullptr;
    for (std::size_t k : item.clashes) {
      PlotClashItem& partner = items[k];
      AModeler::Body* body = nullptr;
      if (&partner == &item) {
        body = &fresh;
        callback->AddBody(body, item.product);
        callback->AddBodyEdges(body);
      } else {
        const bool connected = item.product->connections.Find(partner.product->GetId());
        // An unconnected partner conceals with its grown body, if it has one, which leaves a gap
        // at the crossing. Connected partners, and those of a terminal, conceal at plain size.
        body = partner.grownBody != nullptr && !terminal && !connected ? partner.grownBody : partner.body;
        if (connected && VCircSaddle::Cast(partner.product) != nullptr) continue;
      }
      // Stored bodies take part in several runs. A link left from an earlier item would pull
      // bodies into this run that do not overlap the product.
      body->setNext(nullptr);
      if (body->isNull()) continue;
      if (last == nullptr) {
        chain = body;
      } else {
        last->setNext(body);
      }
      last = body;
      body->setHiddenLineParams(covered ? kOutputHidden : kVisibleOnly, false, false);
    }
    callback->bodyChain = chain;

    callback->collectMode = false;
    if (chain != nullptr) {
      callback->floorLineSeen = false;
      callback->hiddenSeen = false;
      RunHideDisplay(*chain, *callback, 0);
      if (callback->hiddenSeen) coveredProducts.insert(item.product);
    }
    // fresh ends with this iteration, so the callback must let go of its body and edges first.
    callback->ClearEdges();
    callback->ClearBodies();
    callback->skipEdges.clear();
    callback->bodyChain = nullptr;
    // A false step ends the pass early; the lines gathered so far are still flushed below.
    if (!meter.Step(1)) break;
  }
  // The partners' bodies are chained to one another only during their item's run.
  for (const auto& body : bodies) body->setNext(nullptr);
  FlushOutlineSegments(callback.get());
  callback->currentProduct = nullptr;
  callback->ClearEdges();
  callback->ClearBodies();
}

// Adds to the list without emptying it, so the result is also true when the list held bodies
// before the call and none was added.
bool CollectProductBodies(MvProductTable* table, std::list<AModeler::Body>& bodies) {
  if (table == nullptr) return false;
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (product == nullptr) continue;
    MvAcisModeler modeler;
    modeler.SetResolution(kCollectResolution);
    if (modeler.MakeProductBody(product, MvAcisModeler::kInsulated, 0.0, true, false)) {
      bodies.push_back(modeler.GetBody());
    }
  }
  return !bodies.empty();
}

void DrawPlanPolygon(const std::vector<AcGePoint3d>& points) {
  ArxObjectHolder<AcDbPolyline> polyline(new AcDbPolyline);
  const double width = MvAcMain::ProjSettings().lineWidth;
  // Inserting at index 0 stores the points in reverse: A, B, C becomes C, B, A. The closed shape
  // is the same.
  for (const AcGePoint3d& p : points) polyline->addVertexAt(0, AcGePoint2d(p.x, p.y), 0.0, width, width);
  polyline->setClosed(true);
  BlockTableRecordOStream(ACDB_MODEL_SPACE).AppendEntity(polyline);
}
