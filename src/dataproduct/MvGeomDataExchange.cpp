/*
 * Moves single values, lists and child objects between the shape tree and XML, in the direction
 * that the filer's mode sets. One call thus serves loading and writing: a value becomes text to be
 * written, and a text read is evaluated against the variables, if given, before conversion. Named
 * parameters are written as attributes, list items through WriteValue. Loading leaves a value
 * unchanged when its text is missing or empty.
 */
#include "dataproduct/MvGeomDataExchange.h"

#include <charconv>

#include "dataproduct/EvaluateExpression.h"
#include "filing/MvXMLNumberText.h"
#include "filing/MvXMLValueText.h"
#include "filing/MvXMLfilerX.h"
#include "filing/MvXMLfilerXMarkState.h"
#include "object/MvObjectClass.h"

namespace {

// One overload for each exchanged type lets the templates below convert any of them by the same
// call. Those for built-in types must stand before the templates, since argument-dependent lookup
// does not find them later.
void ValueToText(double value, std::string& text) { ToText(value, text); }
void ValueToText(int value, std::string& text) { ToText(value, text); }
void ValueToText(const std::string& value, std::string& text) { text = value; }
void ValueToText(const AcGePoint3d& value, std::string& text) { PointToText(value, text); }
void ValueToText(const AcGeVector3d& value, std::string& text) { VectorToText(value, text); }
void ValueToText(bool value, std::string& text) { BoolToText(value, text); }

void TextToValue(const std::string& text, double& value) { FromText(text, value); }
void TextToValue(const std::string& text, int& value) { TextToInt(text, value); }
void TextToValue(const std::string& text, std::string& value) { value = text; }
void TextToValue(const std::string& text, AcGePoint3d& value) { TextToPoint(text, value); }
void TextToValue(const std::string& text, AcGeVector3d& value) { TextToVector(text, value); }
void TextToValue(const std::string& text, bool& value) { TextToBool(text, value); }

template <class T>
const char* DefaultName() {
  return XMLTypeName<T>();
}
// A bool has no default name, so ExchangeParameter returns false for one that is passed without a
// name.
template <>
const char* DefaultName<bool>() {
  return nullptr;
}

// A text read: evaluated when there are variables, then converted unless it is empty.
template <class T>
bool TakeText(std::string& text, const MvVariableTexts* variables, T& value) {
  // When evaluation fails, the text is kept and converted as it stands.
  if (variables != nullptr) {
    std::string result;
    if (EvaluateExpression(text, *variables, result)) text.swap(result);
  }
  if (text.empty()) return false;
  TextToValue(text, value);
  // True means that a text was present, not that it could be converted: for an int, "abc" leaves
  // the value as it was and still gets here.
  return true;
}

}  // namespace

void BoolToText(bool value, std::string& text, const char* prefix) {
  text = prefix != nullptr ? prefix : "";
  text.push_back(value ? '1' : '0');
}

void TextToInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const char* first = SkipStreamSpace(text.data(), end);
  // std::from_chars accepts no plus sign, so one is stepped over: "+5" gives 5. In "+-5" the plus
  // stays, which makes the conversion fail instead of giving -5.
  if (first != end && *first == '+' && end - first > 1 && first[1] != '-') ++first;
  int read = 0;
  // Reading stops at the first character that is no digit, so "12abc" gives 12; a number too large
  // for an int leaves value unchanged.
  if (std::from_chars(first, end, read).ec == std::errc()) value = read;
}

void TextToBool(const std::string& text, bool& value) {
  // The start value of -1 stands for nothing read, so an unreadable text leaves value alone, as
  // does a number such as 2.
  int read = -1;
  TextToInt(text, read);
  if (read == 0 || read == 1) value = read == 1;
}

template <class T>
bool ExchangeParameter(MvXMLfilerX* filer, const MvVariableTexts* variables, T& value, const char* name) {
  if (name == nullptr) name = DefaultName<T>();
  if (name == nullptr) return false;
  switch (filer->GetMode()) {
    case MvXMLfilerX::kSkip: return filer->Skip(name);
    case MvXMLfilerX::kLoad: {
      std::string text;
      return filer->ReadValue(name, text) && TakeText(text, variables, value);
    }
    case MvXMLfilerX::kWrite: {
      std::string text;
      ValueToText(value, text);
      filer->SetAttribute(name, text);
      return true;
    }
    default: return false;
  }
}

