/*
 * Hands each typed value of a record to the host's DWG filer and takes it back the same way. Reads
 * go through a local that reaches the caller's variable only when the host call succeeded, so a
 * failed read leaves the old value in place. Every read and write then answers with Status(), so a
 * failure the host filer still holds shows in later answers too.
 */
#include "host/MvAcDwgFiler.h"

#include "arx/AcDbDwgFiler.h"
#include "win/WinCodePage.h"

MvAcDwgFiler::MvAcDwgFiler(AcDbDwgFiler* hostFiler) : hostFiler(hostFiler) {}

// Asks for the host filer's own status, not the last call's result, and folds every failure into
// one code; the exact reason has to be asked of the host filer.
MvDef::ErrorStatus MvAcDwgFiler::Status() const {
  return hostFiler->filerStatus() == Acad::eOk ? MvDef::eOk : MvDef::eFilerError;
}

// The text is converted and assigned only on success, so a failed read does not empty the caller's
// string.
MvDef::ErrorStatus MvAcDwgFiler::ReadString(std::string* value) {
  std::wstring wide;
  if (hostFiler->readString(wide) == Acad::eOk) *value = win::WideToAnsi(wide);
  return Status();
}

MvDef::ErrorStatus MvAcDwgFiler::WriteString(std::string value) {
  hostFiler->writeString(win::AnsiToWide(value));
  return Status();
}

MvDef::ErrorStatus MvAcDwgFiler::ReadInt(int* value) {
  Adesk::Int32 read = 0;
  if (hostFiler->readInt32(&read) == Acad::eOk) *value = read;
  return Status();
}

MvDef::ErrorStatus MvAcDwgFiler::WriteInt(int value) {
  hostFiler->writeInt32(value);
  return Status();
}

MvDef::ErrorStatus MvAcDwgFiler::ReadULong(std::uint32_t* value) {
  Adesk::UInt32 read = 0;
  if (hostFiler->readUInt32(&read) == Acad::eOk) *value = read;
  return Status();
}

MvDef::ErrorStatus MvAcDwgFiler::WriteULong(std::uint32_t value) {
  hostFiler->writeUInt32(value);
  return Status();
}

MvDef::ErrorStatus MvAcDwgFiler::ReadBoolean(bool* value) {
  bool read = false;
  if (hostFiler->readBool(&read) == Acad::eOk) *value = read;
  return Status();
}

MvDef::ErrorStatus MvAcDwgFiler::WriteBoolean(bool value) {
  hostFiler->writeBool(value);
  return Status();
}

MvDef::ErrorStatus MvAcDwgFiler::ReadDouble(double* value) {
  double read = 0.0;
  if (hostFiler->readDouble(&read) == Acad::eOk) *value = read;
  return Status();
}

MvDef::ErrorStatus MvAcDwgFiler::WriteDouble(double value) {
  hostFiler->writeDouble(value);
  return Status();
}

MvDef::ErrorStatus MvAcDwgFiler::ReadPoint(AcGePoint3d* value) {
  AcGePoint3d read;
  if (hostFiler->readPoint3d(&read) == Acad::eOk) *value = read;
  return Status();
}

MvDef::ErrorStatus MvAcDwgFiler::WritePoint(AcGePoint3d value) {
  hostFiler->writePoint3d(value);
  return Status();
}

MvDef::ErrorStatus MvAcDwgFiler::ReadVector(AcGeVector3d* value) {
  AcGeVector3d read;
  if (hostFiler->readVector3d(&read) == Acad::eOk) *value = read;
  return Status();
}

MvDef::ErrorStatus MvAcDwgFiler::WriteVector(AcGeVector3d value) {
  hostFiler->writeVector3d(value);
  return Status();
}
