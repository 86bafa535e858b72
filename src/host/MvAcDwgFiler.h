// The adapter through which a record's InFields / OutFields work on the host's DWG
// filer: each typed item of the record becomes one item of the host filer (texts as
// wide strings converted from the ANSI code page, int as 32-bit signed, ULong as 32-bit
// unsigned). A read or write answers 53 once the host filer has failed; the host
// filer's status stays the one callers report.
//
// It also carries the legacy-version flag that the floor-model reader sets and the
// projection reader that follows it consumes (old drawings wrote that record without
// its version).
//
// Ownership: the host filer is not owned; it must outlive the adapter. Whoever creates
// the adapter deletes it.
#pragma once

#include "filing/MvFiler.h"

class AcDbDwgFiler;

class MvAcDwgFiler : public MvFiler {
 public:
  explicit MvAcDwgFiler(AcDbDwgFiler* hostFiler);

  AcDbDwgFiler* GetHostFiler() const { return hostFiler; }
  bool GetLegacyVersionFlag() const { return legacyVersionFlag; }
  void SetLegacyVersionFlag(bool value) { legacyVersionFlag = value; }

  MvDef::ErrorStatus ReadString(std::string* value) override;
  MvDef::ErrorStatus WriteString(std::string value) override;
  MvDef::ErrorStatus ReadInt(int* value) override;
  MvDef::ErrorStatus WriteInt(int value) override;
  MvDef::ErrorStatus ReadULong(std::uint32_t* value) override;
  MvDef::ErrorStatus WriteULong(std::uint32_t value) override;
  MvDef::ErrorStatus ReadBoolean(bool* value) override;
  MvDef::ErrorStatus WriteBoolean(bool value) override;
  MvDef::ErrorStatus ReadDouble(double* value) override;
  MvDef::ErrorStatus WriteDouble(double value) override;
  MvDef::ErrorStatus ReadPoint(AcGePoint3d* value) override;
  MvDef::ErrorStatus WritePoint(AcGePoint3d value) override;
  MvDef::ErrorStatus ReadVector(AcGeVector3d* value) override;
  MvDef::ErrorStatus WriteVector(AcGeVector3d value) override;

 private:
  // 0 while the host filer is sound, else 53.
  MvDef::ErrorStatus Status() const;

  AcDbDwgFiler* hostFiler;  // not owned
  bool legacyVersionFlag = false;
};
