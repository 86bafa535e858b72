/*
 * Items travel between typed calls and a flat run of bytes. Each write method hands its value to
 * put, which appends a tag byte and the raw value to the output buffer; each typed read goes
 * through take, which checks status, room and tag before it copies anything and moves on. Strings
 * and byte blocks add a length and a body after that head, and ids are translated to handles and
 * back through the database. The first failure recorded by fail stops later reads, while writes go
 * on appending and merely return the status, so a writer's caller must look at it before using the
 * bytes.
 */
#include "arx/AcDbDwgByteFiler.h"

#include <bit>
#include <cstring>
#include <cwchar>

#include "acge/AcGePoint2d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcRxClass.h"
#include "arx/AcUtText.h"

// Numbers are copied between memory and the buffer with memcpy, with no byte swapping, so the
// host's byte order is the stored one.
static_assert(std::endian::native == std::endian::little, "stored formats are little-endian");

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbDwgFiler, AcRxObject, L"", nullptr)
ACRX_DEFINE_BUILTIN_MEMBERS(AcDbDwgByteFiler, AcDbDwgFiler, L"", nullptr)

AcDbDwgByteFiler::AcDbDwgByteFiler(AcDb::FilerType type, AcDbDatabase* database) : type_(type), database_(database) {}

// The whole view is readable until setReadLimit narrows it. A writer keeps a limit of 0, so a read
// on it ends in eEndOfFile.
AcDbDwgByteFiler::AcDbDwgByteFiler(AcDb::FilerType type, AcDbDatabase* database, std::string_view bytes)
    : type_(type), database_(database), in_(bytes), limit_(bytes.size()) {}

inline void AcDbDwgByteFiler::put(Tag tag, const void* data, size_t size) {
  // An item of the fixed kinds (a point is the largest) goes in with one append.
  constexpr size_t kLargestFixed = 3 * sizeof(double);
  if (size <= kLargestFixed) {
    char item[1 + kLargestFixed];
    item[0] = static_cast<char>(tag);
    std::memcpy(item + 1, data, size);
    out_.append(item, 1 + size);
    return;
  }
  out_.push_back(static_cast<char>(tag));
  out_.append(static_cast<const char*>(data), size);
}

// Keeps the first failure: a later one is dropped and the caller gets the earlier status, which
// points nearer to the cause.
Acad::ErrorStatus AcDbDwgByteFiler::fail(Acad::ErrorStatus status) {
  if (status_ == Acad::eOk) status_ = status;
  return status_;
}

