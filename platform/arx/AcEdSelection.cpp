/*
 * Answers entity picks and selection sets by redrawing entities as flat line segments and testing
 * these against a pick box, a window or a fence. DrawnEntities narrows the candidates with the
 * extents index, regenerates them into a recorder and lets AddItem cut each recorded item into
 * segments; Pick, InWindow, OnFence and EntitiesNear do the tests. Chosen ids are kept in the
 * table behind Sets under a number that the caller holds in an ads_name, and the acedSS functions
 * look the set up by it until acedSSFree. Entity names use the same ads_name type but carry the
 * id's stub pointer.
 */
#include "arx/AcEdSelection.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "acge/AcGePoint2d.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbExtentsIndex.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcEdSystemVariables.h"
#include "arx/AcGiGeometryRecorder.h"
#include "arx/AcGiRegeneration.h"
#include "arx/AcUt.h"

namespace {

// Chords for a whole circle or for the sweep of an arc, whatever its size. On a full circle a
// chord strays from the curve by about 0.0012 of the radius, so 1.2 pixels at a radius of 1000
// pixels.
constexpr int kCircleSegments = 64;

// Both ends may be the same point: a text or a polyline of one point is stored so, and Meet,
// Distance and Box::Meets each handle that case.
struct Segment {
  AcGePoint2d a, b;
};

// What the current view shows of one entity, as screen segments in pixels.
struct Drawn {
  AcDbObjectId id;
  std::vector<Segment> segments;
};

// Keyed by the number in an ads_name's first element. The vector's order is the index order of
// acedSSName, and ids stay listed even if their entities are erased later.
std::map<std::int64_t, std::vector<AcDbObjectId>>& Sets() {
  static std::map<std::int64_t, std::vector<AcDbObjectId>> sets;
  return sets;
}

// The pick-first set: the database it was set for and its entities by handle, so that a
// database closed meanwhile leaves nothing that points into it.
struct PickFirst {
  const AcDbDatabase* database = nullptr;
  std::vector<AcDbHandle> handles;
};

PickFirst& PickFirstSet() {
  static PickFirst set;
  return set;
}

// The pick-first entities of the database that are still there and not erased.
std::vector<AcDbObjectId> PickFirstOf(AcDbDatabase& db) {
  std::vector<AcDbObjectId> ids;
  // The stored pointer is compared and never followed, so it does no harm when its database is
  // gone.
  if (PickFirstSet().database != &db) return ids;
  for (const AcDbHandle& handle : PickFirstSet().handles) {
    AcDbObjectId id;
    // The false asks for a lookup without creating an id for an unknown handle.
    if (db.getAcDbObjectId(id, false, handle) == Acad::eOk && !id.isNull() && !id.isErased()) ids.push_back(id);
  }
  return ids;
}

// Where drawn points land: the pixels of the current view, or the world's plan (x, y).
class Screen {
 public:
  // Pixels are counted from the view's centre and not rounded. The tests here need just distances
  // and relative positions, so the place of the origin does not matter as long as both sides use
  // the same Screen.
  explicit Screen(AcDbDatabase& db)
      : toDisplay_(db.currentView().worldToDisplay()),
        center_(db.currentView().center()),
        pixelsPerUnit_(db.currentView().pixelsPerUnit()) {}
  static Screen Plan() { return Screen(); }
  AcGePoint2d Of(const AcGePoint3d& world) const {
    const AcGePoint3d d = toDisplay_ * world;
    return AcGePoint2d((d.x - center_.x) * pixelsPerUnit_, (d.y - center_.y) * pixelsPerUnit_);
  }
  // The rectangle of the screen from corner a to corner b, in the plane the points are
  // taken into before they come on the screen (toPlane).
  AcDbExtentsIndex::Rectangle InPlane(const AcGePoint2d& a, const AcGePoint2d& b) const {
    // The inverse of the last step of Of. With centre x 100 and 4 pixels per unit, pixel 20 goes
    // back to 20 / 4 + 100 = 105, and Of takes 105 to (105 - 100) * 4 = 20.
    const auto back = [&](const AcGePoint2d& p) {
      return AcGePoint2d(p.x / pixelsPerUnit_ + center_.x, p.y / pixelsPerUnit_ + center_.y);
    };
    return {back(a), back(b)};
  }
  const AcGeMatrix3d& toPlane() const { return toDisplay_; }

