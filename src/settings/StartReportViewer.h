// Starts the installation's external report viewer, QZReportViewer.exe in the program
// folder, as a separate process and returns at once; the viewer's outcome is never
// waited for. A start that fails is written on the command line.
//
// The viewer's argument list is the marker text first (where a program's own name
// usually stands; a setting under the installation key, "ReportViewerMarker", with
// "AERODUXENABLER" as default), then one argument per report entry: a double quote, the
// three texts joined by "#", and a double quote, nothing escaped. The arguments reach the
// viewer as they are, without a shell.
#pragma once

#include <string>
#include <vector>

// One report: for a report file, its name (after the last backslash), its full path and
// an empty text.
struct MvReportEntry {
  std::string first;
  std::string second;
  std::string third;
};

// One argument per entry, in order; an empty list starts the viewer with the marker alone.
void StartReportViewer(const std::vector<MvReportEntry>& entries);
// Up to two report files, each path null or empty when absent; nothing starts when both
// are.
void StartReportViewer(const char* firstPath, const char* secondPath);
// One report entry.
void StartReportViewer(const std::string& first, const std::string& second, const std::string& third);
