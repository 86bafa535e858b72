/*
 * Turns the products of a table into plan line work in one block of the drawing. Solid bodies come
 * from the modeler, a hidden-line run passes their lines to the callback as seen from above, and a
 * flush writes the gathered segments to the output target. CreateProjection opens the output, sets
 * the floor values, runs the outline, insulation, symbol and centre-line passes and closes the
 * output again. The passes share the callback, so they clear its edges and bodies around their
 * runs, and it holds plain pointers to bodies that the passes own.
 */
#include "outline/MvAcPlaneProjectionCreator.h"

#include <cmath>
#include <numbers>

#include "arx/AcDbEntity.h"
#include "product/MvAcisModeler.h"
#include "dataproduct/MvFlatRepDefinition.h"
#include "host/ArxOStream.h"
#include "host/MvAcLayers.h"
#include "settings/MvAcMain.h"
#include "host/MvAcSystemVariables.h"
#include "filing/MvDimension.h"
#include "filing/MvFlatOvalDim.h"
#include "filing/MvRectDim.h"
#include "modeler/Body.h"
#include "outline/MvAModelerCallBack.h"
#include "outline/OutlineTarget.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircBendSilencer.h"
#include "products/circular/VCircDamper.h"
#include "products/circular/VCircSilencer.h"
#include "products/circular/VCircSurplus.h"
#include "products/equipment/VGenericComponent.h"
#include "products/equipment/VRadiator.h"
#include "products/equipment/VVAVunit.h"
#include "products/rectangular/VRectBendSilencer.h"
#include "products/rectangular/VRectCircSilencer.h"
#include "products/rectangular/VRectDamper.h"
#include "products/rectangular/VRectSilencer.h"
#include "products/terminal/VGenericTerminal.h"
#include "products/terminal/VTerminal.h"
#include "room_text/MvLayerTemplate.h"
#include "room_text/MvVariableManager.h"
#include "settings/MvPlaneProjectionSettings.h"
#include "settings/MvProjectSettings.h"
#include "win/WinCodePage.h"

namespace {

constexpr const char* kContinuous = "AERODUX_CONTINUOUS";
// A radiator whose z axis is within this angle of the world's stands upright.
constexpr double kUprightAngle = 10.0 * std::numbers::pi / 180.0;

// An empty name and the continuous linetype both mean that the entity keeps the linetype it has.
bool IsStyledLinetype(const std::string& linetype) { return !linetype.empty() && linetype != kContinuous; }

// Runs a hidden-line pass over the body (and the bodies chained to it) seen from above.
void HideDisplay(AModeler::Body& body, MvAModelerCallBack& callback) {
  // Nothing is caught here, so an error raised during the run reaches the caller of the pass.
  body.hideDisplay(AModeler::Transf3d(), &callback, true, 0, nullptr);
}

// The insulated products of a pass that are not replaced by a 2D symbol.
bool HasOwnInsulation(MvProduct* product) {
  return product != nullptr && !product->ShrunkFor2dReplacement() && product->insulation != nullptr;
}

template <class Each>
void ForEachProduct(MvProductTable* table, Each each) {
  if (table == nullptr) return;
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    if (MvProduct* product = it.GetCurrentProduct()) each(product);
  }
}

}  // namespace

MvAcPlaneProjectionCreator::MvAcPlaneProjectionCreator(AcDbDatabase* database, const char* blockName,
                                                       MvWorkspace* workspace, bool includeBlockReferences)
    : database(database),
      includeBlockReferences(includeBlockReferences),
      targetId(GetSymbolTableRecordId(database, blockName)),
      workspace(workspace) {}

// Defined here, where the callback and target types are complete, as their unique_ptr members need
// for deletion.
MvAcPlaneProjectionCreator::~MvAcPlaneProjectionCreator() = default;

