// The entry points of the system adjustment: one adjuster a walk, and the compaction of
// one section against its start product.
#include <set>

#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "system/edit/MvSystemAdjust.h"
#include "system/edit/MvSystemResolver.h"

void MvSystemResolver::SimpleAdjust(MvProductTable* table, bool deleteUntouched, bool reducersOnly,
                                    bool breakAtLocked) {
  if (table == nullptr) return;
  MvSystemAdjust adjuster(table);
  adjuster.breakAtLocked = breakAtLocked;
  adjuster.DoFromGuide(deleteUntouched, reducersOnly);
}

void MvSystemResolver::CompleteAdjust(MvProductTable* table, MvProduct* product) {
  if (table == nullptr || product == nullptr) return;
  MvSystemAdjust(table).DoComplete(product);
}

void MvSystemResolver::CornerAdjust(MvProductTable* table, bool deleteUntouched) {
  if (table == nullptr) return;
  MvSystemAdjust(table).DoFromCorners(deleteUntouched);
}

void MvSystemResolver::SectionAdjust(MvProductTable& table, MvProduct* start, int startJoint, MvProduct* end) {
  // A ring that does not hold the end would be walked round for ever.
  std::set<MvProductId> met;
  int joint = startJoint;
  for (MvProduct* product = start; product != nullptr && product != end;) {
    met.insert(product->GetId());
    MvProductConnection* connection = nullptr;
    MvProduct* next = product->GetConnProduct(joint, &table, connection);
    if (next == nullptr || met.count(next->GetId()) != 0) break;
    const int arrival = connection->otherJointIndex;
    // Shrunk before it is placed, so that the joint it arrives at meets the product before.
    if (next->IsStretchable() && next != end) next->SetLength(next->MinLength());
    next->SetJointPosition(product->GetGlobalJointPosition(joint), arrival);
    if (next->joints.size() != 2) break;
    joint = -1;
    for (int position = 0; position < next->connections.size(); ++position) {
      const MvProductConnection* onward = next->connections.GetAt(position);
      if (onward != nullptr && onward->jointIndex != arrival) {
        joint = onward->jointIndex;
        break;
      }
    }
    if (joint < 0) break;
    product = next;
  }
}
