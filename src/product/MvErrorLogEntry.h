// One finding of a system check: its kind, the product (and for a connection the other
// product) it is about, the joints concerned, where it was found and a text with the
// details. A plain value, copied whole.
#pragma once

#include <cstdint>
#include <string>

#include "product/MvProductId.h"
#include "util/MvSituation.h"

struct MvErrorLogEntry {
  // The index of a joint that the entry does not name: no product has a joint there, so
  // a reader that looks the index up falls back to the situation.
  static constexpr std::int32_t kNoJoint = -1;

  // The kinds of finding.
  enum Kind : std::int32_t {
    kUnrepairedSize = 0,  // hard joints that do not fit and could not be joined again
    kSectionMisfit = 1,   // rectangular or flat-oval sections of other sizes or turned
    kApart = 2,           // the joints of a connection lie too far apart
    kNotFacing = 3,       // the joints of a connection do not point at each other
    kUnconnected = 4,     // a hard joint without a connection
    kSizeMismatch = 5,    // connected hard joints of other sizes
    kMisplacedHole = 6,
  };

  std::int32_t kind = 0;
  MvProductId productId;
  // Null for a finding about one product.
  MvProductId otherProductId;
  std::int32_t jointIndex = kNoJoint;
  std::int32_t otherJointIndex = kNoJoint;
  // The identity when the finding has no place of its own.
  MvSituation situation;
  std::string text;
};
