// The project-settings export for the suite's other programs: the workspace's circular
// and transfer standard lengths and its systems with their ids, as the XML document
// "ProjectSettings" version "1.0". Reads the settings the running program holds, not a
// drawing's, and changes nothing.
#pragma once

#include <string>

// Writes the document to the file of the host path, replacing it only once it is written
// whole (MvSafeTextFile). False, with an existing file left as it was and the reason in
// failure when given, when it could not be written.
bool ExportProjectSettingsXml(const std::string& hostPath, std::string* failure = nullptr);
