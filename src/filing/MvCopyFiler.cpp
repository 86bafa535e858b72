/*
 * Keeps a copy of each filed value as a typed item in the base class's first-in first-out queue.
 * The Write operations go through Put, which appends an item; the Read operations go through Take,
 * which removes the front one and checks its kind. Nothing is converted or searched for, so reads
 * must follow the writes in the same order and with the same kinds. MvCopyFields runs both halves
 * over one filer.
 */
#include "filing/MvCopyFiler.h"

#include <memory>

#include "object/MvObject.h"

// Item is named by the caller and T is deduced from the argument. PushItem takes ownership of the
// new item and answers eOk, so that is the status of every Write below.
template <class Item, class T>
MvDef::ErrorStatus MvCopyFiler::Put(T value) {
  return PushItem(new Item(std::move(value)));
}

// The item leaves the queue even when its kind is wrong: after WriteInt(5) and WriteString("a"),
// ReadDouble drops the 5 and answers eFilerError, and the next ReadString still gets "a".
template <class Item, class T>
MvDef::ErrorStatus MvCopyFiler::Take(T* target) {
  MvFilerItem* raw = nullptr;
  MvDef::ErrorStatus status = PopItem(&raw);
  // Owns the popped item before any check, so each return below frees it.
  std::unique_ptr<MvFilerItem> item(raw);
  if (status != MvDef::eOk) return status;
  // The static_cast below relies on this match.
  if (item->GetType() != Item::kType) return MvDef::eFilerError;
  // A null target skips one value: the item is consumed and eOk answered.
  if (target) *target = std::move(static_cast<Item*>(item.get())->value);
  return MvDef::eOk;
}

MvDef::ErrorStatus MvCopyFiler::ReadString(std::string* v) { return Take<MvFilerString>(v); }
MvDef::ErrorStatus MvCopyFiler::WriteString(std::string v) { return Put<MvFilerString>(std::move(v)); }
MvDef::ErrorStatus MvCopyFiler::ReadInt(int* v) { return Take<MvFilerInt>(v); }
MvDef::ErrorStatus MvCopyFiler::WriteInt(int v) { return Put<MvFilerInt>(v); }
MvDef::ErrorStatus MvCopyFiler::ReadULong(std::uint32_t* v) { return Take<MvFilerULong>(v); }
MvDef::ErrorStatus MvCopyFiler::WriteULong(std::uint32_t v) { return Put<MvFilerULong>(v); }
MvDef::ErrorStatus MvCopyFiler::ReadBoolean(bool* v) { return Take<MvFilerBoolean>(v); }
MvDef::ErrorStatus MvCopyFiler::WriteBoolean(bool v) { return Put<MvFilerBoolean>(v); }
MvDef::ErrorStatus MvCopyFiler::ReadDouble(double* v) { return Take<MvFilerDouble>(v); }
MvDef::ErrorStatus MvCopyFiler::WriteDouble(double v) { return Put<MvFilerDouble>(v); }
MvDef::ErrorStatus MvCopyFiler::ReadPoint(AcGePoint3d* v) { return Take<MvFilerPoint>(v); }
MvDef::ErrorStatus MvCopyFiler::WritePoint(AcGePoint3d v) { return Put<MvFilerPoint>(v); }
MvDef::ErrorStatus MvCopyFiler::ReadVector(AcGeVector3d* v) { return Take<MvFilerVector>(v); }
MvDef::ErrorStatus MvCopyFiler::WriteVector(AcGeVector3d v) { return Put<MvFilerVector>(v); }
MvDef::ErrorStatus MvCopyFiler::ReadSituation(MvSituation* v) { return Take<MvFilerSituation>(v); }
MvDef::ErrorStatus MvCopyFiler::WriteSituation(MvSituation v) { return Put<MvFilerSituation>(v); }
MvDef::ErrorStatus MvCopyFiler::ReadCircDim(MvCircDim* v) { return Take<MvFilerCircDim>(v); }
MvDef::ErrorStatus MvCopyFiler::WriteCircDim(MvCircDim v) { return Put<MvFilerCircDim>(v); }
MvDef::ErrorStatus MvCopyFiler::ReadRectDim(MvRectDim* v) { return Take<MvFilerRectDim>(v); }
MvDef::ErrorStatus MvCopyFiler::WriteRectDim(MvRectDim v) { return Put<MvFilerRectDim>(v); }
MvDef::ErrorStatus MvCopyFiler::ReadFlatOvalDim(MvFlatOvalDim* v) { return Take<MvFilerFlatOvalDim>(v); }
MvDef::ErrorStatus MvCopyFiler::WriteFlatOvalDim(MvFlatOvalDim v) { return Put<MvFilerFlatOvalDim>(v); }

void MvCopyFields(MvObject& source, MvObject& target) {
  MvCopyFiler filer;
  // Must come first, since InFields can only take what is already queued. Both calls share the
  // filer, so a record version set on it while writing is still there for reading. The filer
  // statuses are not looked at here; items left unread are freed with the filer.
  source.OutFields(&filer);
  target.InFields(&filer);
}
