// The host editor as applications see it: the object in the system registry under
// "AcEditor" to which editor reactors are added. Notifications are added with the
// operations that send them (deep clone, commands).
#pragma once

#include <vector>

#include "arx/AcRxDictionary.h"

#define ACRX_EDITOR L"AcEditor"

// Base of the reactors an application adds to the editor.
class AcEditorReactor : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcEditorReactor)
};

class AcEditor : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcEditor)

  // The editor keeps the reactor (not owned) until it is removed; adding it twice keeps
  // one entry.
  void addReactor(AcEditorReactor* reactor);
  void removeReactor(AcEditorReactor* reactor);
  const std::vector<AcEditorReactor*>& reactors() const { return reactors_; }

 private:
  std::vector<AcEditorReactor*> reactors_;  // not owned
};

#define acedEditor AcEditor::cast(acrxSysRegistry()->at(ACRX_EDITOR))
