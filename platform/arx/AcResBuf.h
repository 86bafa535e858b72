// The host's result buffer: one typed value with its group code, as DXF filers hand
// items out (readItem) and take them back.
#pragma once

#include "arx/AcAdesk.h"

using ads_real = double;
using ads_point = ads_real[3];

// Value types of result buffers that carry editor values (system variables).
constexpr short RTREAL = 5001;
constexpr short RTPOINT = 5002;
constexpr short RTSHORT = 5003;
constexpr short RTSTR = 5005;
constexpr short RT3DPOINT = 5009;
constexpr short RTLONG = 5010;
using ads_name = Adesk::Int64[2];

// A binary chunk of a DXF group (310 to 319): clen bytes at buf, which the caller owns.
struct ads_binary {
  short clen = 0;
  char* buf = nullptr;
};

struct resbuf {
  resbuf* rbnext = nullptr;  // not owned
  short restype = 0;         // the group code
  union ads_u_val {
    ads_real rreal;
    ads_real rpoint[3];
    short rint;
    // Owned by the filer that filled the buffer; valid until its next readItem.
    ACHAR* rstring;
    Adesk::Int32 rlong;
    Adesk::Int64 mnInt64;
    ads_name rlname;  // an object id: rlname[0] holds its stub
  } resval{};
};
