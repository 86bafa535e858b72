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

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <mutex>

#include "msxml/XmlText.h"
#include "win/WinPath.h"
#include "win/WinWholeFile.h"

namespace msxml_detail {
namespace {

constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
constexpr const char* kXslNamespace = "http://www.w3.org/1999/XSL/Transform";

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

bool IsBlank(const xmlChar* text) {
  for (; text && *text; ++text) {
    if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
  }
  return true;
}

bool IsXslText(xmlNodePtr node) {
  return node->type == XML_ELEMENT_NODE && node->ns && node->ns->href &&
         xmlStrEqual(node->ns->href, BAD_CAST kXslNamespace) &&
         xmlStrEqual(node->name, BAD_CAST "text");
}

void StripBlankText(xmlNodePtr parent, bool preserve) {
  for (xmlNodePtr child = parent->children; child;) {
    xmlNodePtr next = child->next;
    if (child->type == XML_TEXT_NODE && !preserve && IsBlank(child->content)) {
      xmlUnlinkNode(child);
      xmlFreeNode(child);
    } else if (child->type == XML_ELEMENT_NODE) {
      bool keep = preserve;
      if (xmlChar* space = xmlGetNsProp(child, BAD_CAST "space", XML_XML_NAMESPACE)) {
        keep = xmlStrEqual(space, BAD_CAST "preserve");
        xmlFree(space);
      }
      StripBlankText(child, keep || IsXslText(child));
    }
    child = next;
  }
}

// The text between "<?xml" and "?>" at the start of the bytes, when there is such a
// declaration. UTF-16 input (with its byte-order mark) is read as such.
bool FindDeclaration(std::string_view bytes, std::string& data) {
  std::string ascii;
  if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                            (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
    const std::size_t low = bytes[0] == '\xFF' ? 0 : 1;
    for (std::size_t i = 2; i + 1 < bytes.size() && ascii.size() < 512; i += 2) {
      if (bytes[i + 1 - low] != 0) break;
      ascii += bytes[i + low];
    }
  } else {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    ascii = std::string(bytes.substr(0, 512));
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

_xmlDoc* ReadXml(std::string_view bytes, const std::string& url, bool utf8,
                 ParseErrorInfo& error) {
  InitialiseXml();
  XmlCallGuard guard;
  error = {};
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) {
    error.errorCode = static_cast<LONG>(0x8007000Eu);
    error.reason = L"Not enough memory";
    return nullptr;
  }
  const int options = kParseOptions | (utf8 ? XML_PARSE_IGNORE_ENC : 0);
  xmlDocPtr doc = xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()),
                                    url.empty() ? nullptr : url.c_str(),
                                    utf8 ? "UTF-8" : nullptr, options);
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

void PresentParsed(_xmlDoc* doc, std::string_view bytes) {
  StripBlankText(reinterpret_cast<xmlNodePtr>(doc), false);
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
