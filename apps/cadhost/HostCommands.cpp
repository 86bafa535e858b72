#include "HostCommands.h"

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"

namespace {

std::wstring Wide(const std::string& s) { return acut_detail::Utf8ToWide(s); }

}  // namespace

HostCommands::HostCommands() { Replace(std::make_unique<AcDbDatabase>()); }

HostCommands::~HostCommands() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

void HostCommands::Replace(std::unique_ptr<AcDbDatabase> drawing) {
  acdbHostApplicationServices()->setWorkingDatabase(drawing.get());
  drawing_ = std::move(drawing);
}

bool HostCommands::Open(const std::string& path) {
  auto loaded = std::make_unique<AcDbDatabase>(false);
  if (loaded->readDwgFile(Wide(path).c_str()) != Acad::eOk) {
    acutPrintf(L"\nCannot open drawing: %ls\n", loaded->fileErrorText().c_str());
    return false;
  }
  Replace(std::move(loaded));
  acutPrintf(L"\nOpened %ls\n", Wide(path).c_str());
  return true;
}

void HostCommands::List() const {
  AcDbBlockTable* blocks = nullptr;
  if (drawing_->getSymbolTable(blocks, AcDb::kForRead) != Acad::eOk) return;
  AcDbBlockTableRecord* model = nullptr;
  const Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
  blocks->close();
  if (es != Acad::eOk) return;
  AcDbBlockTableRecordIterator* it = nullptr;
  model->newIterator(it);
  int count = 0;
  for (; !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
    entity->list();
    entity->close();
    ++count;
  }
  delete it;
  model->close();
  acutPrintf(L"\n%d entities listed\n", count);
}

bool HostCommands::Run(const std::string& name, const std::string& argument) {
  const std::wstring path = Wide(argument);
  if (name == "NEW") {
    Replace(std::make_unique<AcDbDatabase>());
    acutPrintf(L"\nNew drawing\n");
  } else if (name == "OPEN") {
    Open(argument);
  } else if (name == "SAVE") {
    if (drawing_->saveAs(path.c_str()) == Acad::eOk) {
      acutPrintf(L"\nSaved %ls\n", path.c_str());
    } else {
      acutPrintf(L"\nCannot save drawing: %ls\n", drawing_->fileErrorText().c_str());
    }
  } else if (name == "DXFOUT") {
    if (drawing_->dxfOut(path.c_str()) == Acad::eOk) {
      acutPrintf(L"\nWrote %ls\n", path.c_str());
    } else {
      acutPrintf(L"\nCannot write DXF: %ls\n", drawing_->fileErrorText().c_str());
    }
  } else if (name == "DXFIN") {
    auto loaded = std::make_unique<AcDbDatabase>(false);
    if (loaded->dxfIn(path.c_str()) == Acad::eOk) {
      Replace(std::move(loaded));
      acutPrintf(L"\nRead %ls\n", path.c_str());
    } else {
      acutPrintf(L"\nCannot read DXF: %ls\n", loaded->fileErrorText().c_str());
    }
  } else if (name == "LIST") {
    List();
  } else if (name == "UNDO") {
    std::wstring undone;
    if (drawing_->undoLog().undoLastGroup(&undone)) {
      acutPrintf(L"\nUndone: %ls\n", undone.c_str());
    } else {
      acutPrintf(L"\nNothing to undo\n");
    }
  } else {
    return false;
  }
  return true;
}
