#include "HostCommands.h"

#include "ExplodeCommand.h"
#include "FileNameText.h"
#include "GripCommands.h"
#include "HiddenLineView.h"
#include "PlotCommands.h"
#include "PointText.h"
#include "SystemVariableCommands.h"
#include "ViewCommands.h"

#include "arx/AcEdCommandWords.h"
#include "arx/AcGiSvgPlot.h"

#include <charconv>
#include <filesystem>
#include <set>
#include <vector>

#include "arx/AcApDocManager.h"
#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDxfVersion.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbIdMapping.h"
#include "arx/AcDbProxy.h"
#include "arx/AcDbRollBack.h"
#include "arx/AcEdGrDraw.h"
#include "arx/AcEdSelection.h"
#include "arx/AcEdSystemVariables.h"
#include "arx/AcEditor.h"
#include "arx/AcRxClass.h"
#include "arx/AcRxDictionary.h"
#include "arx/AcGiRegeneration.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"

namespace {

std::wstring Wide(const std::string& s) { return acut_detail::Utf8ToWide(s); }

// The commands that take nothing on their line and ask for nothing: anything after the
// name is refused rather than ignored, so that a mistyped line does not do something else.
bool TakesNoArgument(const std::string& name) {
  static const std::set<std::string> names = {"NEW",   "CLOSE",    "DOCS", "LIST",  "CLASSES",
                                              "UNDO",  "REGEN",    "REGENALL", "HIDE", "SHADE"};
  return names.count(name) != 0;
}

bool IsFileCommand(const std::string& name) {
  static const std::set<std::string> names = {"OPEN", "SAVE", "INSERT", "WBLOCK", "DXFOUT", "DXFIN"};
  return names.count(name) != 0;
}

// A file command's words: the file name (in double quotes when it holds blanks) and, for
// DXFOUT, a version the writer takes after it, read into version; any other word is
// refused with the usage, so that none becomes part of the file name.
bool FileCommandWords(const std::string& name, const std::string& argument, std::vector<std::string>& words,
                      AcDbDxfVersion& version) {
  const bool dxfOut = name == "DXFOUT";
  const std::wstring usage = L"\nUsage: " + Wide(name) +
                             (dxfOut ? L" file [R2000|R2004|R2007|R2010|R2013|R2018]" : L" file") +
                             L" (a name with blanks in double quotes)\n";
  if (!aced_detail::SplitCommandWords(argument, words) || words.empty() || words.size() > (dxfOut ? 2u : 1u)) {
    acutPrintf(L"%ls", usage.c_str());
    return false;
  }
  if (words.size() == 2 && !acdbDxfVersionNamed(Wide(words[1]), version)) {
    acutPrintf(L"\nDXFOUT does not write version \"%ls\"%ls", Wide(words[1]).c_str(), usage.c_str());
    return false;
  }
  return true;
}

// A file name that names a folder is refused with that reason.
bool IsFolder(const std::string& name) {
  std::error_code ec;
  if (!std::filesystem::is_directory(name, ec)) return false;
  acutPrintf(L"\n%ls is a folder, not a file\n", Wide(name).c_str());
  return true;
}

}  // namespace

HostCommands::HostCommands() { AddDocument(std::make_unique<AcDbDatabase>(), L""); }

