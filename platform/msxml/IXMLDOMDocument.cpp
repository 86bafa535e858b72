/*
 * Implements the DOM document on a libxml2 tree held in a shared state. Loading never edits the
 * current tree: it swaps in a new state, while nodes handed out earlier keep the old one alive.
 * Created nodes start outside the tree and are registered with the state, which frees them unless
 * they are inserted. Saving renders the tree to memory in the encoding its declaration names, then
 * replaces the target file in one step. Load failures are returned as false with a stored parse
 * error, whereas creating and saving raise.
 */
#include "msxml/IXMLDOMDocument.h"

#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <regex>

#include "msxml/DomDocumentState.h"
#include "msxml/XmlText.h"
#include "win/WinComApartment.h"
#include "win/WinTemporaryFile.h"

using msxml_detail::DomDocumentState;
using msxml_detail::ParseErrorInfo;
using msxml_detail::ToUtf8;

namespace {

// Shared by the whole process and read by both CreateInstance forms; documents that already exist
// are not affected by a change.
std::atomic<bool> gClassRegistered{true};

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  }
  return true;
}

// The encoding a declaration's text names ('encoding="..."'), UTF-8 when it names none.
std::string DeclaredEncoding(const xmlChar* data) {
  static const std::regex pattern(R"(encoding\s*=\s*["']([A-Za-z0-9._\-]+)["'])");
  std::cmatch match;
  // The text "version='1.0' encoding='ISO-8859-1'" yields "ISO-8859-1". A null pointer, meaning no
  // declaration, falls through to the default.
  if (data && std::regex_search(reinterpret_cast<const char*>(data), match, pattern)) {
    return match[1].str();
  }
  return "UTF-8";
}

int WriteToString(void* context, const char* buffer, int len) {
  static_cast<std::string*>(context)->append(buffer, static_cast<std::size_t>(len));
  // The library expects the number of bytes taken; a negative result would mean failure.
  return len;
}

// Writes the bytes to a temporary file beside the target, flushed to the disk, and
// renames it over the target only when everything was written.
bool ReplaceFile(const std::string& path, const std::string& bytes) {
  // Being beside the target keeps both names on one file system, which a rename needs.
  const std::string temporary = win::TemporaryFileName(path);
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // `ok` stands last in these lines so that each call runs even after an earlier failure;
  // otherwise a short write would skip the close and leave the file open.
  ok = std::fflush(file) == 0 && ok;
  // Must come before the rename, or a crash could leave the target's name on content that never
  // reached the disk.
  ok = ::fsync(::fileno(file)) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (!ok || !win::ReplaceByRename(temporary, path)) {
    std::remove(temporary.c_str());
    return false;
  }
  win::RemoveLeftoverTemporaries(path);
  return true;
}

}  // namespace

void SetDOMDocumentClassRegistered(bool registered) { gClassRegistered = registered; }

HRESULT IXMLDOMDocumentPtr::CreateInstance(const wchar_t* progId, void* /*outer*/,
                                           DWORD /*clsContext*/) {
  // Emptied first, so after a failing result the pointer holds no earlier document.
  Release();
  if (!progId || !gClassRegistered) return REGDB_E_CLASSNOTREG;
  const std::wstring_view name(progId);
  // Case does not matter and the version makes no difference: all three names create the same kind
  // of object.
  if (!EqualsNoCase(name, L"msxml2.domdocument") &&
      !EqualsNoCase(name, L"msxml2.domdocument.3.0") &&
      !EqualsNoCase(name, L"msxml2.domdocument.6.0")) {
    return REGDB_E_CLASSNOTREG;
  }
  *this = IXMLDOMDocumentPtr(std::make_shared<IXMLDOMDocument>());
  return S_OK;
}

HRESULT IXMLDOMDocumentPtr::CreateInstance(REFCLSID clsid, void* /*outer*/, DWORD /*clsContext*/) {
  Release();
  // Tested before the class id, so without COM initialised even an unknown id gives this result.
  if (win::ComInitializationCount() == 0) return CO_E_NOTINITIALIZED;
  if (clsid != CLSID_DOMDocument || !gClassRegistered) return REGDB_E_CLASSNOTREG;
  *this = IXMLDOMDocumentPtr(std::make_shared<IXMLDOMDocument>());
  return S_OK;
}

