#include "FileNameText.h"

#include "arx/AcUt.h"
#include "arx/AcUtText.h"

bool CommandFileName(const std::string& name, const char* command, std::wstring& path) {
  if (name.empty()) {
    acutPrintf(L"\nUsage: %ls file\n", acut_detail::Utf8ToWide(command).c_str());
    return false;
  }
  if (name.find('\0') != std::string::npos) {
    acutPrintf(L"\nInvalid file name: it holds a NUL character\n");
    return false;
  }
  if (!acut_detail::IsValidUtf8(name)) {
    acutPrintf(L"\nInvalid file name: it is not UTF-8 text\n");
    return false;
  }
  path = acut_detail::Utf8ToWide(name);
  return true;
}

bool SplitCommandWords(const std::string& text, std::vector<std::string>& words) {
  words.clear();
  size_t at = 0;
  while ((at = text.find_first_not_of(" \t", at)) != std::string::npos) {
    if (text[at] == '"') {
      const size_t close = text.find('"', at + 1);
      if (close == std::string::npos || (close + 1 < text.size() && text[close + 1] != ' ' && text[close + 1] != '\t')) {
        return false;
      }
      words.push_back(text.substr(at + 1, close - at - 1));
      at = close + 1;
    } else {
      const size_t end = text.find_first_of(" \t", at);
      words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
      if (words.back().find('"') != std::string::npos) return false;
      at = end;
    }
  }
  return true;
}