HostCommands::~HostCommands() {
  // The drawings go while the module that made their objects is still loaded.
  while (acDocManager->documentCount() > 0) acDocManager->closeDocument(acDocManager->documents().back());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

AcDbDatabase* HostCommands::Drawing() const { return acdbHostApplicationServices()->workingDatabase(); }

void HostCommands::AddDocument(std::unique_ptr<AcDbDatabase> drawing, const std::wstring& fileName) {
  acDocManager->activateDocument(acDocManager->appendDocument(std::move(drawing), fileName));
}

// The host always has a drawing: closing the last document opens a new one.
bool HostCommands::CloseDocument() {
  acDocManager->closeDocument(acDocManager->curDocument());
  ++closed_;
  if (acDocManager->documentCount() == 0) AddDocument(std::make_unique<AcDbDatabase>(), L"");
  acutPrintf(L"\nClosed; %d document(s) open\n", acDocManager->documentCount());
  return true;
}

// DOCS: one line per open document, numbered from 1, the current one marked.
bool HostCommands::ListDocuments() const {
  int n = 0;
  for (AcApDocument* doc : acDocManager->documents()) {
    const std::wstring name = *doc->fileName() != L'\0' ? doc->fileName() : L"(new drawing)";
    acutPrintf(L"\n%d %ls%ls", ++n, name.c_str(), doc == acDocManager->curDocument() ? L" (current)" : L"");
  }
  acutPrintf(L"\n%d document(s) open\n", n);
  return true;
}

// DOC n makes the n-th open document current.
bool HostCommands::SwitchDocument(const std::string& argument) {
  const std::vector<AcApDocument*> docs = acDocManager->documents();
  int n = 0;
  const auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), n);
  if (ec != std::errc() || end != argument.data() + argument.size() || n < 1 || n > static_cast<int>(docs.size())) {
    acutPrintf(L"\nNo document %ls; %d open\n", Wide(argument).c_str(), static_cast<int>(docs.size()));
    return false;
  }
  acDocManager->activateDocument(docs[static_cast<size_t>(n - 1)]);
  acutPrintf(L"\nDocument %d is current\n", n);
  return true;
}

bool HostCommands::Erase() {
  const AcDbObjectIdArray ids = aced_detail::SelectedIds();
  int erased = 0;
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
    if (entity->erase() == Acad::eOk) ++erased;
    entity->close();
  }
  acutPrintf(L"\n%d erased\n", erased);
  return true;
}

// COPY: the selection cloned into its owners (the editor reactors told around it), each
// primary copy moved by the displacement from the base point to the second point.
bool HostCommands::Copy() {
  const AcDbObjectIdArray ids = aced_detail::SelectedIds();
  if (ids.isEmpty()) return false;
  ads_point base;
  ads_point second;
  if (acedGetPoint(nullptr, L"\nSpecify base point: ", base) != RTNORM) return false;
  if (acedGetPoint(base, L"\nSpecify second point: ", second) != RTNORM) return false;
  AcGeMatrix3d ucs;
  acedGetCurrentUCS(ucs);
  const AcGeVector3d move = ucs * AcGePoint3d(second[0], second[1], second[2]) - ucs * AcGePoint3d(base[0], base[1], base[2]);
  AcDbIdMapping map;
  AcDbObjectId owner;
  {
    AcDbEntity* first = nullptr;
    if (acdbOpenObject(first, ids[0], AcDb::kForRead) != Acad::eOk) return false;
    owner = first->blockId();
    first->close();
  }
  if (const Acad::ErrorStatus es = Drawing()->deepCloneObjects(ids, owner, map); es != Acad::eOk) {
    acutPrintf(L"\nCannot copy: %ls\n", acadErrorStatusText(es));
    return false;
  }
  int copied = 0;
  for (size_t i = 0; i < map.size(); ++i) {
    const AcDbIdPair& pair = map.at(i);
    if (!pair.isPrimary() || !pair.isCloned()) continue;
    AcDbEntity* copy = nullptr;
    if (acdbOpenObject(copy, pair.value(), AcDb::kForWrite) != Acad::eOk) continue;
    copy->transformBy(AcGeMatrix3d::translation(move));  // a refused move leaves the copy in place
    copy->close();
    ++copied;
  }
  acutPrintf(L"\n%d copied\n", copied);
  return true;
}

bool HostCommands::Open(const std::string& path) {
  std::wstring name;
  if (!CommandFileName(path, "OPEN", name) || IsFolder(path)) return false;
  auto loaded = std::make_unique<AcDbDatabase>(false);
  if (loaded->readDwgFile(name.c_str()) != Acad::eOk) {
    acutPrintf(L"\nCannot open drawing: %ls\n", loaded->fileErrorText().c_str());
    return false;
  }
  AddDocument(std::move(loaded), Wide(path));
  acutPrintf(L"\nOpened %ls\n", Wide(path).c_str());
  if (AcEditor* editor = acedEditor) {
    editor->notify([&](AcEditorReactor& r) { r.endDwgOpen(Wide(path).c_str(), Drawing()); });
  }
  return true;
}

