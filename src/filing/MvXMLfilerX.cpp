/*
 * Carries out the exchanges with which an object files itself as XML in a ztXML tree. An exchange
 * asks GetMode for the direction and then calls virtual primitives such as Enter, ReadValue and
 * WriteValue, which answer false here and get their work from a derived filer. The steps share one
 * position, currentNode in xml_, so an element entered has to be left before its sibling is
 * exchanged. Scoped marks see to that on early returns too.
 */
#include "filing/MvXMLfilerX.h"

#include <cstring>

#include "util/ParseDoubleList.h"
#include "filing/MvSafeTextFile.h"
#include "filing/MvXMLNumberText.h"
#include "filing/MvXMLfilerXMarkState.h"
#include "filing/ztxml/ztXML.h"
#include "win/WinPath.h"

MvXMLfilerX_XML_Holder::~MvXMLfilerX_XML_Holder() {
  document.reset();
  currentNode.reset();
  rootNode.reset();
}

MvXMLfilerX::MvXMLfilerX() : xml_(std::make_unique<MvXMLfilerX_XML_Holder>()) {}

MvXMLfilerX::~MvXMLfilerX() = default;

int MvXMLfilerX::GetMode() {
  return kNone;
}

std::string MvXMLfilerX::GetCurrentName() {
  return xml_->currentNode ? xml_->currentNode->name : std::string();
}

std::string MvXMLfilerX::GetFirstChildName() {
  // Without a current element the search starts at the root, so a name can be found before
  // anything has been entered.
  const auto& node = xml_->currentNode ? xml_->currentNode : xml_->rootNode;
  if (!node) return {};
  if (!node->children.empty()) return node->children.front()->name;
  const auto sibling = ztXML::NextSibling(node);
  return sibling ? sibling->name : std::string();
}

bool MvXMLfilerX::GetText(std::string& text) {
  return xml_->currentNode && xml_->currentNode->GetText(text);
}

bool MvXMLfilerX::GetAttribute(const char* name, std::string& text) {
  return xml_->currentNode && name != nullptr && xml_->currentNode->GetAttribute(name, text);
}

bool MvXMLfilerX::SetAttribute(const char* name, const std::string& value) {
  return xml_->currentNode && name != nullptr && xml_->currentNode->SetAttribute(name, value);
}

bool MvXMLfilerX::ReadValue(const char*, std::string&) {
  return false;
}

bool MvXMLfilerX::WriteValue(const char*, const std::string&, const char*, const char*) {
  return false;
}

bool MvXMLfilerX::WriteAttributePair(const char*, const char*, const char*, const char*,
                                     const char*) {
  return false;
}

bool MvXMLfilerX::Skip(const char*) {
  return false;
}

bool MvXMLfilerX::Enter(const char*) {
  return false;
}

bool MvXMLfilerX::Leave(const char*) {
  return false;
}

bool MvXMLfilerX::IsEmpty() {
  return !xml_->currentNode;
}

bool MvXMLfilerX::Save(const char* fileName) {
  // With no document or no name the answer comes before the file object exists, so nothing on disk
  // is touched.
  if (!xml_->document || fileName == nullptr || *fileName == '\0') return false;
  MvSafeTextFile file(win::HostPath(fileName));
  if (!file.IsOpen()) return false;
  xml_->document->Write(file.Stream(), true, 0);
  return file.Commit();
}

bool MvXMLfilerX::GetNodeText(std::string& text) {
  return ztXML::NodeToText(xml_->currentNode, text);
}

bool MvXMLfilerX::GetDocumentText(std::string& text) {
  return ztXML::NodeToText(xml_->rootNode, text);
}

int MvXMLfilerX::GetChildCount() {
  return xml_->currentNode ? static_cast<int>(xml_->currentNode->children.size()) : 0;
}

boost::shared_ptr<ztXML::Node> MvXMLfilerX::FirstChildElement() const {
  if (!xml_->currentNode) return {};
  // Comments and other non-element nodes may stand before the first element, so the first child is
  // not simply taken.
  for (const auto& child : xml_->currentNode->children) {
    if (child->GetType() == ztXML::kElementType) return child;
  }
  return {};
}

// The node's name has to be a prefix of the wanted one, not the other way round. A node "Name"
// bears "Names", as its four characters match; a node "Names" does not bear "Name", as 4 < 5 ends
// the test. That length test also keeps wanted[i] inside the string.
bool MvXMLfilerX::BearsName(const ztXML::Node& node, const char* wanted) {
  if (wanted == nullptr) return false;
  const std::string& name = node.name;
  if (std::strlen(wanted) < name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Folding by hand keeps the comparison independent of the locale; bytes outside A to Z are
    // compared as they are.
    auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (fold(name[i]) != fold(wanted[i])) return false;
  }
  return true;
}

bool MvXMLfilerX::SetText(const std::string& text) {
  return xml_->currentNode && xml_->currentNode->SetText(text);
}

bool MvXMLfilerX::ExchangeValue(std::string& value, const char* name) {
  if (name == nullptr) name = "string";
  switch (GetMode()) {
    case kSkip: return Skip(name);
    case kLoad: return ReadValue(name, value);
    case kWrite: return WriteValue(name, value, nullptr, nullptr);
    // A filer that neither reads nor writes has nothing to fail at, so the value stays as it is
    // and the answer is true.
    default: return true;
  }
}

