// Proxy graphics as DXF carries them for readers without the application: the entity's
// world drawing for saving in the binary command format other CAD programs decode, which
// DXFOUT writes into the entity's common data (group 92 with the byte count, then 310
// groups of at most 127 bytes each).
//
// Bytes, little-endian: the total size and the command count (uint32 each), then per
// command its size in bytes (header included) and its type (uint32 each) and its data,
// every command a multiple of 4 bytes long. The commands written: colour (14: the index as
// uint32, before each item whose colour differs from the one before), circle (2: centre,
// radius, normal), arc (4: centre, radius, normal, start vector, sweep, arc type as
// uint32), polyline (6) and polygon (7: count, points), mesh (8: rows, columns, points),
// shell (9: vertex count, points, face-list size, entries) and text (36: position, normal,
// direction, height, width factor, obliquing, the text as zero-ended UTF-16 padded to 4
// bytes). Mesh and shell end with their edge, face and vertex trait flags (uint32 each);
// the edge flags say 0x40 and one uint32 per edge follows when edges are hidden. Points and
// vectors are three doubles, in the entity's own coordinates.
#pragma once

#include <string>
#include <string_view>

#include "arx/AcGiGeometryRecorder.h"

class AcDbEntity;

// The recorded graphics in that format; empty when nothing was recorded.
std::string acgiEncodeDxfProxyGraphics(const AcGiGeometryRecorder& recording);
// The entity's world drawing for saving, in that format.
std::string acgiDxfProxyGraphicsOf(AcDbEntity* entity);
// The graphics of that format, read back: the commands above, each item with the colour
// set before it; commands of other types (other writers' traits and primitives) are
// passed over by their size. False for bytes whose sizes do not add up (nothing is
// kept then).
bool acgiDecodeDxfProxyGraphics(std::string_view bytes, AcGiGeometryRecorder& recording);
