// The joiners with their protected operations and members open to the tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "object/MvClassFamily.h"
#include "product/MvProductTable.h"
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
  using MvSystemJoin::CloneDimension;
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
  using MvSystemJoinEdges::FindTwoBendSolutionsClosestPoint;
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

// The placement of the direct try: where the branch ray meets the main, measured in a
// table copy that goes again.
inline MvSituation DirectPlacement(OpenTee& joiner) {
  MvProduct* branch = nullptr;
  MvProduct* main = nullptr;
  const std::unique_ptr<MvProductTable> copy(joiner.CreateTemporaryTable(branch, main));
  MvSituation ray = joiner.first->GetGlobalJointSituation(std::abs(joiner.j1 - 1));
  ray.SetOpposite();
  std::vector<MvProduct*> bends;
  MvSituation placement;
  EXPECT_TRUE(joiner.FindSolutionsForTee(joiner.second->StartPoint(), joiner.second->EndPoint(), ray, bends, placement));
  for (MvProduct* bend : bends) delete bend;
  return placement;
}

// The tee solution for the branch and main classes run in a table copy that the caller
// keeps (and owns): what it asked for and placed stays readable whatever the fit check
// would say of it. made receives the member's result.
template <class Branch, class Main>
std::unique_ptr<MvProductTable> RunMember(OpenTee& joiner, MvProduct* bend, const MvSituation& placement,
                                          bool& made) {
  MvProduct* branch = nullptr;
  MvProduct* main = nullptr;
  std::unique_ptr<MvProductTable> copy(joiner.CreateTemporaryTable(branch, main));
  auto* b = MvClassFamily::Cast<Branch>(joiner.first);
  auto* m = MvClassFamily::Cast<Main>(joiner.second);
  EXPECT_NE(b, nullptr);
  EXPECT_NE(m, nullptr);
  made = b != nullptr && m != nullptr && joiner.CreateTeeSolution(bend, placement, b, m, copy.get());
  return copy;
}

}  // namespace aerodux::test
