#include "HostCommands.h"

#include "ExplodeCommand.h"
#include "PlotCommands.h"
#include "PointText.h"
#include "SystemVariableCommands.h"
#include "ViewCommands.h"

#include "arx/AcGiSvgPlot.h"

#include <filesystem>
#include <set>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEditor.h"
#include "arx/AcRxClass.h"
#include "arx/AcRxDictionary.h"
#include "arx/AcGiRegeneration.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"

namespace {

std::wstring Wide(const std::string& s) { return acut_detail::Utf8ToWide(s); }

// A view direction typed as "x,y,z"; false when the text is none.
bool ParseDirection(const std::string& text, AcGeVector3d& direction) {
  AcGePoint3d typed;
  if (text.find(',') == text.rfind(',') || !ParsePointText(text, typed)) return false;
  direction = typed.asVector();
  return !direction.isZeroLength();
}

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
  if (AcEditor* editor = acedEditor) {
    editor->notify([&](AcEditorReactor& r) { r.endDwgOpen(Wide(path).c_str(), drawing_.get()); });
  }
  return true;
}

bool HostCommands::Insert(const std::string& path) {
  const std::wstring name = Wide(std::filesystem::path(path).stem().string());
  AcDbDatabase source(false, true);
  if (source.readDwgFile(Wide(path).c_str()) != Acad::eOk) {
    acutPrintf(L"\nCannot insert drawing: %ls\n", source.fileErrorText().c_str());
    return false;
  }
  AcDbObjectId blockId;
  if (const Acad::ErrorStatus es = drawing_->insert(blockId, name.c_str(), &source); es != Acad::eOk) {
    acutPrintf(L"\nCannot insert drawing as block %ls: %ls\n", name.c_str(), acadErrorStatusText(es));
    return false;
  }
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  Acad::ErrorStatus es = drawing_->getBlockTable(blocks, AcDb::kForRead);
  if (es == Acad::eOk) {
    es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
  }
  if (es == Acad::eOk) {
    auto* ref = new AcDbBlockReference(AcGePoint3d::kOrigin, blockId);
    es = model->appendAcDbEntity(ref);
    if (es == Acad::eOk) {
      ref->close();
    } else {
      delete ref;
    }
    model->close();
  }
  if (es != Acad::eOk) {
    acutPrintf(L"\nCannot place block %ls in model space: %ls\n", name.c_str(), acadErrorStatusText(es));
    return false;
  }
  acutPrintf(L"\nInserted block %ls\n", name.c_str());
  return true;
}

bool HostCommands::Wblock(const std::string& path) {
  AcDbDatabase* written = nullptr;
  if (const Acad::ErrorStatus es = drawing_->wblock(written); es != Acad::eOk) {
    acutPrintf(L"\nCannot write block: %ls\n", acadErrorStatusText(es));
    return false;
  }
  const std::unique_ptr<AcDbDatabase> out(written);
  if (out->saveAs(Wide(path).c_str()) != Acad::eOk) {
    acutPrintf(L"\nCannot write block: %ls\n", out->fileErrorText().c_str());
    return false;
  }
  acutPrintf(L"\nWrote block %ls\n", Wide(path).c_str());
  return true;
}

bool HostCommands::Save(const std::wstring& path) {
  AcEditor* editor = acedEditor;
  if (editor != nullptr) editor->notify([&](AcEditorReactor& r) { r.beginSave(drawing_.get(), path.c_str()); });
  if (drawing_->saveAs(path.c_str()) != Acad::eOk) {
    acutPrintf(L"\nCannot save drawing: %ls\n", drawing_->fileErrorText().c_str());
    return false;
  }
  acutPrintf(L"\nSaved %ls\n", path.c_str());
  if (editor != nullptr) editor->notify([&](AcEditorReactor& r) { r.saveComplete(drawing_.get(), path.c_str()); });
  return true;
}

bool HostCommands::DxfIn(const std::wstring& path) {
  auto loaded = std::make_unique<AcDbDatabase>(false);
  if (loaded->dxfIn(path.c_str()) != Acad::eOk) {
    acutPrintf(L"\nCannot read DXF: %ls\n", loaded->fileErrorText().c_str());
    return false;
  }
  Replace(std::move(loaded));
  acutPrintf(L"\nRead %ls\n", path.c_str());
  return true;
}

// The classes applications registered, one line each: name, DXF name, drawing and
// maintenance versions, proxy flags and application name.
void HostCommands::Classes() const {
  int count = 0;
  for (const std::wstring& name : acrxClassDictionary->keys()) {
    const AcRxClass* cls = AcRxClass::cast(acrxClassDictionary->at(name.c_str()));
    if (cls == nullptr || cls->isBuiltin()) continue;
    acutPrintf(L"\nClass %ls (%ls) parent %ls version %d.%d proxy flags %d application %ls", cls->name(),
               cls->dxfName(), cls->parentName().c_str(), cls->dwgVersion(), cls->maintenanceVersion(),
               cls->proxyFlags(), cls->appName());
    ++count;
  }
  acutPrintf(L"\n%d application classes\n", count);
}

