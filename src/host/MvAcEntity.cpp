#include "host/MvAcEntity.h"

#include <charconv>
#include <cmath>
#include <map>
#include <new>
#include <set>
#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfFiler.h"
#include "arx/AcDbIdMapping.h"
#include "arx/AcUt.h"
#include "dataproduct/VDynamicGeometryProduct.h"
#include "dyngeom/DynamicGeometryLeaf.h"
#include "product/MvAcisModeler.h"
#include "host/MvAcBodyCache.h"
#include "object/MvAcClassRegistration.h"
#include "host/MvAcProductInterface.h"
#include "product/MvProduct.h"
#include "util/MvUtil.h"

namespace {

constexpr double kUnitTolerance = 1e-5;

AcRxClass* gpDesc = nullptr;  // owned by the host's class dictionary while registered

AcRxObject* NewEntity() { return new (std::nothrow) MvAcEntity; }

// The decimal count of the entry; text that is no number counts 0.
int ParseCount(const std::string& text) {
  int count = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
  return ec == std::errc() ? count : 0;
}

// The ids of the blocks of the entity's drawing that the map's values name, in key
// order (a block named twice is listed twice).
std::vector<AcDbObjectId> NamedBlocks(const MvAcEntity& entity, const std::map<std::string, std::string>& map) {
  std::vector<AcDbObjectId> ids;
  AcDbDatabase* db = entity.database();
  AcDbBlockTable* blocks = nullptr;
  if (db == nullptr || db->getSymbolTable(blocks, AcDb::kForRead) != Acad::eOk) return ids;
  for (const auto& [key, value] : map) {
    AcDbObjectId id;
    if (!value.empty() && blocks->getAt(ToWideString(value).c_str(), id) == Acad::eOk) ids.push_back(id);
  }
  blocks->close();
  return ids;
}

}  // namespace

AcRxClass* MvAcEntity::desc() { return gpDesc; }

AcRxClass* MvAcEntity::isA() const { return desc(); }

void MvAcEntity::rxInit() { rxInit(nullptr); }

void MvAcEntity::rxInit(AppNameChangeFuncPtr appNameChange) {
  MvAcRegisterClass(gpDesc, MvAcClassInfo(kClassName, L"AcDbEntity", L"MV_HVAC_ENTITY", NewEntity), appNameChange);
}

void MvAcEntity::rxUninit() { MvAcDeleteClass(gpDesc); }

MvAcEntity::MvAcEntity() = default;

MvAcEntity::MvAcEntity(const MvProductId& id) : productId(id) {}

MvAcEntity::~MvAcEntity() {
  if (!productId.IsNull()) MvAcProductInterface::DeleteProduct(productId);
}

MvProduct* MvAcEntity::GetProduct() const {
  MvProductId id = productId;
  MvProduct* product = MvAcProductInterface::GetProduct(id);
  // Whoever reaches the product through an entity open for write, or through one outside
  // a database, which is never opened, may change it.
  if (product != nullptr && (isWriteEnabled() || objectId().isNull())) product->bodyKey = 0;
  return product;
}

MvProduct* MvAcEntity::ProductToChange() {
  MvProduct* product = GetProduct();
  if (product != nullptr) product->bodyKey = 0;
  return product;
}

Acad::ErrorStatus MvAcEntity::subOpen(AcDb::OpenMode mode) {
  if (mode == AcDb::kForWrite) DropBodyKey();
  return AcDbEntity::subOpen(mode);
}

Acad::ErrorStatus MvAcEntity::subClose() {
  // What a write opening changed after a drawing within it is caught here.
  if (isWriteEnabled()) DropBodyKey();
  return AcDbEntity::subClose();
}

void MvAcEntity::DropBodyKey() const {
  MvProductId id = productId;
  if (MvProduct* product = MvAcProductInterface::productTable.GetProduct(id)) product->bodyKey = 0;
}

MvProduct* GetProduct(MvAcEntity* entity) { return entity != nullptr ? entity->GetProduct() : nullptr; }

