/*
 * Converts extended data between the flat list of DXF codes and texts an object keeps and the
 * linked result buffers of xData and setXData. Reading takes the list from ExtendedDataOf and
 * builds the chain with XDataChain. Writing first has XDataParts check the whole chain and split
 * it by application, then looks each name up in the registered application table. Only after that
 * are the old groups filed for undo, edited by ReplaceXData and stored by SetExtendedData, so a
 * refused chain leaves the extended data as it was.
 */
#include "arx/AcDbXData.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfKeptGroups.h"
#include "arx/AcDbDxfRecord.h"
#include "arx/AcDbDxfTextFiler.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbNamedTables.h"
#include "arx/AcDbObject.h"
#include "arx/AcUt.h"

namespace acdb_detail {

namespace {

using acut_detail::RbValue;

// The codes extended data holds after an application's name.
bool IsXDataValueCode(int code) {
  // The application name's code is cut out of the text range because it begins the next
  // application's data instead of being a value.
  return (code >= AcDb::kDxfXdAsciiString && code <= AcDb::kDxfXdHandle && code != AcDb::kDxfRegAppName) ||
         (code >= AcDb::kDxfXdXCoord && code <= AcDb::kDxfXdWorldXDir) ||
         (code >= AcDb::kDxfXdReal && code <= AcDb::kDxfXdScale) || code == AcDb::kDxfXdInteger16 ||
         code == AcDb::kDxfXdInteger32;
}

// A number as the DXF reader takes it (spaces around it, a leading plus).
template <class T>
bool ParseNumber(const std::wstring& text, T& value) {
  std::string ascii;
  ascii.reserve(text.size());
  for (const wchar_t c : text) {
    // Text outside ASCII fails before it is narrowed: the character 0x131 would otherwise become
    // 0x31, the digit 1.
    if (c > 0x7F) return false;
    ascii += static_cast<char>(c);
  }
  const char* first = ascii.data();
  const char* last = first + ascii.size();
  while (first != last && *first == ' ') ++first;
  while (last != first && last[-1] == ' ') --last;
  // std::from_chars takes a minus sign but neither a plus nor leading spaces, so these are stepped
  // over first.
  if (first != last && *first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  // The whole text must be used up, so "12abc" is refused although its beginning is a number.
  return ec == std::errc() && ptr == last && first != last;
}

int HexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  return -1;
}

std::wstring RealText(double value) {
  const std::string text = AcDbDxfTextWriter::formatDouble(value, AcDb::kDfltPrec);
  return std::wstring(text.begin(), text.end());
}

// The buffer of one kept group (a point with its y and z groups, which it passes over);
// null for a value that does not read as its code's.
resbuf* BufferOf(const AcDbXDataGroups& groups, size_t& at) {
  // On return, at is the index of the last group used, and the caller's loop steps on from there.
  const AcDbXDataGroup& group = groups[at];
  resbuf* rb = acutNewRb(group.code);
  bool ok = true;
  switch (acut_detail::RbValueOf(group.code)) {
    case RbValue::kText: rb->resval.rstring = acutNewString(group.value.c_str()); break;
    case RbValue::kBinary: {
      const size_t bytes = group.value.size() / 2;
      // Two hex digits make one byte, so an odd length is refused and 254 digits are the most a
      // chunk can have.
      ok = group.value.size() % 2 == 0 && bytes <= 127;
      if (!ok) break;
      // The extra byte keeps the allocation from being empty when the chunk is.
      rb->resval.rbinary.buf = new char[bytes + 1];
      rb->resval.rbinary.clen = static_cast<short>(bytes);
      for (size_t k = 0; ok && k < bytes; ++k) {
        const int high = HexDigit(group.value[2 * k]), low = HexDigit(group.value[2 * k + 1]);
        ok = high >= 0 && low >= 0;
        // "A3" gives 10 * 16 + 3 = 163. A bad digit gives a meaningless byte, but it also clears
        // ok, which ends the loop and has the buffer released below.
        rb->resval.rbinary.buf[k] = static_cast<char>(high * 16 + low);
      }
      break;
    }
    case RbValue::kPoint: {
      ok = ParseNumber(group.value, rb->resval.rpoint[0]);
      for (int k = 1; k <= 2; ++k) {
        rb->resval.rpoint[k] = 0.0;
        // The y group has the point's code plus 10 and the z group plus 20. A coordinate whose
        // group does not follow stays 0.
        if (at + 1 < groups.size() && groups[at + 1].code == group.code + 10 * k) {
          // The parse stands before ok so that it runs, and at moves on, even when an earlier
          // coordinate was bad.
          ok = ParseNumber(groups[++at].value, rb->resval.rpoint[k]) && ok;
        }
      }
      break;
    }
    case RbValue::kReal: ok = ParseNumber(group.value, rb->resval.rreal); break;
    case RbValue::kShort: {
      int v = 0;
      // Values up to 65535 are taken so that a short written as unsigned still reads: 65535
      // becomes -1.
      ok = ParseNumber(group.value, v) && v >= -32768 && v <= 65535;
      rb->resval.rint = static_cast<short>(v);
      break;
    }
    case RbValue::kLong: {
      long long v = 0;
      // The same allowance for 32 bits: 4294967295 passes through UInt32 and comes out as -1.
      ok = ParseNumber(group.value, v) && v >= -2147483648LL && v <= 4294967295LL;
      rb->resval.rlong = static_cast<Adesk::Int32>(static_cast<Adesk::UInt32>(v));
      break;
    }
    default: ok = false; break;
  }
  if (ok) return rb;
  acutRelRb(rb);
  return nullptr;
}

bool IsHandleText(const ACHAR* text) {
  const size_t length = std::wcslen(text);
  // Sixteen hex digits are the 64 bits of a handle.
  if (length == 0 || length > 16) return false;
  for (size_t i = 0; i < length; ++i) {
    if (HexDigit(text[i]) < 0) return false;
  }
  return true;
}

// The groups of one buffer after an application's name; false for a value extended
// data cannot hold. depth counts the open control strings.
bool AppendGroups(const resbuf& rb, int& depth, AcDbXDataGroups& out) {
  const int code = rb.restype;
  if (!IsXDataValueCode(code)) return false;
  switch (acut_detail::RbValueOf(code)) {
    case RbValue::kText: {
      const ACHAR* text = rb.resval.rstring;
      if (text == nullptr) return false;
      if (code == AcDb::kDxfXdHandle && !IsHandleText(text)) return false;
      if (code == AcDb::kDxfXdControlString) {
        if (std::wcscmp(text, L"{") == 0) {
          ++depth;
        } else if (std::wcscmp(text, L"}") == 0 && depth > 0) {
          // A "}" with nothing open falls through to the refusal below, so depth never goes
          // negative.
          --depth;
        } else {
          return false;
        }
      }
      out.push_back({static_cast<Adesk::Int16>(code), text});
      return true;
    }
    case RbValue::kBinary: {
      const ads_binary& chunk = rb.resval.rbinary;
      // A null buffer is accepted only for a chunk of length zero.
      if (chunk.clen < 0 || chunk.clen > 127 || (chunk.clen > 0 && chunk.buf == nullptr)) return false;
      static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
      std::wstring hex;
      hex.reserve(2 * static_cast<size_t>(chunk.clen));
      for (short i = 0; i < chunk.clen; ++i) {
        // Without the unsigned cast a byte above 0x7F could be negative, and the shift below would
        // index outside kDigits.
        const auto byte = static_cast<unsigned char>(chunk.buf[i]);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
      }
      out.push_back({static_cast<Adesk::Int16>(code), std::move(hex)});
      return true;
    }
    case RbValue::kPoint:
      // The coordinates are all tested before the first is appended, so a refused point adds no
      // groups.
      for (int k = 0; k < 3; ++k) {
        if (!std::isfinite(rb.resval.rpoint[k])) return false;
      }
      // One point becomes three groups, for example 1010, 1020 and 1030, which BufferOf joins
      // again.
      for (int k = 0; k < 3; ++k) out.push_back({static_cast<Adesk::Int16>(code + 10 * k), RealText(rb.resval.rpoint[k])});
      return true;
    case RbValue::kReal:
      if (!std::isfinite(rb.resval.rreal)) return false;
      out.push_back({static_cast<Adesk::Int16>(code), RealText(rb.resval.rreal)});
      return true;
    case RbValue::kShort: out.push_back({static_cast<Adesk::Int16>(code), std::to_wstring(rb.resval.rint)}); return true;
    case RbValue::kLong: out.push_back({static_cast<Adesk::Int16>(code), std::to_wstring(rb.resval.rlong)}); return true;
    default: return false;
  }
}

}  // namespace

resbuf* XDataChain(const AcDbXDataGroups& groups, const ACHAR* application) {
  resbuf* head = nullptr;
  // tail points at the link to fill next, first head and then the last buffer's rbnext, so an
  // empty chain needs no special case.
  resbuf** tail = &head;
  bool taking = false;
  for (size_t at = 0; at < groups.size(); ++at) {
    const AcDbXDataGroup& group = groups[at];
    resbuf* rb = nullptr;
    if (group.code == AcDb::kDxfRegAppName) {
      // The choice made at a name holds for the groups after it, until the next name.
      taking = application == nullptr || SameSymbolName(group.value, application);
      if (taking) rb = BufferOf(groups, at);
    } else if (taking && IsXDataValueCode(group.code)) {
      rb = BufferOf(groups, at);
    }
    // Groups of other applications and unreadable values add no link, and the chain closes over
    // them.
    if (rb == nullptr) continue;
    *tail = rb;
    tail = &rb->rbnext;
  }
  return head;
}

Acad::ErrorStatus XDataParts(const resbuf* chain, std::vector<XDataPart>& parts) {
  parts.clear();
  // Beginning with a name also guarantees that parts.back() below has a part to fill.
  if (chain == nullptr || chain->restype != AcDb::kDxfRegAppName) return Acad::eInvalidInput;
  int depth = 0;
  for (const resbuf* rb = chain; rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == AcDb::kDxfRegAppName) {
      // Braces must be closed before the next name, so a control string pair cannot span two
      // applications.
      if (depth != 0 || rb->resval.rstring == nullptr || *rb->resval.rstring == L'\0') return Acad::eInvalidInput;
      parts.push_back({rb->resval.rstring, {}});
    } else if (!AppendGroups(*rb, depth, parts.back().groups)) {
      return Acad::eInvalidInput;
    }
  }
  return depth == 0 ? Acad::eOk : Acad::eInvalidInput;
}

