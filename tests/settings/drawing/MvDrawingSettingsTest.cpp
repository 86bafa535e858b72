// Drawing settings: the projection record at its gated versions, the drawing-settings
// record, the keyed table, and the host object's DWG and DXF filing and registration.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbDxfTextFiler.h"
#include "arx/AcRxClass.h"
#include "arx/AcRxDictionary.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvAcDwgFiler.h"
#include "settings/MvAcDrawingSettings.h"
#include "settings/MvDrawingSettings.h"
#include "settings/MvDrawingSettingsTable.h"
#include "settings/MvRegUnits.h"
#include "support/StoredRecord.h"
#include "support/TestSupport.h"

namespace {

// Every filed field, for comparing two sets.
auto Filed(const MvPlaneProjectionSettings& s) {
  return std::tie(s.otherObjectsMode, s.projectionText, s.productsOnly, s.targetBlockName, s.thirdText,
                  s.drawGenericOutlines, s.drawCenterLines, s.drawPlanSymbols, s.useFloorLinetypes, s.includeTexts,
                  s.drawCoveredHidden, s.drawInsulationOutlines, s.cutHeight, s.drawFlanges, s.drawHatches);
}

// A projection set in which every field differs from its default.
MvPlaneProjectionSettings Changed() {
  MvPlaneProjectionSettings s;
  s.otherObjectsMode = 3;
  s.projectionText = "p";
  s.productsOnly = false;
  s.targetBlockName = "BLOCK";
  s.thirdText = "third";
  s.drawGenericOutlines = false;
  s.drawCenterLines = false;
  s.drawPlanSymbols = false;
  // Negated instead of written out, so that it differs from the default whichever that is.
  s.useFloorLinetypes = !s.useFloorLinetypes;
  s.includeTexts = false;
  s.drawCoveredHidden = false;
  s.drawInsulationOutlines = false;
  s.cutHeight = 1250.5;
  s.drawFlanges = true;
  s.drawHatches = true;
  // Must not come back from a record; the round trip below expects it to be empty.
  s.extraTexts = {"not filed"};
  return s;
}

// Items 1 to 12 of a projection record of the given version.
void WriteProjectionHead(MvFiler& filer, int version) {
  filer.WriteItem(version);
  filer.WriteItem(2);
  filer.WriteItem("text");
  filer.WriteItem(false);
  filer.WriteItem("second");
  filer.WriteItem("third");
  for (int i = 0; i < 5; ++i) filer.WriteItem(i % 2 == 0);
  filer.WriteItem(800.0);
}

// A floor model at version 600 that holds no floors. It comes before the projection record in the
// drawing settings.
void WriteEmptyFloorModel(MvFiler& filer) {
  filer.WriteItem(600);
  filer.WriteItem(0);
  filer.WriteItem(0);
}

// Registers the class before each test. That is harmless when it is already registered, as
// RegisteringTwiceRegistersOnce shows.
class DrawingSettingsClass : public ::testing::Test {
 protected:
  void SetUp() override { MvAcDrawingSettings::rxInit(); }
};

// The host object's DWG record, written by hand: base data, then the version, then
// what follows (given as a writer of the items).
template <class Items>
std::string ObjectRecord(Adesk::Int32 version, Items items) {
  MvAcDrawingSettings source;
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  // The qualified call skips the class's own override and writes just the base data, so that any
  // version, even an invalid one, can follow.
  source.AcDbObject::dwgOutFields(&out);
  out.writeInt32(version);
  items(out);
  return out.takeBytes();
}

}  // namespace

TEST(MvPlaneProjectionSettings, DefaultsInTheInstallationsCountry) {
  // The defaults below hold for this country, so the test stops here under another one.
  ASSERT_EQ(MvRegUnits::GetCountryName(), "SE");
  const MvPlaneProjectionSettings s;
  EXPECT_EQ(s.otherObjectsMode, 1);
  EXPECT_TRUE(s.useFloorLinetypes);
  EXPECT_FALSE(s.drawFlanges);
  EXPECT_FALSE(s.drawHatches);
  EXPECT_EQ(s.cutHeight, 1000.0);
}

