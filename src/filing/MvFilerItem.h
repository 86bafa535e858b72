// The typed items of a filer's queue: each holds a copy of one value of one kind and
// answers the fixed type id of that kind, so a reader can refuse an item of another kind.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "filing/MvCircDim.h"
#include "filing/MvFlatOvalDim.h"
#include "filing/MvRectDim.h"
#include "util/MvSituation.h"

class MvFilerItem {
 public:
  virtual ~MvFilerItem() = default;
  // The type id of the item's kind; 0 for the base.
  virtual int GetType() const { return 0; }
};

// An item holding one value of type T, with the kind's type id.
template <class T, int TypeId>
class MvFilerValueItem : public MvFilerItem {
 public:
  static constexpr int kType = TypeId;

  explicit MvFilerValueItem(T v) : value(std::move(v)) {}
  int GetType() const override { return TypeId; }

  T value;
};

using MvFilerString = MvFilerValueItem<std::string, 1>;
using MvFilerInt = MvFilerValueItem<int, 2>;
using MvFilerULong = MvFilerValueItem<std::uint32_t, 3>;
using MvFilerDouble = MvFilerValueItem<double, 4>;
using MvFilerBoolean = MvFilerValueItem<bool, 5>;
using MvFilerSituation = MvFilerValueItem<MvSituation, 6>;
using MvFilerRectDim = MvFilerValueItem<MvRectDim, 7>;
using MvFilerCircDim = MvFilerValueItem<MvCircDim, 8>;
using MvFilerFlatOvalDim = MvFilerValueItem<MvFlatOvalDim, 9>;
using MvFilerPoint = MvFilerValueItem<AcGePoint3d, 10>;
using MvFilerVector = MvFilerValueItem<AcGeVector3d, 11>;
