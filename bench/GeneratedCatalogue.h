// The generated catalogue of the selector benchmarks: 5,000 sizes of one product class in
// the range "Vexa" and the joint group "FeFe", 50 products of one diameter each in 100
// lengths, and a fixed sequence of two-measure requests over it (catalogue sizes and
// sizes between them).
#pragma once

#include <map>
#include <string>

#include "selector/MvProductBuilder.h"

namespace bench {

constexpr int kDiameters = 50;
constexpr int kLengths = 100;
constexpr int kRequests = 100000;

inline double Diameter(int d) { return 100.0 + 10.0 * d; }
inline double Length(int l) { return 500.0 + 50.0 * l; }

// Enters the products and sizes of the class (registered by the caller, with "diameter"
// and "length" as its measures) and lists the range for it.
inline void FillGeneratedCatalogue(MvProductBuilder& builder, const std::string& className) {
  builder.classMeasures[className] = {{"diameter", true}, {"length", false}};
  for (int d = 0; d < kDiameters; ++d) {
    const std::string productId = "P" + std::to_string(100 + d);
    MvProductBuilder::GroupInfo& record = builder.groupInfos[productId];
    record.className = className;
    record.setName = "Vexa";
    record.jointGroupName = "FeFe";
    record.priority = 1;
    for (int l = 0; l < kLengths; ++l)
      builder.AddItem(productId, productId + "-" + std::to_string(l), {Diameter(d), Length(l)}, "");
  }
  builder.prioritySets.emplace(className, "Vexa");
}

// Request i of the sequence.
inline std::map<std::string, double> Request(int i) {
  const double between = (i % 3 == 0) ? 3.0 : 0.0;
  return {{"diameter", Diameter((i * 7) % kDiameters) + between}, {"length", Length((i * 13) % kLengths) + between}};
}

}  // namespace bench
