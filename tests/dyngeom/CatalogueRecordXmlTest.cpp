/*
 * Reads XML texts into catalogue records and writes records back as XML, comparing both with
 * literal values. ReadRecord fills a record from a string and WriteRecord serialises one under the
 * root element name it is given, so several tests chain the two. The expected strings spell out
 * the full output, which pins the element order, the choice between attribute and child element,
 * and the empty elements written for unset fields. A change to a record's writer therefore shows
 * up here as a text difference.
 */
#include <gtest/gtest.h>

#include <string>

#include "dyngeom/Accessory.h"
#include "dyngeom/CatalogItemList.h"
#include "dyngeom/Category.h"
#include "dyngeom/ContactInfoList.h"
#include "dyngeom/Data.h"
#include "dyngeom/ParameterDef.h"
#include "dyngeom/TechnicalParameters.h"
#include "RecordXml.h"

namespace {

using namespace DynamicGeometry;
using dyngeomtest::ReadRecord;
using dyngeomtest::Registered;
using dyngeomtest::WriteRecord;
using Names = std::map<std::string, std::string>;

// Adds nothing to Registered; it gives these tests a suite name while their setup comes from the
// base.
class CatalogueRecordXml : public Registered {};

// \xe4 is one byte, not a UTF-8 sequence, and must come back unchanged. A hex escape takes in
// every hex digit after it, so the next letter has to lie outside 0-9 and a-f, as k does here. The
// last subcategory's name has no country and ends up under "COM".
constexpr const char* kCategory =
    "<Category><ID>fans</ID>"
    "<CategoryName country=\"GB\">Fans</CategoryName><CategoryName country=\"SE\">Fl\xe4ktar</CategoryName>"
    "<SubCategory><ID>roof</ID><CategoryName country=\"GB\">Roof fans</CategoryName></SubCategory>"
    "<SubCategory><ID>duct</ID><CategoryName>Duct fans</CategoryName></SubCategory>"
    "</Category>";

TEST_F(CatalogueRecordXml, CategoryReadsWholeAndWritesTheSameText) {
  Category read;
  EXPECT_TRUE(ReadRecord(read, kCategory));
  EXPECT_EQ(read.ID, "fans");
  EXPECT_EQ(read.CategoryNames, (Names{{"GB", "Fans"}, {"SE", "Fl\xe4ktar"}}));
  ASSERT_EQ(read.SubCategories.size(), 2u);
  EXPECT_EQ(read.SubCategories[0].ID, "roof");
  EXPECT_EQ(read.SubCategories[0].CategoryNames, (Names{{"GB", "Roof fans"}}));
  EXPECT_EQ(read.SubCategories[1].ID, "duct");
  EXPECT_EQ(read.SubCategories[1].CategoryNames, (Names{{"COM", "Duct fans"}}));
  // The lone name without country is written back under its key.
  std::string expected = kCategory;
  // 14 is the length of "<CategoryName>" with its brackets; the duct name is the one place where
  // the tag stands without an attribute.
  expected.replace(expected.find("<CategoryName>"), 14, "<CategoryName country=\"COM\">");
  EXPECT_EQ(WriteRecord(read, "Category"), expected);
}

TEST_F(CatalogueRecordXml, CategoryNameItems) {
  struct Case {
    const char* items;
    Names names;
  };
  // A name without a country is stored under "COM" when it stands alone. Among several names it
  // ends the reading: SE, none, GB keeps SE and loses GB, and an empty country in front of GB
  // leaves nothing. An element with a country but no text is stored with an empty text, and the
  // reading goes on. When a country repeats, its first text stays.
  for (const Case& c : {
           Case{"<CategoryName>Alone</CategoryName>", {{"COM", "Alone"}}},
           Case{"<CategoryName country=\"SE\">A</CategoryName><CategoryName>B</CategoryName>"
                "<CategoryName country=\"GB\">C</CategoryName>",
                {{"SE", "A"}}},
           Case{"<CategoryName country=\"SE\"/><CategoryName country=\"GB\">C</CategoryName>", {{"GB", "C"}, {"SE", ""}}},
           Case{"<CategoryName country=\"\"/><CategoryName country=\"GB\">C</CategoryName>", {}},
           Case{"<CategoryName country=\"SE\">A</CategoryName><CategoryName country=\"SE\">B</CategoryName>",
                {{"SE", "A"}}},
       }) {
    SCOPED_TRACE(c.items);
    SubCategory read;
    EXPECT_TRUE(ReadRecord(read, std::string("<SubCategory>") + c.items + "</SubCategory>"));
    EXPECT_EQ(read.CategoryNames, c.names);
  }
}

TEST_F(CatalogueRecordXml, ParameterNamesNeedALanguage) {
  ParameterDef read;
  // Parameter names are keyed by lang and stop in the same way: the name without a language ends
  // the reading, so the Swedish one after it is lost.
  EXPECT_TRUE(ReadRecord(read,
                         "<Parameter><ID>L</ID><unit>mm</unit><ParameterName lang=\"en\">Length</ParameterName>"
                         "<ParameterName>Alone</ParameterName><ParameterName lang=\"sv\">L\xe4ngd</ParameterName>"
                         "</Parameter>"));
  EXPECT_EQ(read.ID, "L");
  EXPECT_EQ(read.Unit, "mm");
  EXPECT_EQ(read.ParameterNames, (Names{{"en", "Length"}}));

  ParameterDef alone;
  // Here a lone name is dropped, not filed under a common key as category names are.
  EXPECT_TRUE(ReadRecord(alone, "<Parameter><ParameterName>Alone</ParameterName></Parameter>"));
  EXPECT_TRUE(alone.ParameterNames.empty());
}

TEST_F(CatalogueRecordXml, TechnicalParameterValuesFromAttributesAndText) {
  TechnicalParameters read;
  EXPECT_TRUE(ReadRecord(read,
                         "<TechnicalParameters><Parameter><ID>weight</ID>"
                         "<ParameterName lang=\"en\" quantity=\"mass\" unit=\"kg\">12.5</ParameterName>"
                         "<ParameterName lang=\"sv\" quantity=\"massa\" unit=\"kg\">12,5</ParameterName>"
                         "</Parameter><Parameter><ID>noise</ID></Parameter></TechnicalParameters>"));
  ASSERT_EQ(read.Parameters.size(), 2u);
  EXPECT_EQ(read.Parameters[0].ID, "weight");
  ASSERT_EQ(read.Parameters[0].Values.size(), 2u);
  // Attributes fill Lang, Quantity and Unit, and the element's content fills Text. Text stays as
  // written, decimal comma included.
  const TechnicalParameterValue& value = read.Parameters[0].Values[1];
  EXPECT_EQ(value.Lang, "sv");
  EXPECT_EQ(value.Quantity, "massa");
  EXPECT_EQ(value.Unit, "kg");
  EXPECT_EQ(value.Text, "12,5");
  EXPECT_EQ(read.Parameters[1].ID, "noise");
  EXPECT_TRUE(read.Parameters[1].Values.empty());
}

TEST_F(CatalogueRecordXml, TechnicalParametersAreWrittenWithoutTheirTexts) {
  TechnicalParameters parameters;
  TechnicalParameter& parameter = parameters.Parameters.emplace_back();
  parameter.ID = "weight";
  parameter.Values.push_back({});
  parameter.Values[0].Lang = "en";
  parameter.Values[0].Quantity = "mass";
  parameter.Values[0].Unit = "kg";
  parameter.Values[0].Text = "12.5";
  const std::string text = WriteRecord(parameters, "TechnicalParameters");
  // The writer does not mirror the XML read in the test above: language, quantity and unit become
  // child elements, and the text 12.5 is left out.
  EXPECT_EQ(text,
            "<TechnicalParameters><Parameter><ID>weight</ID><ParameterName><lang>en</lang>"
            "<quantity>mass</quantity><unit>kg</unit></ParameterName></Parameter></TechnicalParameters>");
  TechnicalParameters read;
  // The reader takes the child-element form as well, so the unit survives, but the text does not:
  // this record makes no lossless round trip.
  EXPECT_TRUE(ReadRecord(read, text));
  ASSERT_EQ(read.Parameters.size(), 1u);
  ASSERT_EQ(read.Parameters[0].Values.size(), 1u);
  EXPECT_EQ(read.Parameters[0].Values[0].Unit, "kg");
  EXPECT_EQ(read.Parameters[0].Values[0].Text, "");
}

TEST_F(CatalogueRecordXml, AccessoryMinAmount) {
  Accessory read;
  // MinAmount is an attribute and is held as an unsigned number, while the article number and
  // status are child elements.
  EXPECT_TRUE(ReadRecord(read, "<Accessory MinAmount=\"12\"><ArticleNumber>A-1</ArticleNumber><Status>ok</Status></Accessory>"));
  EXPECT_EQ(read.MinAmount, 12u);
  EXPECT_EQ(read.ArticleNumber, "A-1");
  EXPECT_EQ(read.Status, "ok");
  EXPECT_EQ(WriteRecord(read, "Accessory"),
            "<Accessory MinAmount=\"12\"><ArticleNumber>A-1</ArticleNumber><Status>ok</Status></Accessory>");
}

TEST_F(CatalogueRecordXml, DataRoundTripAndHandText) {
  Data data;
  data.RootLevel.Name = "root";
  // A default level shows that unset fields are still written, as empty elements, and that levels
  // nest inside SubLevels.
  data.RootLevel.SubLevels.push_back(std::make_shared<ProductLevel>());
  ParameterDef& parameter = data.Parameters.emplace_back();
  parameter.ID = "D";
  parameter.Unit = "mm";
  parameter.ParameterNames = {{"en", "Diameter"}};
  const std::string text = WriteRecord(data, "Data");
  EXPECT_EQ(text,
            "<Data><ProductLevel><Descriptions/><Names/><class/><name>root</name><ID/><SubLevels>"
            "<ProductLevel><Descriptions/><Names/><class/><name/><ID/><SubLevels/></ProductLevel>"
            "</SubLevels></ProductLevel>"
            "<Parameters><Parameter><ID>D</ID><unit>mm</unit><ParameterName lang=\"en\">Diameter</ParameterName>"
            "</Parameter></Parameters></Data>");
  Data read;
  EXPECT_TRUE(ReadRecord(read, text));
  EXPECT_EQ(read.RootLevel.Name, "root");
  EXPECT_EQ(read.RootLevel.SubLevels.size(), 1u);
  ASSERT_EQ(read.Parameters.size(), 1u);
  EXPECT_EQ(read.Parameters[0].ParameterNames, parameter.ParameterNames);
  // Writing what was read gives the same text, which also covers the fields not compared one by
  // one above.
  EXPECT_EQ(WriteRecord(read, "Data"), text);
}

TEST_F(CatalogueRecordXml, DataWithoutLevelElementReadsTheLevelFromItself) {
  Data read;
  // With no ProductLevel child, the level's fields are taken from Data's own children, so name
  // becomes the root level's name. The ProductInstance element counts as one sublevel.
  EXPECT_TRUE(ReadRecord(read, "<Data><Names/><name>flat</name><ProductInstance><Shape/></ProductInstance><Parameters/></Data>"));
  EXPECT_EQ(read.RootLevel.Name, "flat");
  EXPECT_EQ(read.RootLevel.SubLevels.size(), 1u);
}

TEST_F(CatalogueRecordXml, CatalogItemsRoundTripInTheirElementOrder) {
  CatalogItemList list;
  // The fields are set in a different order from the one they are written in: Path is set second
  // but follows DialogTitle in the text. Encrypted and DialogType are held as texts, so "1" is
  // written just as stored.
  CatalogItem& item = list.Items.emplace_back();
  item.Company = "Acme";
  item.Path = "acme\\fans";
  item.Shapes = "shapes.xml";
  item.Encrypted = "1";
  item.Command = "ACMEFAN";
  item.DialogType = "2";
  item.DialogTitle = "Fans";
  item.Icon = "fan.ico";
  item.Tooltip = "Insert a fan";
  item.LayerClass = "V";
  item.LayerKey = "FAN";
  item.ContactFile = "contact.xml";
  item.UseBreakJig = "0";
  item.UseCenterInsert = "1";
  // An item with just a company still writes its thirteen other elements, empty and in the same
  // order.
  list.Items.emplace_back().Company = "Other";
  const std::string text = WriteRecord(list, "Items");
  EXPECT_EQ(text,
            "<Items><Item><Company>Acme</Company><Command>ACMEFAN</Command><DialogType>2</DialogType>"
            "<DialogTitle>Fans</DialogTitle><Path>acme\\fans</Path><Shapes>shapes.xml</Shapes>"
            "<Encrypted>1</Encrypted><Icon>fan.ico</Icon><Tooltip>Insert a fan</Tooltip>"
            "<LayerClass>V</LayerClass><LayerKey>FAN</LayerKey><ContactFile>contact.xml</ContactFile>"
            "<UseBreakJig>0</UseBreakJig><UseCenterInsert>1</UseCenterInsert></Item>"
            "<Item><Company>Other</Company><Command/><DialogType/><DialogTitle/><Path/><Shapes/><Encrypted/>"
            "<Icon/><Tooltip/><LayerClass/><LayerKey/><ContactFile/><UseBreakJig/><UseCenterInsert/></Item></Items>");
  CatalogItemList read;
  EXPECT_TRUE(ReadRecord(read, text));
  ASSERT_EQ(read.Items.size(), 2u);
  EXPECT_EQ(read.Items[0].Path, "acme\\fans");
  EXPECT_EQ(read.Items[0].UseCenterInsert, "1");
  EXPECT_EQ(read.Items[1].Company, "Other");
  EXPECT_EQ(WriteRecord(read, "Items"), text);
}

TEST_F(CatalogueRecordXml, ContactsRoundTrip) {
  ContactInfoList list;
  ContactInfo& contact = list.Contacts.emplace_back();
  contact.Lang = "sv";
  contact.LangID = "1053";
  contact.EnglishName = "Swedish";
  contact.NativeName = "Svenska";
  contact.Company = "Acme AB";
  contact.Address = "Box 1";
  contact.ZipCode = "111 11";
  contact.City = "Stockholm";
  contact.Country = "Sweden";
  contact.Email = "info@example.invalid";
  contact.Fax = "-";
  contact.Phone = "+46 8 0";
  contact.Www = "example.invalid";
  const std::string text = WriteRecord(list, "Contacts");
  // Element names do not follow the member names: LangID is written as lang_ID and ZipCode as
  // zip_code.
  EXPECT_EQ(text,
            "<Contacts><ContactInfo><lang>sv</lang><lang_ID>1053</lang_ID><english_name>Swedish</english_name>"
            "<native_name>Svenska</native_name><company>Acme AB</company><address>Box 1</address>"
            "<zip_code>111 11</zip_code><city>Stockholm</city><country>Sweden</country>"
            "<email>info@example.invalid</email><fax>-</fax><phone>+46 8 0</phone><www>example.invalid</www>"
            "</ContactInfo></Contacts>");
  ContactInfoList read;
  EXPECT_TRUE(ReadRecord(read, text));
  ASSERT_EQ(read.Contacts.size(), 1u);
  EXPECT_EQ(read.Contacts[0].LangID, "1053");
  EXPECT_EQ(read.Contacts[0].Www, "example.invalid");
  EXPECT_EQ(WriteRecord(read, "Contacts"), text);
}

}  // namespace
