// The MSXML filer that reads: loads a document from a file, from a text or as the
// result of an XSL transformation, and hands out the texts of its elements. Reading
// consumes the document: an element entered and left is removed from it.
#pragma once

#include "filing/MvXMLfiler.h"

class MvXMLfilerLoader : public MvXMLfiler {
 public:
  int GetMode() override;
  bool ReadValue(const char* name, std::string& text) override;
  // Makes the first child of the current node named exactly so the current node.
  bool Enter(const char* name) override;
  // When the current node bears the name, its parent becomes current and the node left
  // is removed from it.
  bool Leave(const char* name) override;

  // Replaces the document by the file's; the document element becomes the current node.
  // False when the file does not load (the position is then unchanged); a load the DOM
  // reports as failed without an error code counts as loaded.
  virtual bool Load(const char* fileName);
  // The same from a text.
  virtual bool LoadXML(const char* text);
  // Loads both files and positions on the document element of the data file
  // transformed by the style sheet. False when either file does not load (the style
  // sheet is not loaded when the data file fails); the transformation's failure is
  // raised.
  virtual bool LoadTransformed(const char* dataFileName, const char* styleSheetFileName);

 private:
  // Loads through the document's load or loadXML (the member given).
  bool LoadWith(bool (IXMLDOMDocument::*load)(const std::wstring&), const char* source);
};