// Parts are applied in order, so when a chain names an application twice, the later part replaces
// the earlier.
void ReplaceXData(AcDbXDataGroups& groups, const std::vector<XDataPart>& parts) {
  for (const XDataPart& part : parts) {
    AcDbXDataGroups replacement;
    // A name with no values after it leaves the replacement empty, and the step below then only
    // erases.
    if (!part.groups.empty()) {
      replacement.reserve(part.groups.size() + 1);
      replacement.push_back({AcDb::kDxfRegAppName, part.application});
      replacement.insert(replacement.end(), part.groups.begin(), part.groups.end());
    }
    auto first = groups.begin();
    while (first != groups.end() &&
           !(first->code == AcDb::kDxfRegAppName && SameSymbolName(first->value, part.application))) {
      ++first;
    }
    // The old data runs from its name up to the next name. When the application had none, first
    // and last are both the end, nothing is erased and the insert appends.
    auto last = first == groups.end() ? first : first + 1;
    while (last != groups.end() && last->code != AcDb::kDxfRegAppName) ++last;
    // erase returns the place after the removed groups, so the new data takes the old position in
    // the list.
    groups.insert(groups.erase(first, last), replacement.begin(), replacement.end());
  }
}

AcDbXDataGroups ExtendedDataOf(const AcDbObject* obj) {
  // An object kept whole as a DXF record holds its extended data in that record; kept groups are
  // consulted only for other objects.
  if (auto* record = AcDbDxfRecordEntity::cast(obj); record != nullptr) return record->data().extendedData();
  if (auto* record = AcDbDxfRecordObject::cast(obj); record != nullptr) return record->data().extendedData();
  const AcDbDxfKeptGroups* kept = acdbDxfKeptGroups(obj);
  return kept != nullptr ? kept->extendedData() : AcDbXDataGroups();
}

