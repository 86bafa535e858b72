// The plane projection creator shared by every plan outline generator: it turns the
// solid bodies of products into plan lines through the modeler's hidden-line output
// (the passes below), and styles the outline objects of every generator.
//
// The passes run while the output is open (OpenOutput … CloseOutput): the target block
// record then is open for write and the hidden-line callback exists. Main thread only;
// the passes use the module's one outline segment store and leave it empty.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "acge/AcGePoint2d.h"
#include "acge/AcGePoint3d.h"
#include "arx/AcDbObjectId.h"
#include "product/MvProductId.h"
#include "util/MvSituation.h"

namespace AModeler {
class Body;
}  // namespace AModeler

class AcDbDatabase;
class AcDbEntity;
class MvAModelerCallBack;
class MvAcisModeler;
class MvFlatRepDefinition;
class MvFloorModel;
class MvLayerTemplate;
class MvPlaneProjectionSettings;
class MvProduct;
class MvProductTable;
class MvWorkspace;
class OutlineTarget;

class MvAcPlaneProjectionCreator {
 public:
  // Looks the block record up by name in the database's block table; throws the host's
  // error text when the table cannot be opened or has no such record. Nothing is owned
  // but what the creator makes itself.
  MvAcPlaneProjectionCreator(AcDbDatabase* database, const char* blockName, MvWorkspace* workspace,
                             bool includeBlockReferences);
  MvAcPlaneProjectionCreator(const MvAcPlaneProjectionCreator&) = delete;
  MvAcPlaneProjectionCreator& operator=(const MvAcPlaneProjectionCreator&) = delete;
  virtual ~MvAcPlaneProjectionCreator();

  // The plan outline of the table's products: opens the output, runs the product pass,
  // the insulation and lining passes when the settings ask for insulation outlines, the
  // plan symbols and the symbols of risers and pipe tees when they ask for them, and the
  // centre lines (without clipping and without arcs), then closes the output. The
  // floor model applies only when the settings use floor linetypes.
  void CreateProjection(MvProductTable* table, MvPlaneProjectionSettings* settings, MvFloorModel* floors,
                        int resolution);

  // The whole table as one finished plan in the target block record: the products
  // centred on the plan origin, generic symbols sized to the runs beside them, the
  // outline passes with the breaks at crossings, the blocks the products name, and then
  // (back at the drawing positions) deep clones of the products' texts, their activated
  // block references (placed as the products) and, by the settings, the other visible
  // entities of model space. Without a section line (null) those other entities may be
  // copied; with one the plan symbols are told so. The table is changed for good
  // (symbol scales, shrunk generic products, pieces of broken straights); an empty
  // table changes nothing. Entities the target held before stay where they are.
  void CreateOutlineBlock(MvProductTable* table, MvPlaneProjectionSettings* settings, MvFloorModel* floors,
                          AcDbObjectId sectionLine);
  // The length of the run of circular straights (through circular reducers, which add
  // nothing) that starts at product and leads away from the product of excludedId: at
  // each product the last connection to another product than the one it came from is
  // followed. 0 for none or for a product of another class; a ring ends at the first
  // product walked twice.
  static double StraightRunLength(MvProduct* product, const MvProductId& excludedId, MvProductTable* table);
  // True when the id is model space's in the block table of the working drawing; false
  // without one, or when its block table cannot be opened.
  static bool IsModelSpaceBlock(AcDbObjectId blockId);

  // Opens the target record and makes the callback (without a layer template); closes
  // and deletes both again.
  void OpenOutput();
  void CloseOutput();

  // The passes; each takes the products in table order and builds their bodies at the
  // resolution. Products whose body the builder does not make are left out; a modeler
  // error leaves the pass.
  // The visible outline of each product's plain body.
  void ProjectProductOutlines(MvProductTable* table, int resolution);
  // The visible outline of the insulation of all insulated products together.
  void ProjectInsulationOutlines(MvProductTable* table, int resolution);
  // The lining lines of each insulated product, hidden ones included.
  void ProjectLiningOutlines(MvProductTable* table, int resolution);