void MvAcEntity::UpdateHandle() {
  MvProduct* product = ProductToChange();
  if (product == nullptr || objectHandle().isNull()) return;
  product->handle.text = MvAcProductInterface::HandleToString(objectHandle());
}

void MvAcEntity::SetResolution(int facets) { MvAcisModeler::Global().SetResolution(facets); }

bool MvAcEntity::IsUnitVector(double x, double y, double z) {
  return std::fabs(std::sqrt(x * x + y * y + z * z) - 1.0) < kUnitTolerance;
}

void MvAcEntity::SavePartialUndoInfo() { assertWriteEnabled(true, true); }

void MvAcEntity::SetSituation() {
  assertWriteEnabled(false, true);
  GetProduct();
  AcDbDwgFiler* undo = undoFiler();
  if (undo == nullptr) return;
  undo->writeAddress(desc());
  MvAcProductInterface::DwgOutFields(undo);
}

void MvAcEntity::ReleaseProduct() {
  if (!productId.IsNull()) MvAcProductInterface::DeleteProduct(productId);
  productId.Reset();
  unread = Unread::kNone;
  unreadDwgRecord.clear();
  unreadDxfRecord.Clear();
  unreadGraphics.clear();
}

void MvAcEntity::keepReadProxyGraphics(std::string graphics) {
  if (HoldsUnreadRecord()) unreadGraphics = std::move(graphics);
}

void MvAcEntity::BindProduct(const MvProductId& read) {
  unread = Unread::kNone;
  unreadDwgRecord.clear();
  unreadDxfRecord.Clear();
  unreadGraphics.clear();
  if (productId.IsNull() || !MvAcProductInterface::ReplaceProduct(productId, read)) productId = read;
}

void MvAcEntity::ReportUnreadRecord(AcDb::FilerType filerType) const {
  // Undo and copies replay records already reported when the drawing was read.
  if (filerType != AcDb::kFileFiler) return;
  const wchar_t* why = L"is damaged";
  switch (MvAcProductInterface::lastRefusal) {
    case MvAcProductInterface::Refusal::kUnknownClass:
    case MvAcProductInterface::Refusal::kNewerVersion:
      why = L"cannot be read by this version";
      break;
    case MvAcProductInterface::Refusal::kForeignText:
      why = L"holds a text the drawing's code page (Windows-1252) cannot hold";
      break;
    case MvAcProductInterface::Refusal::kDamaged:
      break;
  }
  acutPrintf(L"\nThe product of entity %ls %ls; it is kept unchanged.\n", objectHandle().text().c_str(), why);
}

Acad::ErrorStatus MvAcEntity::KeepUnreadRecord(AcDbDwgFiler* filer, Adesk::Int64 start) {
  filer->resetFilerStatus();
  if (filer->seek(start, AcDb::kSeekFromStart) != Acad::eOk || filer->readRemainingItems(unreadDwgRecord) != Acad::eOk) {
    // A filer that cannot hand the record out again: the record is refused.
    unreadDwgRecord.clear();
    filer->setFilerStatus(MvAcProductInterface::kRecordRefused);
    return MvAcProductInterface::kRecordRefused;
  }
  unread = Unread::kDwg;
  // A record kept from a DXF file comes back as the groups it was, read as a product
  // when this build can.
  if (unreadDxfRecord.ReadCarrier(unreadDwgRecord, filer->database())) {
    unread = Unread::kDxf;
    unreadDwgRecord.clear();
    MvAcDxfRecordReader reader(unreadDxfRecord, filer->database());
    MvProductId read;
    if (MvAcProductInterface::DxfInFields(&reader, read) == Acad::eOk && reader.filerStatus() == Acad::eOk &&
        !read.IsNull()) {
      BindProduct(read);
      UpdateHandle();
      return Acad::eOk;
    }
    if (!read.IsNull()) MvAcProductInterface::DeleteProduct(read);
  }
  ReportUnreadRecord(filer->filerType());
  return Acad::eOk;
}