IXMLDOMDocument::IXMLDOMDocument() : IXMLDOMDocument(DomDocumentState::CreateEmpty()) {}

// `state` is copied, not moved, into the base: the second argument reads it too, and the order in
// which arguments are evaluated is not fixed. The cast works because libxml2's document and node
// structures begin with the same fields.
IXMLDOMDocument::IXMLDOMDocument(std::shared_ptr<DomDocumentState> state)
    : IXMLDOMNode(state, reinterpret_cast<xmlNodePtr>(state->doc())) {}

void IXMLDOMDocument::Replace(std::shared_ptr<DomDocumentState> state, ParseErrorInfo error) {
  // Taken before `state` is moved away in the next call.
  xmlNodePtr node = reinterpret_cast<xmlNodePtr>(state->doc());
  Rebind(std::move(state), node);
  parseError_ = std::move(error);
}

// Common end of both load forms, taking ownership of `doc`. A null `doc` leaves an empty document
// with the error stored; success clears the error.
bool IXMLDOMDocument::Adopt(xmlDocPtr doc, std::string_view bytes, ParseErrorInfo error) {
  if (!doc) {
    Replace(DomDocumentState::CreateEmpty(), std::move(error));
    return false;
  }
  msxml_detail::PresentParsed(doc, bytes);
  Replace(std::make_shared<DomDocumentState>(doc), {});
  return true;
}

// Called at the start of a load, so that neither the old content nor the old error outlasts a
// failed attempt.
void IXMLDOMDocument::DropContent() { Replace(DomDocumentState::CreateEmpty(), {}); }

bool IXMLDOMDocument::load(const std::wstring& url) {
  DropContent();
  ParseErrorInfo error;
  const std::string path = msxml_detail::LocalPath(url);
  // An empty result from LocalPath ends the load as access denied, without any file being read.
  if (path.empty()) {
    error.errorCode = msxml_detail::kAccessDenied;
    error.reason = L"Access is denied.";
    error.url = url;
    return Adopt(nullptr, {}, std::move(error));
  }
  std::string head;
  xmlDocPtr doc = msxml_detail::ReadXmlFile(path, head, error);
  // A file that is not there is reported by the name asked for.
  if (!doc && error.errorCode == msxml_detail::kObjectNotFound) error.url = url;
  return Adopt(doc, head, std::move(error));
}

bool IXMLDOMDocument::loadXML(const std::wstring& text) {
  DropContent();
  const std::string bytes = ToUtf8(text);
  ParseErrorInfo error;
  xmlDocPtr doc = msxml_detail::ReadXml(bytes, std::string(), true, error);
  return Adopt(doc, bytes, std::move(error));
}

void IXMLDOMDocument::setProperty(const std::wstring& name, bool /*value*/) {
  // The name must match exactly; the value has no effect.
  if (name != L"NewParser") _com_issue_error(E_INVALIDARG);
}

IXMLDOMParseErrorPtr IXMLDOMDocument::GetparseError() const {
  return std::make_shared<IXMLDOMParseError>(parseError_);
}

IXMLDOMElementPtr IXMLDOMDocument::GetdocumentElement() const {
  xmlNodePtr root = xmlDocGetRootElement(State()->doc());
  // The case after a failed load, which leaves a document without elements.
  if (!root) return nullptr;
  return std::make_shared<IXMLDOMElement>(State(), root);
}