bool HostCommands::OpenAlone(const std::string& path) {
  AcApDocument* started = acDocManager->curDocument();
  if (!Open(path)) return false;
  acDocManager->closeDocument(started);
  return true;
}

namespace {

// The proxies among a drawing's model-space entities, as a block or a written drawing
// cannot hold them: those of an application that is not loaded, and those kept unread
// although their application is (a damaged record).
struct ProxyCount {
  int unloaded = 0;
  int unread = 0;
};

ProxyCount ModelSpaceProxies(AcDbDatabase& drawing) {
  ProxyCount count;
  AcDbBlockTable* blocks = nullptr;
  if (drawing.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return count;
  AcDbBlockTableRecord* model = nullptr;
  if (blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead) == Acad::eOk) {
    for (const AcDbObjectId& id : model->entityIds()) {
      const AcDbObject* object = id.isValid() && !id.isErased() ? id.stub()->object : nullptr;
      const auto* proxy = object != nullptr ? AcDbProxyEntity::cast(object) : nullptr;
      if (proxy == nullptr) continue;
      if (acrxClassDictionary->at(proxy->originalClassName()) != nullptr) {
        ++count.unread;
      } else {
        ++count.unloaded;
      }
    }
    model->close();
  }
  blocks->close();
  return count;
}

// "6 entities", "1 entity".
std::wstring EntityCount(int count) { return std::to_wstring(count) + (count == 1 ? L" entity" : L" entities"); }

// False, said with what they are, when the drawing named holder holds proxies, which
// what cannot hold; nothing is written then.
bool HoldsNoProxies(AcDbDatabase& drawing, const std::wstring& holder, const wchar_t* what) {
  const ProxyCount proxies = ModelSpaceProxies(drawing);
  if (proxies.unloaded > 0) {
    acutPrintf(L"\n%ls holds %ls of an application that is not loaded; %ls cannot hold %ls\n", holder.c_str(),
               EntityCount(proxies.unloaded).c_str(), what, proxies.unloaded == 1 ? L"it" : L"them");
  }
  if (proxies.unread > 0) {
    acutPrintf(L"\n%ls holds %ls kept unread (damaged, or of a later version); %ls cannot hold %ls\n", holder.c_str(),
               EntityCount(proxies.unread).c_str(), what, proxies.unread == 1 ? L"it" : L"them");
  }
  return proxies.unloaded == 0 && proxies.unread == 0;
}

// Why copying a drawing's objects failed, in words.
std::wstring CloneFailure(Acad::ErrorStatus es) {
  if (es == Acad::eNotApplicable) return L"it names an object kept unread, which cannot be copied";
  if (es == Acad::eDuplicateRecordName) return L"the drawing has a block of that name";
  return std::wstring(L"its objects could not be copied (") + acadErrorStatusText(es) + L")";
}

// A reference at the origin to the block, appended to model space.
Acad::ErrorStatus PlaceBlock(AcDbDatabase& drawing, AcDbObjectId blockId) {
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  Acad::ErrorStatus es = drawing.getBlockTable(blocks, AcDb::kForRead);
  if (es == Acad::eOk) {
    es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
  }
  if (es != Acad::eOk) return es;
  auto* ref = new AcDbBlockReference(AcGePoint3d::kOrigin, blockId);
  es = model->appendAcDbEntity(ref);
  if (es == Acad::eOk) {
    ref->close();
  } else {
    delete ref;
  }
  model->close();
  return es;
}

// The block of the name the drawing defines (not a layout's); null when none.
AcDbObjectId DefinedBlock(AcDbDatabase& drawing, const std::wstring& name) {
  AcDbBlockTable* blocks = nullptr;
  AcDbObjectId id;
  if (drawing.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return id;
  AcDbBlockTableRecord* record = nullptr;
  if (blocks->getAt(name.c_str(), record, AcDb::kForRead) == Acad::eOk) {
    if (!record->isLayout()) id = record->objectId();
    record->close();
  }
  blocks->close();
  return id;
}

}  // namespace

// A drawing inserted before is not read again: the block it defined gets a further
// reference, so there is one definition however often the drawing is inserted.
bool HostCommands::Insert(const std::string& path) {
  const std::wstring name = Wide(std::filesystem::path(path).stem().string());
  if (const AcDbObjectId defined = DefinedBlock(*Drawing(), name); !defined.isNull()) {
    if (const Acad::ErrorStatus es = PlaceBlock(*Drawing(), defined); es != Acad::eOk) {
      acutPrintf(L"\nCannot place block %ls in model space (%ls)\n", name.c_str(), acadErrorStatusText(es));
      return false;
    }
    acutPrintf(L"\nInserted block %ls (defined already)\n", name.c_str());
    return true;
  }
  AcDbDatabase source(false, true);
  if (source.readDwgFile(Wide(path).c_str()) != Acad::eOk) {
    acutPrintf(L"\nCannot insert drawing: %ls\n", source.fileErrorText().c_str());
    return false;
  }
  if (!HoldsNoProxies(source, Wide(std::filesystem::path(path).filename().string()), L"a block")) return false;
  AcDbRollBack rollBack(*Drawing());
  AcDbObjectId blockId;
  if (const Acad::ErrorStatus es = Drawing()->insert(blockId, name.c_str(), &source); es != Acad::eOk) {
    acutPrintf(L"\nCannot insert drawing as block %ls: %ls\n", name.c_str(), CloneFailure(es).c_str());
    return false;
  }
  if (const Acad::ErrorStatus es = PlaceBlock(*Drawing(), blockId); es != Acad::eOk) {
    acutPrintf(L"\nCannot place block %ls in model space (%ls)\n", name.c_str(), acadErrorStatusText(es));
    return false;
  }
  rollBack.keep();
  acutPrintf(L"\nInserted block %ls\n", name.c_str());
  return true;
}

bool HostCommands::Wblock(const std::string& path) {
  if (!HoldsNoProxies(*Drawing(), L"The drawing", L"a written block")) return false;
  AcDbDatabase* written = nullptr;
  if (const Acad::ErrorStatus es = Drawing()->wblock(written); es != Acad::eOk) {
    acutPrintf(L"\nCannot write block: %ls\n", CloneFailure(es).c_str());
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
  if (editor != nullptr) editor->notify([&](AcEditorReactor& r) { r.beginSave(Drawing(), path.c_str()); });
  if (Drawing()->saveAs(path.c_str()) != Acad::eOk) {
    acutPrintf(L"\nCannot save drawing: %ls\n", Drawing()->fileErrorText().c_str());
    return false;
  }
  acutPrintf(L"\nSaved %ls\n", path.c_str());
  if (editor != nullptr) editor->notify([&](AcEditorReactor& r) { r.saveComplete(Drawing(), path.c_str()); });
  return true;
}

bool HostCommands::DxfIn(const std::wstring& path) {
  auto loaded = std::make_unique<AcDbDatabase>(false);
  if (loaded->dxfIn(path.c_str()) != Acad::eOk) {
    acutPrintf(L"\nCannot read DXF: %ls\n", loaded->fileErrorText().c_str());
    return false;
  }
  AddDocument(std::move(loaded), path);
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
  Acad::ErrorStatus es = Drawing()->getSymbolTable(blocks, AcDb::kForRead);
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

AcGiRegenerationResult HostCommands::Regenerate(const AcGiRecordingViewport& view, AcGiRegenType type, bool plot) {
  display_ = type;
  const AcGiRegenerationResult result = AcGiRegeneration::regenerate(Drawing(), view, recording_, type, plot);
  if (type == kAcGiHideOrShadeCommand && !result.aborted) HideAcrossEntities(recording_, view);
  if (result.aborted) acutPrintf(L"\nRegeneration broken off\n");
  return result;
}

namespace {

// "6 entities", and how many of them could not be drawn when some could not.
std::wstring DrawnCount(const AcGiRegenerationResult& result) {
  std::wstring text = std::to_wstring(result.drawn) + L" entities";
  if (result.failed > 0) text += L", " + std::to_wstring(result.failed) + L" could not be drawn";
  return text;
}

}  // namespace

// An entity that cannot be drawn is left out of the picture, as the host does; the
// regeneration itself has not failed. One broken off by the break key has: it drew only
// part of the drawing.
bool HostCommands::Regen(const AcGiRecordingViewport& view, AcGiRegenType type) {
  const wchar_t* display = type == kAcGiHideOrShadeCommand ? L" (hidden lines removed)"
                           : type == kAcGiShadedDisplay    ? L" (shaded)"
                                                           : L"";
  const AcGiRegenerationResult result = Regenerate(view, type, false);
  if (result.aborted) return false;
  acutPrintf(L"\nRegenerated %ls%ls\n", DrawnCount(result).c_str(), display);
  return true;
}

// PLOT file.svg [x,y,z]: the current view as the screen shows it (the window a zoom set,
// else what the drawing draws, fitted), or the drawing seen along the direction, fitted;
// turned by the plot rotation of the active layout. The drawing is regenerated for
// plotting in that view first, so a changed drawing is never plotted stale. A file name
// with blanks is typed in double quotes. Anything else on the line refuses the plot, so
// that no word becomes part of the file name.
bool HostCommands::Plot(const std::string& argument) {
  constexpr const wchar_t* kUsage = L"\nUsage: PLOT file.svg [x,y,z] (a name with blanks in double quotes)\n";
  std::vector<std::string> words;
  if (!aced_detail::SplitCommandWords(argument, words) || words.empty() || words.size() > 2) {
    acutPrintf(kUsage);
    return false;
  }
  const AcDbCurrentView& current = Drawing()->currentView();
  AcGiRecordingViewport view = current.viewport();
  AcGiPlotOptions options;
  options.quarterTurns = ActivePlotRotation(*Drawing());
  options.shaded = display_ == kAcGiShadedDisplay;
  if (words.size() == 2) {
    AcGeVector3d direction;
    if (!ParseDirectionText(words[1], direction)) {
      acutPrintf(L"\nInvalid view direction \"%ls\"; usage: PLOT file.svg [x,y,z] (not 0,0,0)\n", Wide(words[1]).c_str());
      return false;
    }
    view = AcGiRecordingViewport(direction);
  } else if (current.isZoomed()) {
    options.window = AcGiPlotWindow{current.center(),
                                    current.viewSize() * AcDbCurrentView::kScreenWidth / AcDbCurrentView::kScreenHeight,
                                    current.viewSize()};
  }
  const std::string& file = words[0];
  std::wstring checked;
  if (!CommandFileName(file, "PLOT", checked)) return false;
  if (IsFolder(file)) return false;
  const AcGiRegenerationResult drawn = Regenerate(view, display_, true);
  // A plot of part of the drawing would pass for the whole: the file is left as it was.
  if (drawn.aborted) return false;
  // The temporary vectors on the screen are plotted over the drawing; they stay there.
  for (const AcEdTemporaryVector& vector : acedTemporaryVectors()) {
    AcGiRecordedItem item;
    item.points = {vector.worldFrom, vector.worldTo};
    item.traits.color = static_cast<Adesk::UInt16>(vector.color);
    recording_.append(std::move(item));
  }
  if (std::wstring error; !AcGiSvgPlot::Write(file, recording_, view, options, &error)) {
    acutPrintf(L"\nCannot write plot: %ls\n", error.c_str());
    return false;
  }
  acutPrintf(L"\nPlotted %ls (%ls)\n", Wide(file).c_str(), DrawnCount(drawn).c_str());
  return true;
}

bool HostCommands::TakesAnswers(const std::string& name) {
  static const std::set<std::string> names = {"COPY", "ERASE", "GRIPS", "GRIPMOVE", "MOVE", "ROTATE"};
  return names.count(name) != 0;
}

bool HostCommands::Knows(const std::string& name) {
  static const std::set<std::string> names = {"NEW",    "OPEN",   "SAVE",   "INSERT", "WBLOCK",  "DXFOUT",
                                              "DXFIN",  "LIST",   "CLASSES", "SETVAR", "GETVAR", "REGEN",
                                              "REGENALL", "VPOINT", "ZOOM",   "UCS",    "PLOT",   "UNDO",
                                              "HIDE",   "SHADE",  "PLOTROTATION", "EXPLODE", "CLOSE", "DOCS",
                                              "DOC",    "COPY",   "ERASE",  "GRIPS",  "GRIPMOVE", "MOVE",
                                              "ROTATE"};
  return names.count(name) != 0;
}

bool HostCommands::Run(const std::string& name, const std::string& argument) {
  if (TakesNoArgument(name) && !argument.empty()) {
    acutPrintf(L"\nUsage: %ls (it takes no argument)\n", Wide(name).c_str());
    return false;
  }
  // DXFOUT takes a version after the file name: "DXFOUT file R2018"; without one it
  // writes the version the drawing was read from.
  AcDbDxfVersion version{};
  if (name == "DXFOUT") version = acdbDxfVersionRead(*Drawing());
  std::vector<std::string> words;  // a file command's: the file name first
  std::wstring path;
  if (IsFileCommand(name) && (!FileCommandWords(name, argument, words, version) ||
                              !CommandFileName(words[0], name.c_str(), path) || IsFolder(words[0]))) {
    return false;
  }
  const std::string& file = words.empty() ? argument : words[0];
  if (name == "NEW") {
    AddDocument(std::make_unique<AcDbDatabase>(), L"");
    acutPrintf(L"\nNew drawing\n");
    return true;
  }
  if (name == "OPEN") return Open(file);
  if (name == "CLOSE") return CloseDocument();
  if (name == "DOCS") return ListDocuments();
  if (name == "DOC") return SwitchDocument(argument);
  if (name == "COPY") return Copy();
  if (name == "ERASE") return Erase();
  if (name == "GRIPS") return GripsCommand();
  if (name == "GRIPMOVE") return GripMoveCommand();
  if (name == "MOVE") return MoveCommand(aced_detail::SelectedIds());
  if (name == "ROTATE") return RotateCommand(aced_detail::SelectedIds());
  if (name == "SAVE") return Save(path);
  if (name == "INSERT") return Insert(file);
  if (name == "WBLOCK") return Wblock(file);
  if (name == "DXFOUT") {
    if (std::wstring error; acdbDxfOutVersion(*Drawing(), path, version, error) != Acad::eOk) {
      acutPrintf(L"\nCannot write DXF: %ls\n", error.c_str());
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
  if (name == "REGEN" || name == "REGENALL" || name == "HIDE" || name == "SHADE") {
    // The screen is redrawn: the temporary vectors are gone.
    acedClearTemporaryVectors();
    const AcGiRegenType type = name == "HIDE"    ? kAcGiHideOrShadeCommand
                               : name == "SHADE" ? kAcGiShadedDisplay
                                                 : kAcGiStandardDisplay;
    return Regen(Drawing()->currentView().viewport(), type);
  }
  if (name == "EXPLODE") return ExplodeCommand(*Drawing(), argument);
  if (name == "PLOTROTATION") return PlotRotationCommand(*Drawing(), argument);
  if (name == "VPOINT") return VpointCommand(*Drawing(), argument);
  if (name == "ZOOM") return ZoomCommand(*Drawing(), argument);
  if (name == "UCS") return UcsCommand(argument);
  if (name == "PLOT") return Plot(argument);
  if (name == "UNDO") {
    // Nothing left to undo is said, and is no failure.
    std::wstring undone;
    if (Drawing()->undoLog().undoLastGroup(&undone)) {
      acutPrintf(L"\nUndone: %ls\n", undone.c_str());
    } else {
      acutPrintf(L"\nNothing to undo\n");
    }
    return true;
  }
  return false;
}
