// Definitions shared across the model. Other subsystems add their own enumerations to
// this namespace in their own headers.
#pragma once

#include <cstdint>

namespace MvDef {

// The result of every filer operation. Record readers also throw eRecordRefused (as an
// ErrorStatus exception) when they meet a record they cannot read.
enum ErrorStatus : std::int32_t {
  eOk = 0,
  eInvalidArgument = 3,  // empty file name or an open mode other than read and write
  eMissingValues = 34,   // a point, vector or situation whose reals were not all read (DXF)
  eFilerError = 53,      // a value cannot be read or written, or is of another kind
  eCannotOpen = 123,     // the file cannot be opened or created
  eRecordRefused = 301,  // a record its reader refuses (newer version, impossible count)
};

}  // namespace MvDef
