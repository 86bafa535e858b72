// Times the two costs of instantiating a dynamic-geometry shape for a product: the
// calculator on typical value texts (reported as values per second) and a whole shape of
// 50 nodes read from its stored text with the product's parameters (shapes per second).
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "dataproduct/EvaluateExpression.h"
#include "dataproduct/MvGeomDataShape.h"
#include "dataproduct/MvGeomDataShapeHolder.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"

namespace {

const std::map<std::string, std::string> kParameters = {
    {"W", "300"}, {"H", "250"}, {"L", "1200"}, {"D", "160"}, {"Name", "Unit A"}};

void Expressions(benchmark::State& state) {
  const MvVariableTexts texts(kParameters.begin(), kParameters.end());
  const std::string expressions[] = {"250", "W/2+10", "0,0,H"};
  for (auto _ : state) {
    for (const std::string& text : expressions) {
      std::string result;
      benchmark::DoNotOptimize(EvaluateExpression(text, texts, result));
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(expressions)));
}
BENCHMARK(Expressions);

// Ten rounds of a box, a Boolean operation of a sphere and a cone, and a circular
// joint: 50 nodes, their values mostly expressions.
std::string FiftyNodeShape() {
  std::string text = "<Shape><ID>Bench</ID><ProductTypeTag>Unit</ProductTypeTag>";
  for (int i = 0; i < 10; ++i) {
    const std::string z = std::to_string(i * 100);
    text += "<MvGeomDataBox Origin=\"0,0," + z + "\" Position=\"-W/2,-H/2,0\" Size=\"W,H,L/10\"/>";
    text += "<MvGeomDataBool Type=\"2\"><MvGeomDataSphere Center=\"0,0,H\" Radius=\"D/2+10\"/>"
            "<MvGeomDataCone StartPoint=\"0,0,0\" EndPoint=\"0,0,H/2\" StartRadius=\"D/2\" EndRadius=\"D/4\"/>"
            "</MvGeomDataBool>";
    text += "<MvGeomDataCircJoint Position=\"0,0,L\" Direction=\"0,0,1\" Rotation=\"1,0,0\" "
            "SystemClass=\"Supply\" Dimension=\"D\" Connection=\"Female\"/>";
  }
  return text + "</Shape>";
}

void ShapeFromHolder(benchmark::State& state) {
  MvBuildAllClasses();
  MvObjectClass::BuildHierarchy();
  MvGeomDataShapeHolder holder;
  holder.ID = "Bench";
  holder.shapeText = FiftyNodeShape();
  for (auto _ : state) benchmark::DoNotOptimize(MakeShapeFromHolder(holder, kParameters));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ShapeFromHolder);

}  // namespace
