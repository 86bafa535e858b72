// A walk that collects the product numbers of the new products it visits by numbering
// key: a product whose key is known takes that number, one whose number another key holds
// loses it, and the highest number met is kept.
#pragma once

#include <map>
#include <string>

#include "system/edit/MvProductAlgorithm.h"

class MvProductNoCollectAlgorithm : public MvProductAlgorithm {
 public:
  // The map is the caller's (not owned) and must outlive the walks.
  MvProductNoCollectAlgorithm(MvProductTable* table, bool passTerminals, std::map<std::string, int>* numberByKey,
                              int keyKind)
      : MvProductAlgorithm(table, passTerminals), numberByKey(numberByKey), keyKind(keyKind) {}

  int GetHighestNumber() const { return highestNumber; }

 protected:
  void ProcessProduct(MvProduct* product, Children children, int entry) override;

 private:
  std::map<std::string, int>* numberByKey;
  int highestNumber = 0;
  int keyKind;
};
