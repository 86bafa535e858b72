// The module's long-lived objects that take code to make, defined in this one unit in the
// order in which the module's load makes them. Within one unit the language makes them
// from top to bottom and unmakes them from bottom to top when the module leaves the
// process, so neither order depends on where the linker puts the units. An object private
// to its owner sits here in the unnamed namespace, reached through the owner's function,
// or stays in its owner's file when it is independent of every other; the one that
// others ask for at load (the country) is made on first use.
//
// A new load-time object takes its place here, at its row in the order of making.
#include <map>
#include <string>
#include <vector>

#include "catalogue/MvProportions.h"
#include "catalogue/MvProportionsFlangeLimit.h"
#include "dataproduct/MvTubeSettings.h"
#include "dataproduct/VDynamicGeometryProduct.h"
#include "dataproduct/VGenericProduct.h"
#include "dataproduct/insertion/MvCreateInsertRuleVisitor.h"
#include "filing/MvCopyFiler.h"
#include "host/MvAcEntity.h"
#include "host/MvAcParallelBodies.h"
#include "host/MvAcProductDrawing.h"
#include "host/MvAcProductInterface.h"
#include "module/MvLoadTimeObjects.h"
#include "object/MvObject.h"
#include "outline/MvPreview2DEntityDraw.h"
#include "outline/OutlineSegmentStore.h"
#include "product/MvAcisModeler.h"
#include "product/MvPatternTrace.h"
#include "product/MvProduct.h"
#include "room_text/MvAcEntityEditReactor.h"
#include "room_text/MvAcSpace.h"
#include "room_text/MvTextPatternRegistry.h"
#include "selector/MvProductBuilder.h"
#include "selector/MvWorkspace.h"
#include "settings/MvAcMain.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvEnumText.h"
#include "settings/MvGlobalPipeSerieState.h"
#include "settings/MvRegUnits.h"
#include "util/MvGe.h"
#include "util/MvLoadedModule.h"

// The seams through which a lower folder reaches what lies above it, installed before any
// load-time object is made. Each lower folder defines its seam with the default it keeps
// while none is installed, so a program of the lower folders alone links and runs.
namespace {

// An object's copy carries its fields through the filing layer's copy filer.
const bool fieldCopyInstalled = (MvObject::fieldCopy = &MvCopyFields, true);

// The bend angles of a discipline are the discipline's own.
std::vector<double> DisciplineBendAngles(const MvDisciplineBase* discipline, double size) {
  std::vector<double> angles;
  discipline->GetPossibleAngles(size, angles);
  return angles;
}
const bool disciplineAnglesInstalled = (MvGe::disciplineAngles = &DisciplineBendAngles, true);

// The project file keeps its flat-oval flange limit in the one proportions table.
const MvProportionsFlangeLimit proportionsFlangeLimit{};
const bool flangeLimitInstalled = (MvFlatOvalFlangeLimit::installed = &proportionsFlangeLimit, true);

// A grip move is noted in the editor reactor's record of the current document.
const bool gripMoveNoteInstalled = (MvAcEntity::gripMoveNote = &MvAcEntityEditReactor::SetLastGripObject, true);

}  // namespace

bool MvSeamsInstalled() {
  return fieldCopyInstalled && disciplineAnglesInstalled && flangeLimitInstalled && gripMoveNoteInstalled;
}

// The plan segments of the outline passes, by layer and linetype: empty; every pass
// writes them out before it returns.
namespace {
OutlineSegmentStore outlineSegments;
}  // namespace

OutlineSegmentStore& OutlineSegmentStore::Module() { return outlineSegments; }

// The host's side of the product core's drawing access, installed for the whole time the
// module is loaded.
namespace {
const MvAcProductDrawing hostProductDrawing{};
}  // namespace
const MvProductDrawing* MvProductDrawing::installed = &hostProductDrawing;

// The plan outlines' side of the entities' plan preview, installed likewise.
namespace {
const MvPreview2DEntityDraw planPreview{};
}  // namespace
const MvAcPlanPreview* MvAcPlanPreview::installed = &planPreview;

