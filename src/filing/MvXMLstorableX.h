// The base of objects filed as XML over the own document library: a subclass implements
// Serialize with the exchanges of MvXMLfilerX, and the same Serialize reads (through a
// loader) and writes (through a writer). Parse and Store file the object as a whole file;
// records kept as texts go through MvXMLfilerXWriter::GetDocumentText and
// MvXMLfilerXLoader::LoadText.
#pragma once

#include "object/MvClassFamily.h"
#include "object/MvObject.h"

class MvXMLfilerX;

class MvXMLstorableX : public MvObject {
 public:
  MV_DECLARE_CLASS(MvXMLstorableX)

  MvXMLstorableX() = default;

  // Loads the file and reads the object: from the child of the root element that bears
  // `elementName`, or from the root element itself when the name is null.
  virtual bool Parse(const char* fileName, const char* elementName);
  // Merging with a style sheet is not available over the own document library: always
  // false, nothing read.
  virtual bool ParseMultiple(const char* dataFileName, const char* styleSheetFileName,
                             const char* elementName);
  // Writes the object below a root element named `rootName` (the class name when null)
  // and saves the file; false for an empty file name, when Serialize fails (nothing is
  // saved then) or when the file cannot be written.
  virtual bool Store(const char* fileName, const char* rootName);
  // Exchanges the object's fields with the filer; the base has none.
  virtual bool Serialize(MvXMLfilerX* filer);
};

// Exchanges the object as one element named `name` (its class name when null): false
// when the element cannot be entered, else the object's Serialize.
bool SerializeElement(MvXMLfilerX* filer, MvXMLstorableX* object, const char* name);