void MvAcEntity::ReadHardPointers(AcDbDwgFiler* filer) {
  MvProduct* product = GetProduct();
  if (product == nullptr || !product->properties) return;
  const auto entry = product->properties->find(kHardPointerCountKey);
  if (entry == product->properties->end()) return;
  const int count = ParseCount(entry->second);
  for (int i = 0; i < count; ++i) {
    AcDbHardPointerId id;
    if (filer->readHardPointerId(&id) != Acad::eOk) break;
  }
  product->properties->erase(kHardPointerCountKey);
}

Acad::ErrorStatus MvAcEntity::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  const Adesk::Int64 start = filer->tell();
  MvProductId read;
  const Acad::ErrorStatus es = MvAcProductInterface::DwgInFields(filer, read);
  if (es == MvAcProductInterface::kRecordRefused) {
    ReleaseProduct();
    return KeepUnreadRecord(filer, start);
  }
  if (!read.IsNull()) BindProduct(read);
  if (es != Acad::eOk) return es;
  ReadHardPointers(filer);
  UpdateHandle();
  return filer->filerStatus();
}

Acad::ErrorStatus MvAcEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  if (unread == Unread::kDwg) {
    filer->writeStoredItems(unreadDwgRecord);
    return filer->filerStatus();
  }
  if (unread == Unread::kDxf) return unreadDxfRecord.WriteCarrier(filer);
  MvProduct* product = GetProduct();
  std::vector<AcDbObjectId> blocks;
  if (product != nullptr && product->properties) {
    product->properties->erase(kHardPointerCountKey);
    blocks = NamedBlocks(*this, *product->properties);
    if (!blocks.empty()) {
      (*product->properties)[kHardPointerCountKey] = FormatNumber(static_cast<double>(blocks.size()), 0);
    }
  }
  // The look-up above may have made another product current.
  GetProduct();
  const Acad::ErrorStatus es = MvAcProductInterface::DwgOutFields(filer);
  if (product != nullptr && product->properties) {
    // After a refused record the pointers would be read as the record.
    if (es == Acad::eOk) {
      for (const AcDbObjectId& id : blocks) filer->writeHardPointerId(id);
    }
    product->properties->erase(kHardPointerCountKey);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus MvAcEntity::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  if (AcDbEntity::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
  // Without its marker the object's own data cannot be told from damage: the object is
  // refused rather than read back without it.
  if (!filer->atSubclassData(kClassName)) {
    return filer->setError(L"\nError: the subclass marker %ls is missing or damaged", kClassName);
  }
  MvAcDxfRecord record;
  if (record.ReadFrom(filer) != Acad::eOk) return filer->filerStatus();
  // An entity that held no product filed only the marker: it reads back without one.
  if (record.IsEmpty()) {
    ReleaseProduct();
    return filer->filerStatus();
  }
  MvAcDxfRecordReader reader(record, filer->database());
  MvProductId read;
  const Acad::ErrorStatus es = MvAcProductInterface::DxfInFields(&reader, read);
  if (es == MvAcProductInterface::kRecordRefused) {
    ReleaseProduct();
    // A record kept from a drawing file comes back as the items it was, read as a
    // product when this build can.
    if (std::string items; record.ReadDrawingCarrier(items)) {
      AcDbDwgByteFiler carried(AcDb::kFileFiler, filer->database(), items);
      MvProductId carriedProduct;
      if (MvAcProductInterface::DwgInFields(&carried, carriedProduct) == Acad::eOk && !carriedProduct.IsNull()) {
        BindProduct(carriedProduct);
        ReadHardPointers(&carried);
        if (carried.filerStatus() == Acad::eOk && carried.atEnd()) {
          UpdateHandle();
          return filer->filerStatus();
        }
        ReleaseProduct();
      } else if (!carriedProduct.IsNull()) {
        MvAcProductInterface::DeleteProduct(carriedProduct);
      }
      unreadDwgRecord = std::move(items);
      unread = Unread::kDwg;
    } else {
      unreadDxfRecord = std::move(record);
      unread = Unread::kDxf;
    }
    ReportUnreadRecord(filer->filerType());
    return filer->filerStatus();
  }
  // Wrong groups are reported through the host filer, as if it had been read directly.
  if (reader.filerStatus() != Acad::eOk) filer->setError(reader.filerStatus(), L"%ls", reader.errorMessage().c_str());
  if (!read.IsNull()) BindProduct(read);
  if (es != Acad::eOk) return es;
  UpdateHandle();
  return filer->filerStatus();
}

Acad::ErrorStatus MvAcEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, kClassName);
  if (unread == Unread::kDxf) return unreadDxfRecord.WriteTo(filer);
  if (unread == Unread::kDwg) return MvAcDxfRecord::WriteDrawingCarrier(filer, unreadDwgRecord);
  GetProduct();
  MvAcProductInterface::DxfOutFields(filer);
  return filer->filerStatus();
}

