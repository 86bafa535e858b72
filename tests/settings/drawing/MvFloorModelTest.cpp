// Floors of a drawing: lookup by name in byte order, shared floors between copies, and
// the floor-model record at the versions that gate its later items.
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "arx/AcDbDwgByteFiler.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvAcDwgFiler.h"
#include "settings/MvFloorModel.h"
#include "settings/MvRegUnits.h"

namespace {

// Sets the user's measure unit for one test and puts "mm" back.
class MeasureUnit {
 public:
  // The unit is set through a static call, so it applies to every model made while this object
  // lives. The destructor writes "mm" and not the unit found before, so nested objects would not
  // restore one another.
  explicit MeasureUnit(const char* unit) { MvRegUnits::SetMeasureUnit(unit); }
  MeasureUnit(const MeasureUnit&) = delete;
  MeasureUnit& operator=(const MeasureUnit&) = delete;
  ~MeasureUnit() { MvRegUnits::SetMeasureUnit("mm"); }
};

// One floor entry as a record of the given version holds it.
void WriteEntry(MvFiler& filer, int version, const std::string& name, double level, double height,
                const std::string& text) {
  // The items have no names, so their order is the format. The version passed here must be the one
  // written at the head of the record: version 8 gives 8 items, 13 gives 10 and 14 gives 11.
  filer.WriteItem(name);
  filer.WriteItem(level);
  filer.WriteItem(height);
  filer.WriteItem(true);  // the dropped item
  filer.WriteItem(text);
  // The count of name and value pairs that follow; here the one pair "area", 12.5.
  filer.WriteItem(1);
  filer.WriteItem("area");
  filer.WriteItem(12.5);
  if (version >= 9) {
    filer.WriteItem(4);
    filer.WriteItem("second");
  }
  // A new floor has this flag set, so writing false shows whether the reader took the item or kept
  // the default.
  if (version >= 14) filer.WriteItem(false);
}

}  // namespace

// Byte order compares characters and not numbers: '1' is below '2' and digits are below capital
// letters, which gives "10", "2", "Attic". "2" is added first, so the default floor cannot be the
// first one added.
TEST(MvFloorModel, DefaultFloorIsTheFirstNameInByteOrder) {
  MvFloorModel model;
  EXPECT_EQ(model.GetDefaultFloor(), nullptr);
  for (const char* name : {"2", "10", "Attic"}) model.GetFloor(name)->floorNumber = name[0];
  ASSERT_NE(model.GetDefaultFloor(), nullptr);
  EXPECT_EQ(model.GetDefaultFloor(), model.FindFloor("10"));
  // GetFloorNames appends to the caller's list, so an entry already there stays in front.
  std::list<std::string> names{"kept"};
  model.GetFloorNames(names);
  EXPECT_EQ(names, (std::list<std::string>{"kept", "10", "2", "Attic"}));
}

TEST(MvFloorModel, NewFloorHasTheDefaultHeightInTheMeasureUnit) {
  const struct {
    const char* unit;
    double height;
  } cases[] = {{"mm", 3200.0}, {"m", 3.2}};
  for (const auto& c : cases) {
    // The unit must be set before GetFloor creates the floor, as the default height is expressed
    // in it: 3200 mm is 3.2 m.
    MeasureUnit unit(c.unit);
    MvFloorModel model;
    MvFloor* floor = model.GetFloor("Plan 3");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->level, 0.0);
    EXPECT_DOUBLE_EQ(floor->height, c.height) << c.unit;
    EXPECT_TRUE(floor->floorFlag);
    EXPECT_EQ(model.FindFloor("Plan 3"), floor);
    // Names are case-sensitive, and FindFloor, unlike GetFloor, creates nothing for a name it does
    // not know.
    EXPECT_EQ(model.FindFloor("plan 3"), nullptr);
    EXPECT_EQ(model.GetFloor("Plan 3"), floor) << "an existing floor is not replaced";
  }
}

TEST(MvFloorModel, RemoveFloor) {
  MvFloorModel model;
  model.GetFloor("Plan 3");
  // Removing an unknown name does nothing and leaves the other floors in place.
  model.RemoveFloor("Plan 4");
  EXPECT_NE(model.FindFloor("Plan 3"), nullptr);
  model.RemoveFloor("Plan 3");
  EXPECT_EQ(model.FindFloor("Plan 3"), nullptr);
  EXPECT_EQ(model.GetDefaultFloor(), nullptr);
}

