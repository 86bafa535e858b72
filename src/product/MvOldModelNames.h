// The model names of the maker's older US catalogues, nearly all flat-oval products, and
// the names that replaced them. Product records written before the renaming (record
// versions below 400) are read in the US with the new names.
#pragma once

#include <string>

class MvOldModelNames {
 public:
  // Replaces an old model name (exact, case-sensitive) by its new name and answers
  // whether it did; any other name stays.
  static bool Renew(std::string& model);
};
