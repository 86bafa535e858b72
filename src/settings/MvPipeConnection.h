// A pipe connection of the project and its water points, in insertion order. A water
// point is found by its name and text2 together, both exactly and both non-empty, so a
// point with an empty text2 can be removed only by its index.
#pragma once

#include <string>
#include <vector>

#include "settings/MvWaterPoint.h"

struct MvPipeConnection {
  // False for an empty name; text2 and text3 may be empty.
  bool AddWaterPoint(std::string pointName, std::string text2, std::string text3, double value1, double value2,
                     double value3, double value4);
  // The first matching point, or null; the pointer stays valid until the list changes.
  MvWaterPoint* GetWaterPoint(std::string pointName, std::string text2);
  bool RemoveWaterPoint(int index);
  bool RemoveWaterPoint(std::string pointName, std::string text2);

  bool operator==(const MvPipeConnection&) const = default;

  std::string name;
  std::vector<MvWaterPoint> waterPoints;
};
