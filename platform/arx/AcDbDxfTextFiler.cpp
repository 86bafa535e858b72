/*
 * Converts typed values to the code and value lines of an ASCII DXF file and back. A write call
 * formats its value and ends in writeRaw, which appends two lines to the caller's string. A read
 * call takes the group at the reader's position, picks the conversion from the group code alone
 * through KindOf, and fills a resbuf. The text encoder and decoder are a pair: an escape changed
 * in one needs its counterpart in the other. The reader remembers where the last item began, and
 * keeping or pushing back that item uses the mark up.
 */
#include "arx/AcDbDxfTextFiler.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cwctype>

#include "acge/AcGePoint2d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcRxClass.h"
#include "arx/AcUtText.h"
#include "win/WinCodePage.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbDxfTextWriter, AcDbDxfFiler, L"", nullptr)
ACRX_DEFINE_BUILTIN_MEMBERS(AcDbDxfTextReader, AcDbDxfFiler, L"", nullptr)

namespace {

// How a value text is converted. kBool is kept apart from kInt16 only for acdbGroupCodeToType; the
// reader parses both alike.
enum class Kind { kText, kPoint, kReal, kInt16, kInt32, kInt64, kBool, kId };

// A code that no range claims is text, such as 0 to 9, 100 or 310. Only the x code of a point is
// kPoint: for a point at 10, the codes 20 and 30 fall in the real range, and readItem joins them
// to the 10 before it.
Kind KindOf(int code) {
  if ((code >= 10 && code <= 18) || (code >= 110 && code <= 112) || code == 210 || (code >= 1010 && code <= 1013)) {
    return Kind::kPoint;
  }
  if ((code >= 19 && code <= 59) || (code >= 113 && code <= 149) || (code >= 211 && code <= 239) ||
      (code >= 460 && code <= 469) || (code >= 1014 && code <= 1059)) {
    return Kind::kReal;
  }
  if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289) ||
      (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1070)) {
    return Kind::kInt16;
  }
  if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459) || code == 1071) {
    return Kind::kInt32;
  }
  if (code >= 160 && code <= 169) return Kind::kInt64;
  if (code >= 290 && code <= 299) return Kind::kBool;
  if ((code >= 320 && code <= 369) || (code >= 390 && code <= 399) || code == 480 || code == 481) return Kind::kId;
  return Kind::kText;
}

// Spaces around the number are dropped, and the rest must be one number to its last character, so
// "12x" and an empty text fail. from_chars ignores the locale, so the decimal separator is a point
// on any system.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  while (first != last && *first == ' ') ++first;
  while (last != first && last[-1] == ' ') --last;
  // from_chars accepts a leading minus but no plus, so "+5" would fail without this step.
  if (first != last && *first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && ptr == last && first != last;
}

// Takes the signed and the unsigned 16-bit range, since writeUInt16 writes values up to 65535.
// "40000" comes back as -25536, the same 16 bits; "70000" fails.
bool ParseInt16(std::string_view text, short& value) {
  int v = 0;
  const bool ok = ParseNumber(text, v) && v >= -32768 && v <= 65535;
  value = static_cast<short>(v);
  return ok;
}

// Parsed in 64 bits so that both the signed and the unsigned 32-bit range fit: "4294967295" gives
// -1, the same bits. value is meaningful only when the result is true.
bool ParseInt32(std::string_view text, Adesk::Int32& value) {
  long long v = 0;
  const bool ok = ParseNumber(text, v) && v >= -2147483648LL && v <= 4294967295LL;
  value = static_cast<Adesk::Int32>(static_cast<Adesk::UInt32>(v));
  return ok;
}

