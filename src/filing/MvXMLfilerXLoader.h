// The reading filer of MvXMLfilerX: exchanges read from a loaded document. Loading
// makes the first element of the text current; Enter looks among the current
// element's children, and Leave removes the element it leaves.
#pragma once

#include "filing/MvXMLfilerX.h"

class MvXMLfilerXLoader : public MvXMLfilerX {
 public:
  int GetMode() override;
  bool ReadValue(const char* name, std::string& text) override;
  // The first child of the current element that bears the name becomes current.
  bool Enter(const char* name) override;
  // When the current element bears the name, its parent becomes current and the
  // element is removed from it.
  bool Leave(const char* name) override;

  // Maps the file read-only and loads its bytes; false when it cannot be opened or
  // mapped, and for an empty file (what the filer held before is then kept).
  virtual bool Load(const char* fileName);
  // Loads the text in [first, end); true also when it holds no element.
  virtual bool LoadText(const char* first, const char* end);
  virtual bool LoadText(const char* text);
  // True when the text loaded last holds an element; a damaged or truncated text whose
  // root failed to read holds none.
  bool HasRootElement() const;
  // Merging with a style sheet is not available over the own document library: false,
  // nothing loaded.
  virtual bool LoadTransformed(const char* dataFileName, const char* styleSheetFileName);
};