TEST(MvPlaneProjectionSettings, Version4KeepsTheLaterFlagsAndClearsTheNewest) {
  MvCopyFiler filer;
  WriteProjectionHead(filer, 4);
  MvPlaneProjectionSettings s;
  // Set away from their defaults, so that the outcomes can be told apart: this flag is kept, while
  // the two below are cleared, although none of them is in the record.
  s.drawCoveredHidden = false;
  s.drawFlanges = true;
  s.drawHatches = true;
  int version = 0;
  EXPECT_EQ(s.InFields(&filer, version), MvDef::eOk);
  EXPECT_EQ(version, 4);
  EXPECT_FALSE(s.drawCoveredHidden) << "not in the record: keeps its value";
  // Also absent from a version 4 record; it still has the default it started with.
  EXPECT_TRUE(s.drawInsulationOutlines);
  EXPECT_FALSE(s.drawFlanges);
  EXPECT_FALSE(s.drawHatches);
  EXPECT_EQ(s.otherObjectsMode, 2);
  EXPECT_EQ(s.targetBlockName, "second");
  EXPECT_EQ(s.cutHeight, 800.0);
}

TEST(MvPlaneProjectionSettings, NewerRecordChangesNothing) {
  MvCopyFiler filer;
  // One above the current version 600, which is enough to be refused.
  WriteProjectionHead(filer, 601);
  MvPlaneProjectionSettings s = Changed();
  int version = 0;
  EXPECT_EQ(s.InFields(&filer, version), MvDef::eRecordRefused);
  // The refusal comes before any field is assigned, so a caller never sees a mixture of old and
  // new values.
  EXPECT_EQ(Filed(s), Filed(Changed()));
}

TEST(MvDrawingSettings, RoundTripKeepsEveryFiledField) {
  MvDrawingSettings settings;
  settings.firstProjection = Changed();
  // Made different from the first set, so that a reader that copies the first into the second, as
  // it does for older records, would be noticed.
  settings.secondProjection.cutHeight = 10.0;
  settings.floorModel.GetFloor("1")->level = 3000.0;
  settings.floorModel.SetDatumLevel(5);
  MvCopyFiler filer;
  settings.OutFields(&filer);
  MvDrawingSettings back;
  // The same filer serves for writing and reading: the items come out in the order in which they
  // went in.
  EXPECT_EQ(back.ReadRecord(&filer), MvDef::eOk);
  EXPECT_EQ(Filed(back.firstProjection), Filed(settings.firstProjection));
  EXPECT_EQ(Filed(back.secondProjection), Filed(settings.secondProjection));
  EXPECT_TRUE(back.firstProjection.extraTexts.empty());
  ASSERT_NE(back.floorModel.FindFloor("1"), nullptr);
  EXPECT_EQ(back.floorModel.FindFloor("1")->level, 3000.0);
  EXPECT_EQ(back.floorModel.GetDatumLevel(), 5);
}

TEST(MvDrawingSettings, Version401HoldsOneSetAndTheSecondEqualsIt) {
  MvCopyFiler filer;
  WriteEmptyFloorModel(filer);
  WriteProjectionHead(filer, 401);
  // In a version 401 record three flags follow the head, and the hatch flag is not among them.
  filer.WriteItem(false);  // drawCoveredHidden
  filer.WriteItem(false);  // drawInsulationOutlines
  filer.WriteItem(true);   // drawFlanges
  MvDrawingSettings settings;
  // Preset to true to show that reading clears a flag the record does not hold.
  settings.firstProjection.drawHatches = true;
  EXPECT_EQ(settings.ReadRecord(&filer), MvDef::eOk);
  EXPECT_TRUE(settings.firstProjection.drawFlanges);
  EXPECT_FALSE(settings.firstProjection.drawHatches);
  EXPECT_FALSE(settings.firstProjection.drawCoveredHidden);
  // The second set equals the first after reading, including the cleared hatch flag, although
  // nothing was stored for it.
  EXPECT_EQ(Filed(settings.secondProjection), Filed(settings.firstProjection));
}