// The UTF-16 unit of an escape "\\U+XXXX" (exactly four hexadecimal digits) at at.
bool EscapedUnit(std::string_view text, size_t at, unsigned& value) {
  // Seven characters are needed, three of prefix and four digits. The length is tested first
  // because decodeText also probes seven characters further on for a second escape, where the text
  // may have ended.
  if (at + 7 > text.size() || text.compare(at, 3, "\\U+") != 0) return false;
  value = 0;
  for (size_t k = at + 3; k < at + 7; ++k) {
    const char h = text[k];
    const int d = (h >= '0' && h <= '9') ? h - '0' : (h >= 'A' && h <= 'F') ? h - 'A' + 10 : (h >= 'a' && h <= 'f') ? h - 'a' + 10 : -1;
    if (d < 0) return false;
    value = value * 16 + static_cast<unsigned>(d);
  }
  return true;
}

}  // namespace

// The kind does not tell handle codes apart, so 330, 340 and 360 all give a hard pointer id here.
AcDb::DwgDataType acdbGroupCodeToType(int code) {
  switch (KindOf(code)) {
    case Kind::kText: return AcDb::kDwgText;
    case Kind::kPoint: return AcDb::kDwg3Real;
    case Kind::kReal: return AcDb::kDwgReal;
    case Kind::kInt16: return AcDb::kDwgInt16;
    case Kind::kInt32: return AcDb::kDwgInt32;
    case Kind::kInt64: return AcDb::kDwgInt64;
    case Kind::kBool: return AcDb::kDwgInt8;
    case Kind::kId: return AcDb::kDwgHardPointerId;
  }
  return AcDb::kDwgNull;
}

// A precision from 1 to 17 is a count of significant digits: a third with 4 gives "0.3333". Any
// other precision gives the shortest text that reads back as the same double.
std::string AcDbDxfTextWriter::formatDouble(double value, int precision) {
  if (value != value) value = 0.0;  // a NaN has no DXF text
  char buffer[64];
  std::to_chars_result result;
  if (precision > 0 && precision <= 17) {
    result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  } else {
    result = std::to_chars(buffer, buffer + sizeof buffer, value);
  }
  std::string text(buffer, result.ptr);
  // Marks a whole number as a real: "5" becomes "5.0", while "1e+20" already shows it by its
  // exponent.
  if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
  return text;
}

