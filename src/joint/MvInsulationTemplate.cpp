/*
 * Saves an insulation to a file as a tag, a version number and the insulation's own fields, and
 * loads it back. Loading checks tag and version first, then hands the version on so that older
 * segment layouts are read correctly.
 */
#include "joint/MvInsulationTemplate.h"

#include "filing/MvFileFiler.h"

namespace {
constexpr const char* kTag = "MvInsTemp";
constexpr int kVersion = 600;
}  // namespace

bool MvInsulationTemplate::WriteFileData(const std::string& path) {
  MvFileFiler filer;
  if (filer.SetFileName(path.c_str(), MvFileFiler::eWrite) != MvDef::eOk) return false;
  filer.WriteItem(kTag);
  filer.WriteItem(kVersion);
  OutFields(&filer);
  // The single status check after Close stands in for testing each write.
  filer.Close();
  return filer.Status() == MvDef::eOk;
}

bool MvInsulationTemplate::ReadFileData(const std::string& path) {
  MvFileFiler filer;
  if (filer.SetFileName(path.c_str(), MvFileFiler::eRead) != MvDef::eOk) return false;
  std::string tag;
  int version = 0;
  if (filer.ReadItem(&tag) != MvDef::eOk || tag != kTag) return false;
  if (filer.ReadItem(&version) != MvDef::eOk || version > kVersion) return false;
  // Read aside, so that a damaged file leaves this insulation as it was.
  MvInsulation read;
  if (!read.InFields(&filer, version)) return false;
  // Reached only after a complete read, so segments and flag change together.
  segments = std::move(read.segments);
  partial = read.partial;
  return true;
}
