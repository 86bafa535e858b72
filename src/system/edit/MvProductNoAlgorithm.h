// The numbering of the products a top-down walk reaches: calculation numbers in the
// order of the walk, or product numbers under which products of equal key share one,
// counted per series (MvNumberingKey). On the way every product but radiators, coils
// and start symbols takes the start product's system class.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "system/edit/MvProductAlgorithm.h"

class MvProductNoAlgorithm : public MvProductAlgorithm {
 public:
  using MvProductAlgorithm::MvProductAlgorithm;

  // Collects the numbers already given (for product numbers, unless ignoreExisting),
  // then walks top-down from start, entered at startJoint.
  void Run(MvProduct* start, int startJoint);

  // A product that already has a number gets a new one when its key is not known yet.
  bool renumber = false;
  // The product numbers already in numberedTable are not collected before the walk.
  bool ignoreExisting = false;
  // Product numbers; else calculation numbers.
  bool productNumbers = false;
  MvProduct* startProduct = nullptr;  // not owned
  int startJoint = -1;
  std::map<std::string, int> numberByKey;
  std::map<std::string, int> lastNumberBySeries;
  // Which products get product numbers; with all four every product does.
  bool numberAirDevices = true;
  bool numberCircular = true;
  bool numberRectangular = true;
  bool numberFlatOval = true;
  // The next calculation number; for product numbers the first of the unnamed series.
  int nextNumber = 1;
  int keyKind = 0;
  MvProductTable* numberedTable = nullptr;  // not owned

 protected:
  void ProcessProduct(MvProduct* product, Children children, int entry) override;
  // Brings products of equal key in numberedTable to one number and records the highest
  // number of each series; the unnamed series starts after nextNumber - 1 at least.
  void CollectExistingNumbers();

 private:
  bool Eligible(MvProduct* product) const;
};
