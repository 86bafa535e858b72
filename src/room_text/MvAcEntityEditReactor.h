// The module's editor reactor: the start-up adds the one instance to the host editor and
// the unload removes and deletes it. Around every deep clone (a copy within a drawing, an
// insert, a block write-out) it keeps the program's objects consistent: a text controller
// is copied with a product entity when everything it names was copied too, and then names
// the copies; a block activator
// and its block reference travel together within one drawing and the copy joins the copy
// of its group; the copies of products are redirected to the copies of their connected
// products or lose those connections, and get a fresh identity; copies into another
// drawing take their dynamic-geometry definitions along (MvAcDefinitionCopies.h). It also keeps, per open
// document, the grip-command record through which a grip action hands an entity to a
// command of the suite's other modules.
//
// Every notification goes on with the next object when an open, a lookup or a class test
// fails; nothing is reported and nothing thrown.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "arx/AcDbObjectId.h"
#include "arx/AcEditor.h"
#include "arx/AsdkDataManager.h"

class AcDbIdPair;
class AcDbObject;
class MvAcBlockActivator;
class MvAcRoomTextController;
class MvAcTextController;
class MvProduct;

class MvAcEntityEditReactor : public AcEditorReactor {
 public:
  // The per-document record; made with these values at the first access in a document
  // and dropped when the host destroys the document.
  struct CDocData {
    std::set<AcDbObjectId> m_copiedTextControllers;      // made by the running deep clone
    std::set<AcDbObjectId> m_copiedRoomTextControllers;  // made by the running deep clone
    AcDbObjectId m_gripCommandObject;
    AcDbObjectId m_lastGripObject;
    std::int32_t m_gripCommandIndex = -1;
    std::int32_t m_lastGripIndex = -1;
  };

  MvAcEntityEditReactor() = default;
  MvAcEntityEditReactor(const MvAcEntityEditReactor&) = delete;
  MvAcEntityEditReactor& operator=(const MvAcEntityEditReactor&) = delete;

  // Before anything is cloned into another drawing: the definitions of the products the
  // clone takes (MvAcDefinitionCopies.h).
  void beginDeepClone(AcDbDatabase* to, AcDbIdMapping& idMap) override;
  // Before the clones' ids are translated: copies the text controllers of copied product
  // entities when everything they name was copied too; within one drawing, adds the
  // missing partner of every copied block activator or activated block reference to the
  // copy (while reviseBlockActivators is true). The status is not changed.
  void beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus* status) override;
  // After the translation: copied text controllers go into the destination's controller
  // dictionaries and name the copies (their changed objects too); copied activators join the copy of their group;
  // product copies write their handles, keep only the connections to copies (redirected to
  // them), drop their freed soft joints and position locks and get a fresh identity;
  // copies lose their reactor links to text controllers that were not copied with them.
  void endDeepClone(AcDbIdMapping& idMap) override;

  // The current document's grip-command record: false while its object is null or no
  // longer valid; otherwise the object and index. The record is not cleared.
  static bool GetGripCommand(AcDbObjectId& object, std::int32_t& index);
  static void SetGripCommand(AcDbObjectId object, std::int32_t index);
  // The entity whose grip was moved last and the joint at that grip (-1 for none), in
  // the current document's record.
  static void SetLastGripObject(AcDbObjectId object, std::int32_t index);
  static void GetLastGripObject(AcDbObjectId& object, std::int32_t& index);
  // A copy's fresh identity: a new GUID, product number 0 with an empty number text,
  // and no "OLID" value of the application "RERIREV".
  static void ResetProductDataWhenMakingCopy(MvProduct* product);

  // The last command, for the suite's other modules to keep; the text controllers take
  // "ERASE" there for an erase. Empty at load; nothing in the module writes it.
  static std::string strLastCommand;
  // True except while a caller copies objects without the activators' partners (the
  // plan outlines around their own deep clone).
  static bool reviseBlockActivators;

 private:
  friend class MvAcEntityEditReactorTest;

  static void CopyTextControllers(AcDbIdMapping& idMap);
  static void ReviseBlockActivators(AcDbIdMapping& idMap);
  static void ReviseBlockActivator(AcDbIdMapping& idMap, const MvAcBlockActivator* activator);
  // When the stored id has a copy: names the copy instead and makes the controller its
  // persistent reactor. An id without a copy stays as it is.
  static void RemapReactorLink(AcDbObjectId controller, const AcDbIdMapping& idMap, AcDbObjectId& stored);
  static void RemapReactorLink(AcDbObjectId controller, const AcDbIdMapping& idMap, std::vector<AcDbObjectId>& stored);
  static void RelinkTextController(const AcDbIdMapping& idMap, MvAcTextController* copy);
  static void RelinkRoomTextController(const AcDbIdMapping& idMap, MvAcRoomTextController* copy);
  static void JoinCopiedGroup(const AcDbIdMapping& idMap, const AcDbIdPair& pair);
  static void FinishProductCopy(const AcDbIdMapping& idMap, AcDbObject* copy);
  static void DropUncopiedControllerLinks(AcDbObject* copy, const CDocData& data);

  // One record per open document; registered with the document manager at load.
  static AsdkDataManager<CDocData> DocVars;
};
