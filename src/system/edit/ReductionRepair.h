// One run of the reduction repair after products of a table were resized: every chain of
// reducers (spigot connectors and circular insulation stops included) that no longer fits
// at an end next to a changed product is marked deleted and its two ends are joined
// again, by merging two straights of one shape and size or through the reduction check;
// then the connections of the changed products are checked and repaired. A chain between
// unchanged products, or one that fits, is left alone.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "product/MvProductId.h"

class MvErrorLog;
class MvProduct;
class MvProductTable;
class MvSelector;

class ReductionRepair {
 public:
  // Nothing is owned; all must outlive the run. The log may be null.
  ReductionRepair(MvProductTable* table, MvSelector* selector, const std::set<MvProductId>& changed,
                  MvErrorLog* log, bool excludeConnectors);

  // False when a reconnection failed or a changed product's connections could not be
  // repaired (each logged).
  bool Run();

 private:
  // A removed chain's two ends, to be joined again.
  struct PendingReconnection {
    MvProductId end1Id;
    MvProductId end2Id;
    std::int32_t end1Joint;
    std::int32_t end2Joint;
    bool eccentric;  // the chain held a sharp or eccentric circular reducer
  };

  void ExamineChain(MvProduct* product);
  void CollectChain(MvProduct* start, bool excludeConnectorsHere);
  void Reconnect(const PendingReconnection& record);
  // Whether the end's joint fits the chain member it meets.
  bool EndMisfits(MvProduct* end, int joint);

  MvProductTable* table;
  MvSelector* selector;
  std::set<MvProductId> changed;
  std::set<MvProduct*> chain;
  std::int32_t endJoint1 = -1;
  std::int32_t endJoint2 = -1;
  MvProduct* end1 = nullptr;
  MvProduct* end2 = nullptr;
  std::vector<PendingReconnection> pending;
  MvErrorLog* log;
  bool result = true;
  bool excludeConnectors;
};