namespace {

// The Windows-1252 byte that stands for the character in a DXF text: none for control
// characters and for the bytes the code page leaves undefined, which readers treat apart.
bool DxfAnsiByte(wchar_t c, unsigned char& byte) {
  // The undefined bytes between 0x80 and 0x9F are known by mapping to the character of their own
  // number. The euro sign has byte 0x80, which maps back to 0x20AC, so it passes.
  if (c < 0x20 || c == 0x7F || !win::WideToCp1252(c, byte)) return false;
  return byte >= 0xA0 || byte < 0x80 || win::Cp1252ToWide(byte) != static_cast<wchar_t>(byte);
}

// True when the text holds an escape "\\U+XXXX" at at, which a reader would decode.
bool BeginsEscape(const std::wstring& text, size_t at) {
  if (at + 7 > text.size() || text.compare(at, 3, L"\\U+") != 0) return false;
  for (size_t k = at + 3; k < at + 7; ++k) {
    // iswxdigit depends on the locale; the bound of 0x7F holds it to the ASCII digits that
    // EscapedUnit accepts.
    if (!std::iswxdigit(text[k]) || text[k] > 0x7F) return false;
  }
  return true;
}

// True when a caret followed by c reads as a control character ("^J" for a line feed,
// "^@" to "^_" in all) or as the caret's own escape "^ ".
bool CaretEscapes(wchar_t c) { return c == L' ' || (c >= L'@' && c <= L'_'); }

// The character of a well-formed UTF-8 sequence (shortest form, no surrogate, at most
// 0x10FFFF); false for any other bytes, which the general decoder then takes.
bool DecodeUtf8(std::string_view bytes, std::uint32_t& c) {
  // bytes must not be empty. Continuation bytes are not checked here, because decodeText gathers
  // only bytes of the form 10xxxxxx after the first. For E2 82 AC the length is 3, the lead gives
  // 2, and the two steps give 0x82 and then 0x20AC.
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || length != bytes.size() || lead > 0xF4) return false;
  c = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(bytes[k]) & 0x3F);
  static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  return c >= kLeast[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Appends the file's form of text[i]: itself where the encoding holds it, else an escape.
void AppendEncoded(std::string& out, const std::wstring& text, size_t i, AcDbDxfEncoding encoding) {
  const wchar_t c = text[i];
  unsigned char byte = 0;
  // Tested before the printable range, which holds the backslash too. The literal text "\U+0041"
  // is written as "\U+005CU+0041", so it reads back as those seven characters and not as "A".
  if (c == L'\\' && BeginsEscape(text, i)) {
    out += "\\U+005C";
  } else if (c == L'\n') {
    out += "^J";
  } else if (c == L'\r') {
    out += "^M";
  } else if (c >= 0x20 && c < 0x7F) {
    out += static_cast<char>(c);
  } else if (encoding == AcDbDxfEncoding::kUtf8 && c > 0x9F && (c < 0xD800 || c > 0xDFFF) && c <= 0x10FFFF) {
    // Surrogates and the control characters up to 0x9F are kept out of this branch and take the
    // escape below.
    acut_detail::AppendUtf8(out, static_cast<char32_t>(c));
  } else if (encoding == AcDbDxfEncoding::kAnsi1252 && DxfAnsiByte(c, byte)) {
    out += static_cast<char>(byte);
  } else {
    // Exactly four digits per UTF-16 unit, so that a digit after the escape stays
    // text; characters beyond the first plane become a surrogate pair.
    const auto code = static_cast<unsigned>(c);
    char buffer[32];
    // For 0x1F600 the remainder is 0xF600: its upper bits 0x3D give D83D and its lower ten bits
    // 0x200 give DE00.
    if (code >= 0x10000) {
      std::snprintf(buffer, sizeof buffer, "\\U+%04X\\U+%04X", 0xD800 + ((code - 0x10000) >> 10),
                    0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      std::snprintf(buffer, sizeof buffer, "\\U+%04X", code);
    }
    out += buffer;
  }
}

// The file's form of the text; every caret as its escape "^ " with everyCaret.
std::string EncodeText(const std::wstring& text, AcDbDxfEncoding encoding, bool everyCaret) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Where this character's output begins. The caret test looks at the first byte written, not at
    // the source character: a line feed after a caret is written "^J", whose own caret would pair
    // with the one before, so the result is "^ ^J".
    const size_t at = out.size();
    AppendEncoded(out, text, i, encoding);
    if (everyCaret && text[i] == L'^') out += ' ';
    // Else a caret stands as itself unless what follows it would read as an escape with
    // it; then it is written as its own escape "^ ". So what other writers leave as a
    // plain caret ("E=mc^2") reads and writes back as it stood.
    if (!everyCaret && i > 0 && text[i - 1] == L'^' && CaretEscapes(static_cast<unsigned char>(out[at]))) {
      out.insert(at, 1, ' ');
    }
  }
  return out;
}

}  // namespace

std::string AcDbDxfTextWriter::encodeText(const std::wstring& text, AcDbDxfEncoding encoding) {
  return EncodeText(text, encoding, false);
}

std::string AcDbDxfTextWriter::encodeEscapingCarets(const std::wstring& text) const {
  return EncodeText(text, encoding_, true);
}

// Looks for a "^ " that encodeText would not have produced. "m^ 2" gives true, since a caret
// before "2" is written plain; "^ J" gives false, since the text "^J" needs that space.
bool AcDbDxfTextWriter::escapesPlainCarets(std::string_view text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '^' || !CaretEscapes(static_cast<unsigned char>(text[i + 1]))) continue;
    if (text[i + 1] == ' ' && (i + 2 == text.size() || !CaretEscapes(static_cast<unsigned char>(text[i + 2])))) {
      return true;
    }
    // Steps over the second character, so that it does not start another pair. In "^^ 2" the first
    // two characters are one escape, and the second caret has no claim on the space.
    ++i;  // the pair is one escape
  }
  return false;
}