void MvAcEntity::reliedReferences(std::vector<AcDbReliedReference>& out) const {
  if (unread != Unread::kNone) return;
  // It builds its body and joints and explodes by its definition: without one it would
  // draw nothing and explode into nothing.
  if (const auto* product = VDynamicGeometryProduct::Cast(GetProduct()); product != nullptr) {
    out.push_back({product->GetProductDefinitionId(), DynamicGeometryLeaf::desc(), L"the definition of its product"});
  }
}

Acad::ErrorStatus MvAcEntity::applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj) {
  if (classObj != desc()) return AcDbEntity::applyPartialUndo(undoFiler, classObj);
  MvProductId restored;
  const Acad::ErrorStatus es = MvAcProductInterface::DwgInFields(undoFiler, restored);
  if (es != Acad::eOk) return es;
  BindProduct(restored);
  recordGraphicsModified(true);
  return Acad::eOk;
}

Acad::ErrorStatus MvAcEntity::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                           bool isPrimary) const {
  return AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus MvAcEntity::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                             bool isPrimary) const {
  const Acad::ErrorStatus es = AcDbEntity::subWblockClone(owner, clone, idMap, isPrimary);
  MvProduct* product = GetProduct();
  if (product == nullptr || !product->properties) return es;
  AcDbDatabase* dest = nullptr;
  idMap.destDb(dest);
  if (database() == nullptr || dest == nullptr || dest == database()) return es;
  const std::vector<AcDbObjectId> named = NamedBlocks(*this, *product->properties);
  const std::set<AcDbObjectId> blocks(named.begin(), named.end());
  AcDbBlockTable* destBlocks = nullptr;
  // A block table open already belongs to a clone of a block in progress, which takes
  // the named blocks along as the entity's hard pointers.
  if (blocks.empty() || dest->getBlockTable(destBlocks, AcDb::kForWrite) != Acad::eOk) return es;
  for (const AcDbObjectId& id : blocks) {
    AcDbIdPair pair(id, AcDbObjectId::kNull, false);
    if (idMap.compute(pair)) continue;
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) continue;
    AcDbObject* blockClone = nullptr;
    record->wblockClone(destBlocks, blockClone, idMap, false);
    if (blockClone != nullptr) blockClone->close();
    record->close();
  }
  destBlocks->close();
  return es;
}

MvAcEntity* OpenMvAcEntity(const AcDbObjectId& id, AcDb::OpenMode mode, bool openErased) {
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, mode, openErased) != Acad::eOk) return nullptr;
  MvAcEntity* entity = MvAcEntity::cast(object);
  if (entity == nullptr) object->close();
  return entity;
}

MvProduct* OpenProduct(const AcDbObjectId& id, MvAcEntity*& entity, AcDb::OpenMode mode, bool openErased) {
  entity = OpenMvAcEntity(id, mode, openErased);
  return entity != nullptr ? entity->GetProduct() : nullptr;
}
