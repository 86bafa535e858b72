/*
 * Allocates, measures and frees counted wide texts, each one malloc block of byte count,
 * characters and terminator, with the caller's pointer set just past the count.
 */
#include "win/WinBstr.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <limits>

namespace {

// The block begins with the byte count; the text follows it directly.
UINT* Prefix(BSTR text) { return reinterpret_cast<UINT*>(text) - 1; }

}  // namespace

BSTR SysAllocStringLen(const OLECHAR* pch, UINT ui) {
  static_assert(alignof(OLECHAR) <= alignof(UINT));
  const std::size_t bytes = std::size_t{ui} * sizeof(OLECHAR);
  // The byte count must fit its 32-bit prefix.
  if (bytes > std::numeric_limits<UINT>::max()) return nullptr;
  // With 4-byte characters, a text of 2 takes 4 + 8 + 4 = 16 bytes, and the count holds 8, leaving
  // out the terminator.
  auto* block = static_cast<UINT*>(std::malloc(sizeof(UINT) + bytes + sizeof(OLECHAR)));
  if (block == nullptr) return nullptr;
  block[0] = static_cast<UINT>(bytes);
  BSTR text = reinterpret_cast<BSTR>(block + 1);
  if (pch != nullptr)
    std::memcpy(text, pch, bytes);
  else
    std::memset(text, 0, bytes);
  text[ui] = L'\0';
  return text;
}

BSTR SysAllocString(const OLECHAR* psz) {
  if (psz == nullptr) return nullptr;
  return SysAllocStringLen(psz, static_cast<UINT>(std::wcslen(psz)));
}

// malloc returned the address of the count, so that address must go to free.
void SysFreeString(BSTR bstrString) {
  if (bstrString != nullptr) std::free(Prefix(bstrString));
}

UINT SysStringByteLen(BSTR bstr) { return bstr != nullptr ? *Prefix(bstr) : 0; }

UINT SysStringLen(BSTR pbstr) { return SysStringByteLen(pbstr) / sizeof(OLECHAR); }
