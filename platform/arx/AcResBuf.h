// The host's result buffer: one typed value with its group code, as DXF filers hand
// items out (readItem) and take them back, and chains of them linked by rbnext (an
// object's extended data, xData / setXData).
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
  // The next of a chain; a chain from acutNewRb or acutBuildList owns the rest of it.
  resbuf* rbnext = nullptr;
  short restype = 0;  // the group code, or an RT value type
  union ads_u_val {
    ads_real rreal;
    ads_real rpoint[3];
    short rint;
    // Filled by a filer: owned by the filer, valid until its next readItem. In a chain
    // of acutNewRb: owned by the buffer (an acutNewString copy), freed by acutRelRb.
    ACHAR* rstring;
    // Binary chunks (1004, 310 to 319) of a chain of acutNewRb; owned as rstring is
    // (bytes of new[]).
    ads_binary rbinary;
    Adesk::Int32 rlong;
    Adesk::Int64 mnInt64;
    ads_name rlname;  // an object id: rlname[0] holds its stub
  } resval{};
};

// Chains of result buffers on the heap. acutNewRb gives one buffer of the type with no
// value (the caller fills it; a text is a copy by acutNewString, binary bytes new[]);
// the caller owns it. acutRelRb frees a whole chain, with the texts and bytes its
// buffers own by their types; null is nothing to free.
resbuf* acutNewRb(int type);
int acutRelRb(resbuf* chain);
// A chain of the type and value pairs up to a type 0 or RTNONE (arx/AcEdInput.h), each value as its type
// holds it: a text (RTSTR, text group codes) as const ACHAR*, a binary chunk (1004, 310
// to 319) as const ads_binary*, a point (RTPOINT, RT3DPOINT, point group codes) as
// const ads_real* of three, a real as double, a short (RTSHORT, 16-bit group codes) or
// a long (RTLONG, 32-bit group codes) as int. Texts and bytes are copied. Null for a
// type the chain cannot carry or a null text; the caller frees the chain with acutRelRb.
resbuf* acutBuildList(int type, ...);

namespace acut_detail {
// What the value of a buffer of the type is.
enum class RbValue { kNone, kText, kBinary, kPoint, kReal, kShort, kLong, kInt64, kId };
RbValue RbValueOf(int type);
}  // namespace acut_detail
