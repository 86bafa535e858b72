// The installation's debug log "debug.log" in the database folder, written only while
// the installation's "startLog" switch reads "YES".
#pragma once

#include <string>

// Appends a line break and the text (code page 1252 bytes) to the log; restart empties
// the log first. Any other value of the switch turns logging off for the process.
void MvWriteDebugLog(const std::string& text, bool restart = false);

// Whether the project file carries extra data; it never does, so the project file is
// written only when its writer is forced.
bool ProjectFileNoExtraData();
