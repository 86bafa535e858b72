/*
 * Text written to the stream gathers in a fixed buffer; when that fills up or is flushed, its line
 * ends are converted and the bytes go to the replacing file. Commit flushes the remainder before
 * it lets the file take the target's place.
 */
#include "filing/MvSafeTextFile.h"

#include <streambuf>
#include <string_view>
#include <vector>

// Collects the text in a fixed buffer and writes it out, with CR LF line ends unless
// told to keep them as written.
class MvSafeTextFile::LineBuffer : public std::streambuf {
 public:
  // The output buffer is twice as large for the worst case: 32768 line feeds become 65536 bytes.
  LineBuffer(win::ReplacingFile& file, bool crLf) : file_(file), crLf_(crLf), text_(kSize), converted_(2 * kSize) {
    setp(text_.data(), text_.data() + text_.size());
  }

 protected:
  // Called when the buffer is full: empties it, then stores the character that did not fit as the
  // first of the next block.
  int_type overflow(int_type c) override {
    if (!Flush()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Flush() ? 0 : -1; }

 private:
  static constexpr std::size_t kSize = 1 << 15;

  bool Flush() {
    char* out = converted_.data();
    for (const char* p = pbase(); p != pptr(); ++p) {
      if (crLf_ && *p == '\n') *out++ = '\r';
      *out++ = *p;
    }
    setp(text_.data(), text_.data() + text_.size());
    file_.Write(std::string_view(converted_.data(), static_cast<std::size_t>(out - converted_.data())));
    return file_.IsOpen() && !file_.Failed();
  }

  win::ReplacingFile& file_;  // the writer's file, which outlives the buffer
  bool crLf_;
  std::vector<char> text_;
  std::vector<char> converted_;
};

MvSafeTextFile::MvSafeTextFile(std::string hostPath, LineEnds lineEnds) : stream_(nullptr) {
  file_.Open(hostPath);
  buffer_ = std::make_unique<LineBuffer>(file_, lineEnds == LineEnds::kCrLf);
  stream_.rdbuf(buffer_.get());
  // Has to follow rdbuf, which clears the stream's state and would wipe out the bad bit.
  if (!file_.IsOpen()) stream_.setstate(std::ios::badbit);
}

MvSafeTextFile::~MvSafeTextFile() = default;

bool MvSafeTextFile::Commit(std::string* failure) {
  bool written = file_.IsOpen();
  if (written) {
    stream_.flush();
    // Makes later writes to the stream fail, since the file is closed by then.
    stream_.setstate(std::ios::badbit);
    written = file_.Commit();
  }
  if (!written && failure != nullptr) *failure = file_.Reason();
  return written;
}
