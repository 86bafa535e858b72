// `_variant_t`, a VARIANT that owns its value and frees it when it goes, as the COM
// wrappers hand out property values.
#pragma once

#include <string>

#include "win/WinVariant.h"

class _variant_t : public VARIANT {
 public:
  _variant_t() { VariantInit(this); }
  // A VT_BSTR holding a copy of the text.
  explicit _variant_t(const std::wstring& text);
  _variant_t(_variant_t&& other) noexcept;
  _variant_t& operator=(_variant_t&& other) noexcept;
  _variant_t(const _variant_t&) = delete;
  _variant_t& operator=(const _variant_t&) = delete;
  ~_variant_t() { VariantClear(this); }
};