  // The plan symbols of the table's products, in table order, into the open target
  // (dampers, silencers, radiators, flat-oval sharp bends, flexible connections, roof
  // transitions, flexible ducts) and, in "NO", the crossing marks of removed products.
  // Covered products are skipped without drawCoveredHidden, else drawn with kind
  // HIDDEN; forOutlineBlock changes the rectangular roof transition's hatch only.
  void DrawPlanSymbols(MvProductTable* table, bool drawCoveredHidden, bool forOutlineBlock);
  // The symbols of vertical straights (tilted less than 5 degrees) and the junction marks
  // of circular tees of pipe disciplines, in table order, into the open target. With
  // covered, section outlines are left out and covered products that are no straights
  // are drawn (their symbols stay hidden). The section line (a polyline, or null) is the
  // fence that decides, outside the diagonal countries, whether a rectangular riser is
  // cut and so filled.
  void DrawStraightAndTeeSymbols(MvProductTable* table, bool covered, AcDbObjectId sectionLine);
  // For every generic product of the table whose symbol drawing can be read, a block
  // reference of it in the open target at the product's origin on z = 0, turned into
  // the product's plan frame and scaled by its symbol scales; the product's id enters
  // replacedProducts (mapped to itself). The products stay unchanged.
  void InsertGenericSymbols(MvProductTable* table, std::map<MvProductId, MvProductId>& replacedProducts);
  // The plain body of each product (resolution 16) projected together with the bodies
  // that overlap it in plan (the clash check on plan hull prisms), so that these conceal
  // its lines. With covered the concealed lines are drawn hidden and their products
  // enter coveredProducts; without it the unconnected overlapping products conceal
  // with their bodies grown by clearance, so the lines stop short of them. A connected
  // circular saddle never conceals, and a terminal is concealed by plain bodies only.
  // Replaced generic products are left out. The meter "Creating outlines.." counts the
  // products; a break stops the loop, and the stored segments are joined all the same.
  void ProjectClashOutlines(MvProductTable* table, bool covered,
                            const std::map<MvProductId, MvProductId>& replacedProducts, bool withFlanges);
  // A solid hatch (kind SHADING, just below z = 0) of the plan footprint of each
  // product's insulated body, appended lowest highest-z first (equal heights in table
  // order); one loop per separate part of the footprint. Single-line products are left
  // out, shrunk products too unless a map of replaced products is given that does not
  // hold them. The settings are not read.
  void DrawFootprintHatches(MvProductTable* table, const std::map<MvProductId, MvProductId>* replacedProducts,
                            MvPlaneProjectionSettings* settings);
  // Makes the symbol drawing of the name ("VALVE" for none or empty) from the symbols
  // folder a block of the working drawing; false when its block table cannot be opened
  // or the drawing cannot be read or inserted (names reaching outside the folder
  // included).
  static bool InsertSymbolBlock(const char* name, AcDbObjectId& id);

  // The drawing scale S of the plan symbols: the project's, 50 when that is not positive.
  static double PlanSymbolScale();

  // The drawing's linetype scale "LTSCALE", 50 when it cannot be read as a real.
  static double LinetypeScale();

  // Interrupts the lower of every two straights that cross in plan at different heights
  // under the upper one: a gap one linetype scale wider on each side than the upper
  // straight (measured across it, so wider along the lower one at an oblique crossing),
  // made by splitting the lower straight into pieces; the first piece is the straight
  // itself, the others are new products of the table. Pass 1 cuts where either straight
  // is drawn as a single line, so every later pass sees the pieces; pass 0 cuts between
  // two body-drawn straights, and only without drawCoveredHidden, so that only the
  // centre lines are interrupted. Reads drawInsulationOutlines (the upper straight's
  // insulation widens the gap) and drawCoveredHidden of the settings.
  void BreakCrossedStraights(MvProductTable* table, int pass, MvPlaneProjectionSettings* settings);

  // The centre line of each product of the table, in table order, into the open target:
  // the only plan line of single-line products (kind displayKind, the floor linetype),
  // else an axis line in "AERODUX_CENTERLINE" (kind CENTERLINE) when the settings ask
  // for centre lines. With clip, straight pieces lose their parts inside cutBody; with
  // noArcs a level bend gets a spline through its middle in place of an arc.
  void DrawCenterLines(MvProductTable* table, MvPlaneProjectionSettings* settings, bool clip, bool noArcs);

