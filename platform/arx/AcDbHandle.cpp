/*
 * Converts a handle between its 64-bit number and hexadecimal text, at four bits a digit.
 */
#include "arx/AcDbHandle.h"

#include <cwchar>

AcDbHandle::AcDbHandle(const ACHAR* hexText) {
  if (hexText == nullptr || *hexText == L'\0') return;
  Adesk::UInt64 value = 0;
  int digits = 0;
  for (const ACHAR* p = hexText; *p != L'\0'; ++p) {
    int digit;
    if (*p >= L'0' && *p <= L'9') {
      digit = *p - L'0';
    } else if (*p >= L'a' && *p <= L'f') {
      digit = *p - L'a' + 10;
    } else if (*p >= L'A' && *p <= L'F') {
      digit = *p - L'A' + 10;
    } else {
      return;
    }
    // Leading zeros count too. Sixteen digits of four bits fill the 64, so the shift loses
    // nothing.
    if (++digits > 16) return;
    value = (value << 4) | static_cast<Adesk::UInt64>(digit);
  }
  value_ = value;
}

std::wstring AcDbHandle::text() const {
  static const wchar_t kDigits[] = L"0123456789ABCDEF";
  if (value_ == 0) return L"0";
  std::wstring out;
  // The lowest digit comes first, so each goes in front: 0x1AF gives F, AF, 1AF.
  for (Adesk::UInt64 v = value_; v != 0; v >>= 4) out.insert(out.begin(), kDigits[v & 0xF]);
  return out;
}

bool AcDbHandle::getIntoAsciiBuffer(ACHAR* buffer, size_t bufferLength) const {
  const std::wstring hex = text();
  // The extra place is for the terminating zero.
  if (buffer == nullptr || hex.size() + 1 > bufferLength) return false;
  std::wmemcpy(buffer, hex.c_str(), hex.size() + 1);
  return true;
}