Acad::ErrorStatus AcDbDwgByteFiler::take(Tag tag, void* data, size_t size) {
  if (status_ != Acad::eOk) return status_;
  // The first test guards the second: a lowered limit or a seek can leave the position beyond the
  // limit, and the unsigned difference would then wrap to a huge number. The extra 1 is the tag,
  // so a double with 8 bytes left fails, as it needs 9.
  if (pos_ >= limit_ || limit_ - pos_ < size + 1) return fail(Acad::eEndOfFile);
  if (static_cast<unsigned char>(in_[pos_]) != tag) return fail(Acad::eDwgObjectImproperlyRead);
  std::memcpy(data, in_.data() + pos_ + 1, size);
  pos_ += size + 1;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgByteFiler::readString(std::wstring& value) {
  Adesk::UInt32 units = 0;
  const size_t start = pos_;
  if (take(kTagString, &units, sizeof units) != Acad::eOk) return status_;
  // The count is checked before the reserve below, so a damaged one cannot demand gigabytes. It is
  // widened before doubling because 0x80000000 units times 2 would be 0 in 32 bits.
  if (limit_ - pos_ < static_cast<size_t>(units) * 2) {
    // take has already passed the count; going back puts the reader on the item's tag again, as
    // after other failed takes.
    pos_ = start;
    return fail(Acad::eEndOfFile);
  }
  // Decoded into the caller's text, whose room is reused from one read to the next.
  std::wstring& text = value;
  text.clear();
  // The unit count is an upper bound, since a surrogate pair becomes one character.
  text.reserve(units);
  const auto* p = reinterpret_cast<const unsigned char*>(in_.data() + pos_);
  for (Adesk::UInt32 i = 0; i < units; ++i) {
    char32_t unit = static_cast<char32_t>(p[2 * i] | (p[2 * i + 1] << 8));
    // A high surrogate is joined only with a low one that follows within the item: 0xD83D, 0xDE00
    // gives 0x10000 + 0xF400 + 0x200 = 0x1F600. An unpaired surrogate is kept as it stands rather
    // than failing the read.
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units) {
      const char32_t low = static_cast<char32_t>(p[2 * i + 2] | (p[2 * i + 3] << 8));
      if (low >= 0xDC00 && low < 0xE000) {
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    text += static_cast<wchar_t>(unit);
  }
  pos_ += static_cast<size_t>(units) * 2;
  return Acad::eOk;
}

// A null pointer is filed as an empty string, so the item is there for the reader either way.
Acad::ErrorStatus AcDbDwgByteFiler::writeString(const ACHAR* value) {
  return writeUnits(value != nullptr ? value : L"", value != nullptr ? std::wcslen(value) : 0);
}

Acad::ErrorStatus AcDbDwgByteFiler::writeString(const std::wstring& value) {
  return writeUnits(value.data(), value.size());
}

Acad::ErrorStatus AcDbDwgByteFiler::writeUnits(const ACHAR* value, size_t length) {
  // The units go straight into the output; their count is filled in behind them.
  Adesk::UInt32 count = 0;
  put(kTagString, &count, sizeof count);
  // An offset and not a pointer, because the appends below may move the buffer.
  const size_t countAt = out_.size() - sizeof count;
  // Characters of the basic plane, the common case, are encoded a run at a time into a
  // small block and appended with one call; the others as their surrogate pairs.
  constexpr size_t kRun = 64;
  char run[2 * kRun];
  size_t i = 0;
  while (i < length) {
    size_t n = 0;
    for (; n < kRun && i < length && static_cast<char32_t>(value[i]) < 0x10000; ++n, ++i) {
      const auto unit = static_cast<char32_t>(value[i]);
      run[2 * n] = static_cast<char>(unit & 0xFF);
      run[2 * n + 1] = static_cast<char>((unit >> 8) & 0xFF);
    }
    out_.append(run, 2 * n);
    count += static_cast<Adesk::UInt32>(n);
    // An empty run means that the character at i lies above 0xFFFF, as i is still below length.
    // For "A" and U+1F600 the first pass appends one unit, the second none and then the pair,
    // giving a count of 3 units for 2 characters.
    if (n == 0) {
      count += static_cast<Adesk::UInt32>(acut_detail::AppendUtf16Le(out_, static_cast<char32_t>(value[i])));
      ++i;
    }
  }
  std::memcpy(out_.data() + countAt, &count, sizeof count);
  return status_;
}

// One line per type gives the reader and the writer the same tag and size, so the two cannot drift
// apart. The value is read into a local first, which leaves the target alone on failure and lets a
// null pointer skip the item.
#define BYTE_FILER_SCALAR(NAME, TYPE, TAG)                                                          \
  Acad::ErrorStatus AcDbDwgByteFiler::read##NAME(TYPE* value) {                                    \
    TYPE v{};                                                                                      \
    if (take(TAG, &v, sizeof v) != Acad::eOk) return status_;                                      \
    if (value != nullptr) *value = v;                                                              \
    return Acad::eOk;                                                                              \
  }                                                                                                \
  Acad::ErrorStatus AcDbDwgByteFiler::write##NAME(TYPE value) {                                    \
    put(TAG, &value, sizeof value);                                                                \
    return status_;                                                                                \
  }

BYTE_FILER_SCALAR(Int8, Adesk::Int8, kTagInt8)
BYTE_FILER_SCALAR(Int16, Adesk::Int16, kTagInt16)
BYTE_FILER_SCALAR(UInt16, Adesk::UInt16, kTagUInt16)
BYTE_FILER_SCALAR(Int32, Adesk::Int32, kTagInt32)
BYTE_FILER_SCALAR(UInt32, Adesk::UInt32, kTagUInt32)
BYTE_FILER_SCALAR(Int64, Adesk::Int64, kTagInt64)
BYTE_FILER_SCALAR(Double, double, kTagDouble)
#undef BYTE_FILER_SCALAR

