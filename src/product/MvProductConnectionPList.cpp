/*
 * Keeps records in a vector of owning pointers and searches it from the front, so a position is a
 * plain vector index and the first match wins. Both searches share one template that steps over
 * empty slots. A record's address survives growth of the vector, because only the owning pointers
 * move, but ends with its removal.
 */
#include "product/MvProductConnectionPList.h"

MvProductConnectionPList::MvProductConnectionPList(int capacity) {
  if (capacity > 0) records.reserve(static_cast<std::size_t>(capacity));
}

MvProductConnectionPList::MvProductConnectionPList(const MvProductConnectionPList& other) {
  *this = other;
}

MvProductConnectionPList& MvProductConnectionPList::operator=(const MvProductConnectionPList& other) {
  if (this == &other) return *this;
  // The copies are built aside and moved in last, so an allocation that throws leaves the present
  // records as they were.
  std::vector<std::unique_ptr<MvProductConnection>> copies;
  copies.reserve(other.records.size());
  for (const auto& record : other.records)
    copies.push_back(record ? std::make_unique<MvProductConnection>(*record) : nullptr);
  records = std::move(copies);
  return *this;
}

int MvProductConnectionPList::Append(MvProductConnection* connection) {
  records.emplace_back(connection);
  return size() - 1;
}

template <class Match>
bool MvProductConnectionPList::FindFirst(Match match, int* position) const {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i] && match(*records[i])) {
      if (position) *position = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

bool MvProductConnectionPList::Find(int jointIndex, int* position) const {
  return FindFirst([jointIndex](const MvProductConnection& c) { return c.jointIndex == jointIndex; },
                   position);
}

bool MvProductConnectionPList::Find(const MvProductId& otherId, int* position) const {
  return FindFirst([&otherId](const MvProductConnection& c) { return c.otherProductId == otherId; },
                   position);
}

MvProductConnection* MvProductConnectionPList::GetAt(int position) const {
  if (position < 0 || position >= size()) return nullptr;
  return records[static_cast<std::size_t>(position)].get();
}

MvProductConnection* MvProductConnectionPList::GetAtJointIndex(int jointIndex) const {
  int position = 0;
  return Find(jointIndex, &position) ? GetAt(position) : nullptr;
}

void MvProductConnectionPList::Remove(int position) {
  if (position < 0 || position >= size()) return;
  // Later records move down one position: removing 1 from 0, 1, 2 leaves the old 2 at 1, so a walk
  // that removes must look at the same position again.
  records.erase(records.begin() + position);
}

void MvProductConnectionPList::SetSize(int n) {
  // Clearing first matters: resize alone would keep the first n old records.
  records.clear();
  records.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
}

void MvProductConnectionPList::Update(int position, const std::string& handleText) {
  if (MvProductConnection* record = GetAt(position)) record->otherHandle.text = handleText;
}