IXMLDOMNodePtr IXMLDOMDocument::createNode(int type, const std::wstring& name,
                                           const std::wstring& namespaceURI) {
  // The name and namespace are not looked at for a fragment.
  if (type == NODE_DOCUMENT_FRAGMENT) {
    xmlNodePtr fragment = xmlNewDocFragment(State()->doc());
    if (!fragment) _com_issue_error(E_OUTOFMEMORY);
    // Nothing else would free a node that is never inserted, so each one created here is
    // registered with the state.
    State()->Detached(fragment);
    return std::make_shared<IXMLDOMNode>(State(), fragment);
  }
  if (type != NODE_ELEMENT) _com_issue_error(E_NOTIMPL);
  const std::string qname = ToUtf8(name);
  // The validator returns 0 for a valid name; its second argument of 0 allows no surrounding
  // blanks. "p:item" passes, "1a" raises.
  if (qname.empty() || xmlValidateQName(BAD_CAST qname.c_str(), 0) != 0) {
    _com_issue_error(E_FAIL);
  }
  xmlDocPtr doc = State()->doc();
  xmlNodePtr node = nullptr;
  if (namespaceURI.empty()) {
    node = xmlNewDocNode(doc, nullptr, BAD_CAST qname.c_str(), nullptr);
  } else {
    // "p:item" splits into prefix "p" and local name "item". Without a colon the prefix is empty
    // and the namespace becomes the element's default one.
    const std::size_t colon = qname.find(':');
    const std::string prefix = colon == std::string::npos ? std::string() : qname.substr(0, colon);
    const std::string local = colon == std::string::npos ? qname : qname.substr(colon + 1);
    node = xmlNewDocNode(doc, nullptr, BAD_CAST local.c_str(), nullptr);
    if (node) {
      const std::string uri = ToUtf8(namespaceURI);
      // Declared on the element itself, since a node outside the tree has no ancestor that could
      // supply the declaration.
      xmlNsPtr ns = xmlNewNs(node, BAD_CAST uri.c_str(),
                             prefix.empty() ? nullptr : BAD_CAST prefix.c_str());
      xmlSetNs(node, ns);
    }
  }
  if (!node) _com_issue_error(E_OUTOFMEMORY);
  State()->Detached(node);
  return std::make_shared<IXMLDOMElement>(State(), node);
}

IXMLDOMProcessingInstructionPtr IXMLDOMDocument::createProcessingInstruction(
    const std::wstring& target, const std::wstring& data) {
  const std::string name = ToUtf8(target);
  const std::string text = ToUtf8(data);
  if (name.empty() || xmlValidateName(BAD_CAST name.c_str(), 0) != 0) _com_issue_error(E_FAIL);
  // With the target "xml" this node serves as the XML declaration, whose text save reads for the
  // encoding.
  xmlNodePtr node = xmlNewDocPI(State()->doc(), BAD_CAST name.c_str(), BAD_CAST text.c_str());
  if (!node) _com_issue_error(E_OUTOFMEMORY);
  State()->Detached(node);
  return std::make_shared<IXMLDOMProcessingInstruction>(State(), node);
}

void IXMLDOMDocument::save(const std::wstring& destination) {
  const std::string path = msxml_detail::LocalPath(destination);
  if (path.empty()) _com_issue_error(E_ACCESSDENIED);
  xmlDocPtr doc = State()->doc();
  const xmlNode* first = doc->children;
  // Only the very first child counts as the declaration.
  const bool declared = first && first->type == XML_PI_NODE &&
                        xmlStrEqual(first->name, BAD_CAST "xml");
  // The bytes must be in the encoding that the declaration promises, or a reader would decode them
  // wrongly.
  const std::string encoding = DeclaredEncoding(declared ? first->content : nullptr);
  // The declaration is written as the processing instruction it is in the tree, so the
  // library adds none of its own.
  msxml_detail::XmlCallGuard guard;
  // Everything is rendered here first, so a failure while serialising leaves the target file
  // untouched.
  std::string bytes;
  xmlSaveCtxtPtr ctxt = xmlSaveToIO(WriteToString, nullptr, &bytes, encoding.c_str(),
                                    XML_SAVE_NO_DECL);
  if (!ctxt) _com_issue_error(E_FAIL);
  const long written = xmlSaveDoc(ctxt, doc);
  // The close comes first in the condition because it must run even when writing failed: it
  // flushes the remaining output into `bytes` and frees the context.
  if (xmlSaveClose(ctxt) < 0 || written < 0) _com_issue_error(E_FAIL);
  if (!ReplaceFile(path, bytes)) _com_issue_error(E_FAIL);
}
