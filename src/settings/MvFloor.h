// One floor of the building in a drawing: its level (the elevation of its floor), its
// height and a few stored texts and values that the system files but does not read.
// A plain value class; floor models share floors through shared pointers.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class MvFloor {
 public:
  // The height of a new floor, in mm.
  static constexpr double kDefaultHeightMm = 3200.0;

  // A default floor: level 0, the default height in the user's measure unit (taken now).
  MvFloor();

  bool operator==(const MvFloor&) const = default;

  double level = 0.0;
  double height;
  std::int32_t floorNumber = 0;
  std::string floorText;
  std::string floorSecondText;
  std::map<std::string, double> floorValues;
  bool floorFlag = true;
};
