/*
 * Writes and reads the word lists of the template variables as counted groups.
 */
#include "room_text/MvTemplateFiling.h"

#include "room_text/MvRecordSet.h"
#include "room_text/MvVariableManager.h"

namespace template_filing {

// The number of variables is not written here; the caller must file it, since ReadValueWords needs
// it as count.
void WriteValueWords(MvFiler* filer, const MvVariableManager& manager) {
  for (const auto& [name, variable] : manager.GetVariables()) {
    filer->WriteItem(name);
    filer->WriteItem(static_cast<int>(variable.values.size()));
    for (const auto& [word, text] : variable.values) {
      filer->WriteItem(word);
      filer->WriteItem(text);
    }
  }
}

bool ReadValueWords(MvFileFiler& filer, int count, MvVariableManager& manager) {
  for (int i = 0; i < count; ++i) {
    std::string name;
    int words = 0;
    // Checked before the loop: with 80 bytes left, 10 words pass and 11 fail.
    if (!record_set::ReadAll(&filer, &name, &words) || !FitsIn(filer, words)) return false;
    for (int w = 0; w < words; ++w) {
      std::string word;
      std::string text;
      if (!record_set::ReadAll(&filer, &word, &text)) return false;
      // Added at once, so words read before a failure stay in the manager.
      manager.AddVarValue(name, word, text);
    }
  }
  return true;
}

}  // namespace template_filing
