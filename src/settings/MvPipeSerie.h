// One named pipe series with its pipe items in file order. Also the shape of the global
// pipe serie, whose Name is the path of the global file its items were read from.
#pragma once

#include <string>
#include <vector>

#include "settings/MvPipeItem.h"

class MvPipeSerie : public MvXMLstorable {
 public:
  MV_DECLARE_CLASS(MvPipeSerie)

  // Series are never equal and never less: nothing compares or sorts them.
  bool operator==(const MvPipeSerie&) const { return false; }
  bool operator<(const MvPipeSerie&) const { return false; }

  // Answers the result of the "Data" list alone.
  bool Serialize(MvXMLfiler* filer) override;

  std::string Name;
  std::string Discipline;
  std::vector<MvPipeItem> Data;
};
