// The product test kit: one row per product class, written from what the class must do
// (never generated from the class under test), and one parameterised suite (ProductKit)
// that runs every row through the same checks: registry, published names, parameter
// vector, joint size map, joints after a sample, the body dispatch, record round trips
// (also under other units, tolerances and proportion tables), the class's own record
// items byte for byte, older records, records cut short and dimension names by country.
//
// A family adds its rows in a file of its own here and instantiates the suite over
// them (see CircularKitRows.cc); its test program compiles the kit (kit.cmake) and
// that rows file through its extra.cmake.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "object/MvObject.h"
#include "product/MvJointSizeMap.h"

class AcDbDatabase;
class MvFiler;
class MvProduct;
class MvProportions;

namespace kit {

// One hard joint as the class must place it after the row's sample.
struct Joint {
  int index;
  const char* kind;  // registered joint class
  double size;       // the diameter of a circular joint, the height of a rectangular or flat-oval one,
                     // 0 for a joint without a section
  AcGePoint3d origin;
  AcGeVector3d xAxis;
  AcGeVector3d yAxis;
  double width = 0.0;  // a rectangular or flat-oval joint's width
};

// What a lining does to the names of a class that prints its sizes less a lining
// allowance: the row's sample named with the product code model in the program's
// installation ("SE"), its record read back after it was given internal insulation
// layers of 25 mm (an allowance of 50, so the sizes that lose it print 50 smaller), and
// then after SetDefaultData (the unlined name again where the class clears the
// allowance there).
struct Lining {
  const char* model;
  std::string linedName;
  std::string afterDefaults;
};

// The core's flange move is not checked for the row.
inline constexpr double kFlangeMoveUnchecked = -1.0;

// Joints 0 and 1 of kind of a straight piece of a rectangular or flat-oval section, half
// its length from its middle: joint 0 at (-half, 0, 0) facing -x, its y axis -y, joint 1
// at (half, 0, 0) facing +x, its y axis +y.
std::vector<Joint> SectionStraightEnds(const char* kind, double height, double width, double half);

// A record of an older version: the product part as WriteProductPrefix writes it at
// that version with these hard joint classes filed, then the class's items; what the
// class makes of it.
struct OldRecord {
  int version;
  std::vector<const char*> filedJoints;
  std::string classItems;  // DWG filer items
  std::vector<double> params;
  std::vector<Joint> joints;
};

// The dimension name of the row's sample in an installation of that country, its class
// holding the pattern for the product code (model).
struct DimensionName {
  const char* country;
  const char* model;
  const char* pattern;
  const char* expected;
};

// How the body entry builds a class's body (MvAcisModeler::MakeBodyByClass): a dispatch
// position (MvBodyDispatch, 1 to 36), or one of these.
inline constexpr int kNoBody = 0;    // no row takes the class and nothing else builds it
inline constexpr int kOwnBody = -1;  // built before the table: the product draws itself,
                                     // or the straight visitor builds it
inline constexpr int kBodyUnchecked = -2;

struct Row {
  const char* className;
  const char* parent;  // registered parent name
  const char* notA;    // a class the C++ base makes it look like but the registry does not, or null
  std::vector<std::string> names;  // published parameters, in byte order
  MvObject::DataMap sample;        // values set through SetData (all distinct)
  std::vector<double> params;      // GetParams after the sample
  bool hasSizeMap;
  MvJointSizeMap sizes;
  std::vector<Joint> joints;
  std::string classItems;  // the record after the product part, in DWG filer items
  // The body dispatch's answer for the class: a position, kNoBody or kOwnBody
  // (kBodyUnchecked: not checked).
  int body = kBodyUnchecked;
  std::vector<OldRecord> oldRecords = {};
  std::vector<DimensionName> dimensionNames = {};
  // An older class that a drawing reads as another one (the legacy conversion): that
  // class and the measures it publishes then. Such a class is no concrete catalogue
  // class. Null: the class is read as itself.
  const char* readAs = nullptr;
  MvObject::DataMap readAsData = {};
  // The same through the file filer (MvFileFiler), for the rows that give it.
  std::string fileItems = {};
  // An abstract base of the family (IsConcrete false), registered so that records and
  // casts know it.
  bool abstract = false;
  // The class keeps defaults given in the user's measure unit (MvRegUnits::MeasureValue)
  // as they come, so the record of its sample follows the unit: no pass in inch units.
  bool unitDefaults = false;
  // The names of the lined sample, for the rows that give them.
  std::optional<Lining> lining = {};
  // The core's flange move (MvProduct::UpdateJointStructure): how far joint 0 of the
  // sample lies further out along its x axis than the row's joints put it once it is a
  // VFlatOvalFlanged and the joints are renewed with the module's proportion table
  // (82.55 for a product that is not breakable, 0 for a breakable one).
  double flangeMove = kFlangeMoveUnchecked;
  // The row at its body position takes parameter lists of another length than the
  // class publishes, so the class gets no body there.
  bool bodyRefused = false;
  // What no named parameter sets (a flexible duct's control points, a point list): run
  // on every sample right after its SetData, for the rows that give it.
  std::function<void(MvProduct&)> shape = {};
  // The body is a solid less a round part cut away (the main duct a saddle or a tap sits
  // on): faceted, the cut takes less away, so the body comes out larger.
  bool cutsRoundParts = false;
  // Thicknesses of external insulation (mm) at which the every-mode body table builds the
  // class's body again, in every mode at a few resolutions, on the sample and on each of
  // the further shapes (each run on a fresh sample), for the rows whose bodies are made of
  // many Booleans that sizes can trip.
  std::vector<double> bodyInsulations = {};
  std::vector<std::function<void(MvProduct&)>> bodyShapes = {};
};

// Record items as the host's DWG filer writes them: a tag byte (9 a double, 6 a 32-bit
// int, 2 a flag), then the value little-endian. A circular dimension is one double item.
std::string DwgDoubles(std::initializer_list<double> values);
std::string DwgInt(int value);
// A vector item: tag 12, then x, y and z as doubles.
std::string DwgVector(double x, double y, double z);
// A situation item: the origin (tag 11, then x, y and z as doubles), then both axes as
// vector items.
std::string DwgSituation(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y);
// A flag: tag 2, then one byte 0 or 1.
std::string DwgBool(bool value);
// A text item, as the module's DWG filer writes it.
std::string DwgText(const std::string& text);
// A rectangular section as the DWG filer writes it: the width, then the height.
std::string DwgRectSection(double height, double width);
// The flow controller's block of a record with its defaults, as the DWG filer writes it:
// factor 1, no flag, no setup flow or pressure, no restriction, then the setup kind.
std::string FlowControlerDefaults(int setupKind);
// Doubles as the file filer writes them: 8 bytes little-endian each, nothing between.
// A rectangular section goes height first there.
std::string FileDoubles(std::initializer_list<double> values);

// The row's sample on a new product of its class: SetData of the sample, then the
// row's shape.
void SetSample(MvProduct& product, const Row& row);

// Writes the product part of a record at the chosen version through the filer's typed
// items: an unplaced product without connections or soft joints, with the given hard
// joint classes from version 12 on, empty texts and zero values.
void WriteProductPrefix(MvFiler& filer, int version, const std::vector<const char*>& hardJoints);

// The product's published parameter names, in byte order (as GetData gives them).
std::vector<std::string> PublishedNames(MvProduct& product);

// A row is shown by its class name.
void PrintTo(const Row& row, std::ostream* os);

// The row's name for the suite's test names.
std::string RowName(const ::testing::TestParamInfo<Row>& info);

// The suite over the rows; a family instantiates it:
//   INSTANTIATE_TEST_SUITE_P(Family, ProductKit, ::testing::ValuesIn(rows), kit::RowName);
// Each test runs without a proportion table (MvProduct::pProportions null, restored
// afterwards), so the rows do not depend on a catalogue.
class ProductKit : public ::testing::TestWithParam<Row> {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;
  // A new product of the row's class with the row's sample set.
  std::unique_ptr<MvProduct> Sampled() const;