template <class T>
bool ExchangeParameterItem(MvXMLfilerX* filer, const MvVariableTexts* variables, T& value, const char* name) {
  if (name == nullptr) name = DefaultName<T>();
  switch (filer->GetMode()) {
    case MvXMLfilerX::kLoad: {
      MvXMLfilerXMarkState item(filer, name);
      std::string text;
      return item.entered && filer->GetText(text) && TakeText(text, variables, value);
    }
    case MvXMLfilerX::kWrite: {
      std::string text;
      ValueToText(value, text);
      return filer->WriteValue(name, text, nullptr, nullptr);
    }
    default: return false;
  }
}

// Loading appends to what the list already holds: two entries and three readable items make five.
// In modes other than loading and writing nothing is touched and the result is true.
template <class T>
bool ExchangeList(MvXMLfilerX* filer, std::vector<T>& list, const char* listName, const char* itemName,
                  const MvItemExchange<T>& itemExchange) {
  const int mode = filer->GetMode();
  if (mode != MvXMLfilerX::kLoad && mode != MvXMLfilerX::kWrite) return true;
  MvXMLfilerXMarkState container(filer, listName != nullptr ? listName : "vector");
  if (!container.entered) return false;
  if (mode == MvXMLfilerX::kWrite) {
    for (T& item : list) {
      if (!itemExchange(filer, item, itemName)) return false;
    }
    return true;
  }
  list.reserve(list.size() + static_cast<std::size_t>(filer->GetChildCount()));
  for (;;) {
    T item{};
    // The first item that cannot be taken ends the list, and this counts as success, so an empty
    // container is valid.
    if (!itemExchange(filer, item, itemName)) return true;
    list.push_back(item);
  }
}

// When loading, the name of the first child element chooses the class of the object to make. The
// new object is empty apart from its defaults; its fields are not read here.
bool ExchangeClassName(MvXMLfilerX* filer, std::string& className, MvGeomDataObjectPtr& child) {
  switch (filer->GetMode()) {
    case MvXMLfilerX::kLoad: {
      className = filer->GetFirstChildName();
      if (className.empty()) return false;
      MvObjectClass* cls = MvObjectClass::Get(className.c_str());
      // The class is checked before an object is made, so a name that belongs to some other kind
      // of class creates nothing.
      std::unique_ptr<MvObject> made(cls != nullptr && cls->IsA(MvGeomDataObject::Desc()) ? cls->CreateMvObject()
                                                                                          : nullptr);
      auto* typed = dynamic_cast<MvGeomDataObject*>(made.get());
      if (typed == nullptr) {
        child.reset();
        return false;
      }
      // Ownership passes to child only after the cast has succeeded; until then made deletes the
      // object on every way out.
      made.release();
      child.reset(typed);
      return true;
    }
    case MvXMLfilerX::kWrite:
      if (!child) return false;
      className = child->GetClassName();
      return !className.empty();
    default: return false;
  }
}

// The template bodies are in this source file, so other sources can link only to the types
// instantiated here; a further type needs its own line, and its conversion overloads above.
template bool ExchangeParameter<double>(MvXMLfilerX*, const MvVariableTexts*, double&, const char*);
template bool ExchangeParameter<int>(MvXMLfilerX*, const MvVariableTexts*, int&, const char*);
template bool ExchangeParameter<std::string>(MvXMLfilerX*, const MvVariableTexts*, std::string&, const char*);
template bool ExchangeParameter<AcGePoint3d>(MvXMLfilerX*, const MvVariableTexts*, AcGePoint3d&, const char*);
template bool ExchangeParameter<AcGeVector3d>(MvXMLfilerX*, const MvVariableTexts*, AcGeVector3d&, const char*);
template bool ExchangeParameter<bool>(MvXMLfilerX*, const MvVariableTexts*, bool&, const char*);
template bool ExchangeParameterItem<double>(MvXMLfilerX*, const MvVariableTexts*, double&, const char*);
template bool ExchangeParameterItem<AcGePoint3d>(MvXMLfilerX*, const MvVariableTexts*, AcGePoint3d&, const char*);
template bool ExchangeList<double>(MvXMLfilerX*, std::vector<double>&, const char*, const char*,
                                   const MvItemExchange<double>&);
template bool ExchangeList<AcGePoint3d>(MvXMLfilerX*, std::vector<AcGePoint3d>&, const char*, const char*,
                                        const MvItemExchange<AcGePoint3d>&);
