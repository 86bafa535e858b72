// The writing filer of MvXMLfilerX: exchanges build a new document. SetRootName (or the
// first Enter) makes the document with its declaration and root element; every later
// Enter adds a new element, and nothing is ever removed.
#pragma once

#include <string>

#include "filing/MvXMLfilerX.h"

class MvXMLfilerXWriter : public MvXMLfilerX {
 public:
  int GetMode() override;
  bool WriteValue(const char* name, const std::string& text, const char* attributeName,
                  const char* attributeValue) override;
  bool WriteAttributePair(const char* name, const char* firstName, const char* firstValue,
                          const char* secondName, const char* secondValue) override;
  bool Enter(const char* name) override;
  // When the current element bears the name, its parent becomes current.
  bool Leave(const char* name) override;

  // Keeps the name and makes the document with that root element.
  virtual bool SetRootName(const char* name);

  std::string rootName;

 private:
  void CreateDocument(const char* name);
};
