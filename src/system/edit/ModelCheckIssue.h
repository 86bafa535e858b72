// The findings of the model check as its report lists them: one issue per finding, with
// the products or drawing objects it names. Plain values, copied field by field.
#pragma once

#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "arx/AcDbObjectId.h"

// A product or drawing object that an issue names.
struct ModelCheckElementRef {
  std::string drawing;  // never filled by this system's checks
  std::string handle;   // the drawing handle as hexadecimal text
};

struct ModelCheckIssue {
  std::string category;  // the digit of the check that found it, "1" to "5"
  std::string name;      // never filled by this system's checks
  std::string description;
  double x = 0.0;  // where the finding lies (world, drawing units)
  double y = 0.0;
  double z = 0.0;
  std::vector<ModelCheckElementRef> elementRefs;
};

// Issues in the order the checks found them; only appended to.
using ModelCheckIssueList = std::vector<ModelCheckIssue>;

// One pair of intersecting drawing objects and a point where they meet.
struct ModelCheckIntersection {
  AcDbObjectId first;
  AcDbObjectId second;
  AcGePoint3d point;
};
