// The adapter through which a record's InFields / OutFields work on the host's DWG
// filer (drawing files, undo, copies): each typed item of the record becomes one item
// of the host filer. Texts are wide strings converted through the ANSI code page; Int
// and ULong are 32-bit integers (a ULong is filed with the bits of a signed one and read
// back unsigned, so 4000000000 survives); a situation is its origin and two axes; a
// dimension its reals (rectangular and flat-oval: width, then height).
//
// Reads answer 53 when the host read fails and leave the target as it was; a real that
// is not a number reads as 0, and a read situation gets a second axis at right angles
// to the first. Writes answer 0: the host filer's own status records write failures,
// and the caller reports that status. The adapter never changes the host filer's status.
//
// It also carries the legacy-version flag that the floor-model reader sets and the
// projection reader that follows it consumes (old drawings wrote that record without
// its version).
//
// Ownership: the host filer is not owned; it must outlive the adapter. Whoever creates
// the adapter deletes it.
#pragma once

#include "filing/MvAcHostFiler.h"

class AcDbDwgFiler;

class MvAcDwgFiler : public MvAcHostFiler {
 public:
  explicit MvAcDwgFiler(AcDbDwgFiler* hostFiler);

  AcDbDwgFiler* GetHostFiler() const { return hostFiler; }
  AcDbDatabase* HostDatabase() const override;
  bool GetLegacyVersionFlag() const { return legacyVersionFlag; }
  void SetLegacyVersionFlag(bool value) { legacyVersionFlag = value; }

  MV_FILER_VALUE_OVERRIDES

 private:
  AcDbDwgFiler* hostFiler;  // not owned
  bool legacyVersionFlag = false;
};
