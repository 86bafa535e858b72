// The base of the two adapters onto the host's filers (MvAcDwgFiler, MvAcDxfFiler):
// both file a dimension as its reals through their own double items, a circular one
// its diameter, rectangular and flat-oval ones their width, then their height. A
// failing width read ends a height-and-width read.
#pragma once

#include <string>

#include "filing/MvFiler.h"

class AcDbDatabase;

class MvAcHostFiler : public MvFiler {
 public:
  MV_FILER_DIMENSION_KINDS(MV_FILER_OVERRIDE_KIND)

  // True when a read found the record's end before its reader was done. A DWG read
  // past the end fails through the host filer's status instead, so only the DXF
  // adapter, whose single-group reads answer 0 whatever they find, notes it.
  virtual bool RecordCutShort() const { return false; }
  // The drawing the host filer files for, whose handles a record's texts name; null
  // when the filer names none.
  virtual AcDbDatabase* HostDatabase() const { return nullptr; }
  // True once a text read held a character the ANSI code page lacks: its record is
  // refused for what it holds, not for damage.
  bool ReadForeignText() const { return foreignText; }
  // True when a record's handle may name an object of that drawing filed after the
  // record and not read yet (DXF is read in file order), which the handle names all the
  // same.
  virtual bool NamesObjectsReadLater() const { return false; }

 protected:
  // Texts of the module are bytes of the ANSI code page, every byte one character, so a
  // text goes to the drawing whole and comes back byte for byte, NUL bytes included.
  static std::wstring HostText(const std::string& bytes);
  // False when a character has no byte in the ANSI code page: such a text (written by
  // another program) cannot be held without changing it, and its record is refused.
  // The filer notes it (ReadForeignText).
  bool ModuleText(const std::wstring& wide, std::string& bytes);

 private:
  bool foreignText = false;
  MvDef::ErrorStatus ReadHeightWidth(MvHeightWidthDim* value);
  void WriteHeightWidth(const MvHeightWidthDim& value);
};
