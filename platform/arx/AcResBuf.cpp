/*
 * Builds and frees heap chains of result buffers. RbValueOf turns a type into the kind of value it
 * carries; acutBuildList goes by it to read and copy each argument, and acutRelRb goes by it to
 * decide what a buffer owns. The two must keep agreeing on it, or texts and bytes would leak or be
 * freed wrongly.
 */
#include "arx/AcResBuf.h"

#include <cstdarg>
#include <cstring>

#include "arx/AcDbDxfFiler.h"
#include "arx/AcEdInput.h"
#include "arx/AcUt.h"

acut_detail::RbValue acut_detail::RbValueOf(int type) {
  switch (type) {
    case RTREAL: return RbValue::kReal;
    case RTPOINT:
    case RT3DPOINT: return RbValue::kPoint;
    case RTSHORT: return RbValue::kShort;
    case RTSTR: return RbValue::kText;
    case RTLONG: return RbValue::kLong;
    default: break;
  }
  // The RT value types are matched above because this test gives kNone to every type from RTNONE
  // up.
  if (type < 0 || type >= RTNONE) return RbValue::kNone;
  if (type == AcDb::kDxfXdBinaryChunk || (type >= 310 && type <= 319)) return RbValue::kBinary;
  switch (acdbGroupCodeToType(type)) {
    case AcDb::kDwgText: return RbValue::kText;
    case AcDb::kDwg3Real: return RbValue::kPoint;
    case AcDb::kDwgReal: return RbValue::kReal;
    case AcDb::kDwgInt16:
    case AcDb::kDwgInt8: return RbValue::kShort;
    case AcDb::kDwgInt32: return RbValue::kLong;
    case AcDb::kDwgInt64: return RbValue::kInt64;
    case AcDb::kDwgHardPointerId: return RbValue::kId;
    default: return RbValue::kNone;
  }
}

resbuf* acutNewRb(int type) {
  auto* rb = new resbuf;
  rb->restype = static_cast<short>(type);
  return rb;
}

int acutRelRb(resbuf* chain) {
  using acut_detail::RbValue;
  while (chain != nullptr) {
    resbuf* next = chain->rbnext;
    // The type alone decides what is freed, so the restype of a filled buffer must still match the
    // value stored in it.
    const RbValue value = acut_detail::RbValueOf(chain->restype);
    if (value == RbValue::kText) acutDelString(chain->resval.rstring);
    if (value == RbValue::kBinary) delete[] chain->resval.rbinary.buf;
    delete chain;
    chain = next;
  }
  return RTNORM;
}

resbuf* acutBuildList(int type, ...) {
  using acut_detail::RbValue;
  resbuf* head = nullptr;
  // tail points at the link to fill next: head for the first buffer, then the rbnext of the last
  // one.
  resbuf** tail = &head;
  va_list args;
  va_start(args, type);
  // Each argument is fetched by the kind its type implies, so one value of the wrong C++ type
  // misreads those after it.
  for (; type != 0 && type != RTNONE; type = va_arg(args, int)) {
    const RbValue value = acut_detail::RbValueOf(type);
    // Linked before its value is read, so that the failure path below frees this buffer along with
    // the rest through head.
    resbuf* rb = acutNewRb(type);
    *tail = rb;
    tail = &rb->rbnext;
    bool ok = true;
    switch (value) {
      case RbValue::kText: {
        const ACHAR* text = va_arg(args, const ACHAR*);
        ok = text != nullptr;
        rb->resval.rstring = acutNewString(text);
        break;
      }
      case RbValue::kBinary: {
        const auto* chunk = va_arg(args, const ads_binary*);
        ok = chunk != nullptr && chunk->clen >= 0 && (chunk->clen == 0 || chunk->buf != nullptr);
        if (!ok) break;
        rb->resval.rbinary.clen = chunk->clen;
        // The extra byte is neither set nor counted in clen; an empty chunk gets an array of one
        // byte.
        rb->resval.rbinary.buf = new char[static_cast<size_t>(chunk->clen) + 1];
        if (chunk->clen > 0) std::memcpy(rb->resval.rbinary.buf, chunk->buf, static_cast<size_t>(chunk->clen));
        break;
      }
      case RbValue::kPoint: {
        const ads_real* point = va_arg(args, const ads_real*);
        ok = point != nullptr;
        for (int k = 0; ok && k < 3; ++k) rb->resval.rpoint[k] = point[k];
        break;
      }
      case RbValue::kReal: rb->resval.rreal = va_arg(args, double); break;
      // Variadic shorts arrive as int and are narrowed here: 70000 would be stored as 4464.
      case RbValue::kShort: rb->resval.rint = static_cast<short>(va_arg(args, int)); break;
      case RbValue::kLong: rb->resval.rlong = static_cast<Adesk::Int32>(va_arg(args, int)); break;
      // kNone, kInt64 and kId end here, so a single such type refuses the whole list.
      default: ok = false; break;
    }
    if (!ok) {
      va_end(args);
      acutRelRb(head);
      return nullptr;
    }
  }
  va_end(args);
  return head;
}
