// The host commands over system variables: "SETVAR name value" and "GETVAR name".
#pragma once

#include <string>

// Sets the variable from the text (a real, an integer or a text; point variables are
// read-only) and reports what it did on the command line; false when it could not.
bool SetVarCommand(const std::string& argument);
// Prints "name = value" of the variable, or why it cannot (then false).
bool GetVarCommand(const std::string& argument);