// The insertion rules of the dynamic-geometry products, installed likewise.
VDynamicGeometryProduct::InsertRuleMaker VDynamicGeometryProduct::insertRuleMaker = &MvMakeInsertRules;

// The workspace and its project settings, with their defaults.
MvWorkspace MvAcMain::workspace;

// The generic products reach the catalogue of this workspace through it.
std::map<std::string, MvProductDefinition*>* WorkspaceProductDefinitions() {
  MvProductBuilder* catalogue = MvAcMain::workspace.GetCatalogue();
  return catalogue != nullptr ? &catalogue->GetProductDefinitions(&MvAcMain::ProjSettings()) : nullptr;
}

// The last command as the suite's other modules note it; empty.
std::string MvAcEntityEditReactor::strLastCommand;

// The user's units: made empty, then filled from the registry when the module is loaded.
std::map<std::string, std::string> MvRegUnits::groupUnits;
namespace {
const bool unitsRead = MvIsLoadedModule() && (MvRegUnits::Initialize(), true);
}  // namespace

// The editor reactor's per-document records: none; registered with the host's document
// manager until the module leaves the process.
AsdkDataManager<MvAcEntityEditReactor::CDocData> MvAcEntityEditReactor::DocVars;

// The grip-number holders that the product entities hand to the host as grip data:
// empty; a holder, made the first time its number is needed, is kept while the module
// is in the process, so grip data the host still holds stay valid. They go with the
// module, whose grip operations are the only readers of them.
namespace {
struct GripIndexHolders {
  std::map<int, int*> table;
  ~GripIndexHolders() {
    for (auto& [number, holder] : table) delete holder;
  }
};
GripIndexHolders gripIndexTable;
}  // namespace

std::map<int, int*>& MvAcEntity::GripIndexTable() { return gripIndexTable.table; }

// The texts of enumerated product values for the entity listing: built at load, which
// asks for the country's materials.
namespace {
EnumTextTable enumTextTable;
const bool enumTextsBuilt = MvIsLoadedModule() && (BuildEnumTextTable(enumTextTable), true);
}  // namespace

EnumTextTable& ModuleEnumTextTable() { return enumTextTable; }

// The modeler context of entity drawing, with the defaults and an empty body; reached
// only through MvAcisModeler::Global.
namespace {
MvAcisModeler entityModeler;
}  // namespace

MvAcisModeler& MvAcisModeler::Global() { return entityModeler; }

// The builder of product bodies ahead of the host's drawings, on the machine's cores.
namespace {
MvAcParallelBodies parallelBodies;
}  // namespace

MvAcParallelBodies& MvAcParallelBodies::Module() { return parallelBodies; }

// The products of the drawings; unmaking it deletes the products still in it.
MvProductTable MvAcProductInterface::productTable;

// The grip-number holders of the room entities, kept as the product entities' are.
namespace {
GripIndexHolders roomGripIndexTable;
}  // namespace

std::map<int, int*>& MvAcSpace::GripIndexTable() { return roomGripIndexTable.table; }

// The text controllers' patterns by key: none; unmaking it deletes the patterns still
// in it.
namespace {
TextPatternTable textPatternTable;
}  // namespace

TextPatternTable& ModuleTextPatternTable() { return textPatternTable; }

// The global pipe series and its current and saved names; all empty.
namespace {
MvGlobalPipeSerieState globalPipeSerieState;
}  // namespace
MvGlobalPipeSerieState& GlobalPipeSerieState() { return globalPipeSerieState; }

// The generic product definitions, series and pipes: empty until the start-up's loader
// fills them on its worker thread, which the unload waits for.
namespace {
MvTubeSettings tubeSettings;
}  // namespace
MvTubeSettings& MvTubeSettings::Instance() { return tubeSettings; }
MvPipeSeries& GlobalPipeSeriesStore() { return tubeSettings.pipeSeries; }

// The dimension-name interpreter's trace: closed until an evaluation opens it on
// parse.txt; unmaking it closes a file still open.
namespace {
MvPatternTrace parseTrace;
}  // namespace
MvPatternTrace& ParseTrace() { return parseTrace; }

// The one proportion table; making it asks for the country. Its target is never freed.
MvProportions* MvProduct::pProportions = &MvProportions::Instance();
