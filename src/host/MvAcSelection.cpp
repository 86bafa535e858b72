/*
 * Turns a pick on the screen into an open product entity or a copy of its product. MvAcSelectEnt
 * is the centre: it asks for the pick, snaps the point, gathers overlapping products as copies in
 * a temporary table, decides which entity is meant and opens it in the wanted mode. Picks and
 * snaps run in the UCS, the rest in world coordinates. OpenEntity closes an entity on early
 * returns; one handed out by release() must be closed by the caller. MvAcSelectAndSetFlange and
 * MvAcSelectNearestFreeJoint build on it and hand out clones owned by the caller.
 */
#include "host/MvAcSelection.h"

#include <memory>
#include <string>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbObject.h"
#include "arx/AcEdOsnap.h"
#include "arx/AcEdSelection.h"
#include "arx/AcUt.h"
#include "product/MvAcisModeler.h"
#include "product/MvBodyTransform.h"
#include "host/MvAcBlocks.h"
#include "host/MvAcDbSettings.h"
#include "host/MvAcEntity.h"
#include "settings/MvAcMain.h"
#include "host/MvAcSystemVariables.h"
#include "host/MvAcTableWriteBack.h"
#include "settings/MvDebugLog.h"
#include "filing/MvCircDim.h"
#include "filing/MvFlatOvalDim.h"
#include "joint/MvJoint.h"
#include "filing/MvRectDim.h"
#include "product/VRectFlanged.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/rectangular/VPlenumChamber.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

// 0, 1 and 2 stand for the answers H, M and N of MvAcSelectionDialogSettings; with 2 MvAcSelectEnt
// also tests the angle between axis and view.
int selectionDialogMode = 1;

namespace {

constexpr int kPickStatusNoId = -1;
// The windows of the candidate search (mm): the small one first, the large one only
// when the small one finds nothing.
constexpr double kSmallWindow = 500.0;
constexpr double kSmallCylinder = 5000.0;
constexpr double kLargeWindow = 10000.0;
constexpr double kLargeCylinder = 1000000.0;
// Cross-sections of the bodies that stand in for a product without one are this deep.
constexpr double kJointBoxDepth = 10.0;
constexpr double kDefaultViewSize = 10000.0;

void Trace(int step) { MvWriteDebugLog("MvAcSelectEnt - " + std::to_string(step)); }

// The point (world coordinates) snapped in the UCS with the modes; as picked when the
// snap finds nothing.
AcGePoint3d Snapped(const AcGePoint3d& world, const wchar_t* modes) {
  const AcGePoint3d ucs = MvAcWcsToUcsPoint(world);
  const ads_point in = {ucs.x, ucs.y, ucs.z};
  ads_point out;
  if (acedOsnap(in, modes, out) != RTNORM) return world;
  return MvAcUcsToWcsPoint(AcGePoint3d(out[0], out[1], out[2]));
}

AcGeVector3d ViewDirection() {
  AcGeVector3d view = AcGeVector3d::kZAxis;
  MvAcGetSysVarPoint("VIEWDIR", view);
  // Converted as a direction, so the UCS turns it but its origin adds nothing.
  return MvAcUcsToWcsVector(view);
}

bool IsUnselectableSystem(MvProduct* product) {
  const MvContextSystem* system = MvAcMain::ProjSettings().GetSystem(product->systemName.c_str());
  return system != nullptr && !system->IsSelectable();
}

// The product's body grown by insulation, in world coordinates, into the context's
// body; else the union of a 10 mm box at each joint with a cross-section, turned away
// from the joint. False when neither gives a body.
bool BuildCandidateBody(MvAcisModeler& modeler, MvProduct* product) {
  if (modeler.MakeProductBody(product, MvAcisModeler::kInsulated, 0.0, true, false)) return true;
  AModeler::Body boxes;
  bool any = false;
  for (const auto& [index, own] : product->joints.GetEntries()) {
    // An entry without a joint gives null here and is skipped below, as is a joint whose
    // cross-section is not circular, rectangular or flat oval.
    std::unique_ptr<MvJoint> joint(own != nullptr ? product->GetGlobalJoint(index) : nullptr);
    MvDimension* dimension = joint != nullptr ? joint->GetDimension() : nullptr;
    if (dimension == nullptr ||
        (MvCircDim::Cast(dimension) == nullptr && MvRectDim::Cast(dimension) == nullptr &&
         MvFlatOvalDim::Cast(dimension) == nullptr)) {
      continue;
    }
    try {
      modeler.MakeCenteredBox(dimension->GetHeight(), dimension->GetWidth(), MvRegUnits::MeasureValue(kJointBoxDepth),
                              joint->situation.Opposite().GetMatrix());
      // The next box replaces the modeler's body, so the union is gathered in boxes and moved back
      // at the end, where the caller expects the result.
      boxes = any ? boxes + modeler.GetBody() : modeler.GetBody();
      any = true;
    } catch (const AModeler::ErrorCode&) {
      // A box the modeler refuses leaves that joint out.
    }
  }
  if (any) modeler.GetBody() = std::move(boxes);
  return any;
}

// An opened database object is closed, not deleted, as the database owns it.
struct EntityCloser {
  void operator()(AcDbObject* object) const {
    if (object != nullptr) object->close();
  }
};
using OpenEntity = std::unique_ptr<MvAcEntity, EntityCloser>;

}  // namespace