// At each position a multi-byte UTF-8 sequence is tried first, then a caret escape, then
// "\U+XXXX"; what is left is one character of its own. A caret that forms no escape stays a caret.
std::wstring AcDbDxfTextWriter::decodeText(std::string_view text, AcDbDxfEncoding encoding) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (encoding == AcDbDxfEncoding::kUtf8 && (static_cast<unsigned char>(c) & 0x80) != 0) {
      // One whole sequence: a lead byte and its continuation bytes.
      size_t end = i + 1;
      while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80 && end - i < 4) ++end;
      if (std::uint32_t decoded = 0; DecodeUtf8(text.substr(i, end - i), decoded)) {
        out += static_cast<wchar_t>(decoded);
      } else {
        out += win::Utf8ToWide(text.substr(i, end - i));
      }
      // The loop's increment then moves to the first byte after the sequence.
      i = end - 1;
      continue;
    }
    if (c == '^' && i + 1 < text.size() && CaretEscapes(static_cast<unsigned char>(text[i + 1]))) {
      const char n = text[++i];
      // A control character lies 64 below its letter: "J" is 74, which gives 10, the line feed.
      out += n == ' ' ? L'^' : static_cast<wchar_t>(n - 64);
      continue;
    }
    if (unsigned value = 0; EscapedUnit(text, i, value)) {
      unsigned low = 0;
      // Only a high half followed directly by an escaped low half is joined: D83D and DE00 give
      // 0x10000 + 0xF400 + 0x200 = 0x1F600. A half without its partner is kept as a unit of its
      // own.
      if (value >= 0xD800 && value < 0xDC00 && EscapedUnit(text, i + 7, low) && low >= 0xDC00 && low < 0xE000) {
        value = 0x10000 + ((value - 0xD800) << 10) + (low - 0xDC00);
        i += 7;
      }
      out += static_cast<wchar_t>(value);
      i += 6;
      continue;
    }
    // In UTF-8 only ASCII bytes get this far, and these are the same in Windows-1252.
    out += win::Cp1252ToWide(static_cast<unsigned char>(c));
  }
  return out;
}

// The code is padded to three columns, so 0 is written as "  0". The value must hold no line end:
// it would split the group and shift every code and value after it.
void AcDbDxfTextWriter::writeRaw(int code, std::string_view value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%3d\n", code);
  out_->append(buffer);
  out_->append(value);
  out_->push_back('\n');
}

