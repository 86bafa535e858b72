#include "msxml/SafeXml.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/uri.h>
#include <libxml/xmlerror.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltutils.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "msxml/XmlText.h"
#include "win/WinPath.h"
#include "win/WinWholeFile.h"

namespace msxml_detail {
namespace {

constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
constexpr const char* kXslNamespace = "http://www.w3.org/1999/XSL/Transform";
// A declaration is looked for in this many characters at the start of a document, which
// take at most this many bytes (UTF-16 after its byte-order mark).
constexpr std::size_t kDeclarationChars = 512;
constexpr std::size_t kDeclarationBytes = 2 + 2 * kDeclarationChars;

thread_local int gGuardDepth = 0;
xmlExternalEntityLoader gPreviousLoader = nullptr;

void Silent(void*, const char*, ...) {}

// Inside the stand-in's own calls nothing external is ever loaded; elsewhere in the
// process libxml2 behaves as before.
xmlParserInputPtr GuardedEntityLoader(const char* url, const char* id, xmlParserCtxtPtr ctxt) {
  if (gGuardDepth > 0) return nullptr;
  return gPreviousLoader ? gPreviousLoader(url, id, ctxt) : nullptr;
}

// Style sheets, their imports and the documents they read with document(): local files
// only, parsed like every other document of the stand-in.
xmlDocPtr SafeStyleLoader(const xmlChar* uri, xmlDictPtr dict, int /*options*/, void* /*ctxt*/,
                          xsltLoadType /*type*/) {
  const std::string path = LocalPath(FromXmlChars(uri));
  std::string bytes;
  if (path.empty() || !ReadLocalFile(path, bytes)) return nullptr;
  XmlCallGuard guard;
  xmlParserCtxtPtr pctxt = xmlNewParserCtxt();
  if (!pctxt) return nullptr;
  if (dict) {
    // Names shared with the style sheet's dictionary, as libxslt expects.
    xmlDictFree(pctxt->dict);
    pctxt->dict = dict;
    xmlDictReference(dict);
  }
  xmlDocPtr doc = xmlCtxtReadMemory(pctxt, bytes.data(), static_cast<int>(bytes.size()),
                                    reinterpret_cast<const char*>(uri), nullptr,
                                    kParseOptions | XML_PARSE_NOCDATA);
  xmlFreeParserCtxt(pctxt);
  return doc;
}

bool IsBlank(const xmlChar* text, int length) {
  for (int i = 0; i < length; ++i) {
    if (text[i] != ' ' && text[i] != '\t' && text[i] != '\n' && text[i] != '\r') return false;
  }
  return true;
}

bool IsXslText(xmlNodePtr node) {
  return node->type == XML_ELEMENT_NODE && node->ns && node->ns->href &&
         xmlStrEqual(node->ns->href, BAD_CAST kXslNamespace) &&
         xmlStrEqual(node->name, BAD_CAST "text");
}

// Leaves the text nodes of white space only out of the tree as the parser builds it,
// rather than building them and freeing them one by one afterwards (which costs more
// than the rest of the parse and scatters the heap). The parser may hand one text over
// in several pieces (at entity and character references, at its buffer's end), so
// blank pieces are held back until the text proves not blank, and dropped when the
// text ends first: at any other node or at the end of its element. Blank text is kept
// under xml:space="preserve" (until an inner xml:space says otherwise) and inside
// xsl:text. The content of an entity, which the parser reads with a context of its
// own, is left as it is.
//
// Lives on the stack of one parse; installs itself in the context's handlers and
// restores them when it goes.
class BlankTextFilter {
 public:
  explicit BlankTextFilter(xmlParserCtxtPtr ctxt) : ctxt_(ctxt), handlers_(*ctxt->sax) {
    ctxt->_private = this;
    xmlSAXHandler& sax = *ctxt->sax;
    sax.startElementNs = StartElement;
    sax.endElementNs = EndElement;
    sax.characters = Characters;
    // The same handler for both, as by default, so the parser treats no white space as
    // ignorable on its own.
    sax.ignorableWhitespace = Characters;
    sax.comment = Comment;
    sax.processingInstruction = ProcessingInstruction;
    sax.cdataBlock = CDataBlock;
    sax.reference = Reference;
  }
  BlankTextFilter(const BlankTextFilter&) = delete;
  BlankTextFilter& operator=(const BlankTextFilter&) = delete;
  ~BlankTextFilter() {
    *ctxt_->sax = handlers_;
    ctxt_->_private = nullptr;
  }

