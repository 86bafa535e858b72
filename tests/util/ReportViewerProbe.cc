// Writes its arguments, the first (the program name) included, one per line into
// "arguments.txt" beside its own file, and ends.
#include <unistd.h>

#include <climits>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  char self[PATH_MAX] = {};
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return 1;
  std::string folder(self, static_cast<std::size_t>(length));
  folder.erase(folder.rfind('/'));
  std::ofstream out(folder + "/arguments.txt", std::ios::binary);
  for (int i = 0; i < argc; ++i) out << argv[i] << '\n';
  return out ? 0 : 1;
}
