// The extents of a database's model-space entities, for the editor's picks, windows,
// crossings, fences and object snaps: each entity's box (AcDbEntity::getGeomExtents, in
// world coordinates) laid out in a plane (a view's display coordinates, or the world's
// plan) in an R-tree, so that a question about a place in the plane is answered by the
// few entities whose box reaches it; the editor then draws only those. An entity that
// cannot give its box is a candidate of every question.
//
// Made at the first question (or when asked), from every model-space entity, and kept up to date from
// then on by the database, which tells it of every object whose write ended: an entity
// added, modified, moved, erased or unerased (undo and copies included) has its box taken
// again at the next question. A change to anything a block reference may draw (an entity
// outside model space, a block record other than model space) takes every box again. A
// question in another plane than the last lays the boxes out again (a new view direction
// or target); zoom and pan keep the plane.
//
// Owned by its database; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint2d.h"
#include "arx/AcDbExtents.h"
#include "arx/AcDbObjectId.h"

class AcDbDatabase;
class AcDbObject;

class AcDbExtentsIndex {
 public:
  // A rectangle of the plane, corners included.
  struct Rectangle {
    AcGePoint2d low, high;
  };

  explicit AcDbExtentsIndex(AcDbDatabase* database);
  ~AcDbExtentsIndex();
  AcDbExtentsIndex(const AcDbExtentsIndex&) = delete;
  AcDbExtentsIndex& operator=(const AcDbExtentsIndex&) = delete;

  // Takes every box now, laid out in the plane of the database's current view: when a
  // drawing is opened as a document, and after every whole regeneration (what the
  // entities draw may have changed without a write, by a setting), so that the first
  // question after them finds the index made.
  void make();

  // The object's write ended (it is still open while told).
  void objectWritten(const AcDbObject& object);

  // The model-space entities, not erased, whose box, taken by toPlane into the plane (its
  // x and y), meets one of the rectangles, and those without a box; in block-record
  // order.
  std::vector<AcDbObjectId> candidates(const AcGeMatrix3d& toPlane, const std::vector<Rectangle>& rectangles);
  // The ids of model-space entities that are not erased, in block-record order; others
  // are left out.
  std::vector<AcDbObjectId> inBlockOrder(const std::vector<AcDbObjectId>& ids);
  // Without boxes every model-space entity that is not erased is a candidate: the whole
  // drawing drawn for each question, as the boxes must answer (tests compare the two).
  void useBoxes(bool use) { useBoxes_ = use; }

 private:
  struct Entry {
    std::uint64_t order = 0;  // rises with the position in model space
    bool bounded = false;     // the entity gave its box
    AcDbExtents box;          // world; empty for an entity that draws nothing
    bool erased = false;
  };
  struct Tree;  // the boxes in the plane

  void refresh();
  // The stubs by their order, those of no entry or erased left out.
  std::vector<AcDbObjectId> ordered(const std::unordered_set<AcDbStub*>& stubs) const;
  void rebuild();
  // Forgets the entity.
  void drop(AcDbStub* stub);
  // The entity's entry taken again; false when it is no model-space entity (any more).
  bool retake(AcDbStub* stub, Entry& entry);
  void layOut();
  void place(AcDbStub* stub, const Entry& entry);
  void unplace(AcDbStub* stub);
  // Orders for the new entities by their places in model space.
  void orderNew(std::vector<AcDbStub*>& added);

  AcDbDatabase* database_;  // not owned; owns this index
  bool useBoxes_ = true;
  bool built_ = false;
  bool stale_ = false;  // every box to be taken again
  AcDbObjectId model_;
  std::uint64_t nextOrder_ = 0;
  std::unordered_map<AcDbStub*, Entry> entries_;
  std::unordered_set<AcDbStub*> written_;    // since the last question
  std::unordered_set<AcDbStub*> unbounded_;  // entities without a box
  AcGeMatrix3d plane_;
  bool laidOut_ = false;
  std::unique_ptr<Tree> tree_;
};
