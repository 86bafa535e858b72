/*
 * Edits an element's attributes and moves one element's content into another, working straight on
 * the libxml2 tree. Nodes taken out are unlinked and then reported to the document state with
 * Detached rather than freed, because references may still point at them. Moved children go
 * through the base class's appendChild and removeChild. Attributes are linked by hand, since
 * libxml2 keeps them in a list of their own.
 */
#include "msxml/IXMLDOMElement.h"

#include <libxml/tree.h>

#include "msxml/DomDocumentState.h"
#include "msxml/XmlText.h"

using msxml_detail::ToUtf8;

namespace {

const char* Chars(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

// Null matches only null, which keeps the default namespace apart from named prefixes.
// FindSameAttribute also compares namespace URIs with it, null there meaning no namespace.
bool SamePrefix(const xmlChar* a, const xmlChar* b) {
  return (a == nullptr && b == nullptr) || (a && b && xmlStrEqual(a, b));
}

// The namespace declared on `element` itself for the prefix (null: the default one).
xmlNsPtr DeclaredHere(xmlNodePtr element, const xmlChar* prefix) {
  for (xmlNsPtr ns = element->nsDef; ns; ns = ns->next) {
    if (SamePrefix(ns->prefix, prefix)) return ns;
  }
  return nullptr;
}

// The attribute of `element` with the qualified name, or null.
xmlAttrPtr FindAttribute(xmlNodePtr element, const std::string& qualified) {
  for (xmlAttrPtr attr = element->properties; attr; attr = attr->next) {
    std::string name;
    // An attribute "a" whose namespace has the prefix "p" is compared as "p:a"; the URI plays no
    // part.
    if (attr->ns && attr->ns->prefix) name = std::string(Chars(attr->ns->prefix)) + ':';
    name += Chars(attr->name);
    if (name == qualified) return attr;
  }
  return nullptr;
}

// The attribute of `element` with the local name and namespace URI of `like`, or null.
xmlAttrPtr FindSameAttribute(xmlNodePtr element, xmlAttrPtr like) {
  for (xmlAttrPtr attr = element->properties; attr; attr = attr->next) {
    if (!xmlStrEqual(attr->name, like->name)) continue;
    const xmlChar* a = attr->ns ? attr->ns->href : nullptr;
    const xmlChar* b = like->ns ? like->ns->href : nullptr;
    if (SamePrefix(a, b)) return attr;
  }
  return nullptr;
}

// Puts a loose attribute after the element's last one.
void LinkAttribute(xmlNodePtr element, xmlAttrPtr attr) {
  attr->parent = element;
  attr->next = nullptr;
  attr->prev = nullptr;
  if (!element->properties) {
    element->properties = attr;
    return;
  }
  // An element has no pointer to its last attribute, so the end is found by walking the list.
  xmlAttrPtr last = element->properties;
  while (last->next) last = last->next;
  last->next = attr;
  attr->prev = last;
}

bool IsAncestorOrSelf(const xmlNode* candidate, const xmlNode* node) {
  for (; node; node = node->parent) {
    if (node == candidate) return true;
  }
  return false;
}

}  // namespace

void IXMLDOMElement::setAttribute(const std::wstring& name, const std::wstring& value) {
  const std::string qname = ToUtf8(name);
  const std::string text = ToUtf8(value);
  // xmlValidateQName returns 0 for a valid name, which has at most one colon, so the split below
  // is unambiguous: "p:a" gives prefix "p" and local name "a".
  if (qname.empty() || xmlValidateQName(BAD_CAST qname.c_str(), 0) != 0) {
    _com_issue_error(E_FAIL);
  }
  xmlNodePtr element = Node();
  const std::size_t colon = qname.find(':');
  const std::string prefix = colon == std::string::npos ? std::string() : qname.substr(0, colon);
  const std::string local = colon == std::string::npos ? qname : qname.substr(colon + 1);

  // libxml2 keeps namespace declarations in nsDef, not among the attributes, so they need their
  // own path. "xmlns" declares the null prefix, "xmlns:p" the prefix "p".
  if (qname == "xmlns" || prefix == "xmlns") {
    const xmlChar* declared = prefix.empty() ? nullptr : BAD_CAST local.c_str();
    if (xmlNsPtr ns = DeclaredHere(element, declared)) {
      // Nodes point at this declaration for their namespace, so another URI is refused instead of
      // changing theirs too; repeating the same URI does nothing.
      if (!xmlStrEqual(ns->href, BAD_CAST text.c_str())) _com_issue_error(E_FAIL);
      return;
    }
    if (!xmlNewNs(element, BAD_CAST text.c_str(), declared)) _com_issue_error(E_FAIL);
    return;
  }
  xmlNsPtr ns = nullptr;
  if (!prefix.empty()) {
    ns = xmlSearchNs(State()->doc(), element, BAD_CAST prefix.c_str());
    if (!ns) _com_issue_error(E_FAIL);
  }
  // Without a prefix `ns` stays null and the attribute is in no namespace: a default namespace
  // does not apply to attributes.
  if (!xmlSetNsProp(element, ns, BAD_CAST local.c_str(), BAD_CAST text.c_str())) {
    _com_issue_error(E_OUTOFMEMORY);
  }
}

void IXMLDOMElement::removeAttribute(const std::wstring& name) {
  xmlAttrPtr attr = FindAttribute(Node(), ToUtf8(name));
  if (!attr) return;
  xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(attr));
  State()->Detached(reinterpret_cast<xmlNodePtr>(attr));
}