  // The body of a pass in the context's result body: an upright radiator as its first
  // box (never cut), any other product by the body builder with the cut body taken away.
  // False when the builder makes none; a modeler error passes to the caller.
  static bool MakeOutlineBody(MvAcisModeler& modeler, MvProduct* product, int mode, const AModeler::Body* cutBody,
                              double sizeOffset, bool withFlanges);

  // Styles an outline entity open for write: with a layer template the layer of the
  // product's kind (made when missing) and colour ByLayer; then the linetype unless it
  // is empty or "AERODUX_CONTINUOUS" (a name the database lacks leaves the entity's).
  void ApplyOutlineStyle(AcDbEntity* entity, MvProduct* product, int displayKind, const std::string& linetype);
  // The same with the floor linetype of the elevation.
  void ApplyOutlineFloorStyle(AcDbEntity* entity, MvProduct* product, int displayKind, const std::string& floor,
                              double elevation);

  // Products drawn in plan as one line (and so given no body outline): those that may be
  // (CanDrawAsSingleLine) whose equivalent diameter is at most the default scaled width
  // of their discipline.
  static bool IsDrawnAsSingleLine(MvProduct* product);
  // False for rectangular and flat-oval sections, terminals, silencers, dampers,
  // radiators, generic components and terminals, VAV units and surplus pieces.
  static bool CanDrawAsSingleLine(MvProduct* product);

  AcDbDatabase* database;         // receives the outline objects; not owned
  bool includeBlockReferences;    // read by the outline-block path
  int displayKind = 1;            // the kind generators give their objects (PLANE)
  AModeler::Body* cutBody = nullptr;  // taken away from every body of the passes; not owned
  // The body of the product pass of one product built beforehand (the cut taken away
  // already), which the pass then takes in place of building it; a null body leaves the
  // product out. Neither is owned.
  struct GivenBody {
    const MvProduct* product = nullptr;
    const AModeler::Body* body = nullptr;
  };
  GivenBody givenBody;
  MvLayerTemplate* layerTemplate = nullptr;  // not owned
  AcDbObjectId targetId;
  std::set<MvProduct*> coveredProducts;  // found covered by the clash check
  MvFloorModel* floorModel = nullptr;    // not owned
  double cutHeight = 0.0;
  double clearance = 0.0;  // the gap the clash outlines leave before an overlapping product
  MvWorkspace* workspace;                // not owned
  std::unique_ptr<MvAModelerCallBack> callback;  // while the output is open
  std::unique_ptr<OutlineTarget> target;          // while the output is open

 private:
  // Hands the creator's database, floor model and cut height to the callback.
  void PrepareCallback();
  // The steps of CreateOutlineBlock (see there).
  void DrawOutlineBlockPasses(MvProductTable* table, MvPlaneProjectionSettings* settings, AcDbObjectId sectionLine);
  void InsertProductBlocks(MvProductTable* table);
  void CopyDrawingObjects(MvProductTable* table, MvPlaneProjectionSettings* settings, AcDbObjectId sectionLine);
  // The bodies (mode, cut) of the insulated products that keep their own bodies, in table
  // order, each entered in the callback with its product; owned by the caller.
  std::vector<std::unique_ptr<AModeler::Body>> InsulatedBodies(MvProductTable* table, MvAcisModeler& modeler,
                                                               int mode, bool withFlanges);
};

// The floor style of an outline entity with the callback's database, floor model and
// cut height (MvAcApplyFloorStyle).
void ApplyCallbackFloorStyle(MvAModelerCallBack* callback, AcDbEntity* entity, const std::string& layer,
                             const std::string& floor, double elevation);
// Scales the positions of the definition's joint descriptions by the factor; nothing
// for none.
void ScaleFlatRepDefinition(MvFlatRepDefinition* definition, double factor);
// The frame with the same origin whose x axis is the flattened, normalised x and whose y
// axis is horizontal and perpendicular to it, on the side of the old y; a vertical x
// leaves the frame as it is (y made perpendicular to x when it is not).
MvSituation MakePlanFrame(const MvSituation& frame);
// (x, y, 0).
AcGePoint3d MakePlanPoint3d(const AcGePoint2d& point);
