#include "arx/AcDbDxfLayouts.h"

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbDxfTextFiler.h"
#include "arx/AcDbLayout.h"

namespace {

// Where a dictionary's entries begin in its written groups: after its subclass marker and
// the hard-owner flag its own writer gives.
constexpr std::string_view kEntriesFollow = "AcDbDictionary\n281\n1\n";

// The search starts at the offset, so a dictionary written earlier into the same text is not
// matched. Text without the marker and flag stays as it is.
void InsertEntries(std::string& text, size_t from, const std::string& entries) {
  const size_t at = text.find(kEntriesFollow, from);
  if (at != std::string::npos) text.insert(at + kEntriesFollow.size(), entries);
}

std::string Entry(const std::wstring& key, const AcDbHandle& handle) {
  return "  3\n" + AcDbDxfTextWriter::encodeText(key) + "\n350\n" + AcDbDxfTextWriter::encodeText(handle.text()) + "\n";
}

}  // namespace

AcDbDxfMissingLayouts::AcDbDxfMissingLayouts(const AcDbDatabase& db, Adesk::UInt64& nextHandle)
    : namedObjects_(db.namedObjectsDictionaryId()) {
  AcDbLayoutManager manager;
  AcDbBlockTable* blocks = nullptr;
  // Leaving here keeps layouts_ empty, which turns both other methods into no-ops.
  if (namedObjects_.isNull() || const_cast<AcDbDatabase&>(db).getSymbolTable(blocks, AcDb::kForRead) != Acad::eOk) {
    return;
  }
  AcDbObjectId model, paper;
  blocks->getAt(ACDB_MODEL_SPACE, model);
  blocks->getAt(ACDB_PAPER_SPACE, paper);
  blocks->close();
  if (AcDbDictionary* nod = nullptr; acdbOpenObject(nod, namedObjects_, AcDb::kForRead) == Acad::eOk) {
    nod->getAt(AcDbLayoutManager::kLayoutDictionary, dictionary_);
    nod->close();
  }
  const auto missing = [&](const AcDbObjectId& block) {
    return !block.isNull() && manager.findLayoutOfBlock(block, &db).isNull();
  };
  const bool modelMissing = missing(model), paperMissing = missing(paper);
  // Returns before a handle is taken, so a complete drawing leaves nextHandle unmoved.
  if (!modelMissing && !paperMissing) return;
  // The order fixes the handles: with nextHandle at 0x50 and everything missing, the dictionary
  // gets 0x50, Model 0x51 and the paper layout 0x52.
  if (dictionary_.isNull()) newDictionary_ = AcDbHandle(nextHandle++);
  if (modelMissing) layouts_.push_back({AcDbLayoutManager::kModelLayoutName, 0, AcDbHandle(nextHandle++), model});
  if (paperMissing) {
    std::wstring name = L"Layout1";
    // Takes the first free name: when Layout1 and Layout2 exist, the new one becomes Layout3.
    for (int n = 2; !manager.findLayoutNamed(name.c_str(), &db).isNull(); ++n) name = L"Layout" + std::to_wstring(n);
    // The first paper layout: after "Model" and every paper layout the drawing has.
    int order = 1;
    // Model adds nothing and each other layout adds one, so Model plus two paper layouts gives tab
    // order 3.
    for (const AcDbObjectId& id : manager.layoutIds(&db)) order += id == manager.findLayoutNamed(L"Model", &db) ? 0 : 1;
    layouts_.push_back({name, order, AcDbHandle(nextHandle++), paper});
  }
}

void AcDbDxfMissingLayouts::addEntries(const AcDbObject* obj, std::string& text, size_t from) const {
  if (layouts_.empty() || obj == nullptr) return;
  // Only the link to the new dictionary goes in here; its own layout entries are written with it
  // in writeObjects.
  if (obj->objectId() == namedObjects_ && !newDictionary_.isNull()) {
    InsertEntries(text, from, Entry(AcDbLayoutManager::kLayoutDictionary, newDictionary_));
  } else if (obj->objectId() == dictionary_ && !dictionary_.isNull()) {
    std::string entries;
    for (const Layout& layout : layouts_) entries += Entry(layout.name, layout.handle);
    InsertEntries(text, from, entries);
  }
}

void AcDbDxfMissingLayouts::writeObjects(AcDbDxfTextWriter& out) const {
  if (layouts_.empty()) return;
  // The layouts' owner is whichever dictionary lists them, so the 330 group agrees with the
  // entries.
  const AcDbHandle owner = newDictionary_.isNull() ? dictionary_.handle() : newDictionary_;
  if (!newDictionary_.isNull()) {
    out.writeString(0, L"DICTIONARY");
    out.writeAcDbHandle(5, newDictionary_);
    out.writeObjectId(330, namedObjects_);
    out.writeString(100, L"AcDbDictionary");
    out.writeInt16(281, 1);
    for (const Layout& layout : layouts_) {
      out.writeString(3, layout.name);
      out.writeAcDbHandle(350, layout.handle);
    }
  }
  for (const Layout& layout : layouts_) {
    out.writeString(0, L"LAYOUT");
    out.writeAcDbHandle(5, layout.handle);
    out.writeAcDbHandle(330, owner);
    AcDbLayout::writeDxfSettings(out, AcDbPlotSettings::k0degrees, layout.name, layout.tabOrder, layout.block);
  }
}
