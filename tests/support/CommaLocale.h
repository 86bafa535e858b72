// A numeric locale with a decimal comma for the span of a test, to show that number texts
// do not depend on the locale.
#pragma once

#include <clocale>
#include <cstdlib>

#include "support/TestSupport.h"

namespace aerodux::test {

// Switches the C library's numeric locale to one with a decimal comma for the span of a
// test: an installed one when there is any, else one built into a temporary folder.
class CommaLocale {
 public:
  CommaLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "sv_SE.UTF-8"}) {
      if (Use(name)) return;
    }
    aerodux::test::WriteFileBytes(folder / "comma.src",
                                  "LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\n"
                                  "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                                  "grouping 3;3\nEND LC_NUMERIC\n");
    aerodux::test::RunProcess("/usr/bin/localedef", {"-c", "-i", (folder / "comma.src").string(), "-f", "UTF-8",
                                                     (folder / "comma").string()});
    setenv("LOCPATH", folder.path().c_str(), 1);
    Use("comma");
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;
  ~CommaLocale() {
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
  }
  bool active = false;

 private:
  bool Use(const char* name) {
    active = std::setlocale(LC_NUMERIC, name) != nullptr && *std::localeconv()->decimal_point == ',';
    return active;
  }
  aerodux::test::TempDir folder{"comma-locale"};
};

}  // namespace aerodux::test