 private:
  Screen() = default;
  AcGeMatrix3d toDisplay_;
  AcGePoint2d center_{0.0, 0.0};
  double pixelsPerUnit_ = 1.0;
};

void AddCurve(const AcGiRecordedItem& item, const Screen& screen, std::vector<Segment>& out) {
  // x runs from the centre to the start of the curve. For a circle the start may lie anywhere, so
  // a perpendicular of the normal scaled to the radius will do; an arc's direction is used as it
  // stands, so its length sets the radius.
  const AcGeVector3d x = item.kind == AcGiRecordedItem::Kind::kCircle
                             ? item.normal.perpVector().normal() * item.radius
                             : item.direction;
  // A quarter turn on from x and, for x at right angles to the unit normal, equally long. That
  // makes x * cos(t) + y * sin(t) trace the curve counter-clockwise about the normal.
  const AcGeVector3d y = item.normal.normal().crossProduct(x);
  const double sweep = item.kind == AcGiRecordedItem::Kind::kCircle ? 2 * std::numbers::pi : item.sweep;
  AcGePoint2d last = screen.Of(item.points[0] + x);
  for (int i = 1; i <= kCircleSegments; ++i) {
    const double t = sweep * i / kCircleSegments;
    const AcGePoint2d next = screen.Of(item.points[0] + x * std::cos(t) + y * std::sin(t));
    out.push_back({last, next});
    last = next;
  }
}

void AddItem(const AcGiRecordedItem& item, const Screen& screen, std::vector<Segment>& out) {
  using Kind = AcGiRecordedItem::Kind;
  const std::vector<AcGePoint3d>& p = item.points;
  if (p.empty()) return;
  switch (item.kind) {
    case Kind::kPolyline:
    case Kind::kPolygon:
      for (size_t i = 0; i + 1 < p.size(); ++i) out.push_back({screen.Of(p[i]), screen.Of(p[i + 1])});
      // Closes a polygon from its last point to its first. A polyline of one point, which the loop
      // above passes over, gets a segment of no length here so that it can still be hit.
      if (item.kind == Kind::kPolygon || p.size() == 1) out.push_back({screen.Of(p.back()), screen.Of(p.front())});
      break;
    case Kind::kCircle:
    case Kind::kArc:
      AddCurve(item, screen, out);
      break;
    case Kind::kShell:
      // The list is a corner count followed by that many point indices, face after face; a
      // negative count marks a hole and has the same layout, hence the abs. The list 4, 0, 1, 2, 3
      // gives the edges 0-1, 1-2, 2-3 and 3-0, the modulo closing the loop, and the next face
      // starts 5 entries on.
      for (size_t at = 0; at < item.faceList.size();) {
        const size_t count = static_cast<size_t>(std::abs(item.faceList[at]));
        for (size_t k = 0; k < count && at + 1 + k < item.faceList.size(); ++k) {
          const auto from = static_cast<size_t>(item.faceList[at + 1 + k]);
          const auto to = static_cast<size_t>(item.faceList[at + 1 + (k + 1) % count]);
          if (from < p.size() && to < p.size()) out.push_back({screen.Of(p[from]), screen.Of(p[to])});
        }
        at += count + 1;
      }
      break;
    case Kind::kMesh:
      for (size_t i = 0; i + 1 < p.size(); ++i) out.push_back({screen.Of(p[i]), screen.Of(p[i + 1])});
      break;
    case Kind::kText:
      // A text counts as its position point alone, so a pick on its letters away from that point
      // misses it, and a window needs to hold just the point.
      out.push_back({screen.Of(p[0]), screen.Of(p[0])});
      break;
  }
}

// Hands model space's entity ids (block-record order, erased ones included) to read.
void ReadModelEntities(AcDbDatabase& db, const std::function<void(const std::vector<AcDbObjectId>&)>& read) {
  AcDbBlockTable* blocks = nullptr;
  if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return;
  AcDbBlockTableRecord* model = nullptr;
  if (blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead) == Acad::eOk) {
    // Called while the record is open, so read should take what it needs and not keep the
    // reference. When the table or the record cannot be opened read is not called, and the
    // callers' results stay empty or null.
    read(model->entityIds());
    model->close();
  }
  blocks->close();
}

// The model-space entities, in block-record order, not erased.
std::vector<AcDbObjectId> ModelEntities(AcDbDatabase& db) {
  std::vector<AcDbObjectId> ids;
  ReadModelEntities(db, [&](const std::vector<AcDbObjectId>& all) {
    for (const AcDbObjectId& id : all) {
      if (!id.isErased()) ids.push_back(id);
    }
  });
  return ids;
}

