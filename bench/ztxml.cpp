// Parsing speed of the own XML document library against libxml2's DOM parser, on one
// generated document of about 20 MB shaped like the records the system files (indented
// elements with number attributes, texts and number lists). Both report MB/s.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <boost/make_shared.hpp>
#include <string>

#include "filing/ztxml/ztXML.h"

namespace {

const std::string& Document() {
  static const std::string text = [] {
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n <Catalogue version=\"12\">";
    for (int i = 0; xml.size() < 20u * 1000 * 1000; ++i) {
      const std::string n = std::to_string(i);
      xml += "\r\n  <Product code=\"VB-" + n + "\" d=\"" + std::to_string(100 + i % 900) +
             ".5\" angle=\"90\" series=\"Vexa\">";
      xml += "\r\n   <Name>Bend &amp; elbow " + n + "\r\n   </Name>";
      xml += "\r\n   <Values>1;2.5;3;" + n + "\r\n   </Values>";
      xml += "\r\n   <!-- joint list -->";
      for (int j = 0; j < 3; ++j) {
        xml += "\r\n   <Joint index=\"" + std::to_string(j) +
               "\" x=\"0\" y=\"1.25e+03\" z=\"-4.5\" kind=\"circular\"/>";
      }
      xml += "\r\n  </Product>";
    }
    xml += "\r\n </Catalogue>";
    return xml;
  }();
  return text;
}

void SetRate(benchmark::State& state) {
  const auto bytes = static_cast<double>(Document().size()) * static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.counters["MB/s"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsRate);
}

void BM_ztXMLParse(benchmark::State& state) {
  const std::string& xml = Document();
  for (auto _ : state) {
    ztXML::Node::Ptr document = boost::make_shared<ztXML::Document>();
    const char* cursor = xml.data();
    ztXML::ParseNodes(cursor, xml.data() + xml.size(), document);
    if (!ztXML::FirstElement(document)) state.SkipWithError("ztXML read no root element");
    benchmark::DoNotOptimize(document);
  }
  SetRate(state);
}

void BM_libxml2Parse(benchmark::State& state) {
  const std::string& xml = Document();
  for (auto _ : state) {
    xmlDocPtr document = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "bench.xml",
                                       nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR);
    if (document == nullptr) state.SkipWithError("libxml2 refused the document");
    benchmark::DoNotOptimize(document);
    xmlFreeDoc(document);
  }
  SetRate(state);
}

// A few seconds each, so the figures are the steady state and not the first touch of fresh
// memory, which dominates a single run.
BENCHMARK(BM_ztXMLParse)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_libxml2Parse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
