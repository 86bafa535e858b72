#include "arx/AcGiRegeneration.h"

#include <exception>
#include <string>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"
#include "arx/AcGiDrawingPreparer.h"
#include "arx/AcGiRecordingSession.h"
#include "arx/AcRxClass.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"

namespace {

void ReportFailure(const AcDbEntity& entity, const std::wstring& why) {
  acutPrintf(L"\nRegeneration: %ls %ls could not be drawn: %ls\n", entity.isA()->name(),
             entity.objectHandle().text().c_str(), why.c_str());
}

}  // namespace

AcGiRegenerationResult AcGiRegeneration::regenerate(AcDbDatabase* database, const AcGiRecordingViewport& viewport,
                                                    AcGiGeometryRecorder& recorder, AcGiRegenType type,
                                                    bool plotGeneration) {
  recorder.clear();
  AcGiRegenerationResult result;
  AcDbBlockTable* blocks = nullptr;
  if (database == nullptr || database->getSymbolTable(blocks, AcDb::kForRead) != Acad::eOk) return result;
  AcDbBlockTableRecord* model = nullptr;
  const Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
  blocks->close();
  if (es != Acad::eOk) return result;

  AcGiRecordingSession session(recorder, database, viewport, type);
  session.context().setPlotGeneration(plotGeneration);
  session.watchBreakKey();
  acgiPrepareDrawings(model->entityIds(), type, &viewport);
  AcDbBlockTableRecordIterator* it = nullptr;
  model->newIterator(it);
  for (; !it->done() && !session.regenAbort(); it->step()) {
    AcDbEntity* entity = nullptr;
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
    if (entity->visibility() == AcDb::kVisible) {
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
    entity->close();
  }
  result.aborted = session.regenAbort();
  delete it;
  model->close();
  return result;
}
