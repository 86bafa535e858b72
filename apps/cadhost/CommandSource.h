// Where cadhost's command lines come from: a script file, the -c text (commands
// separated by ';') or standard input. Lines are handed out one at a time, so that a
// command that prompts can take its answers from the lines that follow it.
#pragma once

#include <deque>
#include <iosfwd>
#include <optional>
#include <string>

class CommandSource {
 public:
  // Reads lines from a stream as they are asked for (standard input or a script file).
  explicit CommandSource(std::istream& in) : in_(&in) {}
  // Splits an inline text at ';' into lines.
  static CommandSource FromInline(const std::string& text);

  // The next line with surrounding white space removed; nothing at the end of input.
  std::optional<std::string> NextLine();

 private:
  CommandSource() = default;
  std::istream* in_ = nullptr;  // not owned; null for inline text
  std::deque<std::string> pending_;
};