void SetExtendedData(const AcDbObject* obj, const AcDbXDataGroups& groups) {
  if (auto* record = AcDbDxfRecordEntity::cast(obj); record != nullptr) return record->data().setExtendedData(groups);
  if (auto* record = AcDbDxfRecordObject::cast(obj); record != nullptr) return record->data().setExtendedData(groups);
  acdbSetDxfKeptGroups(obj, AcDbDxfKeptGroups::withExtendedData(acdbDxfKeptGroups(obj), groups));
}

void WriteXDataGroups(AcDbDwgFiler* filer, const AcDbXDataGroups& groups) {
  // The count goes first because ReadXDataGroups relies on it to know where the groups end.
  filer->writeUInt32(static_cast<Adesk::UInt32>(groups.size()));
  for (const AcDbXDataGroup& group : groups) {
    filer->writeInt16(group.code);
    filer->writeString(group.value);
  }
}

Acad::ErrorStatus ReadXDataGroups(AcDbDwgFiler* filer, AcDbXDataGroups& groups) {
  groups.clear();
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  // The status is tested on each round so that a failing filer stops the loop whatever count was
  // read. The group that failed may still have been added, so callers must check the returned
  // status before using the list.
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbXDataGroup group{};
    filer->readInt16(&group.code);
    filer->readString(group.value);
    groups.push_back(std::move(group));
  }
  return filer->filerStatus();
}

}  // namespace acdb_detail

