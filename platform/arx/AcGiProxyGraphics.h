// Proxy graphics: what an application's entity draws for saving
// (kAcGiSaveWorldDrawForProxy), kept with it in the drawing file, so that a drawing opened
// without the application still shows its entities through their proxies.
//
// Bytes: DWG filer items (see DrawingFormat.md): the item count (uint32), then per item
// its kind (int16: 0 polyline, 1 polygon, 2 circle, 3 arc, 4 shell, 5 mesh, 6 text), its
// colour index (uint16), the point count (uint32) and points (3D points), the face-list
// size (uint32) and entries (int32), the edge-visibility count (uint32) and, when it is
// not 0, that many bytes, rows and columns (uint32), normal and direction (3D vectors),
// radius and sweep (doubles), arc type (int16), height, width factor and obliquing
// (doubles), and the text (string). Points are in the entity's own coordinates (those of
// the block that holds it).
#pragma once

#include <string>
#include <string_view>

#include "arx/AcGiGeometryRecorder.h"

class AcDbEntity;
class AcGiGeometry;
class AcGiWorldDraw;

// The entity's world drawing for saving, recorded; and as bytes, empty when it draws
// nothing.
void acgiRecordProxyGraphics(AcDbEntity* entity, AcGiGeometryRecorder& recorder);
std::string acgiProxyGraphicsOf(AcDbEntity* entity);
// The recorded graphics as bytes, and back: false for bytes that are no such graphics
// (nothing is kept then).
std::string acgiEncodeProxyGraphics(const AcGiGeometryRecorder& recording);
bool acgiDecodeProxyGraphics(std::string_view bytes, AcGiGeometryRecorder& recording);
// Draws the graphics through the world drawing, each item in its own colour (the
// drawing's colour is restored afterwards); false for damaged bytes, then nothing is
// drawn.
bool acgiDrawProxyGraphics(std::string_view bytes, AcGiWorldDraw* mode);
// The same for graphics already decoded.
void acgiDrawRecordedGraphics(const AcGiGeometryRecorder& recording, AcGiWorldDraw* mode);
// Draws one recorded item through the geometry as it was recorded (its traits are the
// caller's to set).
void acgiReplayRecordedItem(const AcGiRecordedItem& item, AcGiGeometry& geometry);