// The last of them; null for none.
AcDbObjectId LastModelEntity(AcDbDatabase& db) {
  AcDbObjectId last;
  ReadModelEntities(db, [&](const std::vector<AcDbObjectId>& all) {
    // Searched from the back, so the search ends at the first entity that is not erased instead of
    // going through the whole space.
    const auto found = std::find_if(all.rbegin(), all.rend(), [](const AcDbObjectId& id) { return !id.isErased(); });
    if (found != all.rend()) last = *found;
  });
  return last;
}

// The entities whose box reaches one of the screen's rectangles (from corner to corner)
// as the viewport draws them, in block-record order, their points placed by the screen:
// the only ones whose drawing can come there.
std::vector<Drawn> DrawnEntities(AcDbDatabase& db, const AcGiRecordingViewport& viewport, const Screen& screen,
                                 const std::vector<std::pair<AcGePoint2d, AcGePoint2d>>& rectangles) {
  std::vector<AcDbExtentsIndex::Rectangle> inPlane;
  for (const auto& [a, b] : rectangles) inPlane.push_back(screen.InPlane(a, b));
  const std::vector<AcDbObjectId> ids = db.extentsIndex().candidates(screen.toPlane(), inPlane);
  AcGiGeometryRecorder recorder;
  AcGiRegeneration::regenerate(&db, ids, viewport, recorder);
  std::map<const AcDbStub*, std::vector<Segment>> byEntity;
  // An entity may record several items; they all end up in one segment list under its stub.
  for (const AcGiRecordedItem& item : recorder.items()) AddItem(item, screen, byEntity[item.entityId.stub()]);
  std::vector<Drawn> drawn;
  drawn.reserve(ids.size());
  // Goes by ids and not by the map, whose order is that of pointers: Pick relies on block-record
  // order. A candidate that drew nothing stays in the result with no segments.
  for (const AcDbObjectId& id : ids) {
    auto found = byEntity.find(id.stub());
    drawn.push_back({id, found != byEntity.end() ? std::move(found->second) : std::vector<Segment>{}});
  }
  return drawn;
}

// As the current view draws them, on the screen, within the rectangle.
std::vector<Drawn> DrawnEntities(AcDbDatabase& db, const AcGePoint2d& a, const AcGePoint2d& b) {
  return DrawnEntities(db, db.currentView().viewport(), Screen(db), {{a, b}});
}

// Positive when b points to the left of a, negative to the right, zero when they are parallel or
// one has no length.
double Cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

// Whether two segments meet (touching counts).
bool Meet(const Segment& s, const Segment& t) {
  const AcGeVector2d d = s.b - s.a, e = t.b - t.a;
  // Each pair tells on which sides of one segment the other's ends lie; strictly opposite signs in
  // both pairs mean a true crossing. For (0,0)-(2,2) and (0,2)-(2,0), c1 and c2 are 4 and -4, c3
  // and c4 are -4 and 4, so they cross.
  const double c1 = Cross(d, t.a - s.a), c2 = Cross(d, t.b - s.a);
  const double c3 = Cross(e, s.a - t.a), c4 = Cross(e, s.b - t.a);
  if (((c1 > 0 && c2 < 0) || (c1 < 0 && c2 > 0)) && ((c3 > 0 && c4 < 0) || (c3 < 0 && c4 > 0))) return true;
  // Touching or collinear: an end of one on the other.
  const auto on = [](const Segment& seg, const AcGePoint2d& p) {
    const AcGeVector2d v = seg.b - seg.a, w = p - seg.a;
    // A segment of no length (a text's point) holds its one point only.
    if (v.x == 0 && v.y == 0) return w.x == 0 && w.y == 0;
    const double scale = std::max({1.0, std::fabs(v.x), std::fabs(v.y)});
    // The cross product is the distance from the line times the segment's length, so the tolerance
    // grows with the square of the size. For a horizontal segment 1000 long it is 0.001, which
    // allows a distance of 0.000001. The dot products then keep the point between the two ends.
    return std::fabs(Cross(v, w)) <= 1e-9 * scale * scale && w.dotProduct(v) >= 0 && w.dotProduct(v) <= v.dotProduct(v);
  };
  return on(s, t.a) || on(s, t.b) || on(t, s.a) || on(t, s.b);
}

