// The value exchanges of the shape tree's XML form on the own XML filer: one call reads
// (loader) or writes (writer) a value by the filer's mode; any other mode exchanges
// nothing.
//
// Reading takes the text of the child element of the name (consumed) or else of the
// attribute; with variables the text is first given to the calculator, and its result
// replaces the text when it accepts it. A missing or empty text answers false and keeps
// the field. Writing sets the value's text as an attribute of the current element.
//
// Texts: numbers in the stream's default form (six significant digits, '.' always),
// points and vectors as three numbers joined by "," (read: number, any one character,
// number, any one character, number), flags as "1" and "0".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "dataproduct/MvGeomDataObject.h"
#include "dataproduct/mv_less_case_cmp.h"

class MvXMLfilerX;

void BoolToText(bool value, std::string& text, const char* prefix = nullptr);
// Leading blanks skipped, an optional sign, digits; the value is kept when there is none.
void TextToInt(const std::string& text, int& value);
// "1" gives true, "0" false (blanks before them skipped); any other text keeps the value.
void TextToBool(const std::string& text, bool& value);

// One single value (double, int, std::string, AcGePoint3d, AcGeVector3d, bool). variables
// may be null: nothing is evaluated. A null name is the type's default element name
// ("double", "int", ...); a flag has none and answers false.
template <class T>
bool ExchangeParameter(MvXMLfilerX* filer, const MvVariableTexts* variables, T& value, const char* name);

// One item of a list: an element of the item name holding the value's text. Reading
// consumes that element; an attribute of the name is no item.
template <class T>
bool ExchangeParameterItem(MvXMLfilerX* filer, const MvVariableTexts* variables, T& value, const char* name);

template <class T>
using MvItemExchange = std::function<bool(MvXMLfilerX* filer, T& item, const char* name)>;

// A list as a container element (default "vector") with one child per item. Reading
// appends the items read one after another to the list until one fails (room is reserved
// for the container's children); false, the list unchanged, when there is no container.
// Writing stops with false at the first item that fails.
template <class T>
bool ExchangeList(MvXMLfilerX* filer, std::vector<T>& list, const char* listName, const char* itemName,
                  const MvItemExchange<T>& itemExchange);

// Loader: the class of the current element's first child, when that is a shape-tree
// class: className becomes its name and child a new default object of it (true). Any
// other name gives a null child and false; no child at all gives false, child kept. Writer: className becomes the registered name
// of child's class; false for a null child.
bool ExchangeClassName(MvXMLfilerX* filer, std::string& className, MvGeomDataObjectPtr& child);
