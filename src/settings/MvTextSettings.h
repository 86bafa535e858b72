// The project's text settings: a drawing text style and values that the suite's other
// modules read. The four textValue members are lengths in the user's length unit.
// Filed as a record with its own version (600) written first.
#pragma once

#include <string>

class MvFiler;

class MvTextSettings {
 public:
  // Lengths set by Initialize, in mm.
  static constexpr double kTextValue1Mm = 200.0;
  static constexpr double kTextValue2Mm = 50.0;
  static constexpr double kTextValue3Mm = 50.0;
  static constexpr double kTextValue4Mm = 10.0;

  // Sets the four lengths to their defaults in the user's length unit; nothing else.
  void Initialize();

  void OutFields(MvFiler* filer) const;
  // Reads the version (any value; handed out in version when asked for) and then the
  // items in the order OutFields writes them.
  void InFields(MvFiler* filer, int* version = nullptr);

  bool operator==(const MvTextSettings&) const = default;

  int textInt1 = 2;
  int textInt2 = 0;
  int textInt3 = 1;
  int textInt4 = 2;
  std::string styleName = "ADUXMARK1";
  bool textFlag1 = true;
  bool textFlag2 = true;
  bool textFlag3 = true;
  double textValue1 = 200.0;
  double textValue2 = 50.0;
  double textValue3 = 50.0;
  double textValue4 = 10.0;
  bool textFlag4 = false;
};