Acad::ErrorStatus AcDbDwgByteFiler::readBool(bool* value) {
  // Read as a byte, since a bool object must not hold anything but 0 or 1.
  Adesk::UInt8 v = 0;
  if (take(kTagBool, &v, sizeof v) != Acad::eOk) return status_;
  // A bool is written as 0 or 1; any other byte is damage, which reading it as true
  // would hide.
  if (v > 1) return fail(Acad::eDwgObjectImproperlyRead);
  if (value != nullptr) *value = v != 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgByteFiler::writeBool(bool value) {
  const Adesk::UInt8 v = value ? 1 : 0;
  put(kTagBool, &v, sizeof v);
  return status_;
}

// Coordinates go through a plain array, so the stored form does not depend on the layout of the
// point class. Points and vectors have tags of their own: a 3D vector read where a 3D point was
// written fails, though both hold three doubles.
Acad::ErrorStatus AcDbDwgByteFiler::readPoint2d(AcGePoint2d* value) {
  double xy[2];
  if (take(kTagPoint2d, xy, sizeof xy) != Acad::eOk) return status_;
  if (value != nullptr) *value = AcGePoint2d(xy[0], xy[1]);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgByteFiler::writePoint2d(const AcGePoint2d& value) {
  const double xy[2] = {value.x, value.y};
  put(kTagPoint2d, xy, sizeof xy);
  return status_;
}

Acad::ErrorStatus AcDbDwgByteFiler::readPoint3d(AcGePoint3d* value) {
  double xyz[3];
  if (take(kTagPoint3d, xyz, sizeof xyz) != Acad::eOk) return status_;
  if (value != nullptr) *value = AcGePoint3d(xyz[0], xyz[1], xyz[2]);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgByteFiler::writePoint3d(const AcGePoint3d& value) {
  const double xyz[3] = {value.x, value.y, value.z};
  put(kTagPoint3d, xyz, sizeof xyz);
  return status_;
}

Acad::ErrorStatus AcDbDwgByteFiler::readVector3d(AcGeVector3d* value) {
  double xyz[3];
  if (take(kTagVector3d, xyz, sizeof xyz) != Acad::eOk) return status_;
  if (value != nullptr) *value = AcGeVector3d(xyz[0], xyz[1], xyz[2]);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgByteFiler::writeVector3d(const AcGeVector3d& value) {
  const double xyz[3] = {value.x, value.y, value.z};
  put(kTagVector3d, xyz, sizeof xyz);
  return status_;
}

// Handle 0 gives a null id and needs no database; any other handle without one is eNoDatabase.
// Both failures after take leave the reader behind the item, with the status set.
Acad::ErrorStatus AcDbDwgByteFiler::readId(Tag tag, AcDbObjectId* id) {
  Adesk::UInt64 handle = 0;
  if (take(tag, &handle, sizeof handle) != Acad::eOk) return status_;
  AcDbObjectId resolved;
  if (handle != 0) {
    if (database_ == nullptr) return fail(Acad::eNoDatabase);
    if (database_->getAcDbObjectId(resolved, true, AcDbHandle(handle)) != Acad::eOk) {
      return fail(Acad::eUnknownHandle);
    }
  }
  if (id != nullptr) *id = resolved;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgByteFiler::writeId(Tag tag, const AcDbObjectId& id) {
  // An id of another database cannot be named by handle here; it is filed as null.
  const Adesk::UInt64 handle = (!id.isNull() && id.database() == database_) ? id.handle().value() : 0;
  put(tag, &handle, sizeof handle);
  return status_;
}

// The four kinds of reference differ here only in their tag, which makes reading one kind as
// another an error.
Acad::ErrorStatus AcDbDwgByteFiler::readHardPointerId(AcDbHardPointerId* id) { return readId(kTagHardPointer, id); }
Acad::ErrorStatus AcDbDwgByteFiler::writeHardPointerId(const AcDbHardPointerId& id) {
  return writeId(kTagHardPointer, id);
}
Acad::ErrorStatus AcDbDwgByteFiler::readSoftPointerId(AcDbSoftPointerId* id) { return readId(kTagSoftPointer, id); }
Acad::ErrorStatus AcDbDwgByteFiler::writeSoftPointerId(const AcDbSoftPointerId& id) {
  return writeId(kTagSoftPointer, id);
}
Acad::ErrorStatus AcDbDwgByteFiler::readHardOwnershipId(AcDbHardOwnershipId* id) {
  return readId(kTagHardOwnership, id);
}
Acad::ErrorStatus AcDbDwgByteFiler::writeHardOwnershipId(const AcDbHardOwnershipId& id) {
  return writeId(kTagHardOwnership, id);
}
Acad::ErrorStatus AcDbDwgByteFiler::readSoftOwnershipId(AcDbSoftOwnershipId* id) {
  return readId(kTagSoftOwnership, id);
}
Acad::ErrorStatus AcDbDwgByteFiler::writeSoftOwnershipId(const AcDbSoftOwnershipId& id) {
  return writeId(kTagSoftOwnership, id);
}

// The handle is passed on as a plain number, without a lookup, so this works without a database
// and for handles that name no object.
Acad::ErrorStatus AcDbDwgByteFiler::readAcDbHandle(AcDbHandle* handle) {
  Adesk::UInt64 v = 0;
  if (take(kTagHandle, &v, sizeof v) != Acad::eOk) return status_;
  if (handle != nullptr) *handle = AcDbHandle(v);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgByteFiler::writeAcDbHandle(const AcDbHandle& handle) {
  const Adesk::UInt64 v = handle.value();
  put(kTagHandle, &v, sizeof v);
  return status_;
}

Acad::ErrorStatus AcDbDwgByteFiler::readBytes(void* buffer, Adesk::UInt32 length) {
  Adesk::UInt32 stored = 0;
  const size_t start = pos_;
  if (take(kTagBytes, &stored, sizeof stored) != Acad::eOk) return status_;
  // The caller's length must match the stored one exactly, so the copy cannot overrun a buffer of
  // that length. The position is at most the limit after a successful take, so the difference
  // cannot wrap.
  if (stored != length || limit_ - pos_ < length) {
    pos_ = start;
    return fail(stored != length ? Acad::eDwgObjectImproperlyRead : Acad::eEndOfFile);
  }
  if (buffer != nullptr) std::memcpy(buffer, in_.data() + pos_, length);
  pos_ += length;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgByteFiler::writeBytes(const void* buffer, Adesk::UInt32 length) {
  put(kTagBytes, &length, sizeof length);
  // With length 0 the buffer is not touched and may be null; the item is then just its tag and
  // count.
  if (length > 0) out_.append(static_cast<const char*>(buffer), length);
  return status_;
}

Acad::ErrorStatus AcDbDwgByteFiler::readAddress(const void** value) {
  // Refused before the tag is looked at, and through fail, so a single attempt on another kind of
  // filer also stops its later reads.
  if (!keepsAddresses()) return fail(Acad::eFilerError);
  std::uintptr_t v = 0;
  if (take(kTagAddress, &v, sizeof v) != Acad::eOk) return status_;
  if (value != nullptr) *value = reinterpret_cast<const void*>(v);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgByteFiler::writeAddress(const void* value) {
  if (!keepsAddresses()) return fail(Acad::eFilerError);
  const auto v = reinterpret_cast<std::uintptr_t>(value);
  put(kTagAddress, &v, sizeof v);
  return status_;
}

Adesk::Int64 AcDbDwgByteFiler::tell() const {
  // Having input bytes is what marks a reader here; without them the position is the size of the
  // output.
  return static_cast<Adesk::Int64>(in_.empty() ? out_.size() : pos_);
}

// A refused move returns eInvalidInput without setting the filer's status, so reading can go on
// from the old position. The limit itself is a valid target: with limit 100 and position 40,
// moving by 60 is accepted, by 61 or by -41 refused.
Acad::ErrorStatus AcDbDwgByteFiler::seek(Adesk::Int64 offset, int method) {
  const Adesk::Int64 base = method == AcDb::kSeekFromCurrent ? static_cast<Adesk::Int64>(pos_) : 0;
  if ((method != AcDb::kSeekFromStart && method != AcDb::kSeekFromCurrent) || base + offset < 0 ||
      static_cast<size_t>(base + offset) > limit_) {
    return Acad::eInvalidInput;
  }
  pos_ = static_cast<size_t>(base + offset);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgByteFiler::readRemainingItems(std::string& items) {
  if (status_ != Acad::eOk) return status_;
  // The items are copied with their tags and without being parsed. A position beyond the limit
  // gives an empty result, and clamping it keeps substr within the view.
  items.assign(in_.substr(pos_ < limit_ ? pos_ : limit_, pos_ < limit_ ? limit_ - pos_ : 0));
  pos_ = limit_ > pos_ ? limit_ : pos_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgByteFiler::writeStoredItems(std::string_view items) {
  // No tag or length is added, because the items bring their own. They must be whole items, or a
  // reader would take bytes from the middle of one for a tag.
  out_.append(items);
  return status_;
}
