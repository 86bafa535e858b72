/*
 * Supplies the default behaviour of the typed filer and the item queue that a carrier may use. The
 * typed operations do nothing and answer eOk until a carrier overrides them. ReadItem and
 * WriteItem choose the kind from the argument's C++ type and call the matching typed operation,
 * which is virtual, so the call ends in the carrier's override. The queue is separate from both:
 * only PushItem and PopItem touch it.
 */
#include "filing/MvFiler.h"

MvFiler::MvFiler() = default;
MvFiler::~MvFiler() = default;

// The base Reads leave the target as it was, so after an eOk from here the caller still holds its
// earlier value.
MvDef::ErrorStatus MvFiler::ReadString(std::string*) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::WriteString(std::string) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::ReadInt(int*) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::WriteInt(int) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::ReadULong(std::uint32_t*) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::WriteULong(std::uint32_t) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::ReadBoolean(bool*) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::WriteBoolean(bool) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::ReadDouble(double*) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::WriteDouble(double) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::ReadPoint(AcGePoint3d*) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::WritePoint(AcGePoint3d) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::ReadVector(AcGeVector3d*) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::WriteVector(AcGeVector3d) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::ReadSituation(MvSituation*) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::WriteSituation(MvSituation) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::ReadCircDim(MvCircDim*) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::WriteCircDim(MvCircDim) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::ReadRectDim(MvRectDim*) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::WriteRectDim(MvRectDim) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::ReadFlatOvalDim(MvFlatOvalDim*) { return MvDef::eOk; }
MvDef::ErrorStatus MvFiler::WriteFlatOvalDim(MvFlatOvalDim) { return MvDef::eOk; }

// A carrier that overrides only the typed operations is served by these overloads too, because
// each one makes a virtual call.
MvDef::ErrorStatus MvFiler::ReadItem(MvFlatOvalDim* value) { return ReadFlatOvalDim(value); }
MvDef::ErrorStatus MvFiler::ReadItem(MvRectDim* value) { return ReadRectDim(value); }
MvDef::ErrorStatus MvFiler::ReadItem(MvCircDim* value) { return ReadCircDim(value); }
MvDef::ErrorStatus MvFiler::ReadItem(MvSituation* value) { return ReadSituation(value); }
MvDef::ErrorStatus MvFiler::ReadItem(AcGeVector3d* value) { return ReadVector(value); }
MvDef::ErrorStatus MvFiler::ReadItem(AcGePoint3d* value) { return ReadPoint(value); }
MvDef::ErrorStatus MvFiler::ReadItem(double* value) { return ReadDouble(value); }
MvDef::ErrorStatus MvFiler::ReadItem(bool* value) { return ReadBoolean(value); }
MvDef::ErrorStatus MvFiler::ReadItem(std::uint32_t* value) { return ReadULong(value); }
MvDef::ErrorStatus MvFiler::ReadItem(int* value) { return ReadInt(value); }
MvDef::ErrorStatus MvFiler::ReadItem(std::string* value) { return ReadString(value); }

// The static type of the argument decides what is filed: WriteItem(1) files an Int, WriteItem(1.0)
// a Double and WriteItem(true) a Boolean. Changing a field's type therefore changes the stored
// record, and its reader has to change with it.
MvDef::ErrorStatus MvFiler::WriteItem(MvFlatOvalDim value) { return WriteFlatOvalDim(value); }
MvDef::ErrorStatus MvFiler::WriteItem(MvRectDim value) { return WriteRectDim(value); }
MvDef::ErrorStatus MvFiler::WriteItem(MvCircDim value) { return WriteCircDim(value); }
MvDef::ErrorStatus MvFiler::WriteItem(MvSituation value) { return WriteSituation(value); }
MvDef::ErrorStatus MvFiler::WriteItem(AcGeVector3d value) { return WriteVector(value); }
MvDef::ErrorStatus MvFiler::WriteItem(AcGePoint3d value) { return WritePoint(value); }
MvDef::ErrorStatus MvFiler::WriteItem(double value) { return WriteDouble(value); }
MvDef::ErrorStatus MvFiler::WriteItem(bool value) { return WriteBoolean(value); }
MvDef::ErrorStatus MvFiler::WriteItem(std::uint32_t value) { return WriteULong(value); }
MvDef::ErrorStatus MvFiler::WriteItem(int value) { return WriteInt(value); }
MvDef::ErrorStatus MvFiler::WriteItem(std::string value) { return WriteString(std::move(value)); }

// The queue entry is a unique_ptr, so the caller must not delete the item or push the same pointer
// twice.
MvDef::ErrorStatus MvFiler::PushItem(MvFilerItem* item) {
  items.emplace_back(item);
  return MvDef::eOk;
}

// On eOk the caller has to free the item. A null entry is removed like any other but answers
// eFilerError, so one null pushed between two items costs one failed pop, and the next pop gives
// the second item.
MvDef::ErrorStatus MvFiler::PopItem(MvFilerItem** item) {
  // Calling front on an empty deque is undefined, so this case is answered first.
  if (items.empty()) {
    *item = nullptr;
    return MvDef::eFilerError;
  }
  *item = items.front().release();
  // The entry was released beforehand and is null by now; otherwise removing it would delete the
  // item being handed out.
  items.pop_front();
  return *item ? MvDef::eOk : MvDef::eFilerError;
}
