// The host's drawing entity that stands for one product of the drawing
// ("MV_HVAC_ENTITY"). It holds nothing but the id of its product in the one global
// product table of MvAcProductInterface, which owns the product; every operation looks
// the product up by id (which also makes it the current product there).
//
// DWG record, after the host's entity data: the product record (class name, fields),
// then one hard pointer for each value of the product's property map that names a
// block of the drawing, their number carried inside the record by the map entry
// "HardPointerCount" while the entity is written. DXF record: the host's entity data,
// group 100 "MvAcEntity", the product record; no pointers.
//
// A product record the entity cannot read (a class this build does not know, a record
// cut short or refused by its reader) binds no product: the entity keeps the record as
// it stands, from the class name to the end of its data, and writes it back unchanged
// when it is saved to the same kind of file, and as a carrier (MvAcDxfRecord.h) to the
// other kind, which gives it back whole when read, so that a build that can read it
// finds it intact whatever files it went through. Such an entity otherwise behaves as
// one without product.
//
// Reading a record into an entity that holds a product (undo) replaces the
// product under the same id, so that connections that name it by id stay bound.
//
// The entity keeps the bodies it built (MvAcBodyCache.h) while its product stays the
// same; a copy of the entity starts without them. Every way of changing the product
// through the entity drops the product's body key, so that the next drawing compares
// the product's record with the one the bodies were built from: an opening for write
// and its close, the editing functions below, a record read into the entity.
//
// Ownership: the entity deletes its product from the table when it is destroyed or
// reads another record; it owns its kept bodies.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "arx/AcDbEntity.h"
#include "arx/AcDbReliedReferences.h"
#include "arx/AcGi.h"
#include "arx/AcRxClass.h"
#include "host/MvAcDxfRecord.h"
#include "product/MvProductId.h"

class AcGiGeometry;
class AcGiViewport;
class MvAcBodyCache;
struct MvAcBodyBuildJob;
class MvAcisModeler;
namespace AModeler {
class Body;
}
class MvJoint;
class MvProduct;

class MvAcEntity : public AcDbEntity, public AcDbReferenceRelier {
  ACRX_DECLARE_MEMBERS(MvAcEntity)

  static constexpr const ACHAR* kClassName = L"MvAcEntity";
  // The temporary property-map entry with the number of hard pointers written.
  static constexpr const char* kHardPointerCountKey = "HardPointerCount";

  MvAcEntity();
  // For a product the caller has added to the table under id.
  explicit MvAcEntity(const MvProductId& id);
  ~MvAcEntity() override;

  // Registers the class with the host ("MV_HVAC_ENTITY", application "AERODUX"); the
  // caller rebuilds the class hierarchy. Registering again does nothing; a class of
  // this name registered by another application is left alone and ours is not
  // registered (see MvAcRegisterClass).
  static void rxInit();
  static void rxInit(AppNameChangeFuncPtr appNameChange);
  // Removes the class from the host (at unload).
  static void rxUninit();

  MvProductId& GetProductId() { return productId; }
  // The product (owned by the table), made current; null without one. Reached through
  // the entity open for write, or outside a database, the product drops its body key
  // (MvProduct::bodyKey), as it may be changed.
  MvProduct* GetProduct() const;
  // Writes the entity's handle into its product's handle text (the source stays);
  // nothing without product or handle.
  void UpdateHandle();
  // True while the entity holds a product record it could not read, from a DWG or
  // from a DXF filer; the other kind of filer gets it as a carrier.
  bool HoldsUnreadRecord() const { return unread != Unread::kNone; }
  bool HoldsUnreadDwgRecord() const { return unread == Unread::kDwg; }

  // The facet count of the global modeler context of entity drawing; 1..256 only.
  static void SetResolution(int facets);
  static bool IsUnitVector(double x, double y, double z);
  static bool IsUnitVector(const double* v) { return IsUnitVector(v[0], v[1], v[2]); }

  // Opens the entity for a change with undo recording: the host records the whole
  // entity before the change.
  void SavePartialUndoInfo();
  // Opens the entity for a change and records its product for partial undo: the
  // entity's class, then the product record as dwgOutFields writes it, which
  // applyPartialUndo reads back.
  void SetSituation();

