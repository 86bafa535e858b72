// The branches of the body dispatch (MvBodyDispatch.h) for the circular family: which
// values each takes from the product's parameter list and which shape builder it calls.
// Each checks the length of the list first and answers false for any other.
#pragma once

#include "body/MvBodyDispatch.h"

namespace MvCircBodyBranches {

// Connectors (slide and spigot): the centred cylinder of (diameter, length) grown by
// the size offset. The spigot connector's list already carries its spigot addition.
bool Connector(MvAcisModeler& modeler, const MvBodyPass& pass);
// The end cap of (diameter, length): in the void of a shell it stops the length offset
// short of the +X end, which stays closed, and is flush with the open −X end.
bool EndCap(MvAcisModeler& modeler, const MvBodyPass& pass);
// The cleaning cap: the end cap with, in passes with details, a handle on its +X end.
bool CleanCap(MvAcisModeler& modeler, const MvBodyPass& pass);
// The cleaning straight of (diameter, length): the grown duct with, in passes with
// details, a handle standing radially out along +Y at its middle.
bool CleanStraight(MvAcisModeler& modeler, const MvBodyPass& pass);

}  // namespace MvCircBodyBranches