Acad::ErrorStatus AcDbDxfTextWriter::writeString(int code, const ACHAR* value) {
  // A null pointer is written as an empty value, so the group itself still appears.
  writeRaw(code, encode(value != nullptr ? value : L""));
  return status_;
}
Acad::ErrorStatus AcDbDxfTextWriter::writeText(int code, const std::wstring& value) {
  writeRaw(code, encode(value));
  return status_;
}
Acad::ErrorStatus AcDbDxfTextWriter::writeBool(int code, bool value) {
  writeRaw(code, value ? "1" : "0");
  return status_;
}
Acad::ErrorStatus AcDbDxfTextWriter::writeInt8(int code, Adesk::Int8 value) {
  // to_string promotes the 8-bit value to int, so it is written as a number and not as a
  // character.
  writeRaw(code, std::to_string(value));
  return status_;
}
Acad::ErrorStatus AcDbDxfTextWriter::writeInt16(int code, Adesk::Int16 value) {
  writeRaw(code, std::to_string(value));
  return status_;
}
Acad::ErrorStatus AcDbDxfTextWriter::writeUInt16(int code, Adesk::UInt16 value) {
  writeRaw(code, std::to_string(value));
  return status_;
}
Acad::ErrorStatus AcDbDxfTextWriter::writeInt32(int code, Adesk::Int32 value) {
  writeRaw(code, std::to_string(value));
  return status_;
}
Acad::ErrorStatus AcDbDxfTextWriter::writeUInt32(int code, Adesk::UInt32 value) {
  writeRaw(code, std::to_string(value));
  return status_;
}
Acad::ErrorStatus AcDbDxfTextWriter::writeDouble(int code, double value, int precision) {
  writeRaw(code, formatDouble(value, precision));
  return status_;
}
// Writes no z group. readItem then gives z as 0, provided the next group's code is not the point's
// code plus 20.
Acad::ErrorStatus AcDbDxfTextWriter::writePoint2d(int code, const AcGePoint2d& value, int precision) {
  writeRaw(code, formatDouble(value.x, precision));
  writeRaw(code + 10, formatDouble(value.y, precision));
  return status_;
}
Acad::ErrorStatus AcDbDxfTextWriter::writePoint3d(int code, const AcGePoint3d& value, int precision) {
  writeRaw(code, formatDouble(value.x, precision));
  writeRaw(code + 10, formatDouble(value.y, precision));
  writeRaw(code + 20, formatDouble(value.z, precision));
  return status_;
}
Acad::ErrorStatus AcDbDxfTextWriter::writeVector3d(int code, const AcGeVector3d& value, int precision) {
  writeRaw(code, formatDouble(value.x, precision));
  writeRaw(code + 10, formatDouble(value.y, precision));
  writeRaw(code + 20, formatDouble(value.z, precision));
  return status_;
}
Acad::ErrorStatus AcDbDxfTextWriter::writeObjectId(int code, const AcDbObjectId& id) {
  // A handle has meaning only within its own database, so an id of another one is written as "0",
  // which reads back as a null id.
  const bool named = !id.isNull() && id.database() == database_;
  writeRaw(code, named ? AcDbDxfTextWriter::encodeText(id.handle().text()) : "0");
  return status_;
}
Acad::ErrorStatus AcDbDxfTextWriter::writeAcDbHandle(int code, const AcDbHandle& handle) {
  writeRaw(code, encodeText(handle.text()));
  return status_;
}

Acad::ErrorStatus AcDbDxfTextWriter::writeBinaryChunk(int code, const ads_binary& chunk) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // Checked before anything is appended, so a refused chunk leaves the output as it was. The limit
  // of 127 bytes also keeps the 254 digits within hex.
  if (chunk.clen < 0 || chunk.clen > 127 || (chunk.clen > 0 && chunk.buf == nullptr)) {
    return setError(Acad::eInvalidInput, L"a binary chunk of %d bytes", static_cast<int>(chunk.clen));
  }
  char hex[2 * 127];
  for (short i = 0; i < chunk.clen; ++i) {
    const auto byte = static_cast<unsigned char>(chunk.buf[i]);
    hex[2 * i] = kDigits[byte >> 4];
    hex[2 * i + 1] = kDigits[byte & 0x0F];
  }
  writeRaw(code, std::string_view(hex, 2 * static_cast<std::size_t>(chunk.clen)));
  return status_;
}