// The model-space entities whose plan drawing (the world seen from above, in x and y)
// one of the fence's segments meets; the fence's points are UCS points.
std::vector<AcDbObjectId> OnFence(AcDbDatabase& db, const resbuf* points) {
  AcGeMatrix3d ucs;
  acedGetCurrentUCS(ucs);
  std::vector<AcGePoint2d> fence;
  for (const resbuf* rb = points; rb != nullptr; rb = rb->rbnext) {
    // Other items of the chain are skipped, not refused. A 2D point has no z of its own and is
    // taken at z 0 of the UCS.
    if (rb->restype != RT3DPOINT && rb->restype != RTPOINT) continue;
    const double z = rb->restype == RT3DPOINT ? rb->resval.rpoint[2] : 0.0;
    const AcGePoint3d world = ucs * AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], z);
    fence.emplace_back(world.x, world.y);
  }
  std::vector<AcDbObjectId> ids;
  // A single point makes no leg, so nothing is selected.
  if (fence.size() < 2) return ids;
  std::vector<std::pair<AcGePoint2d, AcGePoint2d>> legs;
  // One rectangle for each leg keeps the candidates close to the fence, where a single box round a
  // long bent fence could take in much that lies beside it.
  for (size_t i = 0; i + 1 < fence.size(); ++i) legs.emplace_back(fence[i], fence[i + 1]);
  const AcGiRecordingViewport plan;
  for (const Drawn& entity : DrawnEntities(db, plan, Screen::Plan(), legs)) {
    bool crossed = false;
    // Stops at the first leg that meets the entity, so an entity crossed by several legs is listed
    // once.
    for (size_t i = 0; i + 1 < fence.size() && !crossed; ++i) {
      const Segment leg{fence[i], fence[i + 1]};
      crossed = std::any_of(entity.segments.begin(), entity.segments.end(), [&](const Segment& s) { return Meet(leg, s); });
    }
    if (crossed) ids.push_back(entity.id);
  }
  return ids;
}

double Distance(const AcGePoint2d& p, const Segment& s) {
  const AcGeVector2d d = s.b - s.a;
  const double length2 = d.dotProduct(d);
  // The foot of the perpendicular as a share of the segment, held to its ends; a segment of no
  // length uses its one point. For (0,0)-(10,0) and the point (13,4), 1.3 is cut to 1 and the
  // distance is 5.
  const double t = length2 > 0 ? std::clamp((p - s.a).dotProduct(d) / length2, 0.0, 1.0) : 0.0;
  return p.distanceTo(s.a + d * t);
}

// Expects min not above max on both axes; InWindow sorts the corners before it builds one. The
// border belongs to the box.
struct Box {
  AcGePoint2d min, max;
  bool Holds(const AcGePoint2d& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Whether the segment meets the box: clipped against each side in turn.
  bool Meets(const Segment& s) const {
    // t0 to t1 is the part of the segment still inside, as shares of its length. For the box 0 to
    // 10 and the segment (-5,5)-(5,5), the x sides give 0.5 to 1.5, so 0.5 to 1 remains; y does
    // not change and 5 lies between the sides, so the segment meets the box.
    double t0 = 0, t1 = 1;
    const double d[2] = {s.b.x - s.a.x, s.b.y - s.a.y};
    const double lo[2] = {min.x - s.a.x, min.y - s.a.y};
    const double hi[2] = {max.x - s.a.x, max.y - s.a.y};
    for (int axis = 0; axis < 2; ++axis) {
      // A segment that does not move along this axis cannot be divided by its run: it is either
      // outside these two sides for its whole length or not limited by them.
      if (d[axis] == 0) {
        if (lo[axis] > 0 || hi[axis] < 0) return false;
        continue;
      }
      double a = lo[axis] / d[axis], b = hi[axis] / d[axis];
      // A segment running towards smaller values reaches the high side first.
      if (a > b) std::swap(a, b);
      t0 = std::max(t0, a);
      t1 = std::min(t1, b);
      if (t0 > t1) return false;
    }
    return true;
  }
};

AcDbDatabase* Working() { return acdbHostApplicationServices()->workingDatabase(); }

// A UCS point on the screen of the working database.
AcGePoint2d OnScreen(AcDbDatabase& db, const ads_point ucsPoint) {
  AcGeMatrix3d ucs;
  acedGetCurrentUCS(ucs);
  return Screen(db).Of(ucs * AcGePoint3d(ucsPoint[0], ucsPoint[1], ucsPoint[2]));
}

// The reach in pixels to each side of the pick, with 3 as the fallback when the variable cannot be
// read.
double PickBox() {
  resbuf value{};
  return acedGetVar(L"PICKBOX", &value) == RTNORM ? value.resval.rint : 3.0;
}

// The topmost entity hit at the point; null when none.
AcDbObjectId Pick(AcDbDatabase& db, const ads_point point) {
  const AcGePoint2d at = OnScreen(db, point);
  const double reach = PickBox();
  const AcGeVector2d corner(reach, reach);
  // The square merely gathers candidates. The test below measures true distance, so an entity that
  // just touches a corner of the square is not hit.
  const std::vector<Drawn> drawn = DrawnEntities(db, at - corner, at + corner);
  // Later entities in block-record order lie on top, so the search runs from the back. The first
  // one within reach wins, even if an entity below it is nearer to the pick.
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    for (const Segment& s : it->segments) {
      if (Distance(at, s) <= reach) return it->id;
    }
  }
  return AcDbObjectId::kNull;
}