bool MvXMLfilerX::ExchangeString(std::string& value, const char* name) {
  return ExchangeValue(value, name);
}

bool MvXMLfilerX::ExchangeText(std::string& value) {
  switch (GetMode()) {
    case kLoad: return GetText(value);
    // Writing the text keeps a record's text content, which reading expects back.
    case kWrite: return SetText(value);
    default: return true;
  }
}

// Shared by the unsigned and the double exchange; the overloads of FromText and ToText chosen by T
// make the difference. Unlike ExchangeValue, it answers false in a mode that does nothing.
template <class T>
bool MvXMLfilerX::ExchangeNumber(T& value, const char* name) {
  if (name == nullptr) return false;
  switch (GetMode()) {
    case kSkip: return Skip(name);
    case kLoad: {
      std::string text;
      // Empty text counts as a missing number: the caller's value is left untouched and the answer
      // is false.
      if (!ReadValue(name, text) || text.empty()) return false;
      FromText(text, value);
      return true;
    }
    case kWrite: {
      std::string text;
      ToText(value, text);
      SetAttribute(name, text);  // lost when there is no current element
      return true;
    }
    default: return false;
  }
}

bool MvXMLfilerX::ExchangeUnsigned(std::uint32_t& value, const char* name) {
  return ExchangeNumber(value, name);
}

bool MvXMLfilerX::ExchangeDouble(double& value, const char* name) {
  return ExchangeNumber(value, name != nullptr ? name : "double");
}

// Answers true whatever the inner exchange says, so a missing element is no failure: the parser
// then gets an empty text. An empty list is written as an element without text.
bool MvXMLfilerX::ExchangeDoubleList(std::vector<double>& values, const char* name) {
  std::string text;
  switch (GetMode()) {
    case kLoad:
      ExchangeValue(text, name);
      ParseDoubleList(text.c_str(), values);
      break;
    case kWrite: {
      std::string number;
      for (std::size_t i = 0; i < values.size(); ++i) {
        ToText(values[i], number);
        // The separator goes before each number but the first, so three values give two semicolons
        // and none at the end.
        if (i > 0) text.push_back(';');
        text += number;
      }
      ExchangeValue(text, name);
      break;
    }
    default: break;
  }
  return true;
}

bool MvXMLfilerX::ExchangeStringMap(StringMap& map, const char* name, const char* keyAttribute,
                                    const char* defaultKey) {
  switch (GetMode()) {
    case kLoad:
      for (;;) {
        // The mark lives for one round of the loop. Its end leaves the element, which a loader
        // then removes, so the next round finds the following one; without the removal the same
        // element would be read forever.
        MvXMLfilerXMarkState mark(this, name);
        if (!mark.entered) return true;
        std::string text;
        std::string key;
        GetText(text);
        // An element without the key attribute, or with both key and text empty, ends the reading,
        // and the mark still consumes it. Its text is kept only while the map is empty: after one
        // keyed entry, a keyless element adds nothing.
        if (!GetAttribute(keyAttribute, key) || (key.empty() && text.empty())) {
          if (defaultKey != nullptr && map.empty() && !text.empty()) map.emplace("COM", text);
          return true;
        }
        // emplace does not overwrite, so of two elements with the same key the first one counts,
        // as does an entry the map held before.
        map.emplace(key, text);
      }
    case kWrite:
      // The map iterates in key order, so the elements come out sorted by key and not in the order
      // they were loaded.
      for (const auto& [key, value] : map) {
        if (!WriteValue(name, value, keyAttribute, key.c_str())) return false;
      }
      return true;
    case kSkip: {
      MvXMLfilerXMarkState mark(this, name);
      return mark.entered;
    }
    default: return true;
  }
}

bool MvXMLfilerX::ExchangeStringMap2(StringMap& map, const char* name, const char* keyAttribute,
                                     const char* valueAttribute) {
  switch (GetMode()) {
    case kLoad:
      for (;;) {
        MvXMLfilerXMarkState mark(this, name);
        if (!mark.entered) return true;
        std::string value;
        std::string key;
        // Either attribute missing ends the list, but empty ones do not: an entry with an empty
        // key and an empty value is stored here, where ExchangeStringMap would stop.
        if (!GetAttribute(valueAttribute, value) || !GetAttribute(keyAttribute, key)) return true;
        map.emplace(key, value);
      }
    case kWrite:
      for (const auto& [key, value] : map) {
        if (!WriteAttributePair(name, keyAttribute, key.c_str(), valueAttribute, value.c_str()))
          return false;
      }
      return true;
    case kSkip: {
      MvXMLfilerXMarkState mark(this, name);
      return mark.entered;
    }
    default: return true;
  }
}

bool MvXMLfilerX::ExchangeStringMapElement(StringMap& map, const char* outerName,
                                           const char* name, const char* keyAttribute,
                                           const char* valueAttribute) {
  // The outer mark is destroyed after the return value is computed, so the inner entries are
  // exchanged while the outer element is current.
  MvXMLfilerXMarkState outer(this, outerName);
  return outer.entered && ExchangeStringMap2(map, name, keyAttribute, valueAttribute);
}
