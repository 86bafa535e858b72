/*
 * Carries the import records through to products in the drawing: joint sizes are rounded, products
 * made into the table, connections paired and solved, and the table written on the import layer.
 * The records, the table, the name index and the progress meter are shared by the steps, most of
 * which are free functions given the whole import. The order is fixed, since pairing and joining
 * need the products and names that the creation step enters. A break during creation, or a
 * connection pass that answers false, ends the run before the table is written.
 */
#include "api/table_import/MvTableImport.h"

#include "api/table_import/ImportComponentCreation.h"
#include "api/table_import/ImportConnectionJoining.h"
#include "api/table_import/ImportConnectionPairing.h"
#include "api/table_import/ImportDrawingOutput.h"
#include "api/table_import/ImportDuctCreation.h"
#include "api/table_import/MvImportRecord.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdStatusBar.h"
#include "arx/AcUt.h"
#include "filing/MvCircDim.h"
#include "host/MvAcTableWriteBack.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvJoint.h"
#include "joint/MvRectJoint.h"
#include "product/MvProduct.h"
#include "products/equipment/VGenericComponent.h"
#include "products/terminal/VGenericTerminal.h"
#include "products/terminal/VTerminal.h"
#include "settings/MvAcMain.h"
#include "settings/MvProjectSettings.h"
#include "system/edit/MvAcErrorLog.h"
#include "system/edit/MvErrorLog.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvUtil.h"

namespace {

// A terminal without a usable flow would be sized for nothing; it gets this (l/s).
constexpr double kLeastTerminalFlow = 5.0;
// The layer that the imported products are written on.
constexpr char kImportLayer[] = "Aerodux_Imported";

// Whatever way Run leaves, the host's plain status bar comes back.
struct StatusBarRestorer {
  StatusBarRestorer() = default;
  // A copy would restore the status bar a second time when it was destroyed.
  StatusBarRestorer(const StatusBarRestorer&) = delete;
  StatusBarRestorer& operator=(const StatusBarRestorer&) = delete;
  ~StatusBarRestorer() { acedRestoreStatusBar(); }
};

// Rounds the joint's own dimension in place to two decimals, so 249.998 and 250.001 both become
// 250. Joints that are neither circular, rectangular nor flat oval keep their size.
void RoundSize(MvJoint& joint) {
  if (auto* circular = MvClassFamily::Cast<MvCircJoint>(&joint)) {
    auto* dimension = static_cast<MvCircDim*>(circular->GetDimension());
    dimension->Set(RoundTo(dimension->GetWidth(), 2));
    return;
  }
  MvHeightWidthDim* dimension = nullptr;
  if (auto* rectangular = MvClassFamily::Cast<MvRectJoint>(&joint)) {
    dimension = static_cast<MvHeightWidthDim*>(rectangular->GetDimension());
  } else if (auto* flatOval = MvClassFamily::Cast<MvFlatOvalJoint>(&joint)) {
    dimension = static_cast<MvHeightWidthDim*>(flatOval->GetDimension());
  }
  // Set takes the height before the width.
  if (dimension != nullptr) dimension->Set(RoundTo(dimension->GetHeight(), 2), RoundTo(dimension->GetWidth(), 2));
}

}  // namespace

MvTableImport::~MvTableImport() {
  // The import owns its records. The name index still holds pointers to them after this loop, so
  // it may only be cleared, not read.
  for (MvImportRecord* record : records) delete record;
  meter.reset();
  terminalTemplates.Clear(true);
  handledJoints.clear();
  recordsByName.clear();
  table.Clear(true);
}

// Ownership passes to the import, whose destructor deletes the record, so the same record must not
// be added twice.
void MvTableImport::AddRecord(MvImportRecord* record) { records.push_back(record); }

MvImportRecord* MvTableImport::FindRecord(const std::string& name) const {
  // The index is filled while parts are created; before that no name is found.
  const auto found = recordsByName.find(name);
  return found == recordsByName.end() ? nullptr : found->second;
}