int MvAcEntSel(const wchar_t* prompt, AcDbObjectId& id, AcGePoint3d& point) {
  ads_name name = {0, 0};
  ads_point picked = {0, 0, 0};
  const int status = acedEntSel(prompt, name, picked);
  if (status != RTNORM) return status;
  const Acad::ErrorStatus es = acdbGetObjectId(id, name);
  if (es != Acad::eOk) {
    acutPrintf(L"Either acdbGetObjectId or ads_entsel failed: Entity name <%lx,%lx>, error %d.\n",
               static_cast<unsigned long>(name[0]), static_cast<unsigned long>(name[1]), static_cast<int>(es));
    return kPickStatusNoId;
  }
  // The host answers in the UCS; everything after the pick works in world coordinates.
  point = MvAcUcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2]));
  return status;
}

MvProduct* MvAcFindProductByHandle(const MvProduct* product, MvProductTable* table) {
  if (product == nullptr || table == nullptr) return nullptr;
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    MvProduct* candidate = it.GetCurrentProduct();
    // Handles are compared, not pointers, since the table of a search holds copies of the
    // drawing's products.
    if (candidate != nullptr && candidate->handle == product->handle) return candidate;
  }
  return nullptr;
}

int MvAcCollectProductsUnderPick(const AcGePoint3d& point, MvProductTable* table, double halfSize, double length) {
  // halfSize reaches to both sides: 500 gives a box of 1000 mm along each UCS axis.
  const double r = MvRegUnits::MeasureValue(halfSize);
  const AcGePoint3d ucs = MvAcWcsToUcsPoint(point);
  const ads_point from = {ucs.x - r, ucs.y - r, ucs.z - r};
  const ads_point to = {ucs.x + r, ucs.y + r, ucs.z + r};
  ads_name set = {0, 0};
  // Crossing mode also takes entities that lie partly inside the box; the finer test follows with
  // the cylinder. An empty selection ends here too.
  if (acedSSGet(L"_C", from, to, nullptr, set) != RTNORM) return 0;
  std::int32_t selected = 0;
  if (acedSSLength(set, &selected) != RTNORM) {
    acedSSFree(set);
    return 0;
  }

  const AcGeVector3d view = ViewDirection();
  const MvSituation placement(point, view, view.perpVector());
  MvAcisModeler modeler;
  modeler.SetResolution(8);
  double viewSize = kDefaultViewSize;
  MvAcGetSysVarReal("VIEWSIZE", viewSize);
  // The thickness follows the zoom: where MeasureValue leaves 200 as it is, a VIEWSIZE of 10000
  // gives 10000 / 200 = 50 and one of 5000 gives 25.
  modeler.MakeCutCylinder(viewSize / MvRegUnits::MeasureValue(200.0), MvRegUnits::MeasureValue(length),
                          AcGeMatrix3d::kIdentity, 0.0, 0.0);
  // Copied out because BuildCandidateBody puts each candidate's body into the same modeler.
  AModeler::Body cylinder = modeler.GetBody();
  cylinder.transform(MvToModeler(placement.GetMatrix()));

  int count = 0;
  for (std::int32_t i = 0; i < selected; ++i) {
    try {
      ads_name name;
      AcDbObjectId id;
      if (acedSSName(set, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) continue;
      std::unique_ptr<MvProduct> copy(CopyEntityProduct(id));
      // These tests come before the costly building of a body; a product already in the table is
      // not counted twice.
      if (copy == nullptr || MvAcFindProductByHandle(copy.get(), table) != nullptr ||
          IsUnselectableSystem(copy.get())) {
        continue;
      }
      if (!BuildCandidateBody(modeler, copy.get())) continue;
      if (cylinder.interfere(modeler.GetBody()) == AModeler::kApart) continue;
      table->AddProduct(copy.release());
      ++count;
    } catch (...) {
      // The modeler's or the product's failure on one entity ends the search; what was
      // found so far stays.
      break;
    }
  }
  acedSSFree(set);
  return count;
}

// Gives the opened entity, which the caller must close, or null when nothing was picked or no
// product entity could be opened. id and point are changed on the way, so they may hold new values
// even with a null result.
MvAcEntity* MvAcSelectEnt(AcDbObjectId& id, AcDb::OpenMode mode, AcGePoint3d& point, const char* prompt,
                          const char* keyword) {
  MvAcDbSettings settings(true);
  if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase(); db != nullptr) db->setPickstyle(1);
  const std::wstring text = ToWideString(prompt != nullptr ? prompt : "\nSelect an entity: ");
  // Only the keyword text R lets a typed keyword end the selection; with other texts the pick is
  // asked again.
  const bool keywordEnds = keyword != nullptr && std::string(keyword) == "R";
  AcGePoint3d picked;
  int status = MvAcEntSel(text.c_str(), id, picked);
  while (status == RTKWORD && !keywordEnds) status = MvAcEntSel(text.c_str(), id, picked);
  Trace(1);
  if (status != RTNORM) return nullptr;

  point = Snapped(picked, L"_endp,_cen");
  const AcGePoint3d nearPoint = Snapped(picked, L"_endp,_near");

  MvProductTable candidates;
  int others = MvAcCollectProductsUnderPick(point, &candidates, kSmallWindow, kSmallCylinder);
  if (others == 0) others = MvAcCollectProductsUnderPick(point, &candidates, kLargeWindow, kLargeCylinder);

  OpenEntity entity;
  if (!id.isNull()) {
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(object, id, AcDb::kForRead);
    if (es != Acad::eOk) {
      acutPrintf(L"acdbOpenObject failed with error %d.\n", static_cast<int>(es));
      return nullptr;
    }
    if (MvAcEntity* own = MvAcEntity::cast(object); own != nullptr) {
      entity.reset(own);
    } else {
      // An entity of another kind may lead to a product entity; id then moves to that one, so that
      // it matches the entity in hand.
      entity.reset(MvAcGetActivatorEntity(object, AcDb::kForRead));
      if (entity != nullptr) id = entity->objectId();
      object->close();
    }
  }
  MvProduct* pickedProduct = entity != nullptr ? entity->GetProduct() : nullptr;
  const bool pickedIsCandidate = MvAcFindProductByHandle(pickedProduct, &candidates) != nullptr;
  // The pick itself is among the candidates and is taken off: two overlapping products, one of
  // them picked, leave others at 1, a lone one leaves 0.
  if (pickedIsCandidate) --others;
  if (pickedProduct != nullptr && IsUnselectableSystem(pickedProduct)) {
    entity.reset();
    pickedProduct = nullptr;
  }

  bool notPlanar = false;
  if (selectionDialogMode == 2 && ((entity != nullptr && others == 0) || others == 1)) {
    MvProduct* product = pickedProduct;
    if (product == nullptr) {
      MvProductTableIterator first(&candidates);
      product = first.GetCurrentProduct();
    }
    if (product != nullptr) {
      const double degrees = product->situation.xAxis.angleTo(ViewDirection()) * 180.0 / MvPi;
      // Within 5 degrees of square to the view counts as planar: an axis at 88 degrees passes, one
      // at 60 or pointing at the viewer (0) does not.
      notPlanar = degrees < 85.0 || degrees > 95.0;
    }
  }
  Trace(2);

  if (others > 0 || notPlanar) {
    Trace(3);
    MvProductId choice;
    if (entity != nullptr) {
      Trace(5);
      if (pickedProduct != nullptr && !pickedIsCandidate) {
        // A copy, since the table owns what it holds, made while the entity is still open.
        choice = candidates.AddProduct(static_cast<MvProduct*>(pickedProduct->Clone()));
      }
      Trace(6);
      // Closed before OpenMvAcEntity below, because an object still open for reading cannot be
      // opened for writing.
      entity.reset();
    }
    Trace(7);
    if (choice.IsNull()) {
      MvProductTableIterator first(&candidates);
      if (!first.Done()) choice = first.GetCurrent().id;
    }
    Trace(8);
    Trace(9);
    if (!choice.IsNull()) {
      Trace(10);
      MvProduct* chosen = candidates.GetProduct(choice);
      Trace(11);
      if (chosen != nullptr) {
        chosen->GetAcDbObjectId(id);
        entity.reset(OpenMvAcEntity(id, mode));
      }
      Trace(12);
    }
  } else {
    Trace(4);
    if (entity != nullptr && mode == AcDb::kForWrite && entity->upgradeOpen() != Acad::eOk) entity.reset();
  }

  MvProduct* product = entity != nullptr ? entity->GetProduct() : nullptr;
  if (product == nullptr) return nullptr;
  if (mode == AcDb::kForWrite) {
    // The undo state is saved before the connections are cleaned up, so that undo can bring them
    // back.
    entity->SavePartialUndoInfo();
    entity->RemoveUnreferencedConnections(true);
    entity->recordGraphicsModified(true);
  }
  VRectFlanged::SetCurrentFlangeTypeFromProduct(product, true);
  // For a plenum chamber the caller gets the point snapped to an endpoint or the nearest point,
  // instead of to an endpoint or centre.
  if (VPlenumChamber::Cast(product) != nullptr) point = nearPoint;
  return entity.release();
}

