/*
 * Keeps the editor's reactors in the order they were added, so notifications follow that order;
 * null and repeated additions are ignored, and removing an absent reactor changes nothing.
 */
#include "arx/AcEditor.h"

#include <algorithm>

#include "arx/AcRxClass.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcEditorReactor, AcRxObject, L"", nullptr)
ACRX_DEFINE_BUILTIN_MEMBERS(AcEditor, AcRxObject, L"", nullptr)

void AcEditor::addReactor(AcEditorReactor* reactor) {
  if (reactor == nullptr || std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end()) return;
  reactors_.push_back(reactor);
}

void AcEditor::removeReactor(AcEditorReactor* reactor) {
  reactors_.erase(std::remove(reactors_.begin(), reactors_.end(), reactor), reactors_.end());
}
