/*
 * Turns user input into a room entity in model space. CreateSpace loops between the rectangle and
 * the polyline input until one fills a boundary record or the user ends it, then hands the record
 * to CreateSpaceEntity, which checks it, copies it into a new room, appends and selects that. The
 * polyline input runs one drag per point: the working polyline holds the picked points plus a
 * moving last vertex, while a separate trace polyline in model space shows the picked ones. Which
 * input comes first is module state that outlives a single command.
 */
#include "room_text/MvAcSpaceFactory.h"

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdInput.h"
#include "arx/AcEdSelection.h"
#include "arx/AcUt.h"
#include "host/MvAcLayers.h"
#include "room_text/MvAcSpace.h"
#include "room_text/MvSpace.h"

namespace {

constexpr const char* kSpaceLayer = "AeroduxSpace";

// The boundary input offered first: false the rectangle, true the polyline.
bool polylineInput = false;

AcDbDatabase* WorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// Whether the polyline's vertices make a valid boundary, closed or as an open chain.
bool IsValidBoundary(const AcDbPolyline& polyline, bool open) {
  // PolylineToSpace appends, so each check needs a fresh record; a reused one would still hold the
  // vertices of the previous check.
  MvSpace record;
  PolylineToSpace(polyline, record);
  return record.IsValid(open);
}

void RemoveLastVertex(AcDbPolyline& polyline) {
  // The count is unsigned, so without the test an empty polyline would give a huge index instead
  // of -1.
  if (polyline.numVerts() > 0) polyline.removeVertexAt(polyline.numVerts() - 1);
}

}  // namespace

namespace MvAcSpaceFactory {

SpacePolylineJig::SpacePolylineJig() {
  drawable.polyline = &polyline;
  auto* trace = new AcDbPolyline;
  // A successful append leaves the trace open for write, so it is closed below and reopened by id
  // for each change. On failure it is still owned here and is deleted; traceId then stays null,
  // which UpdateTrace and the destructor test before opening.
  if (!AppendToModelSpace(WorkingDatabase(), trace)) {
    delete trace;
    return;
  }
  traceId = trace->objectId();
  trace->close();
}

SpacePolylineJig::~SpacePolylineJig() {
  AcDbPolyline* trace = nullptr;
  if (traceId.isNull() || acdbOpenObject(trace, traceId, AcDb::kForWrite) != Acad::eOk) return;
  trace->erase();
  trace->close();
}

AcEdJig::DragStatus SpacePolylineJig::sampler() {
  setKeywordList(keywordList.c_str());
  AcGePoint3d point;
  DragStatus status = kNormal;
  const unsigned int count = polyline.numVerts();
  // The last vertex is the moving one, so the rubber band starts at the one before it: with three
  // vertices, index 2 moves and index 1 is the base.
  if (count > 1) {
    AcGePoint2d base;
    polyline.getPointAt(count - 2, base);
    status = acquirePoint(point, AcGePoint3d(base.x, base.y, polyline.elevation()));
  } else {
    status = acquirePoint(point);
  }
  if (status != kNormal) return status;
  currentPoint = point;
  // The entity draws nothing, so nothing needs drawing again; update takes the point.
  return kNoChange;
}

bool SpacePolylineJig::update() {
  if (polyline.numVerts() > 0) {
    polyline.setPointAt(polyline.numVerts() - 1, AcGePoint2d(currentPoint.x, currentPoint.y));
  }
  return true;
}

// The drawable is mutable because this const method has to hand out a non-const pointer to it.
AcDbEntity* SpacePolylineJig::entity() const { return &drawable; }

void SpacePolylineJig::UpdateTrace() {
  AcDbPolyline* trace = nullptr;
  if (traceId.isNull() || acdbOpenObject(trace, traceId, AcDb::kForWrite) != Acad::eOk) return;
  while (trace->numVerts() > 0) trace->removeVertexAt(trace->numVerts() - 1);
  trace->setElevation(polyline.elevation());
  // Stops before the moving vertex; written as i + 1 so that an empty polyline does not wrap the
  // unsigned count. Inserting at index 0 reverses the order: fixed points A, B, C end up as C, B,
  // A.
  for (unsigned int i = 0; i + 1 < polyline.numVerts(); ++i) {
    AcGePoint2d point;
    polyline.getPointAt(i, point);
    trace->addVertexAt(0, point);
  }
  trace->close();
}

}  // namespace MvAcSpaceFactory

