// catalogue: writes a products.qpd from its readable JSON form and back, and the
// sub-class file from its readable list.
//
//   catalogue qpd  <catalogue.json> <products.qpd>
//   catalogue json <products.qpd> <catalogue.json>
//   catalogue subclasses <list> <subClasses.qpd>
//
// A catalogue to be written must hold the product ids that the module's code table
// requires of the series it offers. Exit status 0 on success; 1 with a message on
// standard error otherwise.
#include <iostream>
#include <stdexcept>
#include <string>

#include "MvCatalogueCodeCheck.h"
#include "MvCatalogueJson.h"
#include "MvSubClassList.h"
#include "selector/MvProductBuilder.h"
#include "catalogue/MvProportions.h"
#include "filing/MvFileFiler.h"
#include "filing/MvSafeTextFile.h"
#include "object/MvBuildAllClasses.h"
#include "room_text/MvSubClasses.h"
#include "win/WinWholeFile.h"

namespace {

std::string ReadText(const std::string& path) {
  std::string text;
  if (win::ReadWholeFile(path, text) != win::WholeFileStatus::kRead) throw std::runtime_error("cannot open " + path);
  return text;
}

// The document replaces the file only once written whole, so a failed write (a full
// disk, say) leaves the old file as it was.
void WriteText(const std::string& path, const std::string& text) {
  MvSafeTextFile out(path, MvSafeTextFile::LineEnds::kAsWritten);
  out.Stream() << text;
  if (!out.Commit()) throw std::runtime_error("cannot write " + path);
}

// The file replaces the target only once written whole.
void WriteSubClasses(const std::string& listPath, const std::string& path) {
  MvSubClasses subClasses;
  MvSubClassList::Read(ReadText(listPath), subClasses);
  MvFileFiler filer;
  if (filer.SetFileName(path.c_str(), MvFileFiler::eWrite) == MvDef::eOk) {
    subClasses.OutFields(&filer);
    filer.Close();
  }
  if (filer.Status() != MvDef::eOk) throw std::runtime_error("cannot write " + path);
}

int Usage() {
  std::cerr << "usage: catalogue qpd <catalogue.json> <products.qpd>\n"
               "       catalogue json <products.qpd> <catalogue.json>\n"
               "       catalogue subclasses <list> <subClasses.qpd>\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Usage();
  const std::string command = argv[1];
  // The JSON reader refuses class names the registry does not know.
  MvBuildAllClasses();
  // The tool's own proportions: the file's values are taken whatever the country.
  MvProportions proportions("SE");
  MvProductBuilder builder(&proportions);
  try {
    if (command == "qpd") {
      MvCatalogueJson::Read(ReadText(argv[2]), builder);
      MvCatalogueCodeCheck::Check(builder);
      const MvDef::ErrorStatus status = builder.WriteFile(argv[3]);
      if (status != MvDef::eOk)
        throw std::runtime_error("cannot write " + std::string(argv[3]) + " (status " +
                                 std::to_string(status) + ")");
    } else if (command == "subclasses") {
      WriteSubClasses(argv[2], argv[3]);
    } else if (command == "json") {
      const MvDef::ErrorStatus status = builder.ReadFile(argv[2]);
      if (status != MvDef::eOk)
        throw std::runtime_error("cannot read " + std::string(argv[2]) + " (status " +
                                 std::to_string(status) + ")");
      WriteText(argv[3], MvCatalogueJson::Write(builder));
    } else {
      return Usage();
    }
  } catch (const std::exception& error) {
    std::cerr << "catalogue: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
