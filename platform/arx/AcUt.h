// Printing on the host's command line.
#pragma once

// Formats like swprintf and writes the text on the command line (standard output of
// cadhost, as UTF-8). Returns the number of characters written, or -1 on a bad format.
int acutPrintf(const wchar_t* format, ...);
