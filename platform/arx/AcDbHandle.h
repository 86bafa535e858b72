// The permanent name of an object within its database: a 64-bit number, written as
// upper-case hexadecimal text without leading zeros.
#pragma once

#include <compare>
#include <cstddef>
#include <string>

#include "arx/AcAdesk.h"

class AcDbHandle {
 public:
  AcDbHandle() = default;
  AcDbHandle(Adesk::UInt64 value) : value_(value) {}  // NOLINT: handles convert from their number
  // From hexadecimal text (case-insensitive, at most 16 digits); other text gives the
  // null handle.
  explicit AcDbHandle(const ACHAR* hexText);

  bool isNull() const { return value_ == 0; }
  void setNull() { value_ = 0; }
  Adesk::UInt64 value() const { return value_; }
  // Writes the hexadecimal text ("0" for null) with its terminating zero; false, with
  // nothing written, when the buffer is too small.
  bool getIntoAsciiBuffer(ACHAR* buffer, size_t bufferLength) const;
  std::wstring text() const;

  AcDbHandle& operator++() {
    ++value_;
    return *this;
  }
  auto operator<=>(const AcDbHandle&) const = default;

 private:
  Adesk::UInt64 value_ = 0;
};
