// The MSXML filer that writes: builds a new document, one element per Enter, each value
// as the text of an element of its own, and saves it (MvXMLfiler::Save) in UTF-8 with
// no white space added.
#pragma once

#include <string>

#include "filing/MvXMLfiler.h"

class MvXMLfilerWriter : public MvXMLfiler {
 public:
  int GetMode() override;
  // Enters a new element holding the text and leaves it. The attribute, when both parts
  // are given, is only set when the element has one, which a new element never has.
  bool WriteValue(const char* name, const std::string& text, const char* attributeName,
                  const char* attributeValue) override;
  // Creates a new element of the name after the current node's children and makes it
  // current. The first call creates the document with that element (or the root name,
  // when one is set) as its document element; a second element at the top level is
  // refused by the DOM, and that is raised. False when the element cannot be made.
  bool Enter(const char* name) override;
  // When the current node bears the name, its parent becomes current; nothing is
  // removed.
  bool Leave(const char* name) override;

  // Keeps the name as the document element's name and enters it.
  virtual bool SetRootName(const char* name);

 private:
  // Creates the document from a declaration and the empty root element; false when the
  // document cannot be made. The root stays unset when the name is no element name.
  bool CreateDocumentWithRoot(const char* name);

  std::string rootName;
};
