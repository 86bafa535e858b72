// Basic scalar types of the host interface. Stored formats use the fixed widths, so
// these aliases never change with the compiler's data model.
#pragma once

#include <cstdint>

// Characters of the host's wide text.
using ACHAR = wchar_t;

namespace Adesk {
using Int8 = std::int8_t;
using UInt8 = std::uint8_t;
using Int16 = std::int16_t;
using UInt16 = std::uint16_t;
using Int32 = std::int32_t;
using UInt32 = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using Boolean = bool;
using IntPtr = std::intptr_t;
// Marks the part of an entity's drawing a pick hit.
using GsMarker = std::intptr_t;
constexpr Boolean kFalse = false;
constexpr Boolean kTrue = true;
}  // namespace Adesk
