// The product test kit: one row per product class, written from what the class must do
// (never generated from the class under test), and one parameterised suite (ProductKit)
// that runs every row through the same checks: registry, published names, parameter
// vector, joint size map, joints after a sample, record round trips, the class's own
// record items byte for byte and records cut short.
//
// A family adds its rows in a file of its own here and instantiates the suite over
// them (see CircularKitRows.cc); its test program compiles the kit (kit.cmake) and
// that rows file through its extra.cmake.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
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
  double size;       // the diameter of a circular joint, the height of a rectangular one
  AcGePoint3d origin;
  AcGeVector3d xAxis;
  AcGeVector3d yAxis;
  double width = 0.0;  // a rectangular joint's width
};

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
  // The same through the file filer (MvFileFiler), for the rows that give it.
  std::string fileItems = {};
  // An abstract base of the family (IsConcrete false), registered so that records and
  // casts know it.
  bool abstract = false;
};

// Record items as the host's DWG filer writes them: a tag byte (9 a double, 6 a 32-bit
// int), then the value little-endian. A circular dimension is one double item.
std::string DwgDoubles(std::initializer_list<double> values);
std::string DwgInt(int value);
// A rectangular section as the DWG filer writes it: the width, then the height.
std::string DwgRectSection(double height, double width);
// Doubles as the file filer writes them: 8 bytes little-endian each, nothing between.
// A rectangular section goes height first there.
std::string FileDoubles(std::initializer_list<double> values);

// Writes the product part of a record at the chosen version through the filer's typed
// items: an unplaced product without connections or soft joints, with the given hard
// joint classes from version 12 on, empty texts and zero values.
void WriteProductPrefix(MvFiler& filer, int version, const std::vector<const char*>& hardJoints);

// The product's published parameter names, in byte order (as GetData gives them).
std::vector<std::string> PublishedNames(MvProduct& product);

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

}  // namespace kit

namespace kit {

// The cadhost step over a family's rows: a drawing made here with one product entity
// per row (its sample set) and the extras', taken through cadhost with the module (OPEN, SAVE, DXFOUT,
// DXFIN, SAVE) and read back; every product record must equal the one written.
// Appends further product entities to the drawing (after the rows' entities).
using DrawingExtras = std::function<void(AcDbDatabase&)>;
void ExpectRecordsSurviveCadhost(const std::vector<Row>& rows, const DrawingExtras& extras = {});

}  // namespace kit