TEST(MvDrawingSettings, LegacyDrawingRecordHasNoProjectionVersion) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  {
    MvAcDwgFiler writer(&out);
    writer.WriteItem(18);
    writer.WriteItem(0);
    writer.WriteItem(18);
    // Used as a queue: the twelve items of a head go in, the version is read and dropped, and the
    // other eleven are copied to the drawing in their order.
    MvCopyFiler head;
    WriteProjectionHead(head, 18);
    int skippedVersion = 0;
    head.ReadItem(&skippedVersion);
    int number = 0;
    head.ReadItem(&number);
    writer.WriteItem(number);
    std::string text;
    bool flag = false;
    // Each of these pairs reads one item and passes it on at once, so the order of the items is
    // unchanged.
    head.ReadItem(&text), writer.WriteItem(text);
    head.ReadItem(&flag), writer.WriteItem(flag);
    head.ReadItem(&text), writer.WriteItem(text);
    head.ReadItem(&text), writer.WriteItem(text);
    for (int i = 0; i < 5; ++i) head.ReadItem(&flag), writer.WriteItem(flag);
    double cut = 0;
    head.ReadItem(&cut), writer.WriteItem(cut);
    writer.WriteItem(true);
    // The last item becomes drawInsulationOutlines, which is checked below as false although its
    // default is true.
    writer.WriteItem(false);
  }
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, out.bytes());
  MvAcDwgFiler reader(&in);
  MvDrawingSettings settings;
  EXPECT_EQ(settings.ReadRecord(&reader), MvDef::eOk);
  EXPECT_FALSE(reader.GetLegacyVersionFlag()) << "the projection reader consumes the flag";
  // The end must be reached exactly; a reader that expected a version or a second set here would
  // be out of step.
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(in.filerStatus(), Acad::eOk);
  EXPECT_EQ(settings.firstProjection.cutHeight, 800.0);
  EXPECT_FALSE(settings.firstProjection.drawInsulationOutlines);
  EXPECT_EQ(Filed(settings.secondProjection), Filed(settings.firstProjection));
}

TEST(MvDrawingSettingsTable, SmallestFreeKeyIsReused) {
  // The table is shared by the process, so the keys 1, 2 and 3 can be expected only while it is
  // empty. The test gives its keys back at the end for that reason.
  int keys[3] = {};
  for (int& key : keys) ASSERT_NE(NewDrawingSettings(key), nullptr);
  EXPECT_EQ(keys[0], 1);
  EXPECT_EQ(keys[1], 2);
  EXPECT_EQ(keys[2], 3);
  // Deleting a key that is not in use does nothing.
  DeleteDrawingSettings(7);
  EXPECT_EQ(GetDrawingSettings(7), nullptr);
  DeleteDrawingSettings(2);
  EXPECT_EQ(GetDrawingSettings(2), nullptr);
  int next = 0;
  NewDrawingSettings(next);
  // Keys 1 and 3 are still taken, so the gap left by 2 is filled before 4 would be used.
  EXPECT_EQ(next, 2);
  EXPECT_NE(GetDrawingSettings(3), nullptr);
  // Includes key 2, which was handed out a second time.
  for (int key : {1, 2, 3}) DeleteDrawingSettings(key);
}

TEST_F(DrawingSettingsClass, RegisteringTwiceRegistersOnce) {
  AcRxClass* first = MvAcDrawingSettings::desc();
  ASSERT_NE(first, nullptr);
  // SetUp has registered the class already, so this is the second registration, and it must leave
  // the same class object in place.
  MvAcDrawingSettings::rxInit();
  EXPECT_EQ(MvAcDrawingSettings::desc(), first);
  EXPECT_EQ(acrxClassDictionary->at(L"MvAcDrawingSettings"), first);
  EXPECT_EQ(std::wstring(first->dxfName()), L"MV_AERODUX_DRAWING_SETTINGS");
  EXPECT_EQ(std::wstring(first->appName()), L"AERODUX");
  EXPECT_EQ(first->proxyFlags(), 895);
  EXPECT_EQ(first->dwgVersion(), 21);
  EXPECT_EQ(std::wstring(first->myParent()->name()), L"AcDbObject");
}

