// How the DOM stand-in reads XML: never over the network, never loading external
// entities or external DTD subsets, and quietly (parser messages go to the document's
// parse error, not to standard error). Also which of the DOM's file names and URLs
// are local files.
#pragma once

#include <string>
#include <string_view>

#include "win/WinTypes.h"

struct _xmlDoc;

namespace msxml_detail {

// What went wrong in a load, as the document's parse error reports it.
struct ParseErrorInfo {
  LONG errorCode = 0;  // 0: no error
  std::wstring reason;
  std::wstring url;
  std::wstring srcText;
  LONG line = 0;
  LONG linepos = 0;
};

// Error codes a failed load reports (besides the parser's own, see ReadXml).
constexpr LONG kObjectNotFound = static_cast<LONG>(0x800C0006u);  // no such file
constexpr LONG kAccessDenied = static_cast<LONG>(0x80070005u);    // not a local file

// Prepares libxml2 and libxslt once per process: external entity loading refused while
// the stand-in parses, style-sheet loads through the same safe reader, file writes and
// network access by style sheets forbidden, library messages silenced.
void InitialiseXml();

// Undoes InitialiseXml and frees what libxml2 and libxslt keep for the process. The
// module calls it as it unloads, since the libraries may go with it; a later DOM call
// prepares them again. No XML work may be under way on any thread.
void ReleaseXml();

// Runs for the lifetime of one DOM call that parses, transforms or saves: refuses every
// external entity load on this thread and keeps libxml2's messages off standard error.
class XmlCallGuard {
 public:
  XmlCallGuard();
  XmlCallGuard(const XmlCallGuard&) = delete;
  XmlCallGuard& operator=(const XmlCallGuard&) = delete;
  ~XmlCallGuard();

 private:
  void* savedContext_;
  void (*savedHandler_)(void*, const char*, ...);
};

// The host path a DOM file name or URL stands for: "file:" URLs and plain paths are
// local (mapped as every path of the module is, win::HostPath); anything else
// ("http://", ...) gives an empty path.
std::string LocalPath(std::wstring_view url);

// Reads a whole local file; false when it cannot be read.
bool ReadLocalFile(const std::string& path, std::string& bytes);

// Parses a document from bytes, as the DOM presents it: text of white space only is left
// out (except under xml:space="preserve" and in xsl:text). `url` becomes its base (for
// relative references in style sheets); `utf8` says the bytes are UTF-8 whatever the
// declaration says. Returns null and fills `error` (a code in 0xC00CE000..0xC00CEFFF
// carrying the parser's error number) when the bytes are not a well-formed document.
_xmlDoc* ReadXml(std::string_view bytes, const std::string& url, bool utf8,
                 ParseErrorInfo& error);

// The same for the document in a local file (a host path), read piece by piece as the
// parser asks for it, as libxml2 reads its own files: no whole copy of the file is held,
// nor converted at once, which costs more than the parse. Null with kObjectNotFound when
// the file cannot be opened or read to its end. `head` receives the file's first bytes,
// which hold any declaration (for PresentParsed).
_xmlDoc* ReadXmlFile(const std::string& path, std::string& head, ParseErrorInfo& error);

// Completes a document that ReadXml parsed from `bytes` (or ReadXmlFile from a file whose
// first bytes they are) the way the DOM presents it: an XML declaration found at their
// start becomes the document's first child, a processing instruction with target "xml"
// holding the declaration's text.
void PresentParsed(_xmlDoc* doc, std::string_view bytes);

}  // namespace msxml_detail