void IXMLDOMElement::moveContentFrom(const XMLDOMPtr<IXMLDOMElement>& source) {
  if (!source) _com_issue_error(E_INVALIDARG);
  xmlNodePtr from = source->Node();
  xmlNodePtr to = Node();
  if (from == to) return;
  const auto& fromState = source->State();
  const bool sameDocument = fromState == State();
  if (sameDocument && IsAncestorOrSelf(from, to)) _com_issue_error(E_FAIL);

  // Only prefixes not yet declared here are copied: if both elements declare "p" and only the
  // source "q", just "q" is added.
  for (xmlNsPtr ns = from->nsDef; ns; ns = ns->next) {
    if (!DeclaredHere(to, ns->prefix) && !xmlNewNs(to, ns->href, ns->prefix)) {
      _com_issue_error(E_OUTOFMEMORY);
    }
  }
  // The children go through the tree operations, which keep every reference valid.
  while (xmlNodePtr child = from->children) {
    if (sameDocument) {
      // appendChild unlinks the child from `from` first, so each pass sees the next child and the
      // loop ends.
      appendChild(Wrap(State(), child));
      continue;
    }
    xmlNodePtr copy = xmlDocCopyNode(child, State()->doc(), 1);
    if (!copy) _com_issue_error(E_OUTOFMEMORY);
    // The copy has no parent, and insertBefore reports a parentless node as Attached, so it must
    // be reported as Detached first. Copying before removeChild leaves the source's child in place
    // if the copy fails.
    State()->Detached(copy);
    source->removeChild(Wrap(fromState, child));
    appendChild(Wrap(State(), copy));
  }
  while (xmlAttrPtr attr = from->properties) {
    xmlAttrPtr moved = attr;
    if (!sameDocument) {
      moved = xmlCopyProp(to, attr);
      if (!moved) _com_issue_error(E_OUTOFMEMORY);
    }
    xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(attr));
    if (!sameDocument) fromState->Detached(reinterpret_cast<xmlNodePtr>(attr));
    // `moved` is not linked here yet, so the search cannot find it. The match is by URI and local
    // name, so "p:a" replaces "q:a" when both prefixes name one URI.
    if (xmlAttrPtr old = FindSameAttribute(to, moved)) {
      xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(old));
      State()->Detached(reinterpret_cast<xmlNodePtr>(old));
    }
    LinkAttribute(to, moved);
  }
  // What moved may name namespaces declared above `source`: declare them here too.
  xmlReconciliateNs(State()->doc(), to);
}
