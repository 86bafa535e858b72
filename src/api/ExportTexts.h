// The texts of the plain exported functions: wide texts from the caller converted to the
// ANSI code page, and the static result texts the text functions hand out.
#pragma once

#include <cstddef>
#include <string>

// The texts of one text function, zero-filled at load: an empty text handed out on
// failure, and the result text, which the function's next call overwrites. The
// function owns them; callers only read them.
struct ExportResultTexts {
  static constexpr std::size_t kChars = 512;
  // The longest narrow text a result holds.
  static constexpr std::size_t kMaxBytes = 500;

  wchar_t empty[kChars] = {};
  wchar_t result[kChars] = {};

  // Copies the narrow text into the result text and points text at it; false, text left
  // as it was, when the text is longer than kMaxBytes.
  bool Deliver(const std::string& narrow, const wchar_t** text);
};

// A caller's text in the ANSI code page ('?' for a character the code page lacks); null
// reads as empty.
std::string ExportNarrowText(const wchar_t* text);
// A caller's text in the ANSI code page, exactly; false for a null text and for one
// holding a character the code page lacks, which would be stored as another text.
bool ExportHeldNarrowText(const wchar_t* text, std::string& narrow);
// A caller's file path as the host's file system takes it: the UTF-8 form of the wide
// text, exactly, as the host's own commands take their file names (no case-blind look-up,
// no character replaced, so the file written is the one named). False, with the reason,
// for a null or empty path and for one holding a code point that is no character (a lone
// surrogate, say), which would name another file once replaced.
bool ExportFilePath(const wchar_t* path, std::string& hostPath, std::string& reason);
