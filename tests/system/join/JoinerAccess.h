// The joiners with their protected operations and members open to the tests.
#pragma once

#include "system/join/MvSystemJoinEdges.h"
#include "system/join/MvSystemJoinTee.h"

namespace aerodux::test {

// Opens what the base and the two joiners keep to themselves.
template <class Joiner>
class Open : public Joiner {
 public:
  using Joiner::Joiner;
  using Joiner::CreateTemporaryTable;
  // The base's table copy, called by name as the flexible-duct tries call it.
  MvProductTable* PlainTemporaryTable(MvProduct*& first, MvProduct*& second) {
    return MvSystemJoin::CreateTemporaryTable(first, second);
  }
  using Joiner::SetTemporaryTable;
  using MvSystemJoin::AimProduct;
  using MvSystemJoin::eccentric;
  using MvSystemJoin::IsPerpendicular;
  using MvSystemJoin::NewBend;
  using MvSystemJoin::NewTee;
  using MvSystemJoin::SetDimension;
  using MvSystemJoin::StraightInserted;

  using MvSystemJoin::aim;
  using MvSystemJoin::first;
  using MvSystemJoin::firstJointOfConstruction;
  using MvSystemJoin::j1;
  using MvSystemJoin::j2;
  using MvSystemJoin::joinDiameter;
  using MvSystemJoin::joinDimension;
  using MvSystemJoin::preferredBendAngle;
  using MvSystemJoin::propertyProduct;
  using MvSystemJoin::second;
  using MvSystemJoin::secondJointOfConstruction;
  using MvSystemJoin::sewerAngles;
};

using OpenJoin = Open<MvSystemJoin>;

// The edge joiner also opens its solution list.
class OpenEdges : public Open<MvSystemJoinEdges> {
 public:
  using Open<MvSystemJoinEdges>::Open;
  using MvSystemJoinEdges::twoBendSolutions;
};

// The tee joiner also opens its own members.
class OpenTee : public Open<MvSystemJoinTee> {
 public:
  using Open<MvSystemJoinTee>::Open;
  using MvSystemJoinTee::CreateTeeSolution;
  using MvSystemJoinTee::FindSolutionsForTee;
  using MvSystemJoinTee::HasCatalogueGroup;
  using MvSystemJoinTee::SnapAngleToList;
  using MvSystemJoinTee::ascendingAngles;
  using MvSystemJoinTee::pickPoint;
  using MvSystemJoinTee::resultId;
  using MvSystemJoinTee::sewerSolutions;
};

}  // namespace aerodux::test
