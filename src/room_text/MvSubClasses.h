// The sub-class list, the content of "subClasses.qpd" in the database folder: pairs of a
// product class name and a sub-class name. A sub-class name extends the fixed kinds of
// product texts (a directive of the text template) and names layers per product class.
//
// Its record set (MvRecordSet.h) has the tag "MvSubClasses" and per record String class
// name, String sub-class name.
#pragma once

#include <string>
#include <vector>

class MvFiler;

class MvSubClasses {
 public:
  struct Record {
    std::string className;     // a product class ("VTerminal")
    std::string subClassName;  // its directive and layer name
  };

  virtual ~MvSubClasses() = default;

  // Appends the file's records. False, nothing appended, for another tag or a version
  // above 600; false with the records read so far appended when the file is damaged.
  bool InFields(MvFiler* filer);
  void OutFields(MvFiler* filer) const;

  std::vector<Record> records;  // in file order
};
