/*
 * Files a map of numbers as a flat run of items and adds such a run back to a map.
 */
#include "catalogue/MvCatalogueReader.h"

#include "filing/MvFiler.h"

bool MvCatalogueReader::DoublePairs(std::map<double, double>& pairs) {
  int count = 0;
  if (!Count(count)) return false;
  for (int i = 0; i < count; ++i) {
    double key = 0.0;
    double value = 0.0;
    if (!Double(key) || !Double(value)) return false;
    // A key already in the map, from the caller or an earlier pair, keeps its value.
    pairs.emplace(key, value);
  }
  return true;
}

void WriteDoublePairs(MvFiler* filer, const std::map<double, double>& pairs) {
  filer->WriteItem(static_cast<int>(pairs.size()));
  for (const auto& [key, value] : pairs) {
    filer->WriteItem(key);
    filer->WriteItem(value);
  }
}