resbuf* AcDbObject::xData(const ACHAR* regappName) const {
  assertReadEnabled();
  return acdb_detail::XDataChain(acdb_detail::ExtendedDataOf(this), regappName);
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  std::vector<acdb_detail::XDataPart> parts;
  if (Acad::ErrorStatus es = acdb_detail::XDataParts(xdata, parts); es != Acad::eOk) return es;
  // An object that is in no database has its names checked against the working database.
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return Acad::eNoDatabase;
  AcDbRegAppTable* table = nullptr;
  if (Acad::ErrorStatus es = db->getSymbolTable(table, AcDb::kForRead); es != Acad::eOk) return es;
  bool registered = true;
  for (const acdb_detail::XDataPart& part : parts) registered = registered && table->has(part.application.c_str());
  // The table is closed before the result is looked at, so the refusal below does not leave it
  // open.
  table->close();
  if (!registered) return Acad::eRegappIdNotFound;

  // This is a copy: the edits below reach the object only through SetExtendedData.
  AcDbXDataGroups groups = acdb_detail::ExtendedDataOf(this);
  // Undo puts the extended data back from a partial record: the whole state it records
  // otherwise is the object's own filing, which holds none.
  assertWriteEnabled(false, true);
  if (AcDbDwgFiler* undo = undoFiler(); undo != nullptr) {
    undo->writeAddress(AcDbObject::desc());
    // groups must still hold the old data here, since ReplaceXData changes this same list.
    acdb_detail::WriteXDataGroups(undo, groups);
  }
  acdb_detail::ReplaceXData(groups, parts);
  acdb_detail::SetExtendedData(this, groups);
  return Acad::eOk;
}
