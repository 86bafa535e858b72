/*
 * Supplies the shared fixture and builders of the pipe-series tests. SetUp registers the classes
 * these tests need, empties the process-wide store and resets the pipe-serie name; TearDown clears
 * them again, so no test sees what another read. Item, ItemXml and Serie make matching objects and
 * XML, and WriteXml puts a body under an XML header into the test's folder.
 */
#include "PipeSeriesTestSupport.h"

#include <cstdlib>

#include "dataproduct/MvTubeSettings.h"
#include "settings/MvPipeSerieLookup.h"
#include "settings/MvPipeSeries.h"
#include "settings/MvPipes.h"

namespace pipeseries_test {

ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
  // Copied into a string, because setenv below may invalidate what getenv answered.
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  if (value) {
    setenv(name_.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

ScopedEnv::~ScopedEnv() {
  // A variable that was unset before is unset again, which differs from leaving it empty.
  if (old_) {
    setenv(name_.c_str(), old_->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

void PipeSeriesTest::SetUp() {
  MvObjectClass::DestroyClasses();
  MvObject::ClassInit();
  MvXMLstorable::ClassInit();
  MvPipeItem::ClassInit();
  MvPipeSerie::ClassInit();
  MvPipeSeries::ClassInit();
  MvPipes::ClassInit();
  // Runs after the last ClassInit, so a class added to this list belongs above it.
  MvObjectClass::BuildHierarchy();
  // The empty name of a fresh store makes the next GetPipeSeries read its file.
  MvTubeSettings::Instance().pipeSeries = MvPipeSeries();
  ResetPipeSerieName();
}

void PipeSeriesTest::TearDown() {
  MvTubeSettings::Instance().pipeSeries = MvPipeSeries();
  ResetPipeSerieName();
  MvObjectClass::DestroyClasses();
}

std::string PipeSeriesTest::WriteXml(const std::string& name, const std::string& body) const {
  aerodux::test::WriteFileBytes(dir / name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body);
  return PathOf(name);
}

MvPipeItem Item(const std::string& series, const std::string& nominal,
                const std::string& bendRadius) {
  MvPipeItem item;
  item.SeriesName = series;
  item.Material = "Copper";
  item.Discipline = "Piping";
  item.NominalDimension = nominal;
  // From here the nominal is extended: 15 gives i15, then 151, 152 and so on up to 159, so no two
  // of these fields are equal.
  item.NominalDimensionInch = "i" + nominal;
  item.OuterDiameter = nominal + "1";
  item.InnerDiameter = nominal + "2";
  item.WallThickness = nominal + "3";
  item.WeightPerMeter = nominal + "4";
  item.StandardLength = nominal + "5";
  item.Ytrahet = nominal + "6";
  item.BendRadius = bendRadius;
  item.ReductionAngle = nominal + "7";
  item.BranchLengthDiameter = nominal + "8";
  item.LengthExpansionFactor = nominal + "9";
  return item;
}

// Texts go in unescaped, so they must not hold & or <.
std::string ItemXml(const MvPipeItem& item, bool withExpansionFactor) {
  auto element = [](const char* name, const std::string& text) {
    return std::string("<") + name + ">" + text + "</" + name + ">";
  };
  std::string xml = "<MvPipeItem>" + element("SeriesName", item.SeriesName) +
                    element("Material", item.Material) + element("Discipline", item.Discipline) +
                    element("NominalDimension", item.NominalDimension) +
                    element("NominalDimensionInch", item.NominalDimensionInch) +
                    element("OuterDiameter", item.OuterDiameter) +
                    element("InnerDiameter", item.InnerDiameter) +
                    element("WallThickness", item.WallThickness) +
                    element("WeightPerMeter", item.WeightPerMeter) +
                    element("StandardLength", item.StandardLength) +
                    element("Ytrahet", item.Ytrahet) + element("BendRadius", item.BendRadius) +
                    element("ReductionAngle", item.ReductionAngle) +
                    element("BranchLengthDiameter", item.BranchLengthDiameter);
  // The reader ends its list at an item without this last child.
  if (withExpansionFactor) xml += element("LengthExpansionFactor", item.LengthExpansionFactor);
  return xml + "</MvPipeItem>";
}

MvPipeSerie Serie(const std::string& name, std::initializer_list<MvPipeItem> items) {
  MvPipeSerie serie;
  serie.Name = name;
  serie.Data = items;
  return serie;
}

}  // namespace pipeseries_test
