// The readable form of the sub-class file "subClasses.qpd": one pair a line, the product
// class name, a tab and the sub-class name; empty lines and lines starting with "#" say
// nothing, and a line may end with "\r\n".
#pragma once

#include <string>

class MvSubClasses;

namespace MvSubClassList {

// Appends the pairs of the text; throws std::runtime_error naming the first line without
// a tab or with an empty name.
void Read(const std::string& text, MvSubClasses& subClasses);

}  // namespace MvSubClassList
