// The connection records of one product, in the order they were appended. The list owns
// its records; a copy holds copies. Empty slots exist only after SetSize and every
// search skips them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "product/MvProductConnection.h"

class MvProductConnectionPList {
 public:
  MvProductConnectionPList() = default;
  explicit MvProductConnectionPList(int capacity);
  MvProductConnectionPList(const MvProductConnectionPList& other);
  MvProductConnectionPList& operator=(const MvProductConnectionPList& other);
  MvProductConnectionPList(MvProductConnectionPList&&) noexcept = default;
  MvProductConnectionPList& operator=(MvProductConnectionPList&&) noexcept = default;

  int size() const { return static_cast<int>(records.size()); }
  // Takes ownership of connection and appends it; answers its position.
  int Append(MvProductConnection* connection);
  // The first record using the own joint index; its position goes to position if given.
  bool Find(int jointIndex, int* position = nullptr) const;
  bool Find(const MvProductId& otherId, int* position = nullptr) const;
  // Null outside the list or for an empty slot; the list keeps the record.
  MvProductConnection* GetAt(int position) const;
  MvProductConnection* GetAtJointIndex(int jointIndex) const;
  void Remove(int position);
  void PurgeAll() { records.clear(); }
  // Frees every record and leaves n empty slots.
  void SetSize(int n);
  // Sets the handle text of the record at position, keeping its source.
  void Update(int position, const std::string& handleText);

 private:
  template <class Match>
  bool FindFirst(Match match, int* position) const;

  std::vector<std::unique_ptr<MvProductConnection>> records;
};
