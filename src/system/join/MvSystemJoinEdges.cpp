#include "system/join/MvSystemJoinEdges.h"

#include "joint/MvJoint.h"
#include "product/MvProductTable.h"

MvSystemJoinEdges::MvSystemJoinEdges(MvWorkspace* workspace, MvProductTable* workingTable, MvProductId firstId,
                                     MvProductId secondId, int firstJoint, int secondJoint)
    : MvSystemJoin(workspace, workingTable, firstId, secondId, firstJoint, secondJoint) {}

MvSystemJoinEdges::MvSystemJoinEdges(const MvSystemJoinEdges& other)
    : MvSystemJoin(other), twoBendSolutions(CopySolutions(other.twoBendSolutions)) {}

MvSystemJoinEdges& MvSystemJoinEdges::operator=(const MvSystemJoinEdges& other) {
  if (this == &other) return *this;
  MvSystemJoin::operator=(other);
  Clear();
  twoBendSolutions = CopySolutions(other.twoBendSolutions);
  return *this;
}

MvSystemJoinEdges::~MvSystemJoinEdges() { Clear(); }

void MvSystemJoinEdges::Clear() { DeleteSolutions(twoBendSolutions); }

MvProductTable* MvSystemJoinEdges::CreateTemporaryTable(MvProduct*& firstProduct, MvProduct*& secondProduct) {
  return CreateOwnTemporaryTable(firstProduct, secondProduct);
}

bool MvSystemJoinEdges::SetTemporaryTable(MvProductTable& source, MvProductTable& target, MvProduct*& firstProduct,
                                          MvProduct*& secondProduct) {
  MvSystemJoin::SetTemporaryTable(source, target, firstProduct, secondProduct);
  if (MvProduct* straight = StraightInserted(&target, firstProduct, j1, true)) {
    firstProduct = straight;
    first = straight;
    SetDimension(straight->joints[0]->GetDimension());
  }
  if (MvProduct* straight = StraightInserted(&target, secondProduct, j2, true)) {
    secondProduct = straight;
    second = straight;
  }
  return true;
}

bool MvSystemJoinEdges::SetTemporaryTable(MvProductTable& target, MvProduct*& firstProduct,
                                          MvProduct*& secondProduct) {
  return SetTemporaryTable(*workingTable, target, firstProduct, secondProduct);
}
