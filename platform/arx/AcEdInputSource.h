// Where the host's command lines and prompt answers come from: a script file, the -c
// text (lines separated by ';' outside double quotes) or standard input. Lines are handed
// out one at a time, so that a command that prompts takes its answers from the lines that
// follow it. A line of a stream that begins with ';' is a comment and is skipped; a UTF-8
// byte-order mark before the first line (as Notepad writes one) is passed over.
#pragma once

#include <deque>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class AcEdInputSource {
 public:
  // Reads lines from a stream as they are asked for (standard input or a script file).
  explicit AcEdInputSource(std::istream& in) : in_(&in) {}
  // Splits an inline text at ';' into lines.
  static AcEdInputSource FromInline(const std::string& text);

  // The next line with surrounding white space removed; nothing at the end of input.
  // typedWord, when given, says whether the line is one word of a command's line
  // (PushWords), which a prompt takes whole, blanks and all.
  std::optional<std::string> NextLine(bool* typedWord = nullptr);
  // Makes the text the next line handed out, before any other (the rest of a typed line
  // that a prompt did not take, as the host's command line keeps it).
  void PushFront(std::string line);
  // Makes the words, in their order, the next lines handed out: the words typed after a
  // command's name, each answering one prompt as the host's space does.
  void PushWords(const std::vector<std::string>& words);
  // Whether a line was asked for once everything had been handed out: a prompt asked
  // then was cancelled by the end of the input.
  bool Ended() const { return ended_; }

 private:
  struct Line {
    std::string text;
    bool word = false;
  };

  AcEdInputSource() = default;
  std::istream* in_ = nullptr;  // not owned; null for inline text
  std::deque<Line> pending_;
  bool first_ = true;  // no line of the stream read yet
  bool ended_ = false;
};
