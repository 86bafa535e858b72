// Picking rooms: one by the user's pick, or every room of model space.
//
// Rooms handed out are open for read; the caller closes them.
#pragma once

#include <vector>

class AcDbDatabase;
class MvAcSpace;
class MvSpace;

// The room the user picks at "\nSelect Space... ", open for read; null for anything else
// (a picked entity that is no room is closed again).
MvAcSpace* SelectSpace();
// At "\n[All.]/Select Space... ": "A" appends every room of model space of the working
// drawing (GetAllSpaces), a picked room appends that room; false for anything else.
bool SelectSpaces(std::vector<MvAcSpace*>& rooms);
// Copies the record of the room the user picks (SelectSpace) into record; false when no
// room was picked.
bool PickSpaceRecord(MvSpace& record);
// Appends every room of model space, in order, whatever its layer; true when the list
// then holds any. False for a null drawing.
bool GetAllSpaces(AcDbDatabase* database, std::vector<MvAcSpace*>& rooms);
