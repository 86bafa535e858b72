// What the room texts list: a flag, numbers, the product classes listed and the kinds of
// rows; their meaning lies with the room-text builders of the suite's other modules.
// Filed as the room text template file:
//
//   String "MvRoomTe", Int version 1 (a reader takes any version up to 1), Int number
//   count and the Ints, Int class count and the Strings, Int kind count and the Strings,
//   Boolean flag.
//
// Copies and moves are member by member; a moved template is left empty.
#pragma once

#include <map>
#include <string>
#include <vector>

class MvObject;

class MvRoomTextTemplate {
 public:
  // The defaults (CreateDefaults).
  MvRoomTextTemplate();

  // The lists and the flag take their defaults: numbers 0, 1; the terminal, silencer,
  // balancing damper and straight classes; the kinds "static", "static", "components",
  // "flow"; flag true.
  void CreateDefaults();

  // Reads the file; false, the template as it was, when it cannot be opened, is of
  // another tag or a later version, or cannot be read whole.
  bool ReadFileData(const std::string& fileName);
  // False when the file cannot be written whole (the old file then stays as it was).
  bool WriteFileData(const std::string& fileName) const;

  bool flag = true;
  std::vector<bool> rowMarks;  // not filed
  std::vector<int> numbers;
  std::vector<std::string> productClasses;
  std::vector<std::string> kinds;
  std::map<std::string, MvObject*> objects;  // not filed; the objects are not owned
};
