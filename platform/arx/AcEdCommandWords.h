// The words of a line typed on the host's command line, split once the same way for
// every command: at blanks, a word in double quotes keeping its blanks and semicolons and
// losing its quotes ("" is an empty word). The host's commands read their arguments so,
// and the words after a command's name answer its prompts one by one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace aced_detail {

// False for a quote that is not closed, a closing quote that does not end its word, or a
// quote inside a word that does not begin with one.
bool SplitCommandWords(std::string_view text, std::vector<std::string>& words);

// Where the first ';' outside double quotes lies in the text; npos for none. Inline
// commands are separated at it, so a quoted name may hold one; a quote that is not
// closed quotes nothing.
std::size_t FindCommandSeparator(std::string_view text, std::size_t from = 0);

}  // namespace aced_detail
