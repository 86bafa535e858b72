// The host editor as applications see it: the object in the system registry under
// "AcEditor" to which editor reactors are added. Notifications are added with the
// operations that send them (deep clone, commands).
#pragma once

#include <vector>

#include "arx/AcRxDictionary.h"
#include "arx/Acad.h"

#define ACRX_EDITOR L"AcEditor"

class AcDbDatabase;
class AcDbIdMapping;
class AcGeMatrix3d;
class AcGePoint3d;

// Base of the reactors an application adds to the editor. Every added reactor is told,
// in the order added: around a clone beginDeepClone, beginDeepCloneXlation (before the
// ids of the clones are translated; pairs assigned here are translated too), then
// endDeepClone or abortDeepClone; around a write-block beginWblock/endWblock; around
// an insert beginInsert/endInsert; around SAVE beginSave/saveComplete; after OPEN
// endDwgOpen; around every command commandWillStart and one of commandEnded,
// commandCancelled, commandFailed; unknownCommand for a name no one registered; around
// a system variable's change sysVarWillChange/sysVarChanged.
class AcEditorReactor : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcEditorReactor)

  virtual void beginDeepClone(AcDbDatabase* /*to*/, AcDbIdMapping& /*idMap*/) {}
  virtual void beginDeepCloneXlation(AcDbIdMapping& /*idMap*/, Acad::ErrorStatus* /*status*/) {}
  virtual void abortDeepClone(AcDbIdMapping& /*idMap*/) {}
  virtual void endDeepClone(AcDbIdMapping& /*idMap*/) {}
  virtual void beginWblock(AcDbDatabase* /*to*/, AcDbDatabase* /*from*/, const AcGePoint3d& /*basePoint*/) {}
  virtual void endWblock(AcDbDatabase* /*to*/) {}
  virtual void beginInsert(AcDbDatabase* /*to*/, const ACHAR* /*blockName*/, AcDbDatabase* /*from*/) {}
  virtual void beginInsert(AcDbDatabase* /*to*/, const AcGeMatrix3d& /*xform*/, AcDbDatabase* /*from*/) {}
  virtual void endInsert(AcDbDatabase* /*to*/) {}
  virtual void beginSave(AcDbDatabase* /*db*/, const ACHAR* /*fileName*/) {}
  virtual void saveComplete(AcDbDatabase* /*db*/, const ACHAR* /*fileName*/) {}
  virtual void endDwgOpen(const ACHAR* /*fileName*/, AcDbDatabase* /*db*/) {}
  virtual void commandWillStart(const ACHAR* /*name*/) {}
  virtual void commandEnded(const ACHAR* /*name*/) {}
  virtual void commandCancelled(const ACHAR* /*name*/) {}
  virtual void commandFailed(const ACHAR* /*name*/) {}
  virtual void unknownCommand(const ACHAR* /*name*/) {}
  virtual void sysVarWillChange(const ACHAR* /*name*/) {}
  virtual void sysVarChanged(const ACHAR* /*name*/, bool /*success*/) {}
};

class AcEditor : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcEditor)

  // The editor keeps the reactor (not owned) until it is removed; adding it twice keeps
  // one entry.
  void addReactor(AcEditorReactor* reactor);
  void removeReactor(AcEditorReactor* reactor);
  const std::vector<AcEditorReactor*>& reactors() const { return reactors_; }
  // Tells every reactor, through a copy of the list (a reactor may remove itself).
  template <class Notify>
  void notify(Notify&& tell) const {
    const std::vector<AcEditorReactor*> reactors = reactors_;
    for (AcEditorReactor* reactor : reactors) tell(*reactor);
  }

 private:
  std::vector<AcEditorReactor*> reactors_;  // not owned
};

#define acedEditor AcEditor::cast(acrxSysRegistry()->at(ACRX_EDITOR))
