/*
 * Finds the model-space entities whose boxes reach given rectangles of a plane. World boxes live
 * in entries_, and their flattened copies in an R-tree that is valid only for plane_.
 * objectWritten merely notes a change; the next question calls refresh, which retakes the noted
 * entities or rebuilds everything when stale, and candidates then lays the boxes out again if the
 * plane differs. Answers pass through ordered, which drops erased entities and sorts by place in
 * the block record.
 */
#include "arx/AcDbExtentsIndex.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbTextStyleTable.h"

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

using PlanePoint = bg::model::point<double, 2, bg::cs::cartesian>;
using PlaneBox = bg::model::box<PlanePoint>;
using Placed = std::pair<PlaneBox, AcDbStub*>;

// The box of the world box's corners taken into the plane, widened by a little more
// than the rounding of the points drawn inside it can stray.
PlaneBox InPlane(const AcGeMatrix3d& toPlane, const AcDbExtents& box) {
  const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
  double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  // All eight corners are needed because a rotation can make any of them the extreme: a unit
  // square turned 45 degrees about its origin corner spans x from -0.707 to 0.707 and y from 0 to
  // 1.414.
  for (int corner = 0; corner < 8; ++corner) {
    const AcGePoint3d p = toPlane * AcGePoint3d((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                                                (corner & 4) ? hi.z : lo.z);
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  // The slack scales with the coordinates: about 0.001 where the largest is 1,000,000.
  const double slack = 1e-9 * (1.0 + std::max({std::fabs(minX), std::fabs(minY), std::fabs(maxX), std::fabs(maxY)}));
  return PlaneBox(PlanePoint(minX - slack, minY - slack), PlanePoint(maxX + slack, maxY + slack));
}

bool IsFinite(const AcDbExtents& box) {
  // An empty box is a valid answer, from an entity that draws nothing; its corners mean nothing
  // and are not tested.
  if (box.isEmpty()) return true;
  const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
  for (unsigned i = 0; i < 3; ++i) {
    if (!std::isfinite(lo[i]) || !std::isfinite(hi[i])) return false;
  }
  return true;
}

// Compared exactly: a difference in the last digit costs one more layOut, while a tolerance would
// query boxes laid out for another plane.
bool SameMatrix(const AcGeMatrix3d& a, const AcGeMatrix3d& b) {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      if (a.entry[row][column] != b.entry[row][column]) return false;
    }
  }
  return true;
}

}  // namespace

// Removal from the R-tree needs the very box that was inserted, and retake has already overwritten
// the entry's box by then, so placed keeps the old one.
struct AcDbExtentsIndex::Tree {
  bgi::rtree<Placed, bgi::rstar<16>> boxes;
  std::unordered_map<AcDbStub*, PlaneBox> placed;  // what boxes holds of each entity
};

AcDbExtentsIndex::AcDbExtentsIndex(AcDbDatabase* database) : database_(database), tree_(std::make_unique<Tree>()) {}

// Defined here because unique_ptr needs the complete Tree to delete it.
AcDbExtentsIndex::~AcDbExtentsIndex() = default;

void AcDbExtentsIndex::make() {
  rebuild();
  plane_ = database_->currentView().worldToDisplay();
  layOut();
}

void AcDbExtentsIndex::objectWritten(const AcDbObject& object) {
  // With a rebuild already due, every entity will be read again, so single writes need no note.
  if (!built_ || stale_) return;
  if (const AcDbEntity* entity = AcDbEntity::cast(&object); entity != nullptr) {
    // The look into entries_ catches an entity that has just left model space; retake then refuses
    // it and refresh drops it.
    if (entity->ownerId() == model_ || entries_.count(object.objectId().stub()) != 0) {
      written_.insert(object.objectId().stub());
    } else {
      // Inside a block (or owned by another entity): what references draw may change.
      stale_ = true;
    }
  } else if ((AcDbBlockTableRecord::cast(&object) != nullptr && object.objectId() != model_) ||
             AcDbTextStyleTableRecord::cast(&object) != nullptr) {
    // A block draws in its references; a text style gives its texts their height and width.
    stale_ = true;
  }
}

