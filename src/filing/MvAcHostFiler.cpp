/*
 * Converts texts between the module's ANSI bytes and the host's wide strings, and files dimensions
 * as plain reals through the derived adapter's double items. Reading and writing share one item
 * order, so a change to one needs the same change in the other.
 */
#include "filing/MvAcHostFiler.h"

#include "win/WinCodePage.h"

std::wstring MvAcHostFiler::HostText(const std::string& bytes) {
  std::wstring wide(bytes.size(), L'\0');
  // The Windows conversion fails on a zero length, so an empty text skips it.
  if (!bytes.empty()) {
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(),
                        static_cast<int>(wide.size()));
  }
  return wide;
}

bool MvAcHostFiler::ModuleText(const std::wstring& wide, std::string& bytes) {
  bytes.assign(wide.size(), '\0');
  if (wide.empty()) return true;
  BOOL usedDefault = FALSE;
  // WC_NO_BEST_FIT_CHARS stops Windows from substituting a similar character; one without an exact
  // match sets usedDefault instead.
  const int written = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                                          bytes.data(), static_cast<int>(bytes.size()), nullptr, &usedDefault);
  const bool held = written == static_cast<int>(wide.size()) && !usedDefault;
  // The flag is sticky: a later text that converts well does not clear it.
  foreignText = foreignText || !held;
  return held;
}

MvDef::ErrorStatus MvAcHostFiler::ReadCircDim(MvCircDim* value) {
  // Starts from the current diameter, so a failed read that leaves its target alone puts the old
  // value back.
  double diameter = value->GetWidth();
  const MvDef::ErrorStatus es = ReadDouble(&diameter);
  value->Set(diameter);
  return es;
}

MvDef::ErrorStatus MvAcHostFiler::WriteCircDim(MvCircDim value) { return WriteDouble(value.GetWidth()); }

MvDef::ErrorStatus MvAcHostFiler::ReadHeightWidth(MvHeightWidthDim* value) {
  double width = value->GetWidth();
  double height = value->GetHeight();
  MvDef::ErrorStatus es = ReadDouble(&width);
  if (es == MvDef::eOk) es = ReadDouble(&height);
  // Set takes the height first, the reverse of the filed order; swapping the arguments would turn
  // a 400 by 200 section on its side.
  value->Set(height, width);
  return es;
}

void MvAcHostFiler::WriteHeightWidth(const MvHeightWidthDim& value) {
  WriteDouble(value.GetWidth());
  WriteDouble(value.GetHeight());
}

MvDef::ErrorStatus MvAcHostFiler::ReadRectDim(MvRectDim* value) { return ReadHeightWidth(value); }

MvDef::ErrorStatus MvAcHostFiler::WriteRectDim(MvRectDim value) {
  WriteHeightWidth(value);
  return MvDef::eOk;
}

MvDef::ErrorStatus MvAcHostFiler::ReadFlatOvalDim(MvFlatOvalDim* value) { return ReadHeightWidth(value); }

MvDef::ErrorStatus MvAcHostFiler::WriteFlatOvalDim(MvFlatOvalDim value) {
  WriteHeightWidth(value);
  return MvDef::eOk;
}
