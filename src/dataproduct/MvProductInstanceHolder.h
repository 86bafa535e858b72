// Generic product definition instances gathered to be written as a generic product
// data file of their own. Not a registered class.
#pragma once

#include <vector>

#include "dataproduct/MvProductDefInstance.h"
#include "filing/MvXMLstorable.h"

class MvProductInstanceHolder : public MvXMLstorable {
 public:
  // The single list "MvProductDefInstances".
  bool Serialize(MvXMLfiler* filer) override;
  // Writes the file with the document element named rootName, "MvTubeSettings" for
  // none; false for an empty path or when the document cannot be built or saved.
  bool Store(const char* fileName, const char* rootName) override;

  std::vector<MvProductDefInstance> instances;
};