bool RunSpacePolylineJig(MvAcSpaceFactory::SpacePolylineJig& jig, MvSpace& record) {
  using Jig = MvAcSpaceFactory::SpacePolylineJig;
  jig.rectangleRequested = false;
  AcDbDatabase* database = WorkingDatabase();
  jig.polyline.setElevation(database != nullptr ? database->elevation() : 0.0);
  jig.drawable.polyline = &jig.polyline;
  AcDbPolyline& polyline = jig.polyline;
  for (;;) {
    // Prompt and keywords are rebuilt for each point, from the vertices present before a new
    // moving one is added. The drag reports a keyword by its position in the list, so the order R,
    // U, C has to match kKW1, kKW2 and kKW3 below; C is the third only while U stands before it.
    std::wstring prompt = L"\n[Rectangle.";
    jig.keywordList = L"R";
    if (polyline.numVerts() > 1) {
      prompt += L"/Undo.";
      jig.keywordList += L" U";
    }
    if (IsValidBoundary(polyline, false)) {
      prompt += L"/Close.";
      jig.keywordList += L" C";
    }
    prompt += L"]";
    // A point that left the chain invalid gets no new moving vertex: it moves again.
    if (IsValidBoundary(polyline, true)) polyline.addVertexAt(polyline.numVerts(), AcGePoint2d(0, 0));
    // Counted after the moving vertex was added, so a count of 1 means that no point is fixed yet.
    prompt += polyline.numVerts() < 2 ? L"Start" : L"Next";
    prompt += L" point...";
    jig.UpdateTrace();
    jig.setDispPrompt(prompt.c_str());
    jig.setKeywordList(jig.keywordList.c_str());
    switch (jig.drag()) {
      case Jig::kKW2:  // "U": the moving vertex and the last fixed one go
        // With three fixed points and the moving one, four vertices become two; the next pass adds
        // a new moving vertex.
        RemoveLastVertex(polyline);
        RemoveLastVertex(polyline);
        break;
      case Jig::kKW1:  // "R"
        jig.rectangleRequested = true;
        return false;
      case Jig::kNormal:
        // The picked point is the moving vertex, whether the drag updated it or not.
        jig.update();
        break;
      case Jig::kNull:
        // No point was given: the moving vertex was never placed, so it goes.
        RemoveLastVertex(polyline);
        break;
      case Jig::kKW3:  // "C"
        // The moving vertex was not picked and must not become a corner of the room. The record is
        // filled only here, so every return of false leaves it untouched.
        RemoveLastVertex(polyline);
        PolylineToSpace(polyline, record);
        return true;
      default:
        return false;
    }
  }
}

void PolylineToSpace(const AcDbPolyline& polyline, MvSpace& record) {
  // Vertices are added to those already in the record, so a caller wanting just this polyline
  // passes an empty one. A vertex whose point or bulge cannot be read is skipped.
  for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
    MvSpace::Vertex vertex;
    if (polyline.getPointAt(i, vertex.point) != Acad::eOk || polyline.getBulgeAt(i, vertex.bulge) != Acad::eOk) {
      continue;
    }
    record.boundary.push_back(vertex);
  }
  record.normal = polyline.normal();
}

int GetRectangleBoundary(MvSpace& record) {
  acedInitGet(0, L"P ");
  ads_point first;
  const int status = acedGetPoint(nullptr, L"\n[Poly.]Lower left corner...", first);
  if (status == RTKWORD) {
    wchar_t keyword[32] = L"";
    acedGetInput(keyword, 32);
    return std::wstring(keyword) == L"P" ? 3 : 1;
  }
  if (status != RTNORM) return 1;
  ads_point second;
  if (acedGetPoint(first, L"\nUpper right corner...", second) != RTNORM) return 1;
  return record.SetBoundary(AcGePoint2d(first[0], first[1]), AcGePoint2d(second[0], second[1])) ? 0 : 1;
}

int GetPolylineBoundary(MvSpace& record) {
  // The jig is local, so its trace is erased on return, before the room is made or the rectangle
  // input starts.
  MvAcSpaceFactory::SpacePolylineJig jig;
  if (RunSpacePolylineJig(jig, record)) return 0;
  return jig.RectangleRequested() ? 2 : 1;
}

void CreateSpace() {
  AcDbDatabase* database = WorkingDatabase();
  if (database == nullptr) return;
  MvSpace record;
  for (;;) {
    const int result = polylineInput ? GetPolylineBoundary(record) : GetRectangleBoundary(record);
    if (result == 1) return;
    if (result == 0) break;
    // Only 2 and 3 get here: 3 from the rectangle input selects the polyline, 2 from the polyline
    // input selects the rectangle. The choice also holds for the next run.
    polylineInput = result == 3;
  }
  // PolylineToSpace leaves the elevation alone, so it is set here for both kinds of input.
  record.elevation = database->elevation();
  CreateSpaceEntity(record);
}

void CreateSpaceEntity(const MvSpace& record) {
  if (!record.IsValid(false)) {
    acutPrintf(L"\nInvalid boundary");
    return;
  }
  AcDbDatabase* database = WorkingDatabase();
  MvAcUnlockLayer(database, kSpaceLayer);
  auto* room = new MvAcSpace;
  // The copy comes first, so a failed copy appends nothing. In both failures no database owns the
  // room yet and it is deleted here; once appended it must only be closed.
  if (!CopySpaceRecord(record, *room->GetSpace()) || !AppendToModelSpace(database, room)) {
    delete room;
    return;
  }
  MvAcSetEntityLayer(room, kSpaceLayer, database);
  const AcDbObjectId id = room->objectId();
  room->close();
  ads_name entity;
  ads_name selection;
  acdbGetAdsName(entity, id);
  // With a null set name a new selection set is made, which is freed below. If this fails the room
  // still stays in the drawing, just not selected.
  if (acedSSAdd(entity, nullptr, selection) != RTNORM) return;
  acedSSSetFirst(selection, nullptr);
  acedSSFree(selection);
}

bool AppendToModelSpace(AcDbDatabase* database, AcDbEntity* entity) {
  if (database == nullptr) return false;
  AcDbBlockTable* table = nullptr;
  if (database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) {
    acutPrintf(L"\nFailed to get block table");
    return false;
  }
  bool appended = false;
  AcDbBlockTableRecord* model = nullptr;
  if (table->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite) == Acad::eOk) {
    // The result is kept instead of returned at once, so that model space and the block table are
    // closed on failure too.
    appended = model->appendAcDbEntity(entity) == Acad::eOk;
    model->close();
  }
  if (!appended) acutPrintf(L"\nFailed to append solid to MODEL SPACE!");
  table->close();
  return appended;
}