 private:
  MvProportions* savedProportions = nullptr;
};

// The dimension-name step over a family's rows: runs "<suite>.DISABLED_<country>" in a
// child process of that country (RunInCountry) for every country the rows name; the
// family defines one such test per country, each calling ExpectDimensionNames.
void ExpectDimensionNamesInEveryCountry(const std::string& suite, const std::vector<Row>& rows);
// Checks the rows' dimension names of the installation's country.
void ExpectDimensionNames(const std::vector<Row>& rows);

// The cadhost step over a family's rows: a drawing made here with one product entity
// per row (its sample set) and the extras', taken through cadhost with the module (OPEN, SAVE, DXFOUT,
// DXFIN, SAVE) and read back; every product record must equal the one written.
// Appends further product entities to the drawing (after the rows' entities).
using DrawingExtras = std::function<void(AcDbDatabase&)>;
void ExpectRecordsSurviveCadhost(const std::vector<Row>& rows, const DrawingExtras& extras = {});
// Gives a product of the cadhost step what the host's reader gives it, so that its
// record compares as written: a GUID and a piece label (a reader makes new ones for a
// product without), and the installation's current system "KX1" of "Ventilation" (to
// which the reader binds it). Answers the product.
MvProduct* AsTheHostReadsIt(MvProduct* product);

}  // namespace kit
