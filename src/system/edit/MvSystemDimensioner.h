// Changes the cross-section of a group of products of a system, each product resized by
// the catalogue selector but keeping its identity (the object, id, handle, connections,
// system data and side outlets stay; size and what comes with it change), then repairs
// the system around them: reducer chains that no longer fit next to a changed product
// are removed and their ends joined again (ReductionRepair), and the changed products'
// connections are checked and repaired. What cannot be repaired goes into the log.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "filing/MvCircDim.h"
#include "product/MvProductId.h"

class MvDimension;
class MvErrorLog;
class MvProduct;
class MvProductTable;
class MvSelector;

class MvSystemDimensioner {
 public:
  // The selector is not owned; it must outlive the dimensioner.
  explicit MvSystemDimensioner(MvSelector* selector) : selector(selector) {}

  // Offers every product of ids each dimension in turn, then repairs the reductions and
  // the changed products' connections; false when something could not be repaired. The
  // side products hanging on a product of ids (saddles, caps, taps, grilles, hatches) are
  // added to ids and resized with it. The option passes on to the selector's resize.
  bool Change(MvProductTable* table, std::vector<MvDimension*>& dimensions, std::set<MvProductId>& ids,
              MvErrorLog* log, bool option);
  bool Change(MvProductTable* table, MvDimension& dimension, std::set<MvProductId>& ids, MvErrorLog* log,
              bool option);
  // To a diameter (inspection hatches do not follow here). The flag has no effect.
  bool Change(MvProductTable* table, MvCircDim dimension, std::set<MvProductId>& ids, MvErrorLog* log, bool);
  // Resizes the one product to the two diameters in its own series, with no repair; true
  // when the selector made a resized copy (whether or not its geometry was valid). The
  // selector's current series is put back.
  bool ChangeSingle(MvProduct* product, MvCircDim first, MvCircDim second);
  // Makes kept the resized product: resized (the selector's copy, the caller's) takes
  // kept's identity, system data, numbers, flows, lock, joints with connections (side
  // outlets at their relative places), damper setup and soft insulation, and kept then
  // reads resized's whole record.
  void CopyData(MvProduct* kept, MvProduct* resized);

 private:
  void Change(MvProductTable* table, MvDimension& dimension, std::set<MvProductId>& ids, bool option);
  // One product resized in its own series and system by the request, or the fallback when
  // the request gives none; a copy whose geometry is not valid is dropped. The selector's
  // series and system are put back.
  void Resize(MvProduct* product, const std::function<MvProduct*()>& request,
              const std::function<MvProduct*()>& fallback);
  void CopyDamperSetup(MvProduct* kept, MvProduct* resized);
  void CopyJointsAndConnections(MvProduct* kept, MvProduct* resized);

  MvSelector* selector;
};
