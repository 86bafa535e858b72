/*
 * Builds findings and appends them to the caller's log. The connection and placed forms first pass
 * through TakesPair, so a pair already in the log gets no second entry, while the joint form tests
 * only that there is a log and so keeps repeated findings.
 */
#include "system/edit/MvErrorLog.h"

#include <algorithm>

namespace {

// An entry of the fields every form gives.
MvErrorLogEntry Entry(std::int32_t kind, const MvProductId& productId, const MvProductId& otherProductId,
                      const std::string& text) {
  // The adders set only the fields of their own form, so the rest keep the defaults: a joint index
  // of 0 can also mean that no joint was given.
  MvErrorLogEntry entry;
  entry.kind = kind;
  entry.productId = productId;
  entry.otherProductId = otherProductId;
  entry.text = text;
  return entry;
}

// Whether a pair adder records the pair: there is a log, and it has no entry for the pair.
bool TakesPair(const MvErrorLog* log, const MvProductId& a, const MvProductId& b) {
  // The null test is needed here, since LogHasProductPair answers false for a null log and the
  // adders would then append through it.
  return log != nullptr && !LogHasProductPair(log, a, b);
}

}  // namespace

bool LogHasProductPair(const MvErrorLog* log, const MvProductId& a, const MvProductId& b) {
  if (log == nullptr) return false;
  // Scans the whole log. An entry for products 5 and 9 matches the question 9 and 5 too.
  return std::any_of(log->begin(), log->end(), [&](const MvErrorLogEntry& entry) {
    return (entry.productId == a && entry.otherProductId == b) || (entry.productId == b && entry.otherProductId == a);
  });
}

void LogConnectionError(MvErrorLog* log, std::int32_t kind, const MvProductId& productId,
                        const MvProductId& otherProductId, std::int32_t jointIndex, std::int32_t otherJointIndex,
                        const std::string& text) {
  if (!TakesPair(log, productId, otherProductId)) return;
  MvErrorLogEntry entry = Entry(kind, productId, otherProductId, text);
  entry.jointIndex = jointIndex;
  entry.otherJointIndex = otherJointIndex;
  log->Append(std::move(entry));
}

void LogPlacedError(MvErrorLog* log, std::int32_t kind, const MvProductId& productId,
                    const MvProductId& otherProductId, const MvSituation& situation, const std::string& text) {
  if (!TakesPair(log, productId, otherProductId)) return;
  MvErrorLogEntry entry = Entry(kind, productId, otherProductId, text);
  entry.situation = situation;
  log->Append(std::move(entry));
}

void LogJointError(MvErrorLog* log, std::int32_t kind, const MvProductId& productId, std::int32_t jointIndex,
                   const std::string& text) {
  if (log == nullptr) return;
  MvErrorLogEntry entry = Entry(kind, productId, MvProductId(), text);
  entry.jointIndex = jointIndex;
  log->Append(std::move(entry));
}
