// The dictionary of the pattern language of product texts and layer names. So far it
// holds the drawing types (display kinds) for which a text or layer name is built and
// their words, which the variable DISPLAY of a pattern gives.
#pragma once

#include <string>

class MvVariableManager {
 public:
  // The drawing types; their words are those of TranslateDisplay.
  enum DisplayType {
    kCenterLine = 0,
    kPlane = 1,
    kSection = 2,
    kElevation = 3,
    kSolid = 4,
    kText = 5,
    kTextLine = 6,
    kHidden = 7,
    kLining = 8,
    kInsulation = 9,
    kDetails = 10,
    kJunction = 11,
    kShading = 12,
  };

  // The word of a drawing type ("CENTERLINE", "PLANE", ... "SHADING") into text; false,
  // text untouched, for a value that is no drawing type.
  static bool TranslateDisplay(std::string& text, int value);

  int displayType = kCenterLine;  // the drawing type a name is being built for
};
