#include "catalogue/MvCatalogueReader.h"

#include "filing/MvFiler.h"

bool MvCatalogueReader::Take(MvDef::ErrorStatus result) {
  if (result != MvDef::eOk) status = result;
  return Ok();
}

bool MvCatalogueReader::Text(std::string& value) { return Ok() && Take(filer->ReadItem(&value)); }

bool MvCatalogueReader::Int(int& value) { return Ok() && Take(filer->ReadItem(&value)); }

bool MvCatalogueReader::Count(int& value) {
  if (!Int(value)) return false;
  if (value < 0) Refuse();
  return Ok();
}

bool MvCatalogueReader::Bool(bool& value) { return Ok() && Take(filer->ReadItem(&value)); }

bool MvCatalogueReader::Double(double& value) { return Ok() && Take(filer->ReadItem(&value)); }

void MvCatalogueReader::Fail(MvDef::ErrorStatus failure) {
  if (Ok()) status = failure;
}
