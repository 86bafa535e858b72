/*
 * Moves the stored record of a proxy through DWG and undo filers and through DXF, keeping its
 * items as opaque bytes. Writing to DXF packs the kept graphics and the items into one byte run,
 * sent as a bit count and hexadecimal chunks. Reading checks the count against the bytes received,
 * then splits the run again where the graphics end. The entity and object forms share one group
 * writer, which needs a text DXF writer that can number the original class. Readers hand over
 * their results only after their checks pass.
 */
#include "arx/AcDbProxy.h"

#include <charconv>

#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbDxfRead.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcGiDxfProxyGraphics.h"
#include "arx/AcGiProxyGraphics.h"
#include "arx/AcRxClass.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbProxyEntity, AcDbEntity, L"ACAD_PROXY_ENTITY", nullptr)
ACRX_DEFINE_BUILTIN_MEMBERS(AcDbProxyObject, AcDbObject, L"ACAD_PROXY_OBJECT", nullptr)

Acad::ErrorStatus AcDbProxyRecord::readFrom(AcDbDwgFiler* filer) {
  // Both parts are read into locals first, so a failed read leaves the record as it was. With a
  // file filer the name is not in the stream, and the one already set is kept.
  std::wstring name = className_;
  if (filer->filerType() != AcDb::kFileFiler && filer->readString(name) != Acad::eOk) return filer->filerStatus();
  std::string items;
  if (Acad::ErrorStatus es = filer->readRemainingItems(items); es != Acad::eOk) return es;
  className_ = std::move(name);
  items_ = std::move(items);
  return Acad::eOk;
}

// Mirrors the order of readFrom: the name has to come before the items, because reading the items
// takes everything that remains.
Acad::ErrorStatus AcDbProxyRecord::writeTo(AcDbDwgFiler* filer) const {
  if (filer->filerType() != AcDb::kFileFiler) filer->writeString(className_);
  if (Acad::ErrorStatus es = filer->writeStoredItems(items_); es != Acad::eOk) return es;
  return filer->filerStatus();
}

namespace {

constexpr Adesk::Int32 kEntityProxyId = 498;
constexpr Adesk::Int32 kObjectProxyId = 499;
// The proxy's own groups after its common data; graphics (in the DXF form) for entities.
Acad::ErrorStatus WriteProxyGroups(AcDbDxfFiler* filer, const ACHAR* marker, Adesk::Int32 proxyId,
                                   const AcDbProxyRecord& record, const std::string& keptGraphics,
                                   const std::string* dxfGraphics) {
  // A filer that is not a text DXF writer gives -1 here, just as an unnumbered class is negative,
  // so both end in eNotApplicable before any proxy group is written.
  auto* out = AcDbDxfTextWriter::cast(filer);
  const int classNumber = out != nullptr ? out->classNumber(record.originalClassName()) : -1;
  if (classNumber < 0) {
    return filer->setError(Acad::eNotApplicable, L"\nError: the class %ls of a proxy is not in the CLASSES section",
                           record.originalClassName().c_str());
  }
  filer->writeString(AcDb::kDxfSubclass, marker);
  filer->writeInt32(90, proxyId);
  // Class number 2, the third counting from 0, is written as 502; acdbReadDxfProxy subtracts the
  // 500 again to index its class names.
  filer->writeInt32(91, 500 + classNumber);
  if (dxfGraphics != nullptr && !dxfGraphics->empty()) {
    filer->writeInt32(92, static_cast<Adesk::Int32>(dxfGraphics->size()));
    filer->writeBinaryChunks(310, *dxfGraphics);
  }
  // The graphics go before the items, and the size in group 93 covers both. An object passes empty
  // graphics, yet they are still written, since the reader expects that part in front of the
  // items.
  AcDbDwgByteFiler data(AcDb::kFileFiler, nullptr);
  acdb_detail::WriteProxyGraphics(data, keptGraphics);
  data.writeStoredItems(record.items());
  acdbWriteDxfStoredItems(filer, data.bytes());
  filer->writeInt32(94, 0);
  filer->writeInt32(95, AcDb::kDHL_CURRENT);
  filer->writeInt16(70, 0);
  return filer->filerStatus();
}

// Accepts a whole number with spaces around it: " 498 " gives 498, while "49x" fails because the
// parse must reach the end of the text. from_chars skips no spaces itself, hence the trimming.
bool ParseInt(std::string_view text, long long& value) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
}

}  // namespace

Acad::ErrorStatus AcDbProxyEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  // Other programs draw the kept graphics; this host reads back the drawing file's form.
  std::string dxfGraphics;
  // A failure to build these graphics costs only groups 92 and 310 before the data; the kept
  // graphics are still written under 93.
  try {
    dxfGraphics = acgiDxfProxyGraphicsOf(const_cast<AcDbProxyEntity*>(this));
  } catch (...) {
    dxfGraphics.clear();
  }
  return WriteProxyGroups(filer, L"AcDbProxyEntity", kEntityProxyId, record(), graphics_, &dxfGraphics);
}

