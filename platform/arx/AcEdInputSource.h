// Where the host's command lines and prompt answers come from: a script file, the -c
// text (lines separated by ';') or standard input. Lines are handed out one at a time, so
// that a command that prompts takes its answers from the lines that follow it. A line of a
// stream that begins with ';' is a comment and is skipped.
#pragma once

#include <deque>
#include <iosfwd>
#include <optional>
#include <string>

class AcEdInputSource {
 public:
  // Reads lines from a stream as they are asked for (standard input or a script file).
  explicit AcEdInputSource(std::istream& in) : in_(&in) {}
  // Splits an inline text at ';' into lines.
  static AcEdInputSource FromInline(const std::string& text);

  // The next line with surrounding white space removed; nothing at the end of input.
  std::optional<std::string> NextLine();
  // Makes the text the next line handed out, before any other (the rest of a typed line
  // that a prompt did not take, as the host's command line keeps it).
  void PushFront(std::string line);

 private:
  AcEdInputSource() = default;
  std::istream* in_ = nullptr;  // not owned; null for inline text
  std::deque<std::string> pending_;
};