bool HostCommands::List() const {
  AcDbBlockTable* blocks = nullptr;
  Acad::ErrorStatus es = drawing_->getSymbolTable(blocks, AcDb::kForRead);
  AcDbBlockTableRecord* model = nullptr;
  if (es == Acad::eOk) {
    es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    blocks->close();
  }
  if (es != Acad::eOk) {
    acutPrintf(L"\nCannot read model space: %ls\n", acadErrorStatusText(es));
    return false;
  }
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
  return true;
}

// An entity that cannot be drawn is left out of the picture, as the host does; the
// regeneration itself has not failed.
bool HostCommands::Regen(const AcGiRecordingViewport& view, AcGiRegenType type, bool plot) {
  display_ = type;
  const AcGiRegenerationResult result = AcGiRegeneration::regenerate(drawing_.get(), view, recording_, type, plot);
  if (result.aborted) acutPrintf(L"\nRegeneration broken off\n");
  if (result.failed > 0) {
    acutPrintf(L"\nRegenerated %d entities, %d could not be drawn\n", result.drawn, result.failed);
  } else {
    acutPrintf(L"\nRegenerated %d entities\n", result.drawn);
  }
  return true;
}

// PLOT file.svg [x,y,z]: the view from the direction (the current view by default),
// turned by the plot rotation of the active layout. The drawing is regenerated for
// plotting in that view first, so a changed drawing is never plotted stale.
// A last word with a comma is meant as a direction: one that cannot be read, or the zero
// vector, refuses the plot rather than becoming part of the file name.
bool HostCommands::Plot(const std::string& argument) {
  std::string file = argument;
  AcGiRecordingViewport view = drawing_->currentView().viewport();
  const auto space = argument.find_last_of(" \t");
  if (space != std::string::npos && argument.find(',', space) != std::string::npos) {
    AcGeVector3d direction;
    if (!ParseDirection(argument.substr(space + 1), direction)) {
      acutPrintf(L"\nInvalid view direction \"%ls\"; usage: PLOT file.svg [x,y,z] (not 0,0,0)\n",
                 Wide(argument.substr(space + 1)).c_str());
      return false;
    }
    file = argument.substr(0, argument.find_last_not_of(" \t", space) + 1);
    view = AcGiRecordingViewport(direction);
  }
  if (file.empty()) {
    acutPrintf(L"\nUsage: PLOT file.svg [x,y,z]\n");
    return false;
  }
  Regen(view, display_, true);
  if (!AcGiSvgPlot::Write(file, recording_, view, ActivePlotRotation(*drawing_))) {
    acutPrintf(L"\nCannot write plot: %ls\n", Wide(file).c_str());
    return false;
  }
  acutPrintf(L"\nPlotted %ls\n", Wide(file).c_str());
  return true;
}

bool HostCommands::Knows(const std::string& name) {
  static const std::set<std::string> names = {"NEW",    "OPEN",   "SAVE",   "INSERT", "WBLOCK",  "DXFOUT",
                                              "DXFIN",  "LIST",   "CLASSES", "SETVAR", "GETVAR", "REGEN",
                                              "REGENALL", "VPOINT", "ZOOM",   "UCS",    "PLOT",   "UNDO",
                                              "HIDE",   "SHADE",  "PLOTROTATION", "EXPLODE"};
  return names.count(name) != 0;
}

bool HostCommands::Run(const std::string& name, const std::string& argument) {
  const std::wstring path = Wide(argument);
  if (name == "NEW") {
    Replace(std::make_unique<AcDbDatabase>());
    acutPrintf(L"\nNew drawing\n");
    return true;
  }
  if (name == "OPEN") return Open(argument);
  if (name == "SAVE") return Save(path);
  if (name == "INSERT") return Insert(argument);
  if (name == "WBLOCK") return Wblock(argument);
  if (name == "DXFOUT") {
    if (drawing_->dxfOut(path.c_str()) != Acad::eOk) {
      acutPrintf(L"\nCannot write DXF: %ls\n", drawing_->fileErrorText().c_str());
      return false;
    }
    acutPrintf(L"\nWrote %ls\n", path.c_str());
    return true;
  }
  if (name == "DXFIN") return DxfIn(path);
  if (name == "LIST") return List();
  if (name == "CLASSES") {
    Classes();
    return true;
  }
  if (name == "SETVAR") return SetVarCommand(argument);
  if (name == "GETVAR") return GetVarCommand(argument);
  if (name == "REGEN" || name == "REGENALL") return Regen(drawing_->currentView().viewport(), kAcGiStandardDisplay);
  if (name == "HIDE") return Regen(drawing_->currentView().viewport(), kAcGiHideOrShadeCommand);
  if (name == "SHADE") return Regen(drawing_->currentView().viewport(), kAcGiShadedDisplay);
  if (name == "EXPLODE") return ExplodeCommand(*drawing_, argument);
  if (name == "PLOTROTATION") return PlotRotationCommand(*drawing_, argument);
  if (name == "VPOINT") return VpointCommand(*drawing_, argument);
  if (name == "ZOOM") return ZoomCommand(*drawing_, argument);
  if (name == "UCS") return UcsCommand(argument);
  if (name == "PLOT") return Plot(argument);
  if (name == "UNDO") {
    // Nothing left to undo is said, and is no failure.
    std::wstring undone;
    if (drawing_->undoLog().undoLastGroup(&undone)) {
      acutPrintf(L"\nUndone: %ls\n", undone.c_str());
    } else {
      acutPrintf(L"\nNothing to undo\n");
    }
    return true;
  }
  return false;
}
