// A request for a product size: the measures a new or resized product must have, by the
// names of the product classes' parameters ("diameter", "width1", "angle", ...), in root
// units. Callers make one on the stack, Add the measures and pass it to the selector.
#pragma once

#include <map>
#include <memory>
#include <string>

class MvMeasureMap {
 public:
  MvMeasureMap();
  virtual ~MvMeasureMap();
  // The map is owned; a member-wise copy would share it.
  MvMeasureMap(const MvMeasureMap&) = delete;
  MvMeasureMap& operator=(const MvMeasureMap&) = delete;

  // Enters the measure; a name that is present keeps its first value.
  void Add(std::string name, double value);
  // The measures, to read and change.
  std::map<std::string, double>& GetMap() { return *pMap; }

 private:
  std::unique_ptr<std::map<std::string, double>> pMap;
};