Acad::ErrorStatus AcDbProxyObject::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  return WriteProxyGroups(filer, L"AcDbProxyObject", kObjectProxyId, record(), std::string(), nullptr);
}

Acad::ErrorStatus acdbWriteDxfStoredItems(AcDbDxfFiler* filer, std::string_view items) {
  filer->writeInt32(kDxfStoredItemsBits, static_cast<Adesk::Int32>(items.size() * 8));
  return filer->writeBinaryChunks(kDxfStoredItemsChunk, items);
}

Acad::ErrorStatus acdbReadDxfStoredItems(AcDbDxfFiler* filer, std::string& items) {
  resbuf rb;
  const Acad::ErrorStatus first = filer->readItem(&rb);
  // A bad value has been said by the reader with its group code.
  if (first != Acad::eOk && first != Acad::eEndOfObject) return first;
  // The end of the object gets this far too, so a missing size group is reported like a wrong one.
  if (first != Acad::eOk || rb.restype != kDxfStoredItemsBits) {
    return filer->setError(Acad::eInvalidDxfCode, L"\nError: expected group code %d", kDxfStoredItemsBits);
  }
  const long long bits = rb.resval.rlong;
  std::string bytes;
  for (;;) {
    const Acad::ErrorStatus es = filer->readItem(&rb);
    if (es == Acad::eEndOfObject) break;
    if (es != Acad::eOk) return es;
    if (rb.restype != kDxfStoredItemsChunk) {
      // The group after the chunks belongs to the caller, which gets it from its next read.
      filer->pushBackItem();
      break;
    }
    const std::wstring* whole = filer->itemText();
    const std::wstring_view hex = whole != nullptr ? std::wstring_view(*whole) : std::wstring_view(acdb_detail::Text(rb));
    if (!acdbAppendBinaryChunk(hex, bytes)) {
      return filer->setError(Acad::eInvalidDxfCode, L"\nError: a binary chunk (group %d) that is no hexadecimal text",
                             kDxfStoredItemsChunk);
    }
  }
  // The match must be exact: 80 bits announced need 10 bytes. Until it holds, the caller's items
  // are untouched.
  if (bits != static_cast<long long>(bytes.size()) * 8) {
    return filer->setError(Acad::eInvalidDxfCode, L"\nError: %lld bits of stored items announced, %zu bytes given",
                           bits, bytes.size());
  }
  items = std::move(bytes);
  return filer->filerStatus();
}

bool acdbReadDxfProxy(const std::vector<AcDbDxfGroup>& groups, size_t first, size_t last,
                      const std::vector<std::wstring>& classNames, AcDbDxfProxyData& data) {
  // Without a proxy marker the scan stops at last, the loop below reads nothing, and the zero
  // proxyId makes the result false.
  size_t i = first;
  while (i < last && !(groups[i].code == AcDb::kDxfSubclass &&
                       (groups[i].value == "AcDbProxyEntity" || groups[i].value == "AcDbProxyObject"))) {
    ++i;
  }
  long long proxyId = 0;
  long long classId = 0;
  long long bits = -1;
  std::string payload;
  for (++i; i < last; ++i) {
    const AcDbDxfGroup& group = groups[i];
    if (group.code == 90 && !ParseInt(group.value, proxyId)) return false;
    if (group.code == 91 && !ParseInt(group.value, classId)) return false;
    if (group.code == kDxfStoredItemsBits && !ParseInt(group.value, bits)) return false;
    // The chunks after 93 are the data; those after 92 the graphics other programs draw.
    if (group.code == kDxfStoredItemsChunk && bits >= 0 && !acdbAppendBinaryChunk(group.value, payload)) return false;
  }
  // With three class names, 500 to 502 are accepted. If group 93 never came, bits is still -1,
  // which no payload size can equal.
  if ((proxyId != kEntityProxyId && proxyId != kObjectProxyId) || classId < 500 ||
      classId - 500 >= static_cast<long long>(classNames.size()) || bits != static_cast<long long>(payload.size()) * 8) {
    return false;
  }
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, payload);
  std::string graphics;
  if (!acdb_detail::ReadProxyGraphics(in, graphics)) return false;
  data.className = classNames[static_cast<size_t>(classId - 500)];
  data.graphics = std::move(graphics);
  // Reading the graphics left the filer at their end, so the rest of the payload is the items.
  data.items = payload.substr(in.position());
  return true;
}

bool AcDbProxyEntity::subWorldDraw(AcGiWorldDraw* mode) {
  acgiDrawProxyGraphics(graphics_, mode);
  return true;
}

// For a proxy the pointer leads into the name held by its record, so it must not be used after
// that name changes or the object is gone.
const ACHAR* acdbStoredClassName(const AcDbObject* obj) {
  if (const auto* entity = AcDbProxyEntity::cast(obj); entity != nullptr) return entity->originalClassName();
  if (const auto* object = AcDbProxyObject::cast(obj); object != nullptr) return object->originalClassName();
  return obj->isA()->name();
}
