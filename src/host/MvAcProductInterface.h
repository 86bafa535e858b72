// The host integration's hold on the products of the drawings: the one global product
// table.
#pragma once

#include "product/MvProductTable.h"

class MvAcProductInterface {
 public:
  // Every product of the drawings, owned by the table. It exists from the module's load
  // until it leaves the process; products still in it then are deleted with it.
  static MvProductTable productTable;
};