std::vector<AcDbObjectId> InWindow(AcDbDatabase& db, const ads_point a, const ads_point b, bool crossing) {
  const AcGePoint2d p = OnScreen(db, a);
  const AcGePoint2d q = OnScreen(db, b);
  const Box box{AcGePoint2d(std::min(p.x, q.x), std::min(p.y, q.y)), AcGePoint2d(std::max(p.x, q.x), std::max(p.y, q.y))};
  std::vector<AcDbObjectId> ids;
  for (const Drawn& entity : DrawnEntities(db, box.min, box.max)) {
    // Without this a window would take an entity that draws nothing, since all_of is true for an
    // empty list.
    if (entity.segments.empty()) continue;
    // Crossing needs one segment that meets the box, a window needs all of them inside. Testing
    // the ends is enough for the latter, because a box holds the whole segment between two points
    // it holds.
    const bool taken = crossing ? std::any_of(entity.segments.begin(), entity.segments.end(),
                                              [&](const Segment& s) { return box.Meets(s); })
                                : std::all_of(entity.segments.begin(), entity.segments.end(),
                                              [&](const Segment& s) { return box.Holds(s.a) && box.Holds(s.b); });
    if (taken) ids.push_back(entity.id);
  }
  return ids;
}

void SetName(ads_name name, std::int64_t first) {
  name[0] = first;
  name[1] = 0;
}

// Keeps the entities in their order as a new set; RTERROR for none.
int StoreSet(std::vector<AcDbObjectId> ordered, ads_name ss) {
  if (ordered.empty()) return RTERROR;
  static std::int64_t next = 0;
  // Numbers start at 1 and are not used again, so a zeroed name finds no set and the name of a
  // freed set cannot reach a newer one. On RTERROR above, ss is left as it was.
  Sets()[++next] = std::move(ordered);
  SetName(ss, next);
  return RTNORM;
}

// Keeps the entities in block-record order as a new set.
int NewSet(AcDbDatabase& db, const std::vector<AcDbObjectId>& chosen, ads_name ss) {
  // The order in which the user picked is dropped here; modes that need another order go to
  // StoreSet directly.
  return StoreSet(db.extentsIndex().inBlockOrder(chosen), ss);
}

bool OnFrozenLayer(const AcDbObjectId& id) {
  AcDbEntity* entity = nullptr;
  // An entity or layer that cannot be opened counts as not frozen, so it stays selectable.
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
  const AcDbObjectId layerId = entity->layerId();
  entity->close();
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return false;
  const bool frozen = layer->isFrozen();
  layer->close();
  return frozen;
}

// The entities of model space and paper space whose layer is not frozen (one that is
// off is taken, as the host does), in handle order, whether the view shows them or not.
std::vector<AcDbObjectId> AllOnThawedLayers(AcDbDatabase& db) {
  std::vector<AcDbObjectId> all;
  AcDbBlockTable* blocks = nullptr;
  if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return all;
  for (const wchar_t* layout : {ACDB_MODEL_SPACE, ACDB_PAPER_SPACE}) {
    AcDbBlockTableRecord* record = nullptr;
    if (blocks->getAt(layout, record, AcDb::kForRead) != Acad::eOk) continue;
    for (const AcDbObjectId& id : record->entityIds()) {
      if (!id.isErased() && !OnFrozenLayer(id)) all.push_back(id);
    }
    record->close();
  }
  blocks->close();
  // Two blocks' lists were joined one after the other, so the handle order has to be made here.
  std::sort(all.begin(), all.end(),
            [](const AcDbObjectId& a, const AcDbObjectId& b) { return a.handle() < b.handle(); });
  return all;
}

