// Reads the items of a catalogue file through a filer and remembers the first failure:
// once an item could not be read (or a count was impossible) every later read answers
// false without touching the filer, so a reader stops at the first failure and a
// damaged file can neither hang it nor make it allocate from a stored count.
//
// Counts are checked only for sign here: every item takes bytes of the file, so a count
// larger than what remains ends at the first item the file does not hold.
#pragma once

#include <map>
#include <string>

#include "filing/MvDef.h"

class MvFiler;

class MvCatalogueReader {
 public:
  // The filer is not owned and must outlive the reader.
  explicit MvCatalogueReader(MvFiler* filer) : filer(filer) {}

  bool Text(std::string& value);
  bool Int(int& value);
  // An Int that must not be negative; a negative one refuses the file (eRecordRefused).
  bool Count(int& value);
  bool Bool(bool& value);
  bool Double(double& value);
  // A table of number pairs as the catalogue files them (a count, then key and value of
  // each pair), added to pairs; false at the first item that fails.
  bool DoublePairs(std::map<double, double>& pairs);
  // Marks the file as refused (a header, version or block this reader cannot read).
  void Refuse() { Take(MvDef::eRecordRefused); }
  // Takes the outcome of a read made outside this reader (a block read by its own
  // reader); the first failure stays. True while nothing has failed.
  bool Take(MvDef::ErrorStatus result);

  bool Ok() const { return status == MvDef::eOk; }
  MvDef::ErrorStatus Status() const { return status; }
  MvFiler* Filer() const { return filer; }

 private:
  MvFiler* filer;
  MvDef::ErrorStatus status = MvDef::eOk;
};

// Writes a table of number pairs in the layout DoublePairs reads.
void WriteDoublePairs(MvFiler* filer, const std::map<double, double>& pairs);
