// The model export for the suite's other programs: the ventilation products of a
// drawing's model space as the XML document "Parts" version "1.0" (identity, catalogue
// and order data, system, room, position, parameters, connection ends, flanges and
// insulation), in root units. It works on copies of the products in a temporary table
// and changes nothing in the drawing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "room_text/MvSpace.h"

class AcDbDatabase;
class MvProduct;
class MvProductBuilder;

// Copies of the drawing's room records, in the order model space yields their entities.
using ExportRoomList = std::vector<MvSpace>;

// Writes the document for the database (null: a document without parts) to the file of
// the host path, replacing it only once it is written whole (MvSafeTextFile), with the
// products matched against the rooms of the drawing (CollectRooms). False, with an
// existing file left as it was and the reason in failure when given, when it could not
// be written.
bool ExportPartsXml(AcDbDatabase* database, const std::string& hostPath, std::string* failure = nullptr);
// The same with the products matched against the given rooms.
bool ExportPartsXml(AcDbDatabase* database, const ExportRoomList& rooms, const std::string& hostPath,
                    std::string* failure = nullptr);

// Replaces the list by copies of the records of the rooms of the database's model space,
// in its order (none for a null database). Always true.
bool CollectRooms(AcDbDatabase* database, ExportRoomList& rooms);

// The first room of the list of ventilation type 0 holding the product's centre; null
// when none does. The room stays the list's.
const MvSpace* FindRoomOfProduct(MvProduct* product, const ExportRoomList& rooms);
// Whether the point lies in the room: within 1e-5 mm of its height band (from the
// elevation up by the total height) when it has a height, and inside its boundary
// (IsPointInSpace).
bool RoomContainsPoint(const MvSpace& room, const AcGePoint3d& point);

// The catalogue's measures of a product code: the class's measure names paired with the
// code's values by position, up to the shorter list, then the angles converted as the
// catalogue converts them. Nothing when the code or the class is unknown; a name already
// in measures keeps its value.
void GetCatalogueMeasures(const MvProductBuilder& catalogue, const std::string& className,
                          const std::string& productCode, std::map<std::string, double>& measures);