void MvAcPlaneProjectionCreator::CreateProjection(MvProductTable* table, MvPlaneProjectionSettings* settings,
                                                  MvFloorModel* floors, int resolution) {
  OpenOutput();
  // A null floorModel stands for floor linetypes being switched off. Both values must be set
  // before the passes, since PrepareCallback copies them.
  floorModel = settings->useFloorLinetypes ? floors : nullptr;
  cutHeight = settings->cutHeight;
  ProjectProductOutlines(table, resolution);
  if (settings->drawInsulationOutlines) {
    ProjectInsulationOutlines(table, resolution);
    ProjectLiningOutlines(table, resolution);
  }
  if (settings->drawPlanSymbols) DrawPlanSymbols(table, settings->drawCoveredHidden, false);
  if (settings->drawGenericOutlines) DrawStraightAndTeeSymbols(table, settings->drawCoveredHidden, AcDbObjectId::kNull);
  // The centre lines are not clipped, and with arcs ruled out a bend becomes a chord or a spline.
  DrawCenterLines(table, settings, false, true);
  CloseOutput();
}

void MvAcPlaneProjectionCreator::OpenOutput() {
  target = std::make_unique<OutlineTarget>();
  target->Open(targetId);
  layerTemplate = nullptr;
  // The callback keeps a plain pointer to the target, so the target is created first and
  // CloseOutput destroys the callback before it.
  callback = std::make_unique<MvAModelerCallBack>(nullptr, target.get());
}

void MvAcPlaneProjectionCreator::CloseOutput() {
  callback.reset();
  if (target != nullptr) target->Close();
  target.reset();
  layerTemplate = nullptr;
}

// Builds a body for each insulated product and registers it with the callback. The modeler is
// reused, hence the copies. The caller owns the bodies and must keep the vector until it has
// called ClearBodies, because the callback just points at them.
std::vector<std::unique_ptr<AModeler::Body>> MvAcPlaneProjectionCreator::InsulatedBodies(MvProductTable* table,
                                                                                          MvAcisModeler& modeler,
                                                                                          int mode, bool withFlanges) {
  std::vector<std::unique_ptr<AModeler::Body>> bodies;
  ForEachProduct(table, [&](MvProduct* product) {
    if (!HasOwnInsulation(product)) return;
    if (!MakeOutlineBody(modeler, product, mode, cutBody, 0.0, withFlanges)) return;
    bodies.push_back(std::make_unique<AModeler::Body>(modeler.GetBody()));
    callback->AddBody(bodies.back().get(), product);
  });
  return bodies;
}

// The values are copied, so a later change to floorModel or cutHeight reaches the callback only
// through another call.
void MvAcPlaneProjectionCreator::PrepareCallback() {
  callback->database = database;
  callback->floorModel = floorModel;
  callback->cutHeight = cutHeight;
}

// On true the body lies in the modeler until its next use, so callers copy it. False means there
// is nothing to draw, while a refusal by the modeler is thrown as an error code that callers must
// expect.
bool MvAcPlaneProjectionCreator::MakeOutlineBody(MvAcisModeler& modeler, MvProduct* product, int mode,
                                                 const AModeler::Body* cutBody, double sizeOffset, bool withFlanges) {
  // An upright radiator is drawn as its plain body box, without the fastening. A tilt of 9 degrees
  // still counts as upright, 12 does not. This path returns early, so mode, size offset and cut
  // have no effect on it.
  if (VRadiator* radiator = VRadiator::Cast(product);
      radiator != nullptr && radiator->situation.GetZVector().angleTo(AcGeVector3d::kZAxis) < kUprightAngle) {
    MvRadiatorBox body, fastening;
    radiator->GetBoxes(body, fastening);
    modeler.Clear();
    modeler.AddBox(body.origin, body.size);
    modeler.TransformToSituation(radiator->situation);
    return true;
  }
  if (!modeler.MakeProductBody(product, mode, sizeOffset, withFlanges, true)) {
    // A body the modeler refused stays a refusal for the outline's callers, which leave
    // such a product to draw itself.
    if (modeler.refusal != AModeler::eOk) throw modeler.refusal;
    return false;
  }
  // A temporary copy goes into the subtraction, as cutBody is const and has to serve the following
  // products too.
  if (cutBody != nullptr) modeler.GetBody() -= AModeler::Body(*cutBody);
  return true;
}