// A null item still consumes and checks the group. At the end of the range nothing changes, so the
// mark of the last item stays as it was.
Acad::ErrorStatus AcDbDxfTextReader::readItem(resbuf* item) {
  if (pos_ >= end_) return Acad::eEndOfObject;
  lastStart_ = pos_;
  const AcDbDxfGroup& group = (*groups_)[pos_++];
  resbuf local;
  resbuf& rb = item != nullptr ? *item : local;
  rb.restype = static_cast<short>(group.code);
  bool ok = true;
  switch (KindOf(group.code)) {
    case Kind::kText:
      text_ = AcDbDxfTextWriter::decodeText(group.value, encoding_);
      // Points into the reader's own buffer: the next text item overwrites it, and the caller must
      // copy what it wants to keep and not free it.
      rb.resval.rstring = text_.data();
      break;
    case Kind::kPoint: {
      double xyz[3] = {0, 0, 0};
      ok = ParseNumber(group.value, xyz[0]);
      // y and z are taken only when they come next in the file. A missing one stays 0, and no
      // group of another code is consumed. All the groups taken count as one item for keepLastItem
      // and pushBackItem.
      for (int k = 1; k <= 2 && ok; ++k) {
        if (pos_ < end_ && (*groups_)[pos_].code == group.code + 10 * k) {
          ok = ParseNumber((*groups_)[pos_++].value, xyz[k]);
        }
      }
      for (int k = 0; k < 3; ++k) rb.resval.rpoint[k] = xyz[k];
      break;
    }
    case Kind::kReal:
      ok = ParseNumber(group.value, rb.resval.rreal);
      break;
    case Kind::kInt16:
    case Kind::kBool:
      ok = ParseInt16(group.value, rb.resval.rint);
      break;
    case Kind::kInt32:
      ok = ParseInt32(group.value, rb.resval.rlong);
      break;
    case Kind::kInt64:
      ok = ParseNumber(group.value, rb.resval.mnInt64);
      break;
    case Kind::kId: {
      const std::wstring hex = AcDbDxfTextWriter::decodeText(group.value);
      const AcDbHandle handle(hex.c_str());
      AcDbObjectId id;
      // The true argument creates the id when the handle's object is not read yet, so that
      // references may point forward in the file.
      if (!handle.isNull() && database_ != nullptr) database_->getAcDbObjectId(id, true, handle);
      // Unreadable text also yields a null handle; only the text "0" is accepted as a deliberate
      // null reference.
      ok = !handle.isNull() || hex == L"0";
      rb.resval.rlname[0] = reinterpret_cast<std::intptr_t>(id.stub());
      rb.resval.rlname[1] = 0;
      break;
    }
  }
  if (!ok) {
    // Points at the first group of the item, also when it was a point's y or z that failed. The
    // position has already moved past the groups consumed.
    badGroup_ = &group;
    return setError(Acad::eInvalidDxfCode, L"\nError: bad value for group code %d", group.code);
  }
  return Acad::eOk;
}

// A point code tests one coordinate, as each coordinate is a group of its own. Handle texts pass
// unchecked here; readItem judges them when it resolves them.
bool AcDbDxfTextReader::readsAsItsKind(int code, std::string_view value) {
  double real = 0;
  short int16 = 0;
  Adesk::Int32 int32 = 0;
  Adesk::Int64 int64 = 0;
  switch (KindOf(code)) {
    case Kind::kPoint:
    case Kind::kReal: return ParseNumber(value, real);
    case Kind::kInt16:
    case Kind::kBool: return ParseInt16(value, int16);
    case Kind::kInt32: return ParseInt32(value, int32);
    case Kind::kInt64: return ParseNumber(value, int64);
    case Kind::kText:
    case Kind::kId: break;
  }
  return true;
}

bool AcDbDxfTextReader::readInt16(std::string_view value, short& number) { return ParseInt16(value, number); }

bool AcDbDxfTextReader::keepLastItem() {
  if (lastStart_ == static_cast<size_t>(-1)) return false;
  // A point adds the indices of all its groups. Clearing the mark afterwards keeps an item from
  // being kept twice or pushed back once kept, which also keeps the list ascending.
  for (size_t i = lastStart_; i < pos_; ++i) kept_.push_back(i);
  lastStart_ = static_cast<size_t>(-1);
  return true;
}

// Goes back one item only; a second call without a read between them returns eInvalidInput.
Acad::ErrorStatus AcDbDxfTextReader::pushBackItem() {
  if (lastStart_ == static_cast<size_t>(-1)) return Acad::eInvalidInput;
  pos_ = lastStart_;
  lastStart_ = static_cast<size_t>(-1);
  return Acad::eOk;
}

// Consumes the marker only when it matches. On any other group the position stays, so a caller can
// test for another class or read the group as data.
bool AcDbDxfTextReader::atSubclassData(const ACHAR* subClassName) {
  if (pos_ >= end_ || subClassName == nullptr) return false;
  const AcDbDxfGroup& group = (*groups_)[pos_];
  if (group.code != AcDb::kDxfSubclass || AcDbDxfTextWriter::decodeText(group.value) != subClassName) return false;
  // Makes the marker the last item, so pushBackItem can return to it.
  lastStart_ = pos_;
  ++pos_;
  return true;
}
