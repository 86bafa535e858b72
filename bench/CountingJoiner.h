// A joiner that counts the table copies it makes: one for a search, one for every trial
// solution the search builds.
#pragma once

class MvProduct;
class MvProductTable;

namespace bench {

template <class Joiner>
class CountingJoiner : public Joiner {
 public:
  using Joiner::Joiner;
  long copies = 0;

 protected:
  MvProductTable* CreateTemporaryTable(MvProduct*& first, MvProduct*& second) override {
    ++copies;
    return Joiner::CreateTemporaryTable(first, second);
  }
};

}  // namespace bench
