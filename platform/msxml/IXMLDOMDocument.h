// A DOM document: loads from a file or a text, creates nodes, saves itself. Loads are
// always complete when they return (whatever `async` says), never touch the network,
// and load no external entity or external DTD. As with the component's default, text
// nodes of white space only are not kept when a document is loaded (except under
// xml:space="preserve" and in xsl:text), and an XML declaration appears as the
// document's first child: a processing instruction with the target "xml".
//
// A document is made by `IXMLDOMDocumentPtr::CreateInstance`; the caller's references
// own it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "msxml/DOMNodeType.h"
#include "msxml/IXMLDOMElement.h"
#include "msxml/IXMLDOMNode.h"
#include "msxml/IXMLDOMParseError.h"
#include "msxml/IXMLDOMProcessingInstruction.h"
#include "msxml/SafeXml.h"
#include "win/WinUnknown.h"

#ifndef CLSCTX_ALL
#define CLSCTX_ALL 0x17u
#endif

// The class of the version-independent DOM document, {2933BF90-7B36-11D2-B20E-00C04F983E60}.
inline constexpr CLSID CLSID_DOMDocument{0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

class IXMLDOMDocument : public IXMLDOMNode {
 public:
  // An empty document: no declaration, no element.
  IXMLDOMDocument();
  // Another reference to the document of `state` (the parent of a document element).
  explicit IXMLDOMDocument(std::shared_ptr<msxml_detail::DomDocumentState> state);

  void Putasync(bool async) { async_ = async; }
  bool Getasync() const { return async_; }
  // Loads here check that a document is well-formed and never read a DTD, so there is
  // nothing to validate against: the setting is kept and changes nothing.
  void PutvalidateOnParse(bool validate) { validateOnParse_ = validate; }
  bool GetvalidateOnParse() const { return validateOnParse_; }
  // The one property taken is "NewParser"; this DOM has one parser, whatever it says.
  // Raises E_INVALIDARG for another name.
  void setProperty(const std::wstring& name, bool value);

  // Replaces the content by the document in the file (a path, '\' or '/', or a "file:"
  // URL; other URLs are refused). False when it does not load: the document is then
  // empty and `parseError` says why.
  bool load(const std::wstring& url);
  // The same from a text; an encoding named in its declaration is not applied.
  bool loadXML(const std::wstring& text);
  // The outcome of the last load.
  IXMLDOMParseErrorPtr GetparseError() const;
  // Empty when the document has no element.
  IXMLDOMElementPtr GetdocumentElement() const;

  // A new node outside the tree, for insertion. NODE_ELEMENT and NODE_DOCUMENT_FRAGMENT
  // are made (a fragment ignores the name and the namespace); other types raise
  // E_NOTIMPL, an element name that is no valid XML name raises E_FAIL. A non-empty
  // namespace is declared on the new element with the name's prefix.
  IXMLDOMNodePtr createNode(int type, const std::wstring& name, const std::wstring& namespaceURI);
  // Raises E_FAIL when the target is no valid XML name.
  IXMLDOMProcessingInstructionPtr createProcessingInstruction(const std::wstring& target,
                                                              const std::wstring& data);
  // Writes the document to the file, encoded as the declaration (the first child "xml"
  // processing instruction) says, UTF-8 when there is none; characters the encoding
  // cannot hold become character references. The file is replaced only when the whole
  // document was written. Raises E_ACCESSDENIED for a destination that is not a local
  // file, E_FAIL for an unknown encoding or a failed write.
  void save(const std::wstring& destination);

 private:
  friend class IXMLDOMNode;  // a transformation fills its output document
  void Replace(std::shared_ptr<msxml_detail::DomDocumentState> state,
               msxml_detail::ParseErrorInfo error);
  // Takes the parsed document (presented as the DOM shows it; `bytes` are its text or
  // its file's first bytes), or on null an empty one with the error.
  bool Adopt(_xmlDoc* doc, std::string_view bytes, msxml_detail::ParseErrorInfo error);
  // A load replaces the content whatever its outcome, so it lets the old tree go before
  // it reads: unless a node reference still holds it, the parse reuses that memory
  // instead of holding two trees at once.
  void DropContent();

  bool async_ = true;
  bool validateOnParse_ = true;
  msxml_detail::ParseErrorInfo parseError_;
};

// A reference to a document, and the way to make one.
class IXMLDOMDocumentPtr : public XMLDOMPtr<IXMLDOMDocument> {
 public:
  using XMLDOMPtr<IXMLDOMDocument>::XMLDOMPtr;

  // Makes a new empty document of the class "msxml2.domdocument" (any case; versioned
  // names ".3.0" and ".6.0" too), replacing what this reference held. Returns
  // REGDB_E_CLASSNOTREG for another class name or while the class is unregistered.
  HRESULT CreateInstance(const wchar_t* progId, void* outer = nullptr,
                         DWORD clsContext = CLSCTX_ALL);
  // The same from the class: CLSID_DOMDocument makes a document; REGDB_E_CLASSNOTREG for
  // another class or while the class is unregistered. As every creation from a class,
  // it needs the calling thread in COM (CO_E_NOTINITIALIZED otherwise).
  HRESULT CreateInstance(REFCLSID clsid, void* outer = nullptr, DWORD clsContext = CLSCTX_ALL);
};

// Registers or unregisters the document class for this process (registered at start).
// Lets a caller see how it copes with a machine where the component is missing.
void SetDOMDocumentClassRegistered(bool registered);
