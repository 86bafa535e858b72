// The report of the model check: its issue list as an XML file in UTF-8 with CR LF line
// ends and no line break after the last end tag, which the suite's other modules read.
// The file is replaced only by a complete report: a report that cannot be written
// leaves the file that was there as it was.
#pragma once

#include <string>

#include "system/edit/ModelCheckIssue.h"

// Writes the report to the file of the host path; false, with the reason in failure when
// given, when it could not be written whole.
bool WriteModelCheckReportFile(const ModelCheckIssueList& issues, const std::string& hostPath,
                               std::string* failure = nullptr);
// As WriteModelCheckReportFile, for callers that do not ask whether it was written.
void WriteModelCheckReport(const ModelCheckIssueList& issues, const std::string& path);
