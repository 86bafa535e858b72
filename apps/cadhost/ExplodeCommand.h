// "EXPLODE handle [handle ...]": breaks each entity named by its handle into simpler
// entities, which take its place in its block (the entity is erased). The picks of the
// real host's command come as handles here.
#pragma once

#include <string>

class AcDbDatabase;

// False when an entity could not be exploded (its message is on the command line).
bool ExplodeCommand(AcDbDatabase& drawing, const std::string& argument);
