/*
 * Redraws model space, or chosen entities of it, into a recorder that is emptied first. Each run
 * opens model space, makes one session, prepares the drawings, then opens, draws and closes the
 * entities one by one through DrawOne. An entity that throws is reported and counted without
 * stopping the run, while a break ends it before the next entity. The result carries the drawn and
 * failed counts and whether the run was aborted.
 */
#include "arx/AcGiRegeneration.h"

#include <exception>
#include <string>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbExtentsIndex.h"
#include "arx/AcGiDrawingPreparer.h"
#include "arx/AcGiRecordingSession.h"
#include "arx/AcGiRegenerationMeter.h"
#include "arx/AcRxClass.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"

namespace {

void ReportFailure(const AcDbEntity& entity, const std::wstring& why) {
  acutPrintf(L"\nRegeneration: %ls %ls could not be drawn: %ls\n", entity.isA()->name(),
             entity.objectHandle().text().c_str(), why.c_str());
}

// Draws the entity into the session's recorder, counted in the result.
void DrawOne(AcGiRecordingSession& session, AcGiGeometryRecorder& recorder, AcDbEntity* entity,
             AcGiRegenerationResult& result) {
  // Invisible entities count as neither drawn nor failed, and so do those for which drawEntity
  // returns false.
  if (entity->visibility() != AcDb::kVisible) return;
  // Marks where this entity's items begin, so that a throw halfway removes its partial drawing and
  // leaves earlier entities alone.
  const size_t before = recorder.size();
  try {
    if (session.drawEntity(entity)) ++result.drawn;
  } catch (const std::exception& e) {
    recorder.truncate(before);
    ReportFailure(*entity, acut_detail::Utf8ToWide(e.what()));
    ++result.failed;
  } catch (...) {
    recorder.truncate(before);
    ReportFailure(*entity, L"unknown exception");
    ++result.failed;
  }
}

// The model space of the database, open for read (the caller closes it); null without one.
AcDbBlockTableRecord* OpenModelSpace(AcDbDatabase* database) {
  AcDbBlockTable* blocks = nullptr;
  if (database == nullptr || database->getSymbolTable(blocks, AcDb::kForRead) != Acad::eOk) return nullptr;
  AcDbBlockTableRecord* model = nullptr;
  const Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
  // Closed before the status is looked at, so the table is released whether or not model space was
  // found.
  blocks->close();
  return es == Acad::eOk ? model : nullptr;
}

}  // namespace

AcGiRegenerationResult AcGiRegeneration::regenerate(AcDbDatabase* database, const AcGiRecordingViewport& viewport,
                                                    AcGiGeometryRecorder& recorder, AcGiRegenType type,
                                                    bool plotGeneration) {
  // Comes before the first early return, so without a model space the caller gets an empty
  // recorder rather than the previous drawing.
  recorder.clear();
  AcGiRegenerationResult result;
  AcDbBlockTableRecord* model = OpenModelSpace(database);
  if (model == nullptr) return result;

  AcGiRecordingSession session(recorder, database, viewport, type);
  session.context().setPlotGeneration(plotGeneration);
  // Lets the regenAbort test in the loop notice a break; without it only setRegenAbort could stop
  // the run.
  session.watchBreakKey();
  const std::vector<AcDbObjectId>& ids = model->entityIds();
  AcGiRegenerationMeter meter(static_cast<int>(ids.size()));
  acgiPrepareDrawings(ids, type, &viewport);
  AcDbBlockTableRecordIterator* it = nullptr;
  model->newIterator(it);
  // The test comes before each entity, so what was recorded before a break is kept.
  for (; !it->done() && !session.regenAbort(); it->step()) {
    AcDbEntity* entity = nullptr;
    // An entity that cannot be opened is skipped without moving the meter; the iterator still
    // steps.
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
    DrawOne(session, recorder, entity, result);
    // Reached even when drawing threw, because DrawOne lets no exception out.
    entity->close();
    meter.drawn();
  }
  result.aborted = session.regenAbort();
  delete it;
  model->close();
  // Runs after an aborted pass too, once model space is closed.
  database->extentsIndex().make();
  return result;
}

// Draws in the order of the list, and an id listed twice is drawn twice. Unlike the full run it
// has no meter, leaves the plot flag alone and does not make the extents index.
AcGiRegenerationResult AcGiRegeneration::regenerate(AcDbDatabase* database, const std::vector<AcDbObjectId>& entities,
                                                    const AcGiRecordingViewport& viewport,
                                                    AcGiGeometryRecorder& recorder, AcGiRegenType type) {
  recorder.clear();
  AcGiRegenerationResult result;
  AcDbBlockTableRecord* model = OpenModelSpace(database);
  if (model == nullptr) return result;
  const AcDbObjectId modelId = model->objectId();

  AcGiRecordingSession session(recorder, database, viewport, type);
  session.watchBreakKey();
  acgiPrepareDrawings(entities, type, &viewport);
  for (const AcDbObjectId& id : entities) {
    if (session.regenAbort()) break;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    // An entity owned by another block is passed over without being counted, but it was opened and
    // so is closed all the same.
    if (entity->ownerId() == modelId) DrawOne(session, recorder, entity, result);
    entity->close();
  }
  result.aborted = session.regenAbort();
  model->close();
  return result;
}