  // Editing of the product's placement and shape by the suite's other modules; none of
  // them opens the entity or records undo. Without product the three setters do nothing.
  // The joint's position in world coordinates, under the product's placement (the
  // identity placement without a product).
  AcGePoint3d TransformJoint(MvJoint* joint);
  void SetCenter(const AcGePoint3d& point);
  void SetJointPosition(const AcGePoint3d& point, int jointIndex);
  void Stretch(const AcGePoint3d& from, const AcGePoint3d& to);
  // The points of the grips, which are also the stretch points.
  virtual Acad::ErrorStatus getStretchPoints(AcGePoint3dArray& stretchPoints, AcDbIntArray& osnapModes,
                                             AcDbIntArray& geomIds) const;

  // The listing's debugging lines are on while the environment variable "AERODUX" holds
  // exactly the key: the installation's setting of this name, by default the built-in key.
  static constexpr const char* kDebugListingKeyValue = "DebugListingKey";
  static constexpr const char* kBuiltInDebugListingKey = "LMSQAXHINRTFEIS";
  static bool IsListingDebugged();

  // The grip operations the grip data carry. The tool tip is the text of the current
  // product at the grip (the hover made it current): its type description and size
  // name, or the text of a hard joint at the grip; the text stays in a module-wide
  // buffer of kToolTipLength characters, its null included, until the next tool tip.
  static constexpr int kToolTipLength = 100;
  static const ACHAR* GripToolTip(AcDbGripData* gripData);
  // Makes the product of the entity current; eOk.
  static AcDbGripOperations::ReturnValue GripHover(AcDbGripData* gripData, const AcDbObjectId& entityId,
                                                   int contextFlags);
  // The module-wide holder of a grip number, the same for every entity; kept until the
  // process ends.
  static int* GripIndexHolder(int index);
  // Notes the entity whose grip a move takes and the joint at that grip (-1 for none)
  // where the suite's other modules read it: the editor reactor's per-document record
  // (MvAcEntityEditReactor::SetLastGripObject), which the module installs at load. While
  // none is installed (null, the default) a grip move notes nothing.
  using GripMoveNote = void (*)(AcDbObjectId entity, std::int32_t joint);
  static GripMoveNote gripMoveNote;

