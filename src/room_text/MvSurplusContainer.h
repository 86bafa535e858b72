// A container of records of two texts and seven numbers, of the make of the sub-class
// list (MvRecordSet.h) with the tag "SurplusContainer". A record stands in the set as
// String second text, String first text, then the Doubles number 5, 6, 3, 4, 1, 2, 7;
// a reader puts each back into its own field.
#pragma once

#include <array>
#include <string>
#include <vector>

class MvFiler;

class MvSurplusContainer {
 public:
  struct Record {
    std::string firstText;
    std::string secondText;
    std::array<double, 7> numbers{};  // numbers 1 to 7
  };

  virtual ~MvSurplusContainer() = default;

  // As MvSubClasses::InFields, for this container's tag.
  bool InFields(MvFiler* filer);
  void OutFields(MvFiler* filer) const;

  std::vector<Record> records;  // in file order
};