 private:
  // Entity contents are parsed with a context of their own that inherits _private.
  static BlankTextFilter& Of(void* ctx) {
    return *static_cast<BlankTextFilter*>(static_cast<xmlParserCtxtPtr>(ctx)->_private);
  }
  bool Filters(void* ctx) const { return ctx == ctxt_; }
  // Another node begins or an element ends: held blanks belonged to no text.
  void EndText(void* ctx) {
    if (Filters(ctx)) held_.clear();
  }

  static void StartElement(void* ctx, const xmlChar* localname, const xmlChar* prefix,
                           const xmlChar* uri, int namespaceCount, const xmlChar** namespaces,
                           int attributeCount, int defaultedCount, const xmlChar** attributes) {
    BlankTextFilter& filter = Of(ctx);
    filter.EndText(ctx);
    const xmlNodePtr parent = filter.ctxt_->node;
    filter.handlers_.startElementNs(ctx, localname, prefix, uri, namespaceCount, namespaces,
                                    attributeCount, defaultedCount, attributes);
    if (!filter.Filters(ctx)) return;
    bool keep = !filter.keep_.empty() && filter.keep_.back();
    const xmlNodePtr element = filter.ctxt_->node;
    if (element && element != parent) {
      if (xmlChar* space = xmlGetNsProp(element, BAD_CAST "space", XML_XML_NAMESPACE)) {
        keep = xmlStrEqual(space, BAD_CAST "preserve");
        xmlFree(space);
      }
      keep = keep || IsXslText(element);
    }
    filter.keep_.push_back(keep);
  }

  static void EndElement(void* ctx, const xmlChar* localname, const xmlChar* prefix,
                         const xmlChar* uri) {
    BlankTextFilter& filter = Of(ctx);
    filter.EndText(ctx);
    filter.handlers_.endElementNs(ctx, localname, prefix, uri);
    if (filter.Filters(ctx) && !filter.keep_.empty()) filter.keep_.pop_back();
  }

