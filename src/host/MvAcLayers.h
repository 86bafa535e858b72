// Layers and the floor-dependent program linetypes of plan outlines. Nothing is reported
// to the user; a failure leaves the drawing as it was.
#pragma once

#include <string>

class AcDbDatabase;
class AcDbEntity;
class MvFloorModel;

// Adds a layer of the name (code page 1252) to the database unless it has one: thawed,
// on, not frozen in new viewports, unlocked, colour 1 and the linetype "CONTINUOUS" (a
// null linetype when the drawing lacks it, which the host draws and files as
// continuous). Nothing without a database or name.
void MvAcCreateLayer(AcDbDatabase* database, const std::string& layer);
// Unlocks the drawing's layer of that name when it is locked; nothing without a
// database or such a layer.
void MvAcUnlockLayer(AcDbDatabase* database, const std::string& layer);
// Puts an entity open for write on the layer (sub-entities included); a layer that is
// not there is first made in the database. "" and " " leave the entity alone.
void MvAcSetEntityLayer(AcDbEntity* entity, const std::string& layer, AcDbDatabase* database);
// Gives an existing layer the colour index (1 and up) without an undo record.
void MvAcSetLayerColor(AcDbDatabase* database, const std::string& layer, int color);
// True for the discipline group "Ventilation" exactly.
bool MvAcIsVentilationGroup(const std::string& group);

// The program linetype of an elevation against a floor (level L, height H) cut at the
// height cut above the floor: "AERODUX_BELOW_FLOOR" below L - 0.000001,
// "AERODUX_CONTINUOUS" below L + cut, "AERODUX_ABOVE_FLOOR" above L + H, else
// "AERODUX_ABOVE_CUT". The floor is the model's default one for an empty name (else the
// one named ""), otherwise the one of the name. "" without a model or floor; an unknown
// name is not entered into the model.
std::string MvAcGetFloorLinetype(const std::string& floor, double elevation, MvFloorModel* model, double cut);
// The floor style of an outline entity open for write: the layer when the project
// settings' layer switch is on, and the floor linetype unless it is continuous or none
// (continuous edges keep theirs).
void MvAcApplyFloorStyle(AcDbEntity* entity, const std::string& layer, const std::string& floor, double elevation,
                         AcDbDatabase* database, MvFloorModel* model, double cut);