// Projects the products one at a time, so none conceals another here. Products drawn as a single
// line are left to DrawCenterLines. A refusal thrown by MakeOutlineBody is not caught and ends the
// pass.
void MvAcPlaneProjectionCreator::ProjectProductOutlines(MvProductTable* table, int resolution) {
  MvAcisModeler modeler;
  modeler.SetResolution(resolution);
  PrepareCallback();
  callback->ClearEdges();
  coveredProducts.clear();
  callback->bodyChain = nullptr;
  ForEachProduct(table, [&](MvProduct* product) {
    if (IsDrawnAsSingleLine(product)) return;
    std::unique_ptr<AModeler::Body> body;
    if (product == givenBody.product) {
      // A given product without a body gets no outline; it is not built from the modeler instead.
      if (givenBody.body == nullptr) return;
      // A copy: the hidden-line run marks the faces of the body it runs over.
      body = std::make_unique<AModeler::Body>(*givenBody.body);
    } else {
      if (!MakeOutlineBody(modeler, product, MvAcisModeler::kPlain, cutBody, 0.0, true)) return;
      body = std::make_unique<AModeler::Body>(modeler.GetBody());
    }
    callback->AddBody(body.get(), product);
    callback->currentProduct = product;
    callback->forcedProduct = product;
    HideDisplay(*body, *callback);
    callback->currentProduct = nullptr;
    // The flush comes per product, and the callback is cleared before the body is destroyed at the
    // end of the lambda.
    FlushOutlineSegments(callback.get());
    callback->ClearEdges();
    callback->ClearBodies();
  });
  callback->forcedProduct = nullptr;
}

void MvAcPlaneProjectionCreator::ProjectInsulationOutlines(MvProductTable* table, int resolution) {
  MvAcisModeler modeler;
  modeler.SetResolution(resolution);
  ClearOutlineSegments(callback.get());
  PrepareCallback();
  callback->ClearEdges();
  callback->insulationMode = true;
  callback->bodyChain = nullptr;
  std::vector<std::unique_ptr<AModeler::Body>> bodies =
      InsulatedBodies(table, modeler, MvAcisModeler::kInsulationOutside, true);
  for (const auto& body : bodies) callback->AddBodyEdges(body.get());
  // One run over all bodies together, so that insulation hidden by another product's
  // insulation is left out; of each body only the visible lines.
  for (size_t i = 0; i < bodies.size(); ++i) {
    // Three bodies are linked 0 to 1 to 2, and the last one gets null to end the chain.
    bodies[i]->setNext(i + 1 < bodies.size() ? bodies[i + 1].get() : nullptr);
    bodies[i]->setHiddenLineParams(0, false, true);
  }
  callback->liningKind = false;
  if (!bodies.empty()) {
    callback->bodyChain = bodies.front().get();
    HideDisplay(*callback->bodyChain, *callback);
    callback->bodyChain = nullptr;
  }
  FlushOutlineSegments(callback.get());
  callback->ClearEdges();
  callback->ClearBodies();
  callback->insulationMode = false;
}

void MvAcPlaneProjectionCreator::ProjectLiningOutlines(MvProductTable* table, int resolution) {
  MvAcisModeler modeler;
  modeler.SetResolution(resolution);
  PrepareCallback();
  callback->ClearEdges();
  // The loop below runs over whatever is registered with the callback, so bodies from an earlier
  // pass must go before InsulatedBodies adds the new ones.
  callback->ClearBodies();
  ClearOutlineSegments(callback.get());
  callback->bodyChain = nullptr;
  std::vector<std::unique_ptr<AModeler::Body>> bodies =
      InsulatedBodies(table, modeler, MvAcisModeler::kLiningInside, false);
  callback->liningKind = true;
  for (const auto& [body, product] : callback->Bodies()) {
    callback->SetLiningProduct(product);
    // The bodies are not linked here: each is run by itself, so one product's lining does not hide
    // another's.
    HideDisplay(*body, *callback);
  }
  callback->SetLiningProduct(nullptr);
  callback->ClearEdges();
  // The callback's pointers must go before the bodies they point at.
  callback->ClearBodies();
  bodies.clear();
  callback->liningKind = false;
  FlushOutlineSegments(callback.get());
}

