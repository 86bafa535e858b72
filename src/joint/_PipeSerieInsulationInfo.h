// The insulation table of one pipe series: its name (discipline group, " - ", pipe
// series name) and its insulation series by id, held by value.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "joint/_InsulationSerie.h"

class _PipeSerieInsulationInfo {
 public:
  using Series = std::map<std::int32_t, _InsulationSerie>;

  _PipeSerieInsulationInfo() = default;
  explicit _PipeSerieInsulationInfo(const std::pair<std::string, Series>& entry)
      : name(entry.first), series(entry.second) {}
  virtual ~_PipeSerieInsulationInfo() = default;

  // Replaces name and series with those filed; of two series with one id the first read
  // stays. False when a count is bad or a series could not be read whole (nothing of it
  // is kept).
  virtual bool InFields(MvFiler* filer);
  virtual void OutFields(MvFiler* filer);

  std::string name;
  Series series;
};