  // Connections: the product's records of its connected joints, seen from the drawing
  // (see MvAcEntityConnections.cpp). Each is without effect, false for the bool ones,
  // when this entity or the other has no product.
  // True when neither product has a record at its joint.
  bool haveUnconnectedJoints(MvAcEntity* other, int ownJoint, int otherJoint);
  // One-sided: this product's record of the joint to the other's joint.
  bool AddConnection(MvAcEntity* other, int ownJoint, int otherJoint);
  // Both sides, stopping at the first failure (a refused second side leaves the first).
  bool ConnectWith(MvAcEntity* other, int ownJoint, int otherJoint);
  // Removes the record at the position of the list (none past its end).
  bool RemoveConnection(int position);
  void PurgeConnections() {}
  // Drops the records (not foreign, with a handle) whose entity is gone or erased; with
  // purgeSoftJoints also the soft joints left without a record.
  void RemoveUnreferencedConnections(bool purgeSoftJoints);
  // The record at the position names the other entity by its handle.
  void UpdateConnection(const AcDbObjectId& other, int position);
  // Adds the id of the entity behind each record whose handle resolves.
  void GetConnectionIds(std::set<AcDbObjectId>& ids);
  // Highlights (or unhighlights) the connected entities and draws a temporary vector
  // between each pair of connected joints, colour 2 (or 0).
  void HighlightConnections(bool on);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  // The definition of a dynamic-geometry product; none for other products and for a
  // record kept unread.
  void reliedReferences(std::vector<AcDbReliedReference>& out) const override;
  // For this class: reads a product record, which replaces the held product (see
  // BindProduct); a record that cannot be read changes nothing.
  Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj) override;
  // Kept while the entity holds a record it could not read: its proxy graphics are
  // then the ones it was read with, so the record and its picture go back together.
  void keepReadProxyGraphics(std::string graphics) override;

  // A box round everything the product's drawings can draw, made from the product alone
  // (no body is built): its joints, origin and centre, widened by twice the sum of its
  // parameters, its largest joint section and its insulation, which bound how far its
  // body, outline and joint markers reach from them (a start symbol's circle also by its
  // reach from the origin). eNotApplicable where that bound is not known to hold, which
  // has the picks draw the entity: without product, for an unread record, while the
  // product names blocks or piece labels are shown, and for products built of shapes they
  // store rather than of their parameters (dynamic-geometry and generic products, air
  // handlers). The current product stays as it was.
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

  // The simplified line model: a line from the product's centre to each hard joint
  // (air handlers, generic components and generic terminals draw nothing). Also the
  // drawing of a product whose body cannot be built. The negation of the project's
  // piece-label switch, as the world drawing answers.
  bool worldDrawThreadModel(AcGiGeometry& geometry);
  // What the entity keeps of its drawings (its bodies, its plan outline), made at the
  // first use; owned by the entity.
  MvAcBodyCache& KeptGraphics();
  // The body build the world drawing of the type would make now, for a build that may
  // run on any thread (ahead of the drawing, MvAcParallelBodies.h): true with the job's
  // product and parameters set (its outcome pending). False when the drawing builds no
  // body, finds it kept, or must build it itself: a product without a ventilation
  // discipline (the pipe series it reads are loaded on demand), or whose geometry a
  // build would first repair. Main thread.
  bool PlanBodyBuild(AcGiRegenType type, MvAcBodyBuildJob& job);
  // The same for the body the plan preview projects the entity's outline from when the
  // viewport drawing of the type in the viewport draws it (MvAcPlanPreview.h): the job
  // then also holds the build's source, a copy of the product. Main thread.
  bool PlanOutlineBuild(const AcGiViewport& viewport, AcGiRegenType type, MvAcBodyBuildJob& job);
  // Keeps the outcome of the planned job as the drawing would have kept its own build
  // (the body moves into the entity's cache; a refusal is logged as the drawing logs
  // it); a pending job keeps nothing. Main thread.
  void KeepBodyBuild(MvAcBodyBuildJob& job);
  // Runs the job's build in the context (at the job's resolution and mode; the context
  // is left at that resolution); what the build throws besides the modeler's refusal
  // leaves the job pending. The context's body is left empty, and the host told of one
  // more drawing prepared (acgiDrawingPrepared).
  static void RunBodyBuild(MvAcisModeler& modeler, MvAcBodyBuildJob& job);
  // Whether a build of the product reads nothing but the product itself (and what every
  // build only reads), so that it may run on any thread: not without a ventilation
  // discipline (the pipe series it reads are loaded on demand), nor with geometry a
  // build would first repair. Main thread (it makes the product's discipline).
  static bool BuildsAlone(MvProduct& product);

 protected:
  // The product as a solid (a shaded shell for hide, shade, render and proxy graphics,
  // its edges in the wireframe display), with joint markers, the blocks its property
  // map names, the start symbol, the meshes of plain circular ducts and, below
  // resolution 4, the line model. The resolution of the global modeler context comes
  // from the project for entities of the working database; proxy graphics are built
  // at 4 to 8 whatever it is. False asks for the viewport drawing: with piece labels
  // on, and in the wireframe display with the plan preview on.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // The plan outline, else (standard display) the edges of the body the world drawing
  // drew; then the piece labels.
  void subViewportDraw(AcGiViewportDraw* mode) override;
  // Grips: the points of the product's grips, or its visual centre, then every joint; a
  // circular flexible duct its four control points and its visual centre; a flexible
  // duct with a point list its points. A locked product and an entity without product
  // have none.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  // One grip data per grip point, carrying the grip's number holder, the tool tip and
  // the hover operation.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  // Grip 1 and 2 of a stretchable product move its start and end; a flexible duct's
  // grips move its points; every other grip moves the whole entity (the host's move).
  // The editor reactor learns the joint at the first grip.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  // End point and node: the joints; midpoint and insertion: the visual centre; nearest:
  // the points of the body's edges nearest the pick point as seen along the view.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // Moves the product's placement, recorded for undo; a locked product stays in place.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The host's common lines, then a block about the product: system, states, maker,
  // names, codes, insulation, position, elevation, area, attenuation and its own list
  // text; with the debugging key (below) also its internal data. The size name shown is
  // made from the product's pattern; the stored one stays as it is.
  void subList() const override;

  // The host's copy; the copy's bookkeeping is the editor reactor's.
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 bool isPrimary) const override;
  // The host's copy, then the blocks the product's property map names, cloned into the
  // destination's block table with the same id map (not primary).
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   bool isPrimary) const override;
  // An opening for write, and the close of one, drop the product's body key: whatever
  // the opener changed, the next drawing finds out by the product's record.
  Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override;
  Acad::ErrorStatus subClose() override;

 private:
  // The triangle toward joint 0 inside the circle through it, flat at the joint's
  // height.
  static void DrawStartSymbol(AcGiGeometry& geometry, MvProduct& product);
  // The block records named by the product's property map, under its placement.
  void DrawNamedBlocks(AcGiGeometry& geometry, MvProduct& product) const;
  // The product's body in the mode at the resolution of the global modeler context:
  // the one kept from an earlier build of the unchanged product, else built and kept
  // (shared with the entity's cache; when it cannot be kept, the context's, which the
  // pointer does not hold). Null when the body cannot be built or the modeler refuses it.
  std::shared_ptr<const AModeler::Body> BuildBody(MvProduct& product, int bodyMode);
  // The product a build planned ahead may be of: null for an unread record, no product
  // and a start symbol, which draws no body.
  MvProduct* ProductBuiltAhead();
  // The product for one of the editing functions, its body key dropped; null without one.
  MvProduct* ProductToChange();
  // The product's body key dropped, the current product left as it is.
  void DropBodyKey() const;

  // True for an entity of the working database, which draws at the project's resolution.
  bool InWorkingDatabase() const;

  // Deletes the held product and forgets an unread record.
  void ReleaseProduct();
  // Binds the product just read under read. It takes the place of a held product under
  // the held id, so that the connections of other products that name this one by id
  // stay bound (undo and copies read entities that hold products); the held product
  // is deleted.
  void BindProduct(const MvProductId& read);
  // Keeps the record from start to the end of the entity's data; eOk when it could.
  Acad::ErrorStatus KeepUnreadRecord(AcDbDwgFiler* filer, Adesk::Int64 start);
  // Says, for a record read from a file, that the product stays unread and why
  // (MvAcProductInterface::lastRefusal).
  void ReportUnreadRecord(AcDb::FilerType filerType) const;
  // Reads and drops the hard pointers the record announces, and the announcement.
  void ReadHardPointers(AcDbDwgFiler* filer);

  enum class Unread { kNone, kDwg, kDxf };

  // The grip-number holders of every entity, by grip number (a load-time object).
  static std::map<int, int*>& GripIndexTable();

  MvProductId productId;
  Unread unread = Unread::kNone;
  std::string unreadDwgRecord;    // stored items of an unread DWG product record
  MvAcDxfRecord unreadDxfRecord;  // groups of an unread DXF product record
  std::string unreadGraphics;     // proxy graphics read with an unread record
  std::unique_ptr<MvAcBodyCache> bodyCache;  // owned; made at the first body build
  // The body the last world drawing drew, for the viewport drawing that follows it (see
  // BuildBody); null when it drew none.
  std::shared_ptr<const AModeler::Body> drawnBody;
};

// The product of the entity (made current), or null.
MvProduct* GetProduct(MvAcEntity* entity);
// The object opened in the mode when it is a product entity (the caller closes it);
// null otherwise, with nothing left open.
MvAcEntity* OpenMvAcEntity(const AcDbObjectId& id, AcDb::OpenMode mode, bool openErased = false);
// The product of the entity opened as OpenMvAcEntity does; entity is null when none was
// opened. The entity stays open for the caller to close.
MvProduct* OpenProduct(const AcDbObjectId& id, MvAcEntity*& entity, AcDb::OpenMode mode, bool openErased = false);