void MvAcSelectionDialogSettings() {
  // Keywords hold for the next input call only, so this must stay directly before acedGetReal; a
  // number or Enter leaves the mode as it is.
  acedInitGet(0, L"H M N ");
  double ignored = 0.0;
  if (acedGetReal(L"Selection dialog - [Hide./Multiple objects./Non planar object.] ", &ignored) != RTKWORD) return;
  wchar_t answer[6] = {};
  if (acedGetInput(answer, 6) != RTNORM) return;
  const std::wstring kw = answer;
  if (kw == L"H") selectionDialogMode = 0;
  if (kw == L"M") selectionDialogMode = 1;
  if (kw == L"N") selectionDialogMode = 2;
}

int MvAcEntSelWithSettings(const char* prompt, ads_name entity, ads_point point) {
  std::string own = prompt != nullptr ? prompt : "";
  if (!own.empty() && own.front() == '\n') own.erase(0, 1);
  const std::wstring text = ToWideString("\nSelection dialog settings/" + own);
  acedInitGet(0, L"S ");
  const int status = acedEntSel(text.c_str(), entity, point);
  if (status == RTKWORD) {
    wchar_t answer[6] = {};
    if (acedGetInput(answer, 6) == RTNORM && std::wstring(answer) == L"S") MvAcSelectionDialogSettings();
  }
  // After S the status is still RTKWORD, so the caller can ask for the pick again.
  return status;
}

