// What the text template file and the layer template file share: counts checked against
// the bytes left, the patterns by name and the value words of the template's variables
// (per variable String name, Int count of words, and per word String word, String text).
#pragma once

#include <map>
#include <string>

#include "filing/MvFileFiler.h"

class MvVariableManager;

namespace template_filing {

// Every entry of these files stands as at least two items of four bytes, so a count
// beyond that share of the bytes left cannot be read.
inline bool FitsIn(const MvFileFiler& filer, long long entries) {
  return entries >= 0 && static_cast<unsigned long long>(entries) * 8 <= filer.RemainingBytes();
}

// Per pattern in name order String name and the pattern record.
template <class Pattern>
void WritePatterns(MvFiler* filer, const std::map<std::string, Pattern>& patterns) {
  for (const auto& [name, pattern] : patterns) {
    filer->WriteItem(name);
    pattern.OutFields(filer);
  }
}

// Every variable of the manager, built-in and added, in name order.
void WriteValueWords(MvFiler* filer, const MvVariableManager& manager);
// Reads that many variables' words into the manager (AddVarValue); false at the first
// failed read or a count the file cannot hold.
bool ReadValueWords(MvFileFiler& filer, int count, MvVariableManager& manager);

}  // namespace template_filing
