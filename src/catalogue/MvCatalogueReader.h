// Reads the items of a catalogue file through a filer and remembers the first failure:
// once an item could not be read (or a count was impossible) every later read answers
// false without touching the filer, so a reader stops at the first failure and a
// damaged file can neither hang it nor make it allocate from a stored count.
//
// Counts are checked only for sign here: every item takes bytes of the file, so a count
// larger than what remains ends at the first item the file does not hold.
//
// A catalogue is read from a binary file: the reader then takes each item straight from
// the file filer (inline, no call through the filer's table) and can tell how many bytes
// remain, so a list is reserved for what the file can still hold and no more.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "filing/MvDef.h"
#include "filing/MvFileFiler.h"

class MvCatalogueReader {
 public:
  // The filer is not owned and must outlive the reader.
  explicit MvCatalogueReader(MvFiler* filer) : filer(filer), file(dynamic_cast<MvFileFiler*>(filer)) {}

  bool Text(std::string& value) { return Ok() && Take(file ? file->ReadString(&value) : filer->ReadItem(&value)); }
  bool Int(int& value) { return Ok() && Take(file ? file->ReadInt(&value) : filer->ReadItem(&value)); }
  // An Int that must not be negative; a negative one refuses the file (eRecordRefused).
  bool Count(int& value) {
    if (!Int(value)) return false;
    if (value < 0) Refuse();
    return Ok();
  }
  bool Bool(bool& value) { return Ok() && Take(file ? file->ReadBoolean(&value) : filer->ReadItem(&value)); }
  bool Double(double& value) { return Ok() && Take(file ? file->ReadDouble(&value) : filer->ReadItem(&value)); }
  // Reserves room in list for count items read next, each of at least itemBytes bytes in
  // the file: no more than the rest of the file can hold (nothing beyond the list's
  // present size from a filer that cannot tell).
  template <class List>
  void Reserve(List& list, int count, std::size_t itemBytes) const {
    const std::size_t room = file ? file->RemainingBytes() / itemBytes : 0;
    list.reserve(list.size() + std::min(static_cast<std::size_t>(std::max(count, 0)), room));
  }
  // A table of number pairs as the catalogue files them (a count, then key and value of
  // each pair), added to pairs; false at the first item that fails.
  bool DoublePairs(std::map<double, double>& pairs);
  // Marks the file as refused (a header, version or block this reader cannot read).
  void Refuse() { Take(MvDef::eRecordRefused); }
  // Takes the outcome of a read made outside this reader (a block read by its own
  // reader); the first failure stays. True while nothing has failed.
  bool Take(MvDef::ErrorStatus result) {
    if (Ok()) status = result;
    return Ok();
  }

  bool Ok() const { return status == MvDef::eOk; }
  MvDef::ErrorStatus Status() const { return status; }
  MvFiler* Filer() const { return filer; }

 private:
  MvFiler* filer;
  MvFileFiler* file;  // the same filer when it is a binary file filer, else null
  MvDef::ErrorStatus status = MvDef::eOk;
};

// Writes a table of number pairs in the layout DoublePairs reads.
void WriteDoublePairs(MvFiler* filer, const std::map<double, double>& pairs);