void MvAcPlaneProjectionCreator::ApplyOutlineStyle(AcDbEntity* entity, MvProduct* product, int displayKind,
                                                   const std::string& linetype) {
  if (entity == nullptr) return;
  // Without a layer template the layer and colour stay as they are. With one, colour index 256
  // makes the entity take its layer's colour.
  if (layerTemplate != nullptr) {
    MvAcSetEntityLayer(entity, layerTemplate->GetLayerName(product, displayKind), database);
    entity->setColorIndex(256, true);
  }
  // The host's status is not looked at: a linetype the drawing lacks leaves the
  // entity's own.
  if (IsStyledLinetype(linetype)) entity->setLinetype(win::AnsiToWide(linetype).c_str(), true);
}

void MvAcPlaneProjectionCreator::ApplyOutlineFloorStyle(AcDbEntity* entity, MvProduct* product, int displayKind,
                                                        const std::string& floor, double elevation) {
  // If no linetype is found for the floor, the name is empty and ApplyOutlineStyle leaves the
  // linetype alone.
  ApplyOutlineStyle(entity, product, displayKind, MvAcGetFloorLinetype(floor, elevation, floorModel, cutHeight));
}

// The outline passes skip a product for which this is true, and DrawCenterLines draws its axis
// instead, so they must share this test. The limit is inclusive: at a scaled width of 100, a size
// of 100 gives a single line and 101 an outline. Without a discipline or dimension the answer is
// false.
bool MvAcPlaneProjectionCreator::IsDrawnAsSingleLine(MvProduct* product) {
  if (product == nullptr) return false;
  MvProjectSettings& settings = MvAcMain::ProjSettings();
  MvDisciplineBase* discipline = product->GetDiscipline();
  const MvDimension* dimension = product->GetDimension();
  if (discipline == nullptr || dimension == nullptr || !CanDrawAsSingleLine(product)) return false;
  return dimension->EqDim() <= settings.GetDefaultScaledWidth(discipline);
}

// Judges by kind alone, not by size. A product without a dimension can pass here;
// IsDrawnAsSingleLine turns it down. IsKindOf also matches derived classes, so a new subclass of a
// listed one is excluded too.
bool MvAcPlaneProjectionCreator::CanDrawAsSingleLine(MvProduct* product) {
  if (product == nullptr) return false;
  if (const MvDimension* dimension = product->GetDimension();
      dimension != nullptr && (dimension->IsKindOf(MvRectDim::Desc()) || dimension->IsKindOf(MvFlatOvalDim::Desc()))) {
    return false;
  }
  for (const MvObjectClass* excluded :
       {VTerminal::Desc(), VCircBendSilencer::Desc(), VCircSilencer::Desc(), VRectCircSilencer::Desc(),
        VCircDamper::Desc(), VRectBendSilencer::Desc(), VRectSilencer::Desc(), VRectDamper::Desc(), VRadiator::Desc(),
        VGenericComponent::Desc(), VGenericTerminal::Desc(), VVAVunit::Desc(), VCircSurplus::Desc()}) {
    if (product->IsKindOf(excluded)) return false;
  }
  return true;
}

// Uses the floor values last copied by PrepareCallback, for code that holds the callback but not
// the creator.
void ApplyCallbackFloorStyle(MvAModelerCallBack* callback, AcDbEntity* entity, const std::string& layer,
                             const std::string& floor, double elevation) {
  if (callback == nullptr) return;
  MvAcApplyFloorStyle(entity, layer, floor, elevation, callback->database, callback->floorModel, callback->cutHeight);
}

void ScaleFlatRepDefinition(MvFlatRepDefinition* definition, double factor) {
  if (definition == nullptr) return;
  for (MvXMLJoint& joint : definition->joints) {
    joint.position = AcGePoint3d(joint.position.x * factor, joint.position.y * factor, joint.position.z * factor);
  }
}

AcGePoint3d MakePlanPoint3d(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

double MvAcPlaneProjectionCreator::LinetypeScale() {
  double ltscale = 0.0;
  // The fallback of 50 applies just when the variable cannot be read; a value that is read is
  // returned unchanged.
  return MvAcGetSysVarReal("LTSCALE", ltscale) ? ltscale : 50.0;
}