std::vector<AcDbObjectId> AcDbExtentsIndex::candidates(const AcGeMatrix3d& toPlane,
                                                        const std::vector<Rectangle>& rectangles) {
  // Must precede the plane test, as a rebuild clears laidOut_ and so forces a new layout.
  refresh();
  if (!laidOut_ || !SameMatrix(toPlane, plane_)) {
    plane_ = toPlane;
    layOut();
  }
  std::unordered_set<AcDbStub*> found(unbounded_.begin(), unbounded_.end());
  if (!useBoxes_) {
    for (const auto& [stub, entry] : entries_) found.insert(stub);
  }
  std::vector<Placed> hits;
  for (const Rectangle& r : rectangles) {
    // The corners may come in any order: (5, 1) and (2, 4) query the box from (2, 1) to (5, 4).
    const PlaneBox query(PlanePoint(std::min(r.low.x, r.high.x), std::min(r.low.y, r.high.y)),
                         PlanePoint(std::max(r.low.x, r.high.x), std::max(r.low.y, r.high.y)));
    tree_->boxes.query(bgi::intersects(query), std::back_inserter(hits));
  }
  // An entity hit by several rectangles goes into the set once.
  for (const Placed& hit : hits) found.insert(hit.second);
  return ordered(found);
}

std::vector<AcDbObjectId> AcDbExtentsIndex::inBlockOrder(const std::vector<AcDbObjectId>& ids) {
  refresh();
  std::unordered_set<AcDbStub*> stubs;
  for (const AcDbObjectId& id : ids) stubs.insert(id.stub());
  return ordered(stubs);
}

std::vector<AcDbObjectId> AcDbExtentsIndex::ordered(const std::unordered_set<AcDbStub*>& stubs) const {
  std::vector<std::pair<std::uint64_t, AcDbStub*>> byOrder;
  for (AcDbStub* stub : stubs) {
    const auto entry = entries_.find(stub);
    // Erased entities keep their entries, and unbounded_ may still name them, so they are filtered
    // out here.
    if (entry != entries_.end() && !entry->second.erased && !AcDbObjectId(stub).isErased()) {
      byOrder.emplace_back(entry->second.order, stub);
    }
  }
  std::sort(byOrder.begin(), byOrder.end());
  std::vector<AcDbObjectId> ids;
  ids.reserve(byOrder.size());
  for (const auto& [order, stub] : byOrder) ids.emplace_back(stub);
  return ids;
}

void AcDbExtentsIndex::refresh() {
  if (!built_ || stale_) {
    rebuild();
    return;
  }
  std::vector<AcDbStub*> added;
  for (AcDbStub* stub : written_) {
    const auto found = entries_.find(stub);
    const bool known = found != entries_.end();
    // Working on a copy of the known entry keeps its order; a new one stands at 0 until orderNew
    // numbers or drops it.
    Entry entry = known ? found->second : Entry{};
    if (!retake(stub, entry)) {
      drop(stub);
      continue;
    }
    entries_[stub] = entry;
    if (!known) added.push_back(stub);
  }
  written_.clear();
  orderNew(added);
}

void AcDbExtentsIndex::drop(AcDbStub* stub) {
  unplace(stub);
  unbounded_.erase(stub);
  entries_.erase(stub);
}

