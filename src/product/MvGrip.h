// A named point that a product offers to the drawing editor ("Insertion", "Middle", ...).
#pragma once

#include <string>

#include "acge/AcGePoint3d.h"

class MvGrip {
 public:
  MvGrip(const AcGePoint3d& point, std::string name) : point(point), name(std::move(name)) {}

  AcGePoint3d point;
  std::string name;
};
