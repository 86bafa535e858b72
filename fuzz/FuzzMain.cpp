// The driver of a fuzz target where libFuzzer is not linked (the default build).
//
//   fuzz_<reader> FILE|FOLDER...                 every file once: the corpus test
//   fuzz_<reader> --mutate=SECONDS [--seed=N] FOLDER...
//                                                mutants of the corpus files for that long
//
// Mutants are made blindly (no coverage guidance): bits flipped, bytes set, ranges cut,
// repeated or inserted, the tail cut, 32-bit counts set to huge, negative or boundary
// values, and tails spliced from another corpus file. An input that runs longer than
// --timeout seconds (10) counts as a hang. Whatever stops the program (a sanitizer
// finding, a hang, an abort) first saves the input to crash-<reader>-<pid> in the
// working folder, so it can join the corpus once the fault is mended.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FuzzSupport.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

std::string gName;
std::string gCurrent;  // the input being run, saved when the program dies on it

void SaveCurrent() {
  const std::string file = "crash-" + gName + "-" + std::to_string(::getpid());
  // Only calls that are safe in a signal handler.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  for (std::size_t at = 0; at < gCurrent.size();) {
    const ssize_t n = ::write(fd, gCurrent.data() + at, gCurrent.size() - at);
    if (n <= 0) break;
    at += static_cast<std::size_t>(n);
  }
  ::close(fd);
  const char note[] = "\nthe input is saved as crash-<reader>-<pid>\n";
  (void)!::write(2, note, sizeof note - 1);
}

void OnSignal(int signal) {
  if (signal == SIGALRM) {
    const char note[] = "\nhang: an input ran longer than the timeout\n";
    (void)!::write(2, note, sizeof note - 1);
  }
  SaveCurrent();
  ::signal(signal, SIG_DFL);
  ::raise(signal == SIGALRM ? SIGABRT : signal);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::filesystem::path> CorpusFiles(const std::vector<std::string>& names) {
  std::vector<std::filesystem::path> files;
  for (const std::string& name : names) {
    if (std::filesystem::is_directory(name)) {
      for (const auto& entry : std::filesystem::directory_iterator(name)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
      }
    } else {
      files.emplace_back(name);
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

unsigned gTimeout = 10;

void Run(const std::string& input) {
  gCurrent = input;
  ::alarm(gTimeout);
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  ::alarm(0);
}

class Mutator {
 public:
  Mutator(std::uint64_t seed, const std::vector<std::string>& corpus) : random_(seed), corpus_(corpus) {}

  std::string Next() {
    std::string input = corpus_[Below(corpus_.size())];
    const std::size_t steps = 1 + Below(4);
    for (std::size_t i = 0; i < steps; ++i) Mutate(input);
    if (input.size() > kMaxSize) input.resize(kMaxSize);
    return input;
  }

 private:
  static constexpr std::size_t kMaxSize = 1 << 20;

  std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random_() % n); }

  void Mutate(std::string& s) {
    const std::size_t at = Below(s.size() + 1);
    const std::size_t span = 1 + Below(std::min<std::size_t>(64, s.size() + 1));
    switch (Below(9)) {
      case 0:
        if (!s.empty()) s[Below(s.size())] ^= static_cast<char>(1u << Below(8));
        break;
      case 1:
        if (!s.empty()) s[Below(s.size())] = static_cast<char>(random_());
        break;
      case 2:
        s.erase(std::min(at, s.size()), span);
        break;
      case 3: {
        std::string bytes(span, '\0');
        for (char& c : bytes) c = static_cast<char>(random_());
        s.insert(at, bytes);
        break;
      }
      case 4: {  // a range repeated, up to a few times
        const std::string piece = s.substr(std::min(at, s.size()), span);
        for (std::size_t k = 1 + Below(4); k > 0; --k) s.insert(at, piece);
        break;
      }
      case 5:
        s.resize(Below(s.size() + 1));
        break;
      case 6: {  // a count set to an extreme
        static constexpr std::uint32_t kValues[] = {0, 1, 2, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFF, 999999,
                                                    1000000, 0x10000, 0xFFFFFFFE};
        std::uint32_t value = kValues[Below(std::size(kValues))];
        if (s.size() >= 4) std::memcpy(s.data() + Below(s.size() - 3), &value, 4);
        break;
      }
      case 7: {  // another file's tail
        const std::string& other = corpus_[Below(corpus_.size())];
        s = s.substr(0, std::min(at, s.size())) + other.substr(Below(other.size() + 1));
        break;
      }
      default: {  // a digit of a text changed (for the text formats)
        if (s.empty()) break;
        const std::size_t from = Below(s.size());
        const auto digit = std::find_if(s.begin() + static_cast<std::ptrdiff_t>(from), s.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
        if (digit != s.end()) *digit = static_cast<char>("0123456789-"[Below(11)]);
        break;
      }
    }
  }

  std::mt19937_64 random_;
  const std::vector<std::string>& corpus_;
};

}  // namespace

int main(int argc, char** argv) {
  gName = std::filesystem::path(argv[0]).filename().string();
  double seconds = 0;
  std::uint64_t seed = static_cast<std::uint64_t>(::getpid());
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--mutate=", 0) == 0) {
      seconds = std::strtod(arg.c_str() + 9, nullptr);
    } else if (arg.rfind("--seed=", 0) == 0) {
      seed = std::strtoull(arg.c_str() + 7, nullptr, 10);
    } else if (arg.rfind("--timeout=", 0) == 0) {
      gTimeout = static_cast<unsigned>(std::strtoul(arg.c_str() + 10, nullptr, 10));
    } else {
      names.push_back(arg);
    }
  }
  ::signal(SIGALRM, OnSignal);
  if (__sanitizer_set_death_callback != nullptr) {
    // The sanitizers report faults themselves and call back before the program ends.
    __sanitizer_set_death_callback(SaveCurrent);
  } else {
    for (int s : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL}) ::signal(s, OnSignal);
  }

  const std::vector<std::filesystem::path> files = CorpusFiles(names);
  std::vector<std::string> corpus;
  for (const auto& file : files) corpus.push_back(ReadFile(file));
  if (corpus.empty()) {
    std::fprintf(stderr, "%s: no corpus files\n", gName.c_str());
    return 2;
  }
  for (std::size_t i = 0; i < corpus.size(); ++i) Run(corpus[i]);
  if (seconds <= 0) {
    std::printf("%s: %zu corpus files ran\n", gName.c_str(), corpus.size());
    return 0;
  }
  Mutator mutator(seed, corpus);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::uint64_t mutants = 0;
  while (std::chrono::steady_clock::now() < end) {
    Run(mutator.Next());
    ++mutants;
  }
  std::printf("%s: %llu mutants of %zu corpus files in %.0f s (seed %llu), none failed\n", gName.c_str(),
              static_cast<unsigned long long>(mutants), corpus.size(), seconds, static_cast<unsigned long long>(seed));
  return 0;
}
