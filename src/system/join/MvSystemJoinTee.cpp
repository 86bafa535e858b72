#include "system/join/MvSystemJoinTee.h"

#include <utility>

#include "product/MvProductTable.h"

bool MvSystemJoinTee::connectWithoutRectSaddle = false;

MvSystemJoinTee::MvSystemJoinTee(MvWorkspace* workspace, MvProductTable* workingTable, MvProductId branchId,
                                 MvProductId mainId, int branchJoint, bool tap, bool turnBranch,
                                 bool disciplineAngles)
    : MvSystemJoin(workspace, workingTable, branchId, mainId, branchJoint, -1),
      tap(tap),
      turnBranch(turnBranch),
      disciplineAngles(disciplineAngles) {}

MvSystemJoinTee::MvSystemJoinTee(const MvSystemJoinTee& other) : MvSystemJoin(other) { CopyOwn(other); }

MvSystemJoinTee::MvSystemJoinTee(MvSystemJoinTee&& other) noexcept : MvSystemJoin(std::move(other)) {
  MoveOwn(other);
}

MvSystemJoinTee& MvSystemJoinTee::operator=(const MvSystemJoinTee& other) {
  if (this == &other) return *this;
  MvSystemJoin::operator=(other);
  Clear();
  CopyOwn(other);
  return *this;
}

MvSystemJoinTee& MvSystemJoinTee::operator=(MvSystemJoinTee&& other) noexcept {
  if (this == &other) return *this;
  MvSystemJoin::operator=(std::move(other));
  Clear();
  MoveOwn(other);
  return *this;
}

MvSystemJoinTee::~MvSystemJoinTee() { Clear(); }

void MvSystemJoinTee::CopyFlags(const MvSystemJoinTee& other) {
  for (int c = 0; c < 3; ++c) pickPoint[c] = other.pickPoint[c];
  tap = other.tap;
  resultId = other.resultId;
  doJoinFlag = other.doJoinFlag;
  turnBranch = other.turnBranch;
  disciplineAngles = other.disciplineAngles;
}

void MvSystemJoinTee::CopyOwn(const MvSystemJoinTee& other) {
  CopyFlags(other);
  sewerSolutions = CopySolutions(other.sewerSolutions);
}

void MvSystemJoinTee::MoveOwn(MvSystemJoinTee& other) {
  CopyFlags(other);
  sewerSolutions = std::move(other.sewerSolutions);
  other.sewerSolutions.clear();
}

void MvSystemJoinTee::Clear() { DeleteSolutions(sewerSolutions); }

MvProductTable* MvSystemJoinTee::CreateTemporaryTable(MvProduct*& branch, MvProduct*& main) {
  return CreateOwnTemporaryTable(branch, main);
}

bool MvSystemJoinTee::SetTemporaryTable(MvProductTable& source, MvProductTable& target, MvProduct*& branch,
                                        MvProduct*& main) {
  MvSystemJoin::SetTemporaryTable(source, target, branch, main);
  if (aim && branch != nullptr && main != nullptr)
    AimProduct(&target, branch, j1, main->GetGlobalJointPosition(0), main->GetGlobalJointPosition(1));
  if (MvProduct* straight = StraightInserted(&target, branch, j1, true)) {
    branch = straight;
    first = straight;
  }
  return true;
}

bool MvSystemJoinTee::SetTemporaryTable(MvProductTable& target, MvProduct*& branch, MvProduct*& main) {
  return SetTemporaryTable(*workingTable, target, branch, main);
}
