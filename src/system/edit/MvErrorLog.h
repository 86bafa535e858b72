// The error log: the findings of the system checks in the order they were found. Entries
// are only appended; no check removes or reorders them. The caller makes and owns a log
// and hands it to the checks by pointer; a check given a null log records nothing but
// still computes its result.
//
// The adders below are how the checks record. The two that take a pair of products keep
// one entry per pair: the first finding for a pair stays and later ones are dropped,
// whatever their kinds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "product/MvErrorLogEntry.h"

class MvErrorLog {
 public:
  using Entries = std::vector<MvErrorLogEntry>;

  void Append(MvErrorLogEntry entry) { entries.push_back(std::move(entry)); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  const MvErrorLogEntry& operator[](std::size_t index) const { return entries[index]; }
  Entries::const_iterator begin() const { return entries.begin(); }
  Entries::const_iterator end() const { return entries.end(); }

 private:
  Entries entries;
};

// Whether an entry names the two products, in either order (the kind is not compared);
// false for a null log.
bool LogHasProductPair(const MvErrorLog* log, const MvProductId& a, const MvProductId& b);
// Appends a finding about a connection (the default situation), unless the log holds
// one for the pair already.
void LogConnectionError(MvErrorLog* log, std::int32_t kind, const MvProductId& productId,
                        const MvProductId& otherProductId, std::int32_t jointIndex, std::int32_t otherJointIndex,
                        const std::string& text);
// Appends a finding about a pair at a place (naming no joints), unless the log holds one
// for the pair already.
void LogPlacedError(MvErrorLog* log, std::int32_t kind, const MvProductId& productId,
                    const MvProductId& otherProductId, const MvSituation& situation, const std::string& text);
// Always appends a finding about one joint of one product.
void LogJointError(MvErrorLog* log, std::int32_t kind, const MvProductId& productId, std::int32_t jointIndex,
                   const std::string& text);
