/*
 * Holds a DXF record as its type name and a flat list of decoded groups, and gives it back to DXF
 * or to the drawing file. One list carries the record's own groups, then its sub-entities, each
 * begun by a group 0. An escaped-carets mark may follow a group; it is a note about the text
 * before it and does not reach the DXF output. Code that walks the list must allow for both.
 */
#include "arx/AcDbDxfRecord.h"

#include <algorithm>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfRecordDrawing.h"
#include "arx/AcRxClass.h"

namespace {
AcRxObject* NewRecordEntity() { return new AcDbDxfRecordEntity; }
AcRxObject* NewRecordObject() { return new AcDbDxfRecordObject; }
}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbDxfRecordEntity, AcDbEntity, L"", NewRecordEntity)
ACRX_DEFINE_BUILTIN_MEMBERS(AcDbDxfRecordObject, AcDbObject, L"", NewRecordObject)

void AcDbDxfRecordData::assign(std::string_view type, const std::vector<AcDbDxfGroup>& groups, size_t first,
                               size_t last, AcDbDxfEncoding encoding) {
  type_ = AcDbDxfTextWriter::decodeText(type, encoding);
  groups_.clear();
  groups_.reserve(last - first);
  for (size_t i = first; i < last; ++i) {
    groups_.push_back({static_cast<Adesk::Int16>(groups[i].code), AcDbDxfTextWriter::decodeText(groups[i].value, encoding)});
    // The mark goes directly behind its group, since writeTo looks for it only at the next index.
    if (AcDbDxfTextWriter::escapesPlainCarets(groups[i].value)) groups_.push_back({AcDbDxfTextWriter::kEscapedCaretsMark, {}});
  }
}

