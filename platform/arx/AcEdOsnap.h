// Object snaps of the host editor. acedOsnap looks at the entities drawn within APERTURE
// pixels of a point in the current view and asks each for its snap points of the modes:
// the host's modes through the entity's getOsnapPoints, an active custom mode through
// the info object its entity class holds as protocol extension. Modes are given by
// their names, separated by commas: "_end" (also "_endp"), "_mid", "_cen", "_nod",
// "_ins", "_per", "_nea" (also "_near"), with or without the leading "_" and in any
// case, or a custom mode's global string.
#pragma once

#include "arx/AcEdInput.h"

// RTNORM with result the snap point (UCS) nearest the point on the screen; RTERROR with
// result the point unchanged when no entity gives one, or for an unknown mode.
int acedOsnap(const ads_point point, const wchar_t* modes, ads_point result);

namespace aced_detail {
// Whether the text names object snap modes as acedOsnap reads them.
bool IsOsnapModes(const wchar_t* modes);
}  // namespace aced_detail
