// Names of calculator variables and product parameters, compared without regard to
// case, and the map of their value texts that the shape tree is read with.
#pragma once

#include <map>
#include <string>

#include "win/WinCrt.h"

// Orders names as _stricmp does, so "Width" and "width" are one key.
struct mv_less_case_cmp {
  bool operator()(const std::string& a, const std::string& b) const {
    return _stricmp(a.c_str(), b.c_str()) < 0;
  }
};

// Variable name to value text. Of two names that differ only in case, the first one
// inserted stays.
using MvVariableTexts = std::map<std::string, std::string, mv_less_case_cmp>;
