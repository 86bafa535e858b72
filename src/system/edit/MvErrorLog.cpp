#include "system/edit/MvErrorLog.h"

#include <algorithm>

bool LogHasProductPair(const MvErrorLog* log, const MvProductId& a, const MvProductId& b) {
  if (log == nullptr) return false;
  return std::any_of(log->begin(), log->end(), [&](const MvErrorLogEntry& entry) {
    return (entry.productId == a && entry.otherProductId == b) || (entry.productId == b && entry.otherProductId == a);
  });
}

void LogConnectionError(MvErrorLog* log, std::int32_t kind, const MvProductId& productId,
                        const MvProductId& otherProductId, std::int32_t jointIndex, std::int32_t otherJointIndex,
                        const std::string& text) {
  if (log == nullptr || LogHasProductPair(log, productId, otherProductId)) return;
  MvErrorLogEntry entry;
  entry.kind = kind;
  entry.productId = productId;
  entry.otherProductId = otherProductId;
  entry.jointIndex = jointIndex;
  entry.otherJointIndex = otherJointIndex;
  entry.text = text;
  log->Append(std::move(entry));
}

void LogPlacedError(MvErrorLog* log, std::int32_t kind, const MvProductId& productId,
                    const MvProductId& otherProductId, const MvSituation& situation, const std::string& text) {
  if (log == nullptr || LogHasProductPair(log, productId, otherProductId)) return;
  MvErrorLogEntry entry;
  entry.kind = kind;
  entry.productId = productId;
  entry.otherProductId = otherProductId;
  entry.situation = situation;
  entry.text = text;
  log->Append(std::move(entry));
}

void LogJointError(MvErrorLog* log, std::int32_t kind, const MvProductId& productId, std::int32_t jointIndex,
                   const std::string& text) {
  if (log == nullptr) return;
  MvErrorLogEntry entry;
  entry.kind = kind;
  entry.productId = productId;
  entry.jointIndex = jointIndex;
  entry.text = text;
  log->Append(std::move(entry));
}
