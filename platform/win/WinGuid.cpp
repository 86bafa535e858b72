/*
 * Makes random GUIDs and converts between the GUID structure and its braced text. StringFromGUID2
 * and CLSIDFromString keep the same layout, so what the first writes the second reads back to an
 * equal GUID. Nothing is kept between calls; each result goes into the caller's memory.
 */
#include "win/WinGuid.h"

#include <uuid/uuid.h>

#include "win/WinComError.h"

HRESULT CoCreateGuid(GUID* pguid) {
  if (pguid == nullptr) return E_INVALIDARG;
  uuid_t bytes;
  uuid_generate_random(bytes);
  // libuuid gives the big-endian byte form; the fields read it most significant byte first,
  // so the text of the fields equals the usual text of these bytes.
  pguid->Data1 = (DWORD{bytes[0]} << 24) | (DWORD{bytes[1]} << 16) | (DWORD{bytes[2]} << 8) | bytes[3];
  pguid->Data2 = static_cast<WORD>((bytes[4] << 8) | bytes[5]);
  pguid->Data3 = static_cast<WORD>((bytes[6] << 8) | bytes[7]);
  for (int i = 0; i < 8; ++i) pguid->Data4[i] = bytes[8 + i];
  return S_OK;
}

int StringFromGUID2(REFGUID rguid, LPOLESTR lpsz, int cchMax) {
  // Braces, hyphens and 32 digits make 38 characters, and the terminator is the 39th. A shorter
  // buffer is left untouched.
  constexpr int kLength = 39;
  if (lpsz == nullptr || cchMax < kLength) return 0;
  static constexpr wchar_t kHex[] = L"0123456789ABCDEF";
  int at = 0;
  auto put = [&](std::uint64_t value, int digits) {
    // Starting at the top digit keeps leading zeros: for four digits the shifts are 12, 8, 4, 0,
    // so 0x2F is written as 002F.
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) lpsz[at++] = kHex[(value >> shift) & 0xF];
  };
  lpsz[at++] = L'{';
  put(rguid.Data1, 8);
  lpsz[at++] = L'-';
  put(rguid.Data2, 4);
  lpsz[at++] = L'-';
  put(rguid.Data3, 4);
  lpsz[at++] = L'-';
  put(rguid.Data4[0], 2);
  put(rguid.Data4[1], 2);
  lpsz[at++] = L'-';
  for (int i = 2; i < 8; ++i) put(rguid.Data4[i], 2);
  lpsz[at++] = L'}';
  lpsz[at++] = L'\0';
  return at;
}

HRESULT CLSIDFromString(LPCOLESTR lpsz, CLSID* pclsid) {
  if (lpsz == nullptr || pclsid == nullptr) return E_INVALIDARG;
  static constexpr char kForm[] = "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
  std::uint8_t digits[32];
  int count = 0;
  for (int i = 0; kForm[i] != '\0'; ++i) {
    // A text that ends early fails here, since its terminator is neither a separator nor a digit,
    // so nothing beyond it is read.
    const wchar_t ch = lpsz[i];
    if (kForm[i] != 'x') {
      if (ch != static_cast<wchar_t>(kForm[i])) return CO_E_CLASSSTRING;
      continue;
    }
    if (ch >= L'0' && ch <= L'9')
      digits[count++] = static_cast<std::uint8_t>(ch - L'0');
    else if (ch >= L'A' && ch <= L'F')
      digits[count++] = static_cast<std::uint8_t>(ch - L'A' + 10);
    else if (ch >= L'a' && ch <= L'f')
      digits[count++] = static_cast<std::uint8_t>(ch - L'a' + 10);
    else
      return CO_E_CLASSSTRING;
  }
  // sizeof counts the terminator of kForm, so this looks at index 38 and refuses text after the
  // closing brace.
  if (lpsz[sizeof kForm - 1] != L'\0') return CO_E_CLASSSTRING;
  auto number = [&](int from, int length) {
    std::uint32_t value = 0;
    for (int i = from; i < from + length; ++i) value = (value << 4) | digits[i];
    return value;
  };
  // *pclsid is first written here, so a refused text leaves it unchanged.
  pclsid->Data1 = number(0, 8);
  pclsid->Data2 = static_cast<WORD>(number(8, 4));
  pclsid->Data3 = static_cast<WORD>(number(12, 4));
  for (int i = 0; i < 8; ++i) pclsid->Data4[i] = static_cast<BYTE>(number(16 + 2 * i, 2));
  return S_OK;
}