void AddOnce(std::vector<AcDbObjectId>& chosen, const std::vector<AcDbObjectId>& more) {
  // Holds what is already chosen, so a repeat keeps its first place and duplicates within more are
  // dropped too.
  std::set<AcDbObjectId> have(chosen.begin(), chosen.end());
  for (const AcDbObjectId& id : more) {
    if (have.insert(id).second) chosen.push_back(id);
  }
}

}  // namespace

int acedEntSel(const wchar_t* prompt, ads_name entity, ads_point point) {
  AcDbDatabase* db = Working();
  ads_point picked;
  const int status = acedGetPoint(nullptr, prompt != nullptr ? prompt : L"\nSelect object: ", picked);
  // An empty answer and a pick that hits nothing both give RTERROR; a cancel and other codes are
  // passed on as they are. entity and point are written after a hit only, and point stays in UCS
  // coordinates.
  if (status == RTNONE) return RTERROR;
  if (status != RTNORM) return status;
  const AcDbObjectId hit = db != nullptr ? Pick(*db, picked) : AcDbObjectId::kNull;
  if (hit.isNull()) return RTERROR;
  acdbGetAdsName(entity, hit);
  for (int i = 0; i < 3; ++i) point[i] = picked[i];
  return RTNORM;
}

int acedSSGet(const wchar_t* str, const void* pt1, const void* pt2, const resbuf* /*filter*/, ads_name ss) {
  AcDbDatabase* db = Working();
  if (db == nullptr) return RTERROR;
  if (str != nullptr) {
    const std::wstring mode = str;
    // What pt1 points to depends on the mode: a resbuf chain of points for a fence, an ads_point
    // for a crossing window. A fence without points falls through to the RTERROR below, as does a
    // mode string not handled here.
    if ((mode == L"_F" || mode == L"F") && pt1 != nullptr) return NewSet(*db, OnFence(*db, static_cast<const resbuf*>(pt1)), ss);
    if (mode == L"_A" || mode == L"A") return StoreSet(AllOnThawedLayers(*db), ss);
    if (mode == L"_I" || mode == L"I") return StoreSet(PickFirstOf(*db), ss);
    if ((mode != L"_C" && mode != L"C") || pt1 == nullptr || pt2 == nullptr) return RTERROR;
    return NewSet(*db, InWindow(*db, static_cast<const ads_real*>(pt1), static_cast<const ads_real*>(pt2), true), ss);
  }
  std::vector<AcDbObjectId> chosen;
  for (;;) {
    // Repeated on each pass because the keywords hold for one prompt. Flags 0 let an empty line
    // through, which is how the user ends the selection.
    acedInitGet(0, L"W C ALL L");
    ads_point point;
    const int status = acedGetPoint(nullptr, L"\nSelect objects: ", point);
    // A cancel throws away what was chosen so far and leaves ss unset.
    if (status == RTCAN) return RTCAN;
    if (status == RTNONE) break;
    if (status == RTNORM) {
      const AcDbObjectId hit = Pick(*db, point);
      if (hit.isNull()) {
        acutPrintf(L"0 found\n");
      } else {
        AddOnce(chosen, {hit});
      }
      continue;
    }
    wchar_t keyword[8] = L"";
    acedGetInput(keyword, 8);
    const std::wstring word = keyword;
    if (word == L"W" || word == L"C") {
      ads_point a;
      ads_point b;
      // An answer other than a point at either corner, an empty line included, cancels the whole
      // selection and not just this window.
      if (acedGetPoint(nullptr, L"\nSpecify first corner: ", a) != RTNORM) return RTCAN;
      if (acedGetPoint(a, L"\nSpecify opposite corner: ", b) != RTNORM) return RTCAN;
      AddOnce(chosen, InWindow(*db, a, b, word == L"C"));
    } else {
      if (word == L"ALL") {
        // What lies on a frozen layer is not there to select; on a layer that is off it is.
        std::vector<AcDbObjectId> all = ModelEntities(*db);
        std::erase_if(all, OnFrozenLayer);
        AddOnce(chosen, all);
      } else if (const AcDbObjectId last = LastModelEntity(*db); !last.isNull()) {
        AddOnce(chosen, {last});
      }
    }
  }
  // Ending the loop with nothing chosen gives RTERROR, as no empty set is kept.
  return NewSet(*db, chosen, ss);
}

