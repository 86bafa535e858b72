// The flat list of pipe items of the global pipe-series file, each item naming its
// series. Only read: the global pipe serie is written as an MvPipeSerie.
#pragma once

#include <vector>

#include "settings/MvPipeItem.h"

class MvPipes : public MvXMLstorable {
 public:
  MV_DECLARE_CLASS(MvPipes)

  // Answers the result of the "Data" list.
  bool Serialize(MvXMLfiler* filer) override;

  std::vector<MvPipeItem> Data;
};