Acad::ErrorStatus AcDbDxfRecordData::writeTo(AcDbDxfFiler* filer, const AcDbHandle& handle) const {
  auto* out = AcDbDxfTextWriter::cast(filer);
  if (out == nullptr) return Acad::eNotApplicable;
  // The record's own handle group stands first; one read without a handle gets it there.
  // Handles of its sub-entities (after a 0 group) are theirs, as they were.
  // A record read without an owner (R12 gives none) names the one it has, and each of
  // its sub-entities the record's entity, after its own handle: readers that link
  // sub-entities by owner would drop them otherwise.
  size_t from = 0;
  // The stored handle is skipped because the current one is written in any case, so the record
  // never carries two.
  if (!groups_.empty() && groups_.front().code == AcDb::kDxfHandle) from = 1;
  out->writeAcDbHandle(AcDb::kDxfHandle, handle);
  // The search stops at the first 0 or 330. A 0 found first, or neither, means the record itself
  // names no owner, since later 330 groups belong to sub-entities.
  const auto own = std::find_if(groups_.begin(), groups_.end(), [](const Group& g) {
    return g.code == 0 || g.code == AcDb::kDxfSoftPointerId;
  });
  AcDbObjectId self;
  if (own == groups_.end() || own->code == 0) {
    AcDbDatabase* db = filer->database();
    if (db != nullptr && db->getAcDbObjectId(self, false, handle) == Acad::eOk && self.stub()->object != nullptr) {
      out->writeObjectId(AcDb::kDxfSoftPointerId, self.stub()->object->ownerId());
    }
  }
  bool ownerDue = false;
  for (size_t i = from; i < groups_.size(); ++i) {
    const Group& group = groups_[i];
    if (group.code == AcDbDxfTextWriter::kEscapedCaretsMark) continue;
    // The owner waits until the sub-entity's handle is out. For 0 VERTEX, 5, 8 it is written
    // between 5 and 8; for 0 SEQEND, 8 it comes straight after the 0.
    if (ownerDue && !(group.code == AcDb::kDxfHandle && groups_[i - 1].code == 0)) {
      out->writeAcDbHandle(AcDb::kDxfSoftPointerId, handle);
      ownerDue = false;
    }
    const bool escaped = i + 1 < groups_.size() && groups_[i + 1].code == AcDbDxfTextWriter::kEscapedCaretsMark;
    out->writeRaw(group.code, escaped ? out->encodeEscapingCarets(group.value) : out->encode(group.value));
    if (group.code == 0) {
      // Looks ahead only as far as the next 0, so an owner in a later sub-entity does not count
      // for this one.
      size_t next = i + 1;
      while (next < groups_.size() && groups_[next].code != 0 && groups_[next].code != AcDb::kDxfSoftPointerId) ++next;
      ownerDue = next == groups_.size() || groups_[next].code == 0;
    }
  }
  // Covers a last sub-entity that ends with its 0 or its handle, where no further group triggered
  // the write.
  if (ownerDue) out->writeAcDbHandle(AcDb::kDxfSoftPointerId, handle);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDxfRecordData::dwgIn(AcDbDwgFiler* filer) {
  std::wstring type;
  Adesk::UInt32 count = 0;
  filer->readString(type);
  filer->readUInt32(&count);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Groups gather in a local list and are moved in at the end, so a failed read leaves the record
  // as it was.
  std::vector<Group> groups;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    Group group{};
    filer->readInt16(&group.code);
    filer->readString(group.value);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    groups.push_back(std::move(group));
  }
  type_ = std::move(type);
  groups_ = std::move(groups);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfRecordData::dwgOut(AcDbDwgFiler* filer) const {
  filer->writeString(type_);
  // The count includes the marks, which are stored like other groups and so survive a save. The
  // order here must match dwgIn.
  filer->writeUInt32(static_cast<Adesk::UInt32>(groups_.size()));
  for (const Group& group : groups_) {
    filer->writeInt16(group.code);
    filer->writeString(group.value);
  }
  return filer->filerStatus();
}

// The two record classes carry their type per object, so they are asked before the class's DXF
// name is used.
std::wstring acdbDxfTypeOf(const AcDbObject* obj) {
  if (const auto* entity = AcDbDxfRecordEntity::cast(obj); entity != nullptr) return entity->dxfType();
  if (const auto* object = AcDbDxfRecordObject::cast(obj); object != nullptr) return object->dxfType();
  return obj->isA()->dxfName();
}

bool AcDbDxfRecordEntity::subWorldDraw(AcGiWorldDraw* mode) {
  acdbDrawDxfRecord(data(), database(), mode);
  return true;
}

// Gives a half-open range from the first 1001 to the first sub-entity. Codes 5, 8, 1001, 1000, 0,
// 8 give 2 and 4. Without a 1001 both ends fall on the first 0, or on the end of the list, which
// is where new extended data belongs.
std::pair<size_t, size_t> AcDbDxfRecordData::extendedDataRange() const {
  const auto own = std::find_if(groups_.begin(), groups_.end(), [](const Group& g) { return g.code == 0; });
  const auto first =
      std::find_if(groups_.begin(), own, [](const Group& g) { return g.code == AcDb::kDxfRegAppName; });
  return {static_cast<size_t>(first - groups_.begin()), static_cast<size_t>(own - groups_.begin())};
}

AcDbXDataGroups AcDbDxfRecordData::extendedData() const {
  const auto [first, last] = extendedDataRange();
  AcDbXDataGroups out;
  for (size_t i = first; i < last; ++i) {
    // Marks mean something only inside this list, so callers get the plain groups.
    if (groups_[i].code != AcDbDxfTextWriter::kEscapedCaretsMark) out.push_back({groups_[i].code, groups_[i].value});
  }
  return out;
}

void AcDbDxfRecordData::setExtendedData(const AcDbXDataGroups& xdata) {
  const auto [first, last] = extendedDataRange();
  std::vector<Group> replacement;
  replacement.reserve(xdata.size());
  for (const AcDbXDataGroup& group : xdata) replacement.push_back({group.code, group.value});
  // Erasing yields the position for the insert, even for an empty range, so the data lands ahead
  // of any sub-entity. Empty xdata simply removes the old groups.
  const auto at = groups_.erase(groups_.begin() + static_cast<std::ptrdiff_t>(first),
                                groups_.begin() + static_cast<std::ptrdiff_t>(last));
  groups_.insert(at, replacement.begin(), replacement.end());
}