TEST_F(DrawingSettingsClass, NameClashRefusesTheClassAndKeepsTheHost) {
  // The name has to be free before another class can take it.
  MvAcDrawingSettings::rxUninit();
  AcRxClass* foreign = newAcRxClass(L"MvAcDrawingSettings", L"AcDbObject", 0, 0);
  MvAcDrawingSettings::rxInit();
  // No descriptor is set on a clash, and the class that holds the name stays registered.
  EXPECT_EQ(MvAcDrawingSettings::desc(), nullptr);
  EXPECT_EQ(acrxClassDictionary->at(L"MvAcDrawingSettings"), foreign);
  // Once the other class is gone, registration succeeds again, so the clash leaves no lasting
  // mark.
  deleteAcRxClass(foreign);
  MvAcDrawingSettings::rxInit();
  EXPECT_NE(MvAcDrawingSettings::desc(), nullptr);
}

TEST_F(DrawingSettingsClass, DwgRoundTripReplacesTheRecord) {
  MvAcDrawingSettings source;
  source.GetSettings()->firstProjection = Changed();
  source.GetSettings()->floorModel.GetFloor("2")->height = 2700.0;
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  ASSERT_EQ(source.dwgOutFields(&out), Acad::eOk);

  MvAcDrawingSettings target;
  // A floor that the source lacks, to show that reading replaces the record and does not merge
  // into it.
  target.GetSettings()->floorModel.GetFloor("stale");
  const int key = target.GetSettingsKey();
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, out.bytes());
  ASSERT_EQ(target.dwgInFields(&in), Acad::eOk);
  EXPECT_TRUE(in.atEnd());
  // The object keeps its key although the contents behind it are new.
  EXPECT_EQ(target.GetSettingsKey(), key);
  EXPECT_EQ(Filed(target.GetSettings()->firstProjection), Filed(source.GetSettings()->firstProjection));
  EXPECT_EQ(target.GetSettings()->floorModel.FindFloor("stale"), nullptr);
  ASSERT_NE(target.GetSettings()->floorModel.FindFloor("2"), nullptr);
  EXPECT_EQ(target.GetSettings()->floorModel.FindFloor("2")->height, 2700.0);
}

TEST_F(DrawingSettingsClass, DwgRecordOfUnknownVersionIsRefusedAndTheOldRecordKept) {
  // The first three object versions are refused themselves: too new, zero and negative. In the
  // last case the object's version 600 is accepted, and the refusal comes from the projection
  // record inside it.
  const struct {
    Adesk::Int32 objectVersion;
    int projectionVersion;
  } cases[] = {{601, 600}, {0, 600}, {-3, 600}, {600, 601}};
  for (const auto& c : cases) {
    const std::string bytes = ObjectRecord(c.objectVersion, [&](AcDbDwgByteFiler& out) {
      MvAcDwgFiler writer(&out);
      WriteEmptyFloorModel(writer);
      WriteProjectionHead(writer, c.projectionVersion);
    });
    MvAcDrawingSettings target;
    MvDrawingSettings* before = target.GetSettings();
    before->floorModel.GetFloor("kept");
    AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
    // With this status the host is told to keep the stored bytes as a proxy object.
    EXPECT_EQ(target.dwgInFields(&in), Acad::eMakeMeProxy) << c.objectVersion << " " << c.projectionVersion;
    // The same settings object as before, not a copy with equal contents.
    EXPECT_EQ(target.GetSettings(), before);
    EXPECT_NE(target.GetSettings()->floorModel.FindFloor("kept"), nullptr);
  }
}