MvProduct* MvAcSelectAndSetFlange(const char* prompt, AcGePoint3d* point) {
  AcDbObjectId id;
  AcGePoint3d snapped;
  OpenEntity entity(MvAcSelectEnt(id, AcDb::kForRead, snapped, prompt != nullptr ? prompt : "Select object...", ""));
  if (point != nullptr) *point = snapped;
  MvProduct* product = entity != nullptr ? entity->GetProduct() : nullptr;
  if (product == nullptr) return nullptr;
  VRectFlanged::SetCurrentFlangeTypeFromProduct(product, true);
  // The clone outlives the entity, which closes on return; the caller owns it.
  return static_cast<MvProduct*>(product->Clone());
}

MvProduct* MvAcSelectNearestFreeJoint(AcDbObjectId& id, int& joint, const char* prompt, const char* keyword) {
  AcGePoint3d snapped;
  // Only a copy leaves the pick: the entity is read, so a pick whose command then
  // changes nothing leaves no undo step behind.
  OpenEntity entity(MvAcSelectEnt(id, AcDb::kForRead, snapped, prompt, keyword));
  MvProduct* product = entity != nullptr ? entity->GetProduct() : nullptr;
  if (product == nullptr) return nullptr;
  VRectFlanged::SetCurrentFlangeTypeFromProduct(product, true);
  int index = -1;
  // The snapped point decides the joint; joint is written only when a free one exists, while id is
  // set by the pick already.
  std::unique_ptr<MvJoint> nearest(product->GetNearestFreeGlobalJoint(snapped, &index, true));
  if (nearest == nullptr) {
    acutPrintf(L"\nObject is connected in all edges\n");
    return nullptr;
  }
  joint = index;
  return static_cast<MvProduct*>(product->Clone());
}

// Works on entities of any kind, without snapping or a candidate search; the caller must close the
// entity returned.
AcDbEntity* MvAcPickEntity(AcDb::OpenMode mode) {
  ads_name name = {0, 0};
  ads_point picked;
  if (acedEntSel(L"\nSelect an entity: ", name, picked) != RTNORM) return nullptr;
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk) return nullptr;
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, mode) != Acad::eOk) return nullptr;
  return entity;
}
