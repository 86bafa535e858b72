// The user's named pipe series, as kept in the user's pipe-series file. The one store
// of the process lives in the generic product data root; an empty Name means it has not
// been loaded yet.
#pragma once

#include <string>
#include <vector>

#include "settings/MvPipeSerie.h"

class MvPipeSeries : public MvXMLstorable {
 public:
  MV_DECLARE_CLASS(MvPipeSeries)

  // Answers the result of the "Data" list alone.
  bool Serialize(MvXMLfiler* filer) override;

  std::string Name;
  std::vector<MvPipeSerie> Data;
};