void AcDbExtentsIndex::rebuild() {
  entries_.clear();
  unbounded_.clear();
  written_.clear();
  // While this is false, retake leaves the tree alone, and layOut later loads all boxes in one go.
  laidOut_ = false;
  tree_ = std::make_unique<Tree>();
  nextOrder_ = 0;
  // Made once model space can be read: until then each question tries again.
  built_ = false;
  stale_ = false;
  AcDbBlockTable* blocks = nullptr;
  if (database_->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return;
  AcDbBlockTableRecord* model = nullptr;
  const Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
  blocks->close();
  if (es != Acad::eOk) return;
  built_ = true;
  // Set before the loop, because retake compares each owner with it.
  model_ = model->objectId();
  const std::vector<AcDbObjectId> ids = model->entityIds();
  model->close();
  entries_.reserve(ids.size());
  for (const AcDbObjectId& id : ids) {
    Entry entry;
    // The number is used up even if retake refuses the entity; gaps do no harm, as only the
    // sequence counts.
    entry.order = nextOrder_++;
    if (retake(id.stub(), entry)) entries_[id.stub()] = entry;
  }
}

bool AcDbExtentsIndex::retake(AcDbStub* stub, Entry& entry) {
  AcDbEntity* opened = nullptr;
  // Erased entities are opened as well, so that an entry survives with its order and an unerase
  // can bring it back.
  const bool open = acdbOpenObject(opened, AcDbObjectId(stub), AcDb::kForRead, true) == Acad::eOk;
  // An entity another opener holds for write is read as it stands; it is told again
  // when that write ends.
  const AcDbEntity* entity = open ? opened : (stub->object != nullptr ? AcDbEntity::cast(stub->object) : nullptr);
  if (entity == nullptr || entity->ownerId() != model_) {
    if (open) opened->close();
    return false;
  }
  entry.erased = entity->isErased();
  entry.box = AcDbExtents();
  // A failed or non-finite box makes the entity unbounded, hence a candidate of every question,
  // rather than one the tree could miss.
  entry.bounded = entity->getGeomExtents(entry.box) == Acad::eOk && IsFinite(entry.box);
  if (open) opened->close();
  if (!entry.bounded) {
    unbounded_.insert(stub);
  } else {
    unbounded_.erase(stub);
  }
  if (laidOut_) {
    // The old box goes first even if nothing replaces it, as when the entity is now erased,
    // unbounded or empty.
    unplace(stub);
    if (!entry.erased) place(stub, entry);
  }
  return true;
}

void AcDbExtentsIndex::orderNew(std::vector<AcDbStub*>& added) {
  if (added.empty()) return;
  // New entities are appended: their places are found from the end of model space.
  AcDbBlockTableRecord* model = nullptr;
  if (acdbOpenObject(model, model_, AcDb::kForRead) != Acad::eOk) {
    // Without the record no order can be given, and entries left at 0 would sort to the front.
    for (AcDbStub* stub : added) drop(stub);
    return;
  }
  const std::vector<AcDbObjectId>& ids = model->entityIds();
  std::unordered_set<AcDbStub*> wanted(added.begin(), added.end());
  std::vector<AcDbStub*> inOrder;
  for (auto it = ids.rbegin(); it != ids.rend() && !wanted.empty(); ++it) {
    if (wanted.erase(it->stub()) != 0) inOrder.push_back(it->stub());
  }
  model->close();
  // Walking the backward finds in reverse restores record order: after orders 0 to 2, new entities
  // D and E are found as E, D and numbered 3 and 4.
  for (auto it = inOrder.rbegin(); it != inOrder.rend(); ++it) entries_[*it].order = nextOrder_++;
  // What is still wanted was not in the record's list, so it has no place to be ordered by.
  for (AcDbStub* stub : wanted) drop(stub);
}

void AcDbExtentsIndex::layOut() {
  std::vector<Placed> all;
  tree_ = std::make_unique<Tree>();
  all.reserve(entries_.size());
  for (const auto& [stub, entry] : entries_) {
    if (!entry.bounded || entry.erased || entry.box.isEmpty()) continue;
    const PlaneBox box = InPlane(plane_, entry.box);
    all.emplace_back(box, stub);
    tree_->placed.emplace(stub, box);
  }
  // Building from the whole range packs the tree at once, which is cheaper than inserting box by
  // box.
  tree_->boxes = bgi::rtree<Placed, bgi::rstar<16>>(all.begin(), all.end());
  laidOut_ = true;
}

// Leaves the erased test to the caller, and expects any earlier box of the entity to be unplaced
// already.
void AcDbExtentsIndex::place(AcDbStub* stub, const Entry& entry) {
  if (!entry.bounded || entry.box.isEmpty()) return;
  const PlaneBox box = InPlane(plane_, entry.box);
  tree_->boxes.insert(Placed(box, stub));
  tree_->placed[stub] = box;
}

void AcDbExtentsIndex::unplace(AcDbStub* stub) {
  const auto found = tree_->placed.find(stub);
  // Entities that are erased, unbounded or empty have no box in the tree, so finding none is
  // normal.
  if (found == tree_->placed.end()) return;
  tree_->boxes.remove(Placed(found->second, stub));
  tree_->placed.erase(found);
}