int acedSSLength(const ads_name ss, std::int32_t* length) {
  const auto found = Sets().find(ss[0]);
  if (found == Sets().end() || length == nullptr) return RTERROR;
  *length = static_cast<std::int32_t>(found->second.size());
  return RTNORM;
}

int acedSSName(const ads_name ss, std::int32_t index, ads_name entity) {
  const auto found = Sets().find(ss[0]);
  if (found == Sets().end() || index < 0 || static_cast<size_t>(index) >= found->second.size()) return RTERROR;
  acdbGetAdsName(entity, found->second[static_cast<size_t>(index)]);
  return RTNORM;
}

// Freeing the same name a second time gives RTERROR, since its number is gone from the table.
int acedSSFree(const ads_name ss) { return Sets().erase(ss[0]) != 0 ? RTNORM : RTERROR; }

int acedSSAdd(const ads_name ename, const ads_name ss, ads_name result) {
  AcDbObjectId id;
  if (ename == nullptr || acdbGetObjectId(id, ename) != Acad::eOk || id.isNull()) return RTERROR;
  // Without a set a new one is made with this entity alone, and result receives its name.
  if (ss == nullptr) return StoreSet({id}, result);
  const auto found = Sets().find(ss[0]);
  if (found == Sets().end()) return RTERROR;
  // Goes to the end, not into block-record order. An entity already in the set is not added again,
  // and the call still succeeds.
  if (std::find(found->second.begin(), found->second.end(), id) == found->second.end()) found->second.push_back(id);
  // The set was changed in place, so result is a second name for the same set and not a copy;
  // freeing either one ends both.
  SetName(result, ss[0]);
  return RTNORM;
}

int acedSSSetFirst(const ads_name pickSet, const ads_name /*gripSet*/) {
  PickFirst& first = PickFirstSet();
  // Cleared before the lookup, so a null or unknown set empties the pick-first set and still gives
  // RTNORM.
  first = PickFirst();
  const auto found = pickSet != nullptr ? Sets().find(pickSet[0]) : Sets().end();
  if (found == Sets().end()) return RTNORM;
  first.database = Working();
  // The handles are copied, so freeing or extending the set afterwards does not change the
  // pick-first set.
  for (const AcDbObjectId& id : found->second) first.handles.push_back(id.handle());
  return RTNORM;
}

Acad::ErrorStatus acdbGetAdsName(ads_name name, AcDbObjectId id) {
  // The name is the stub's address as a number, so it has meaning just within this process and
  // while the stub exists. It is written for a null id too, before eNullObjectId is answered.
  SetName(name, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(id.stub())));
  return id.isNull() ? Acad::eNullObjectId : Acad::eOk;
}

// Unlike Pick, gives all the entities within reach and not just the topmost, each one once and in
// block-record order; the reach comes from the caller.
std::vector<AcDbObjectId> aced_detail::EntitiesNear(AcDbDatabase& db, const ads_point point, double pixels) {
  const AcGePoint2d at = OnScreen(db, point);
  const AcGeVector2d corner(pixels, pixels);
  std::vector<AcDbObjectId> near;
  for (const Drawn& drawn : DrawnEntities(db, at - corner, at + corner)) {
    for (const Segment& s : drawn.segments) {
      if (Distance(at, s) <= pixels) {
        near.push_back(drawn.id);
        break;
      }
    }
  }
  return near;
}

AcDbObjectIdArray aced_detail::SelectedIds() {
  AcDbObjectIdArray ids;
  ads_name ss;
  // Runs the interactive selection. A cancel or an empty selection made no set, so returning here
  // leaves nothing to free.
  if (acedSSGet(nullptr, nullptr, nullptr, nullptr, ss) != RTNORM) return ids;
  std::int32_t length = 0;
  acedSSLength(ss, &length);
  for (std::int32_t i = 0; i < length; ++i) {
    ads_name entity;
    AcDbObjectId id;
    if (acedSSName(ss, i, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk) ids.append(id);
  }
  // The set served just to carry the ids and would otherwise stay in the table.
  acedSSFree(ss);
  return ids;
}
