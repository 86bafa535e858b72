/*
 * Reads and writes dimensions as plain doubles, a circular size as one diameter and a rectangular
 * or flat oval size as width followed by height, an order that reading and writing must share or
 * the two values would swap.
 */
#include "host/MvAcHostFiler.h"

MvDef::ErrorStatus MvAcHostFiler::ReadCircDim(MvCircDim* value) {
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
  // Read only after the width succeeded; otherwise the current height, loaded above, is set again.
  if (es == MvDef::eOk) es = ReadDouble(&height);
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
