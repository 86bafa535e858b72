// The performance diagrams of damper products by the dimension name of the product they
// belong to, and the damper diagram file "damper.qpd" in the database folder that holds
// them. The file is a sequence of binary filer items (MvFileFiler):
//
//   String "MvDamperData", Int version (600 written), then up to the end of the file
//   per entry: String name, Int diagram kind (from version 500 on; older files hold
//   standard diagrams only), the diagram's record as its InFields reads it at the
//   file's version.
//
// A kind number reads as MvDiagramKinds does: 0 standard, 3 sound point, any other a
// grille diagram.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "calc/MvDiagram.h"

class MvFileFiler;

class DamperDiagramLibrary {
 public:
  using Entries = std::map<std::string, std::unique_ptr<MvDiagram>>;

  // Keeps the diagram under the name unless the name is present (names compare
  // exactly); the first diagram stays and a later one is dropped. False when dropped,
  // and for a null diagram.
  bool Add(const std::string& name, std::unique_ptr<MvDiagram> diagram);
  // The diagram of the name, the library's; null when absent.
  const MvDiagram* Find(const std::string& name) const;
  // Takes the diagram of the name out of the library for the caller; null when absent.
  std::unique_ptr<MvDiagram> Take(const std::string& name);
  // Every entry in name order.
  const Entries& GetEntries() const { return entries; }

 private:
  Entries entries;
};

// The file version WriteDamperData writes and the newest ReadDamperData reads.
inline constexpr int kDamperDataVersion = 600;
// The first version whose entries carry their diagram kind.
inline constexpr int kFirstDamperDataWithKind = 500;

// Reads a whole damper diagram file from a filer opened for reading into the library.
// With bothForms each entry is also added, as a copy, under its other name form: every
// "-" made a blank when the name holds no blank, every blank made a "-" otherwise.
// False, the library unchanged, for another tag or a newer version. False too when the
// file ends inside an entry or an entry's record is refused: the entries before it stay,
// the one that failed is dropped. True when every entry was read to the end of the file.
bool ReadDamperData(DamperDiagramLibrary& library, MvFileFiler& filer, bool bothForms);

// Writes every entry in name order to a filer opened for writing, then closes it, so the
// target is replaced only by a complete file. False when a write failed or an entry holds
// a diagram of a kind that would not read back as itself (the plain kind); the target
// then keeps what it held.
bool WriteDamperData(const DamperDiagramLibrary& library, MvFileFiler& filer);