// Copying a model copies its list of names but not the floor records. A value changed through one
// model shows in the other, while adding or removing a name stays local.
TEST(MvFloorModel, CopySharesItsFloors) {
  MvFloorModel first;
  first.GetFloor("1")->level = 0.0;
  MvFloorModel copy(first);
  copy.GetFloor("1")->level = 4000.0;
  EXPECT_EQ(first.FindFloor("1")->level, 4000.0);
  // This takes the name out of the copy only; the record lives on because the first model still
  // holds it.
  copy.RemoveFloor("1");
  ASSERT_NE(first.FindFloor("1"), nullptr);
  EXPECT_EQ(first.FindFloor("1")->level, 4000.0);

  MvFloorModel assigned;
  assigned = first;
  EXPECT_EQ(assigned.FindFloor("1"), first.FindFloor("1"));
}

TEST(MvFloorModel, RoundTripKeepsFloorsValuesAndDatumLevel) {
  MvFloorModel model;
  // The pointer is used again after "Roof" is added and after the record is written, so GetFloor
  // must not move floors that exist.
  MvFloor* ground = model.GetFloor("Ground");
  ground->level = -150.0;
  ground->height = 2800.0;
  ground->floorNumber = -1;
  ground->floorText = "text";
  ground->floorSecondText = "second";
  // The values are a map ordered by key, so the order given here has no effect on the comparison
  // after reading.
  ground->floorValues = {{"b", 2.0}, {"a", 1.0}};
  ground->floorFlag = false;
  model.GetFloor("Roof")->level = 9000.0;
  model.SetDatumLevel(42);

  MvCopyFiler filer;
  model.OutFields(&filer);
  MvFloorModel back;
  back.GetFloor("Stale");
  // The same filer is read straight after writing, with no rewind between, and reading starts at
  // the first item written.
  back.InFields(&filer);
  EXPECT_EQ(back.FindFloor("Stale"), nullptr) << "reading forgets the old floors";
  ASSERT_NE(back.FindFloor("Ground"), nullptr);
  EXPECT_EQ(*back.FindFloor("Ground"), *ground);
  ASSERT_NE(back.FindFloor("Roof"), nullptr);
  EXPECT_EQ(*back.FindFloor("Roof"), *model.FindFloor("Roof"));
  EXPECT_EQ(back.GetDatumLevel(), 42);
  EXPECT_NE(back.FindFloor("Ground"), ground) << "read floors are new records";
}

TEST(MvFloorModel, OlderRecordsReadOnlyTheirItems) {
  // Version 8 lies below both gates and leaves number, second text and flag at their defaults.
  // Version 13 passes the gate at 9 but not the one at 14, so the flag stays true although the
  // other two are read.
  const struct {
    int version;
    int floorNumber;
    const char* secondText;
    bool floorFlag;
  } cases[] = {{8, 0, "", true}, {13, 4, "second", true}, {14, 4, "second", false}};
  for (const auto& c : cases) {
    MvCopyFiler filer;
    // A record opens with its version and the number of floors, followed by that many entries.
    filer.WriteItem(c.version);
    filer.WriteItem(1);
    WriteEntry(filer, c.version, "1", 100.0, 2500.0, "first");
    MvFloorModel model;
    // Set before reading, since these records carry no datum item that could supply the 7.
    model.SetDatumLevel(7);
    model.InFields(&filer);
    const MvFloor* floor = model.FindFloor("1");
    ASSERT_NE(floor, nullptr) << c.version;
    EXPECT_EQ(floor->level, 100.0);
    EXPECT_EQ(floor->height, 2500.0);
    EXPECT_EQ(floor->floorText, "first");
    EXPECT_EQ(floor->floorValues, (std::map<std::string, double>{{"area", 12.5}}));
    EXPECT_EQ(floor->floorNumber, c.floorNumber) << c.version;
    EXPECT_EQ(floor->floorSecondText, c.secondText) << c.version;
    EXPECT_EQ(floor->floorFlag, c.floorFlag) << c.version;
    EXPECT_EQ(model.GetDatumLevel(), 7) << "below 18 the datum level keeps its value";
  }
}

