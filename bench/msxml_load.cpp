// Loading a file through the DOM stand-in against libxml2's own xmlReadFile of the same
// file, on one generated document of about 4 MB shaped like the records the system
// files (indented elements with number attributes, texts and number lists, a comment).
// Both build a whole tree and free the one before; both report MB/s.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "msxml/IXMLDOMDocument.h"

namespace {

// The generated file, written once and removed when the program ends.
class GeneratedDocument {
 public:
  GeneratedDocument()
      : path((std::filesystem::temp_directory_path() /
              ("aerodux-bench-msxml-" + std::to_string(::getpid()) + ".xml"))
                 .string()) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<Catalogue version=\"12\">";
    for (int i = 0; xml.size() < 4u * 1000 * 1000; ++i) {
      const std::string n = std::to_string(i);
      xml += "\r\n  <Product code=\"VB-" + n + "\" d=\"" + std::to_string(100 + i % 900) +
             ".5\" angle=\"90\" series=\"Vexa\">";
      xml += "\r\n    <Name>Bend &amp; elbow " + n + "</Name>";
      xml += "\r\n    <Values>1;2.5;3;" + n + "</Values>";
      xml += "\r\n    <!-- joint list -->";
      for (int j = 0; j < 3; ++j) {
        xml += "\r\n    <Joint index=\"" + std::to_string(j) +
               "\" x=\"0\" y=\"1.25e+03\" z=\"-4.5\" kind=\"circular\"/>";
      }
      xml += "\r\n  </Product>";
    }
    xml += "\r\n</Catalogue>\r\n";
    written = static_cast<bool>(std::ofstream(path, std::ios::binary) << xml);
    bytes = static_cast<std::int64_t>(xml.size());
  }
  ~GeneratedDocument() { std::remove(path.c_str()); }

  std::string path;
  bool written = false;
  std::int64_t bytes = 0;
};

const GeneratedDocument* Document(benchmark::State& state) {
  static const GeneratedDocument document;
  if (document.written) return &document;
  state.SkipWithError(("cannot write the generated document " + document.path).c_str());
  return nullptr;
}

void SetRate(benchmark::State& state, std::int64_t bytes) {
  const auto total = static_cast<double>(bytes) * static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(total));
  state.counters["MB/s"] = benchmark::Counter(total / 1e6, benchmark::Counter::kIsRate);
}

void BM_DomDocumentLoad(benchmark::State& state) {
  const GeneratedDocument* file = Document(state);
  if (!file) return;
  IXMLDOMDocumentPtr document;
  document.CreateInstance(L"msxml2.domdocument");
  const std::wstring url(file->path.begin(), file->path.end());
  for (auto _ : state) {
    // Each load replaces, and so frees, the tree of the one before.
    if (!document->load(url)) state.SkipWithError("the DOM refused the document");
    benchmark::DoNotOptimize(document);
  }
  SetRate(state, file->bytes);
}

// The peer: libxml2 reads the same file into its tree, quietly and off the network.
void BM_libxml2ReadFile(benchmark::State& state) {
  const GeneratedDocument* file = Document(state);
  if (!file) return;
  for (auto _ : state) {
    xmlDocPtr document = xmlReadFile(file->path.c_str(), nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (document == nullptr) state.SkipWithError("libxml2 refused the document");
    benchmark::DoNotOptimize(document);
    xmlFreeDoc(document);
  }
  SetRate(state, file->bytes);
}

// A second each, so the figures are the steady state and not the first touch of fresh memory.
BENCHMARK(BM_DomDocumentLoad)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_libxml2ReadFile)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
