/*
 * Moving copies the raw variant and empties the source, so a single owner frees the value.
 */
#include "win/comutil.h"

_variant_t::_variant_t(const std::wstring& text) {
  VariantInit(this);
  vt = VT_BSTR;
  bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

_variant_t::_variant_t(_variant_t&& other) noexcept : VARIANT(other) { VariantInit(&other); }

_variant_t& _variant_t::operator=(_variant_t&& other) noexcept {
  // On self-move, VariantClear would free the value before it is kept.
  if (this != &other) {
    VariantClear(this);
    static_cast<VARIANT&>(*this) = other;
    VariantInit(&other);
  }
  return *this;
}