void MvTableImport::Run() {
  const StatusBarRestorer restorer;
  MvAcMain::SelectVentDiscipline();
  meter = std::make_unique<MvAcProgressMeter>();
  meter->Initialize(std::string(), 1, 100);
  // The table and both indexes start empty on each run, while the records stay, as they are the
  // input.
  table.Clear(true);
  recordsByName.clear();
  handledJoints.clear();

  // Rounding comes before creation because the creators take their dimensions straight from the
  // record joints.
  RoundJointSizes();
  ResolveExistingReferences(*this);
  if (!CreateParts()) return;
  RebuildConnections(*this);
  PairConnections(*this);
  if (!SolveAllConnections()) return;
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  const int recalled = HandOverRecalledEntities(*this, database);
  MarkFixedProducts(*this, {MvImportRecord::eTee, MvImportRecord::eCross, MvImportRecord::eTerminal});
  MergeStraightsAtSpigotConnectors(*this);
  WriteIntoDrawing(database);
  // The source entities must outlast the writing step, which explodes or clones them for the
  // special blocks.
  if (eraseSourceEntities) EraseSourceEntities(*this, database);
  // The fit is checked after the writing step, because the recovery of connections there may still
  // change the table.
  ShowFitErrors(&table);
  if (recalled > 0) acutPrintf(L"\nRecalled entity count %d", recalled);
}

bool MvTableImport::SolveAllConnections() {
  // The total allows for the four passes below: 50 records give 200 steps.
  meter->Initialize("Solving ductwork connections...", static_cast<std::int32_t>(4 * records.size()), 100);
  JoinConnectorRecords(*this);
  // Branches go into the sides of straights before any joint-to-joint join moves those
  // straights; in each kind of pass the straights are joined before the fittings.
  if (!SolveConnections(*this, false, true) || !SolveConnections(*this, false, false) ||
      !SolveConnections(*this, true, true) || !SolveConnections(*this, true, false)) {
    return false;
  }
  JoinTapRecords(*this);
  return true;
}

void MvTableImport::RoundJointSizes() {
  for (MvImportRecord* record : records) {
    meter->Step(1);
    for (const auto& [index, joint] : record->joints.GetEntries()) {
      if (joint != nullptr) RoundSize(*joint);
    }
  }
}

bool MvTableImport::CreateParts() {
  meter->Initialize("Creating parts...", static_cast<std::int32_t>(records.size()), 100);
  for (MvImportRecord* record : records) {
    meter->Step(1);
    if (MvProduct* product = CreateProduct(*this, *record)) {
      PrepareProduct(*record, *product);
      // The table takes the product over, and the id kept in the record is from then on the link
      // between the two.
      record->productId = table.AddProduct(product);
    }
    // Records without a product are indexed too, so neighbours can still find them. Of several
    // records with one name the first stays in the index; the later ones keep their products but
    // cannot be found by name.
    recordsByName.emplace(record->name, record);
    // A break is honoured after every record, not only after one that made a product:
    // otherwise a break on the last records would be lost and the drawing written.
    if (meter->IsCanceled()) return false;
  }
  return true;
}

void MvTableImport::PrepareProduct(MvImportRecord& record, MvProduct& product) const {
  product.systemClass = record.systemClass;
  ApplyImportedInsulation(*this, record, product);
  if (MvClassFamily::Cast<VTerminal>(&product) != nullptr) {
    // A flow of exactly 1 still counts as unusable: 0.8 and 1.0 both become 5, while 1.2 is kept.
    const double flow = record.flow > 1.0 ? record.flow : kLeastTerminalFlow;
    product.flow = flow;
    product.designFlow = flow;
  }
}

void MvTableImport::WriteIntoDrawing(AcDbDatabase* database) {
  // SetImportLayer makes the import layer current, so the user's layer is remembered here and set
  // again at the end.
  const AcDbObjectId previousLayer = database != nullptr ? database->clayer() : AcDbObjectId();
  SetImportLayer(database, kImportLayer);
  for (MvImportRecord* record : records) {
    MvProduct* product = table.GetProduct(record->productId);
    // Joining and merging may have marked a product deleted while its record still holds the id.
    if (product == nullptr || product->deleted) continue;
    if (MvClassFamily::Cast<VGenericTerminal>(product) != nullptr ||
        MvClassFamily::Cast<VGenericComponent>(product) != nullptr) {
      MakeSpecialBlock(database, *record, product);
    }
  }
  acedRestoreStatusBar();
  // Joins that moved products may leave neighbours apart or meeting without a record;
  // the recovery puts that right before the table is written.
  MvSystemResolver::RecoverConnections(&table, MvAcMain::ProjSettings().connectionTolerance, true, true);
  UpdateEntitiesFromTable(&table, database, false);
  if (database != nullptr && !previousLayer.isNull()) database->setClayer(previousLayer);
}

void ShowFitErrors(MvProductTable* table) {
  MvErrorLog log;
  // The answer of the check is not used; what it writes to the log decides whether anything is
  // shown.
  MvSystemResolver::HasCorrectFit(table, &log, nullptr);
  if (!log.empty()) MvAcErrorLog().Show(log, table);
}