// A drawing whose settings record is of a later version (the object's, or the record's
// within it) opens with the record kept whole as a proxy, and saves it back unchanged.
TEST_F(DrawingSettingsClass, ADrawingWithLaterSettingsOpensAndSavesThemByteForByte) {
  const struct {
    Adesk::Int32 objectVersion;
    int projectionVersion;
  } cases[] = {{601, 600}, {600, 601}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.objectVersion) + " " + std::to_string(c.projectionVersion));
    AcDbDatabase db;
    // Storing an ordinary settings object first creates the dictionaries on the path. Its owner is
    // the dictionary in which the later record is then entered.
    auto* current = new MvAcDrawingSettings;
    ASSERT_TRUE(MvAcDrawingSettings::StoreDrawingSettingsObject(&db, current));
    const AcDbObjectId dictionaryId = current->ownerId();
    // Closed before its entry is replaced, as an object that is still open could get in the way.
    current->close();
    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, dictionaryId, AcDb::kForWrite), Acad::eOk);
    const std::string record = ObjectRecord(c.objectVersion, [&](AcDbDwgByteFiler& out) {
      MvAcDwgFiler writer(&out);
      WriteEmptyFloorModel(writer);
      WriteProjectionHead(writer, c.projectionVersion);
      // An item that this version does not know, placed behind the known ones; it has to survive
      // the saving as well.
      writer.WriteItem("a later field");
    });
    AcDbProxyObject* later = aerodux::test::StoredRecord(L"MvAcDrawingSettings", record);
    AcDbObjectId id;
    // Entered under the key of the settings object, so it takes that object's place. The returned
    // id supplies the handle by which the record is found again after opening.
    ASSERT_EQ(dictionary->setAt(L"DRAWING_SETTINGS", later, id), Acad::eOk);
    later->close();
    dictionary->close();
    aerodux::test::TempDir dir;
    const std::filesystem::path file = dir / "later.drw";
    ASSERT_EQ(db.saveAs(file.wstring().c_str()), Acad::eOk);

    AcDbDatabase opened(false);
    aerodux::test::ExpectKeptAsProxyObject(file, opened, id.handle(), L"MvAcDrawingSettings");
    // The entry exists but is a proxy and not a settings object, so the lookup must answer null.
    EXPECT_EQ(MvAcDrawingSettings::GetDrawingSettingsObject(&opened), nullptr) << "no settings read half";
  }
}

TEST_F(DrawingSettingsClass, DxfWithoutTheVersionGroupIsRefusedWithItsMessage) {
  // The version must come in group 90. Another group code is a format error, whereas versions
  // above 600 or equal to 0 are well formed but unknown and lead to a proxy.
  const struct {
    int code;
    const char* value;
    Acad::ErrorStatus status;
  } cases[] = {{70, "1", Acad::eInvalidDxfCode}, {90, "600", Acad::eOk}, {90, "601", Acad::eMakeMeProxy},
               {90, "0", Acad::eMakeMeProxy}};
  for (const auto& c : cases) {
    const std::vector<AcDbDxfGroup> groups = {{100, "MvAcDrawingSettings"}, {c.code, c.value}};
    AcDbDxfTextReader reader(nullptr, groups, 0, groups.size());
    MvAcDrawingSettings target;
    MvDrawingSettings* before = target.GetSettings();
    EXPECT_EQ(target.dxfInFields(&reader), c.status) << c.code << " " << c.value;
    // Holds for the accepted record too: reading DXF does not exchange the settings object.
    EXPECT_EQ(target.GetSettings(), before);
    if (c.status == Acad::eInvalidDxfCode) {
      EXPECT_EQ(reader.errorMessage(), L"\nError: expected group code 90");
      // Reading once more must deliver the group 70 again, so that the caller can go on from the
      // item that did not fit.
      resbuf again;
      ASSERT_EQ(reader.readItem(&again), Acad::eOk) << "the item is pushed back";
      EXPECT_EQ(again.restype, 70);
    }
  }
  // A record that ends right after the subclass marker lacks the group as well.
  const std::vector<AcDbDxfGroup> markerOnly = {{100, "MvAcDrawingSettings"}};
  AcDbDxfTextReader reader(nullptr, markerOnly, 0, markerOnly.size());
  MvAcDrawingSettings target;
  // The end of the data is treated like a wrong group, with the same status and message.
  EXPECT_EQ(target.dxfInFields(&reader), Acad::eInvalidDxfCode);
  EXPECT_EQ(reader.errorMessage(), L"\nError: expected group code 90");
}

