// HIDE's picture, as the host's hide command makes it: the shells and meshes of every
// entity drawn are taken together as the modeler's bodies and seen through one
// hidden-line run, so an edge behind another entity is hidden as one behind its own
// faces. A surface's facet edges show only where they make its silhouette; the edges
// where faces meet at a crease, and an open surface's boundary, show where visible.
#pragma once

#include "arx/AcGiGeometryRecorder.h"
#include "arx/AcGiRecordingViewport.h"

// Replaces the shells and meshes of the recording by the visible pieces of their edges
// (two-point polylines with the traits and entity of their shell or mesh), in the order
// of the items they came from. Other items stay as they are. A shell the modeler
// cannot take as a body (a coordinate that is not finite) stays a shell.
void HideAcrossEntities(AcGiGeometryRecorder& recording, const AcGiRecordingViewport& view);
