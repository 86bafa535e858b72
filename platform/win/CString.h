// A narrow text in the ANSI code page, as the MFC string class offers it to the code
// that uses it here: made from a zero-terminated text, compared, read back as one.
// Embedded zeros are kept and counted by GetLength.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "win/WinTypes.h"

class CString {
 public:
  CString() = default;
  // A null text gives an empty string.
  CString(LPCSTR text) : text_(text ? text : "") {}
  explicit CString(std::string text) : text_(std::move(text)) {}

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  LPCSTR GetString() const { return text_.c_str(); }
  operator LPCSTR() const { return text_.c_str(); }
  std::string_view View() const { return text_; }

  friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
  friend bool operator==(const CString& a, LPCSTR b) { return a.text_ == (b ? b : ""); }

 private:
  std::string text_;
};
