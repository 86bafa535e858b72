/*
 * Translates old model names through a fixed table of whole names. Renew looks the name up and
 * overwrites the caller's string on a hit.
 */
#include "product/MvOldModelNames.h"

#include <map>

namespace {

// Made on first use, once per process, and kept until the module unloads.
const std::map<std::string, std::string>& Table() {
  // Sizes are part of the keys, so an unlisted one such as "FOHB75" is not renamed by its pattern.
  // Apart from "FOSP", which maps to itself, no new name is also an old one, so renewing a name
  // twice gives the same result as once. A new entry should keep that true.
  static const std::map<std::string, std::string> table = {
      {"FOB11", "FOEB11"}, {"FOB15", "FOEB15"}, {"FOB22", "FOEB22"}, {"FOB30", "FOEB30"},
      {"FOB45", "FOEB45"}, {"FOB60", "FOEB60"}, {"FOB75", "FOEB75"}, {"FOB90", "FOEB90"},
      {"FOGB11", "FOGE11"}, {"FOGB15", "FOGE15"}, {"FOGB22", "FOGE22"}, {"FOGB30", "FOGE30"},
      {"FOGB45", "FOGE45"}, {"FOGB60", "FOGE60"}, {"FOGB75", "FOGE75"}, {"FOGB90", "FOGE90"},
      {"FOHB15", "FOEH15"}, {"FOHB22", "FOEH22"}, {"FOHB30", "FOEH30"}, {"FOHB45", "FOEH45"},
      {"FOHB60", "FOEH60"}, {"FOHB90", "FOEH90"}, {"FOTC45", "FOETC45"}, {"FOTC90", "FOETC90"},
      {"FOTS45", "FOETS45"}, {"FOTS90", "FOETS90"}, {"FOTR45", "FOETR45"}, {"FOTR90", "FOETR90"},
      {"FOTL45", "FOETL45"}, {"FOTL90", "FOETL90"}, {"FORC", "FOERC"}, {"FORE", "FOERE"},
      {"FORO", "FOERO"}, {"FORL", "FOERL"}, {"FORS", "FOERS"}, {"FOXC45", "FOEXC45"},
      {"FOXC90", "FOEXC90"}, {"FOXS45", "FOEXS45"}, {"FOXS90", "FOEXS90"}, {"FOCP", "FOEC"},
      {"FOCPF", "FOECF"}, {"FOCPM", "FOECM"}, {"FOEC0", "FOEE"}, {"FOECI0", "FOEEI"},
      {"FOSTS", "FOESS"}, {"FOSTD", "FOESD"}, {"FOSOA", "FOEOA"}, {"FOSOB", "FOEOB"},
      {"FOSOC", "FOEOC"}, {"FOTRR", "FOETR"}, {"FOTRC", "FOETC"}, {"FODA1", "FOED1"},
      {"FODA2", "FOED2"}, {"FOACA", "FOEAA"}, {"FOACB", "FOEAB"}, {"FOFL1", "FOEF1"},
      {"FOFL2", "FOEF2"}, {"FOFL3", "FOEF3"}, {"FOSP", "FOSP"}, {"DWB45", "DWEB45"},
      {"DWB90", "DWEB90"}, {"DWT90", "DWET90"}, {"DWR", "DWER"}, {"DWC", "DWEC"}
  };
  return table;
}

}  // namespace

// True means the name was listed, not that it changed: "FOSP" answers true and stays as it is.
bool MvOldModelNames::Renew(std::string& model) {
  const auto found = Table().find(model);
  if (found == Table().end()) return false;
  model = found->second;
  return true;
}
