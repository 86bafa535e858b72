// Where a drawing keeps its text controllers: under "MERVIK", "AERODUX" of the
// named-object dictionary, "TEXT_CONTROL_OBJECT" for product texts and
// "ROOMTEXT_CONTROL_OBJECT" for room texts. Entries have anonymous keys and are only
// iterated, never looked up by key.
#pragma once

class AcDbDatabase;
class AcDbDictionary;
class MvAcRoomTextController;
class MvAcTextController;

// The controller dictionary open for write, made with its missing levels; null when a
// level cannot be opened or made. The caller closes it.
AcDbDictionary* GetTextControllerDictionary(AcDbDatabase* database);
AcDbDictionary* GetRoomTextControllerDictionary(AcDbDatabase* database);

// The controller dictionary open for read when the drawing has it; null otherwise. A
// reader takes these, so that looking for controllers adds nothing to the drawing.
AcDbDictionary* FindTextControllerDictionary(AcDbDatabase* database);
AcDbDictionary* FindRoomTextControllerDictionary(AcDbDatabase* database);

// Enters the controller, open for write, under an anonymous key. When the dictionary
// cannot be had nothing happens; the result of the entry is not examined.
void AddTextControllerToDictionary(AcDbDatabase* database, MvAcTextController* controller);
void AddRoomTextControllerToDictionary(AcDbDatabase* database, MvAcRoomTextController* controller);
