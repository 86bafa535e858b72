// An entity's colour as the host keeps it in four bytes: the byte that says how the
// colour is given, then red, green and blue, or a colour index in the low two bytes.
// Packed as one 32-bit value, the method in the high byte.
#pragma once

#include "arx/AcAdesk.h"

class AcCmEntityColor {
 public:
  // By its own red, green and blue values, or by a colour index.
  enum ColorMethod : Adesk::UInt8 { kByColor = 0xC2, kByACI = 0xC3 };

  AcCmEntityColor(ColorMethod method, Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue)
      : value_(Adesk::UInt32{method} << 24 | Adesk::UInt32{red} << 16 | Adesk::UInt32{green} << 8 | blue) {}
  explicit AcCmEntityColor(Adesk::UInt16 colorIndex) : value_(Adesk::UInt32{kByACI} << 24 | colorIndex) {}

  ColorMethod colorMethod() const { return static_cast<ColorMethod>(value_ >> 24); }
  Adesk::UInt8 red() const { return static_cast<Adesk::UInt8>(value_ >> 16); }
  Adesk::UInt8 green() const { return static_cast<Adesk::UInt8>(value_ >> 8); }
  Adesk::UInt8 blue() const { return static_cast<Adesk::UInt8>(value_); }
  // Meaningful with kByACI.
  Adesk::UInt16 colorIndex() const { return static_cast<Adesk::UInt16>(value_); }
  // The four bytes as one value.
  Adesk::UInt32 color() const { return value_; }

  bool operator==(const AcCmEntityColor&) const = default;

 private:
  Adesk::UInt32 value_;
};
