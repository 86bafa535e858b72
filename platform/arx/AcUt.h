// Printing on the host's command line.
#pragma once

// Formats like swprintf and writes the text on the command line (standard output of
// cadhost, as UTF-8). Returns the number of characters written, or -1 on a bad format.
int acutPrintf(const wchar_t* format, ...);

// A copy of the text on the heap for result buffers handed to the caller (null for null);
// freed with acutDelString, which also nulls the pointer.
wchar_t* acutNewString(const wchar_t* text);
void acutDelString(wchar_t*& text);
