/*
 * Streams the issues as XML text, in list order, into an MvSafeTextFile opened on the report's
 * path. WriteModelCheckReportFile lays down the frame and hands each issue to WriteIssue, and the
 * closing Commit alone decides whether the report was written.
 */
#include "system/edit/ModelCheckReport.h"

#include <ostream>

#include "filing/MvSafeTextFile.h"
#include "filing/XmlTextOutput.h"
#include "win/WinPath.h"

namespace {

// Coordinates with four decimals, or none when those four give a whole number.
constexpr int kCoordinateDecimals = 4;

// Every element opens with its own line break instead of ending with one; an element added here
// must do the same to keep the report's end free of a break.
void WriteIssue(std::ostream& out, const ModelCheckIssue& issue) {
  out << "\n<Issue>";
  XmlWriteElement(out, "Category", issue.category);
  XmlWriteElement(out, "Name", issue.name);
  XmlWriteElement(out, "Description", issue.description);
  out << "\n<Position";
  XmlWriteAttributeDouble(out, "x", issue.x, kCoordinateDecimals);
  XmlWriteAttributeDouble(out, "y", issue.y, kCoordinateDecimals);
  XmlWriteAttributeDouble(out, "z", issue.z, kCoordinateDecimals);
  out << "/>";
  out << "\n<ElementRefs>";
  for (const ModelCheckElementRef& ref : issue.elementRefs) {
    out << "\n<ElementRef";
    XmlWriteAttribute(out, "drawing", ref.drawing);
    XmlWriteAttribute(out, "handle", ref.handle);
    out << "/>";
  }
  out << "\n</ElementRefs>";
  out << "\n</Issue>";
}

}  // namespace

bool WriteModelCheckReportFile(const ModelCheckIssueList& issues, const std::string& hostPath,
                               std::string* failure) {
  MvSafeTextFile file(hostPath);
  std::ostream& out = file.Stream();
  out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  out << "\n<Report>";
  for (const ModelCheckIssue& issue : issues) WriteIssue(out, issue);
  out << "\n</Report>";
  // Nothing above tests the stream, so a failed write shows only in this answer.
  return file.Commit(failure);
}

// The path is converted to its host form first, and the answer is dropped.
void WriteModelCheckReport(const ModelCheckIssueList& issues, const std::string& path) {
  WriteModelCheckReportFile(issues, win::HostPath(path));
}
