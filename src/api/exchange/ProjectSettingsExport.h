// The project-settings export for the suite's other programs: the workspace's circular
// and transfer standard lengths and its systems with their ids, as the XML document
// "ProjectSettings" version "1.0". Reads the settings the running program holds, not a
// drawing's, and changes nothing.
#pragma once

#include <string>

// Writes the document to path (ANSI text, '\' or '/' between names), replacing the file
// only once it is written whole. False, with an existing file left as it was, when it
// could not be written.
bool ExportProjectSettingsXml(std::string path);