// For a repeated name the plain fields come from the later entry, but the values are merged and a
// key already present keeps its first value. So "area" stays 12.5 and not 99, while "volume" is
// added.
TEST(MvFloorModel, NameGivenTwiceDescribesOneFloor) {
  MvCopyFiler filer;
  filer.WriteItem(600);
  filer.WriteItem(2);
  WriteEntry(filer, 600, "1", 100.0, 2500.0, "first");
  filer.WriteItem("1");
  filer.WriteItem(200.0);
  filer.WriteItem(2600.0);
  filer.WriteItem(false);
  filer.WriteItem("later");
  filer.WriteItem(2);
  filer.WriteItem("area");
  filer.WriteItem(99.0);
  filer.WriteItem("volume");
  filer.WriteItem(3.0);
  filer.WriteItem(5);
  filer.WriteItem("");
  filer.WriteItem(true);
  // The datum level closes the record, after the last floor.
  filer.WriteItem(0);
  MvFloorModel model;
  model.InFields(&filer);
  std::list<std::string> names;
  model.GetFloorNames(names);
  EXPECT_EQ(names, std::list<std::string>{"1"});
  const MvFloor* floor = model.FindFloor("1");
  EXPECT_EQ(floor->level, 200.0);
  EXPECT_EQ(floor->floorText, "later");
  EXPECT_EQ(floor->floorValues, (std::map<std::string, double>{{"area", 12.5}, {"volume", 3.0}}));
}

TEST(MvFloorModel, NewerOrBrokenRecordLeavesTheModelAlone) {
  MvFloorModel model;
  model.GetFloor("kept");
  model.SetDatumLevel(3);
  {
    // 600 is the highest version these tests read successfully. Had 601 been accepted, its zero
    // floors would have emptied the model and "kept" would be gone.
    MvCopyFiler filer;
    filer.WriteItem(601);
    filer.WriteItem(0);
    model.InFields(&filer);
  }
  {
    // Two entries announced, one written: the record fails part-way.
    MvCopyFiler filer;
    filer.WriteItem(600);
    filer.WriteItem(2);
    // This entry is complete, yet it must not appear in the model: what was read counts only when
    // the whole record succeeds.
    WriteEntry(filer, 600, "new", 1.0, 2.0, "");
    model.InFields(&filer);
  }
  EXPECT_NE(model.FindFloor("kept"), nullptr);
  EXPECT_EQ(model.FindFloor("new"), nullptr);
  EXPECT_EQ(model.GetDatumLevel(), 3);
}

// Both numbers must be exactly 18. The other cases change one of them at a time: datum 17 under
// version 18, then datum 18 under versions 19 and 600. The datum level itself is read in all four.
TEST(MvFloorModel, LegacyFlagOnlyThroughTheDrawingAdapterAtVersion18WithDatum18) {
  const struct {
    int version;
    int datum;
    bool flag;
  } cases[] = {{18, 18, true}, {18, 17, false}, {19, 18, false}, {600, 18, false}};
  for (const auto& c : cases) {
    AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
    {
      // The writer goes out of scope before the bytes are fetched for the reader.
      MvAcDwgFiler writer(&out);
      writer.WriteItem(c.version);
      writer.WriteItem(0);
      writer.WriteItem(c.datum);
    }
    AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, out.bytes());
    MvAcDwgFiler reader(&in);
    MvFloorModel model;
    model.InFields(&reader);
    EXPECT_EQ(reader.GetLegacyVersionFlag(), c.flag) << c.version << " " << c.datum;
    EXPECT_EQ(model.GetDatumLevel(), c.datum);
    // An intact status shows that the reader asked for no more items than were written.
    EXPECT_EQ(in.filerStatus(), Acad::eOk);

    MvCopyFiler copy;
    copy.WriteItem(c.version);
    copy.WriteItem(0);
    copy.WriteItem(c.datum);
    MvFloorModel other;
    other.InFields(&copy);
    EXPECT_EQ(other.GetDatumLevel(), c.datum) << "any other filer reads the same record";
  }
}