  static void Characters(void* ctx, const xmlChar* text, int length) {
    BlankTextFilter& filter = Of(ctx);
    const xmlNodePtr node = filter.ctxt_->node;
    if (!filter.Filters(ctx) || !node || (!filter.keep_.empty() && filter.keep_.back())) {
      filter.handlers_.characters(ctx, text, length);
      return;
    }
    // Blanks that continue a text already in the tree are part of it.
    const xmlNodePtr last = node->last;
    const bool continues = last && last->type == XML_TEXT_NODE && last->name == xmlStringText;
    if (!continues && IsBlank(text, length)) {
      filter.held_.append(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
      return;
    }
    if (!filter.held_.empty()) {
      filter.handlers_.characters(ctx, reinterpret_cast<const xmlChar*>(filter.held_.data()),
                                  static_cast<int>(filter.held_.size()));
      filter.held_.clear();
    }
    filter.handlers_.characters(ctx, text, length);
  }

  static void Comment(void* ctx, const xmlChar* value) {
    Of(ctx).EndText(ctx);
    Of(ctx).handlers_.comment(ctx, value);
  }
  static void ProcessingInstruction(void* ctx, const xmlChar* target, const xmlChar* data) {
    Of(ctx).EndText(ctx);
    Of(ctx).handlers_.processingInstruction(ctx, target, data);
  }
  static void CDataBlock(void* ctx, const xmlChar* value, int length) {
    Of(ctx).EndText(ctx);
    Of(ctx).handlers_.cdataBlock(ctx, value, length);
  }
  static void Reference(void* ctx, const xmlChar* name) {
    Of(ctx).EndText(ctx);
    Of(ctx).handlers_.reference(ctx, name);
  }

  xmlParserCtxtPtr ctxt_;
  xmlSAXHandler handlers_;  // the context's own, which build the tree
  std::vector<bool> keep_;  // per open element: whether its blank text is kept
  std::string held_;        // blanks not yet known to belong to a text
};

// The text between "<?xml" and "?>" at the start of the bytes, when there is such a
// declaration. UTF-16 input (with its byte-order mark) is read as such.
bool FindDeclaration(std::string_view bytes, std::string& data) {
  std::string ascii;
  if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                            (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
    const std::size_t low = bytes[0] == '\xFF' ? 0 : 1;
    for (std::size_t i = 2; i + 1 < bytes.size() && ascii.size() < kDeclarationChars; i += 2) {
      if (bytes[i + 1 - low] != 0) break;
      ascii += bytes[i + low];
    }
  } else {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    ascii = std::string(bytes.substr(0, kDeclarationChars));
  }
  if (ascii.size() < 6 || ascii.compare(0, 5, "<?xml") != 0 ||
      std::strchr(" \t\r\n", ascii[5]) == nullptr) {
    return false;
  }
  const std::size_t end = ascii.find("?>");
  if (end == std::string::npos) return false;
  data = ascii.substr(5, end - 5);
  const auto first = data.find_first_not_of(" \t\r\n");
  const auto last = data.find_last_not_of(" \t\r\n");
  data = first == std::string::npos ? std::string() : data.substr(first, last - first + 1);
  return true;
}

}  // namespace

namespace {
std::mutex gSetupMutex;
bool gSetUp = false;
xsltSecurityPrefsPtr gPrefs = nullptr;
}  // namespace

void InitialiseXml() {
  std::lock_guard<std::mutex> lock(gSetupMutex);
  if (gSetUp) return;
  xmlInitParser();
  gPreviousLoader = xmlGetExternalEntityLoader();
  xmlSetExternalEntityLoader(GuardedEntityLoader);
  xsltInit();
  xsltSetLoaderFunc(SafeStyleLoader);
  xsltSetGenericErrorFunc(nullptr, Silent);
  gPrefs = xsltNewSecurityPrefs();
  xsltSetSecurityPrefs(gPrefs, XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
  xsltSetSecurityPrefs(gPrefs, XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
  xsltSetSecurityPrefs(gPrefs, XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
  xsltSetSecurityPrefs(gPrefs, XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
  // Kept until ReleaseXml: every transformation uses it.
  xsltSetDefaultSecurityPrefs(gPrefs);
  gSetUp = true;
}

void ReleaseXml() {
  std::lock_guard<std::mutex> lock(gSetupMutex);
  if (!gSetUp) return;
  xsltSetDefaultSecurityPrefs(nullptr);
  xsltFreeSecurityPrefs(gPrefs);
  gPrefs = nullptr;
  xsltSetLoaderFunc(nullptr);
  xmlSetExternalEntityLoader(gPreviousLoader);
  xsltCleanupGlobals();
  xmlCleanupParser();
  gSetUp = false;
}

XmlCallGuard::XmlCallGuard()
    : savedContext_(xmlGenericErrorContext), savedHandler_(xmlGenericError) {
  ++gGuardDepth;
  xmlSetGenericErrorFunc(nullptr, Silent);
}

XmlCallGuard::~XmlCallGuard() {
  xmlSetGenericErrorFunc(savedContext_, savedHandler_);
  --gGuardDepth;
}

std::string LocalPath(std::wstring_view url) {
  std::wstring text(url);
  std::replace(text.begin(), text.end(), L'\\', L'/');
  if (text.compare(0, 5, L"file:") == 0) {
    std::wstring rest = text.substr(5);
    // file:///C:/x, file:///x and file://localhost/x all name local files.
    if (rest.compare(0, 2, L"//") == 0) {
      rest.erase(0, 2);
      if (rest.compare(0, 9, L"localhost") == 0) rest.erase(0, 9);
      else if (!rest.empty() && rest[0] != L'/') return {};
    }
    if (rest.size() >= 3 && rest[0] == L'/' && rest[2] == L':') rest.erase(0, 1);
    char* unescaped = xmlURIUnescapeString(ToUtf8(rest).c_str(), 0, nullptr);
    if (!unescaped) return {};
    text = FromUtf8(unescaped);
    xmlFree(unescaped);
  } else {
    // A scheme of two or more letters is a URL of another kind; "C:/x" is a drive path.
    const std::size_t colon = text.find(L':');
    if (colon != std::wstring::npos && colon > 1 &&
        std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon),
                    [](wchar_t c) {
                      return (c < 0x80 && std::isalnum(static_cast<int>(c))) || c == L'+' ||
                             c == L'-' || c == L'.';
                    })) {
      return {};
    }
  }
  return win::HostPath(win::WideToAnsi(text));
}

bool ReadLocalFile(const std::string& path, std::string& bytes) {
  return win::ReadWholeFile(path, bytes) == win::WholeFileStatus::kRead;
}

namespace {

// One quiet parse on a fresh context with blank text left out; `read` runs the context
// over its input. Null, with `error` filled, when the input is no well-formed document.
template <class Read>
xmlDocPtr ParseQuietly(const std::string& url, ParseErrorInfo& error, Read read) {
  InitialiseXml();
  XmlCallGuard guard;
  error = {};
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) {
    error.errorCode = static_cast<LONG>(0x8007000Eu);
    error.reason = L"Not enough memory";
    return nullptr;
  }
  xmlDocPtr doc = nullptr;
  {
    BlankTextFilter filter(ctxt);
    doc = read(ctxt);
  }
  if (!doc) {
    const xmlError* last = xmlCtxtGetLastError(ctxt);
    const int code = last && last->code ? last->code : XML_ERR_INTERNAL_ERROR;
    error.errorCode = static_cast<LONG>(0xC00CE000u | (static_cast<unsigned>(code) & 0xFFFu));
    if (last && last->message) {
      error.reason = FromUtf8(last->message);
      while (!error.reason.empty() && error.reason.back() == L'\n') error.reason.pop_back();
    }
    error.line = last ? last->line : 0;
    error.linepos = last ? last->int2 : 0;
    error.url = FromUtf8(url);
  }
  xmlFreeParserCtxt(ctxt);
  return doc;
}

// A regular local file handed to the parser in the pieces it asks for; keeps the first
// bytes, where a declaration would be.
class FileSource {
 public:
  explicit FileSource(const std::string& hostPath) : fd_(::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat info {};
    if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  ~FileSource() {
    if (fd_ >= 0) ::close(fd_);
  }

  bool Opened() const { return fd_ >= 0; }
  bool Failed() const { return failed_; }
  std::string_view Head() const { return head_; }

  // libxml2's read callback: the bytes read, 0 at the end, -1 on a failure.
  static int Read(void* context, char* buffer, int length) {
    FileSource& source = *static_cast<FileSource*>(context);
    ssize_t got = 0;
    do {
      got = ::read(source.fd_, buffer, static_cast<std::size_t>(length));
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
      source.failed_ = true;
      return -1;
    }
    const std::size_t keep = std::min(static_cast<std::size_t>(got), kDeclarationBytes - source.head_.size());
    source.head_.append(buffer, keep);
    return static_cast<int>(got);
  }
  // The file is closed with the source.
  static int Close(void*) { return 0; }

 private:
  int fd_;
  bool failed_ = false;
  std::string head_;
};

}  // namespace

_xmlDoc* ReadXml(std::string_view bytes, const std::string& url, bool utf8,
                 ParseErrorInfo& error) {
  const int options = kParseOptions | (utf8 ? XML_PARSE_IGNORE_ENC : 0);
  return ParseQuietly(url, error, [&](xmlParserCtxtPtr ctxt) {
    return xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()),
                             url.empty() ? nullptr : url.c_str(), utf8 ? "UTF-8" : nullptr, options);
  });
}

_xmlDoc* ReadXmlFile(const std::string& path, std::string& head, ParseErrorInfo& error) {
  FileSource source(path);
  xmlDocPtr doc = nullptr;
  if (source.Opened()) {
    doc = ParseQuietly(path, error, [&](xmlParserCtxtPtr ctxt) {
      return xmlCtxtReadIO(ctxt, FileSource::Read, FileSource::Close, &source, path.c_str(), nullptr,
                           kParseOptions);
    });
  }
  if (!source.Opened() || source.Failed()) {
    // A file that cannot be read whole is not there for the DOM, however far it parsed.
    if (doc) xmlFreeDoc(doc);
    error = {};
    error.errorCode = kObjectNotFound;
    error.reason = L"The system cannot locate the object specified.";
    return nullptr;
  }
  head.assign(source.Head());
  return doc;
}

void PresentParsed(_xmlDoc* doc, std::string_view bytes) {
  std::string data;
  if (FindDeclaration(bytes, data)) {
    xmlNodePtr pi = xmlNewDocPI(doc, BAD_CAST "xml", BAD_CAST data.c_str());
    if (doc->children) {
      xmlAddPrevSibling(doc->children, pi);
    } else {
      xmlAddChild(reinterpret_cast<xmlNodePtr>(doc), pi);
    }
  }
}

}  // namespace msxml_detail
