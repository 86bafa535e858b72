// Whether and how far the system joiners may bridge gaps with flexible connections.
// Filed as a record with its own version (600) written first.
#pragma once

class MvFiler;

class FlexConnectionSetting {
 public:
  // flexMode values.
  enum : int {
    eNoFlex = 0,          // no flexible connections
    eFlexWithBend = 1,    // flexible connections, also in the variant through a bend
    eFlexWithoutBend = 2  // flexible connections, not through a bend
  };

  // The country's defaults, the length in the user's length unit: "US" allows flexible
  // connections without bends up to 1270 mm, every other country none (1000 mm).
  void SetDefaultValues();

  void OutFields(MvFiler* filer) const;
  void InFields(MvFiler* filer);

  bool operator==(const FlexConnectionSetting&) const = default;

  int flexMode = eNoFlex;
  // The longest flexible connection; the joiners bridge 0.9 times this.
  double maxFlexLength = 1000.0;
};