TEST_F(DrawingSettingsClass, DxfOutWritesTheSubclassAndVersion) {
  MvAcDrawingSettings source;
  std::string text;
  AcDbDxfTextWriter writer(nullptr, text);
  ASSERT_EQ(source.dxfOutFields(&writer), Acad::eOk);
  EXPECT_NE(text.find("100\nMvAcDrawingSettings\n"), std::string::npos) << text;
  // Group 90 is the one dxfInFields asks for right after the subclass marker, so writer and reader
  // have to agree on it.
  EXPECT_NE(text.find("90\n600\n"), std::string::npos) << text;
}

TEST_F(DrawingSettingsClass, NewDrawingGetsTheDictionariesButNoObject) {
  AcDbDatabase db;
  // A new drawing has no settings object, and looking for one does not create it. The two
  // dictionary levels, checked next, must be there all the same.
  EXPECT_EQ(MvAcDrawingSettings::GetDrawingSettingsObject(&db), nullptr);
  AcDbDictionary* named = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
  AcDbObject* vendor = nullptr;
  ASSERT_EQ(named->getAt(L"MERVIK", vendor, AcDb::kForRead), Acad::eOk);
  // A parent dictionary can be closed as soon as its child is open.
  named->close();
  AcDbObject* product = nullptr;
  EXPECT_EQ(AcDbDictionary::cast(vendor)->getAt(L"AERODUX", product, AcDb::kForRead), Acad::eOk);
  vendor->close();
  // The EXPECT above lets the test go on after a failure, so the pointer can still be null here.
  if (product) product->close();

  auto* object = new MvAcDrawingSettings;
  object->GetSettings()->firstProjection.cutHeight = 1500.0;
  ASSERT_TRUE(MvAcDrawingSettings::StoreDrawingSettingsObject(&db, object));
  object->close();
  MvAcDrawingSettings* found = MvAcDrawingSettings::GetDrawingSettingsObjectForWrite(&db);
  // The very object that was stored comes back, not a copy of it.
  ASSERT_EQ(found, object);
  EXPECT_TRUE(found->isWriteEnabled());

  // An object of one drawing cannot be entered into another; it stays the caller's.
  AcDbDatabase other;
  // The object is still open for writing and belongs to the first drawing, so the refusal must
  // leave it usable for the close below.
  EXPECT_FALSE(MvAcDrawingSettings::StoreDrawingSettingsObject(&other, found));
  found->close();
  EXPECT_EQ(MvAcDrawingSettings::GetDrawingSettingsObject(&other), nullptr);
  // A null object is refused with false.
  EXPECT_FALSE(MvAcDrawingSettings::StoreDrawingSettingsObject(&db, nullptr));
}

// A dictionary on the path that cannot be opened just now is not taken for a missing
// one: nothing is found, and the stored settings are still there afterwards.
TEST_F(DrawingSettingsClass, BusyDictionaryIsNeverReplaced) {
  AcDbDatabase db;
  auto* object = new MvAcDrawingSettings;
  object->GetSettings()->firstProjection.cutHeight = 1500.0;
  ASSERT_TRUE(MvAcDrawingSettings::StoreDrawingSettingsObject(&db, object));
  object->close();
  AcDbDictionary* named = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
  AcDbObject* vendor = nullptr;
  // Held open for writing, the dictionary cannot be opened by others until it is closed below.
  ASSERT_EQ(named->getAt(L"MERVIK", vendor, AcDb::kForWrite), Acad::eOk);
  named->close();
  // Null here means that the path could not be followed, not that the drawing has no settings.
  EXPECT_EQ(MvAcDrawingSettings::GetDrawingSettingsObject(&db), nullptr);
  vendor->close();
  MvAcDrawingSettings* found = MvAcDrawingSettings::GetDrawingSettingsObject(&db);
  ASSERT_NE(found, nullptr);
  // The value 1500.0 shows that the stored object was reached again, and not a new one with the
  // default cut height of 1000.0.
  EXPECT_EQ(found->GetSettings()->firstProjection.cutHeight, 1500.0);
  found->close();
}
