// The report of the model check: its issue list as an XML file in UTF-8 with CR LF line
// ends and no line break after the last end tag, which the suite's other modules read.
// The file is replaced only by a complete report: a report that cannot be written
// leaves the file that was there as it was.
#pragma once

#include <string>

#include "system/edit/ModelCheckIssue.h"

// Writes the report to the path; false when it could not be written whole.
bool WriteModelCheckReportFile(const ModelCheckIssueList& issues, const std::string& path);
// As WriteModelCheckReportFile, for callers that do not ask whether it was written.
void WriteModelCheckReport(const ModelCheckIssueList& issues, const std::string& path);
