// The module's editor reactor: the start-up adds the one instance to the host editor and
// the unload removes and deletes it. It will keep the product bookkeeping of copies
// (deep clones) and grip commands; so far it only takes part in the load and unload.
#pragma once

#include <string>

#include "arx/AcEditor.h"

class MvAcEntityEditReactor : public AcEditorReactor {
 public:
  MvAcEntityEditReactor() = default;
  MvAcEntityEditReactor(const MvAcEntityEditReactor&) = delete;
  MvAcEntityEditReactor& operator=(const MvAcEntityEditReactor&) = delete;

  // The last command, for the suite's other modules to keep; the text controllers take
  // "ERASE" there for an erase. Empty at load; nothing in the module writes it.
  static std::string strLastCommand;
};
