/*
 * Checks the XML filer in both directions. A loader reads a DOM document from a current element
 * and removes child elements as it reads them, so the order of reads matters; a writer adds new
 * elements at its current position. Enter moves down and Leave moves up, and Leave must name the
 * current element. Further tests run the same calls on a plain filer, on one that skips, and
 * without a DOM class. Tests that serialize storable classes register them first and destroy them
 * at the end, as the class table is shared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestStorables.h"
#include "support/TestSupport.h"
#include "filing/MvXMLfilerLoader.h"
#include "filing/MvXMLfilerMarkState.h"
#include "filing/MvXMLfilerWriter.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;

// A loader that notes the text left in the container "vector" when it is left.
class WatchingLoader : public MvXMLfilerLoader {
 public:
  bool Leave(const char* name) override {
    // Looks before the base call, because leaving takes the container out of the document.
    if (GetCurrentName() == "vector") GetText(leftInVector);
    return MvXMLfilerLoader::Leave(name);
  }
  std::string leftInVector;
};

MvXMLfilerLoader& Loaded(MvXMLfilerLoader& loader, const char* text) {
  EXPECT_TRUE(loader.LoadXML(text)) << text;
  return loader;
}

TEST(MvXMLfilerLoader, NamesCompareExactlyAndOnlyDirectChildrenAreSearched) {
  MvXMLfilerLoader loader;
  Loaded(loader, "<r><Name>x</Name><deep><name>y</name></deep></r>");
  std::string value = "kept";
  // The root's "Name" differs in case and the exact "name" lies one level too deep, so nothing
  // matches and the value stays.
  EXPECT_FALSE(loader.Exchange(value, "name"));
  EXPECT_EQ(value, "kept");
  EXPECT_TRUE(loader.Exchange(value, "Name"));
  EXPECT_EQ(value, "x");
}

TEST(MvXMLfilerLoader, RepeatedNamesAreReadInDocumentOrderAndConsumed) {
  MvXMLfilerLoader loader;
  Loaded(loader, "<r><v>1</v><v>2</v></r>");
  double a = 0, b = 0, c = -1;
  EXPECT_TRUE(loader.ExchangeValue(a, "v"));
  // The first read removed its element, which is why the same name now gives 2. With both gone the
  // third read fails and c keeps -1.
  EXPECT_TRUE(loader.ExchangeValue(b, "v"));
  EXPECT_FALSE(loader.ExchangeValue(c, "v"));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, -1);
  EXPECT_EQ(loader.GetFirstChildName(), "");
}

TEST(MvXMLfilerLoader, AValueMissingAsElementIsTakenFromTheAttributeAgainAndAgain) {
  MvXMLfilerLoader loader;
  Loaded(loader, "<r size=\"5\"/>");
  double first = 0, second = 0;
  EXPECT_TRUE(loader.ExchangeValue(first, "size"));
  // Reading an element removes it, but an attribute stays and answers again.
  EXPECT_TRUE(loader.ExchangeValue(second, "size"));
  EXPECT_EQ(first, 5);
  EXPECT_EQ(second, 5);
}

TEST(MvXMLfilerLoader, EmptyElementsGiveEmptyTextsButNoNumbersOrPoints) {
  MvXMLfilerLoader loader;
  Loaded(loader, "<r><s/><d/><p></p></r>");
  std::string s = "old";
  double d = 7;
  AcGePoint3d p(1, 2, 3);
  EXPECT_TRUE(loader.Exchange(s, "s"));
  EXPECT_EQ(s, "");
  // For a string an empty element is a value, so s was cleared above. A number or a point finds
  // nothing to read, answers false and keeps its old value.
  EXPECT_FALSE(loader.ExchangeValue(d, "d"));
  EXPECT_EQ(d, 7);
  EXPECT_FALSE(loader.ExchangeValue(p, "p"));
  EXPECT_EQ(p.y, 2);
}

TEST(MvXMLfilerLoader, DefaultNamesAreThoseOfTheTypes) {
  MvXMLfilerLoader loader;
  Loaded(loader,
         "<r><string>s</string><double>2</double><AcGePoint3d>1,2,3</AcGePoint3d>"
         "<AcGeVector3d>4,5,6</AcGeVector3d></r>");
  std::string s;
  double d = 0;
  AcGePoint3d p;
  AcGeVector3d v;
  // A null name stands for the name of the type, such as "double" or "AcGePoint3d".
  EXPECT_TRUE(loader.Exchange(s, nullptr));
  EXPECT_TRUE(loader.ExchangeValue(d, nullptr));
  EXPECT_TRUE(loader.ExchangeValue(p, nullptr));
  EXPECT_TRUE(loader.ExchangeValue(v, nullptr));
  EXPECT_EQ(s, "s");
  EXPECT_EQ(d, 2);
  EXPECT_EQ(p.z, 3);
  EXPECT_EQ(v.x, 4);
}

TEST(MvXMLfilerLoader, PointsReadAnySeparatorAndSpaces) {
  struct Case {
    const char* text;
    AcGePoint3d expected;
  };
  // The character between two numbers need not be a comma, and spaces may stand around it. In
  // "+1x+2y3" the letters part the numbers, and 3e2 is read as 300.
  const Case cases[] = {
      {"1,2,3", {1, 2, 3}},
      {"1;2;3", {1, 2, 3}},
      {" 1 , -2.5 ,  3e2", {1, -2.5, 300}},
      {"+1x+2y3", {1, 2, 3}},
  };
  for (const auto& c : cases) {
    MvXMLfilerLoader loader;
    Loaded(loader, (std::string("<r><p>") + c.text + "</p></r>").c_str());
    AcGePoint3d p;
    EXPECT_TRUE(loader.ExchangeValue(p, "p")) << c.text;
    EXPECT_EQ(p.x, c.expected.x) << c.text;
    EXPECT_EQ(p.y, c.expected.y) << c.text;
    EXPECT_EQ(p.z, c.expected.z) << c.text;
  }
}

TEST(MvXMLfilerLoader, AShortPointKeepsTheCoordinatesItLacks) {
  MvXMLfilerLoader loader;
  Loaded(loader, "<r><p>4,5</p><n>abc</n></r>");
  AcGePoint3d p(1, 2, 3);
  double n = 9;
  // Text that is too short or no number still counts as read, unlike an empty element. "4,5" sets
  // x and y, and z keeps its 3.
  EXPECT_TRUE(loader.ExchangeValue(p, "p"));
  EXPECT_TRUE(loader.ExchangeValue(n, "n"));  // no number, and still no failure
  EXPECT_EQ(p.x, 4);
  EXPECT_EQ(p.y, 5);
  EXPECT_EQ(p.z, 3);
  EXPECT_EQ(n, 9);
}

TEST(MvXMLfilerLoader, ANumberVectorEndsAtItsFirstEmptyItemAndLeavesTheRest) {
  WatchingLoader loader;
  Loaded(loader, "<r><vector><double>1</double><double/><double>3</double></vector></r>");
  std::vector<double> values;
  // The empty second item ends the loop, so values gets 1 alone and the 3 is still in the
  // container when it is left. The call answers true all the same.
  EXPECT_TRUE(loader.ExchangeVector(values, nullptr));
  EXPECT_EQ(values, std::vector<double>{1});
  EXPECT_EQ(loader.leftInVector, "3");
}

TEST(MvXMLfilerLoader, ATextVectorKeepsEmptyItemsAndAppends) {
  MvXMLfilerLoader loader;
  Loaded(loader, "<r><vector><string>a</string><string/><string>c</string></vector></r>");
  std::vector<std::string> values{"before"};
  // An empty item is a valid text and does not end the loop. Items go behind what the vector
  // already held.
  EXPECT_TRUE(loader.ExchangeVector(values, nullptr));
  EXPECT_EQ(values, (std::vector<std::string>{"before", "a", "", "c"}));
}

TEST(MvXMLfilerLoader, AnItemAttributeOfTheContainerIsReadOnceAndTheLoopEnds) {
  MvXMLfilerLoader loader;
  Loaded(loader,
         "<r><vector double=\"7\"><double>1</double></vector>"
         "<texts string=\"t\"/></r>");
  std::vector<double> numbers;
  std::vector<std::string> texts;
  // When the elements run out, the lookup falls back to the container's attribute of the item's
  // name. Attributes are not consumed, so the loop has to stop after one such read or it would
  // never end: 1 comes from the element, 7 from the attribute.
  EXPECT_TRUE(loader.ExchangeVector(numbers, nullptr));
  EXPECT_TRUE(loader.ExchangeVector(texts, "texts"));
  EXPECT_EQ(numbers, (std::vector<double>{1, 7}));
  EXPECT_EQ(texts, std::vector<std::string>{"t"});
}

TEST(MvXMLfilerLoader, AMissingContainerLeavesTheVectorAlone) {
  MvXMLfilerLoader loader;
  Loaded(loader, "<r/>");
  std::vector<double> values{5};
  std::vector<TestPipe> pipes(1);
  EXPECT_FALSE(loader.ExchangeVector(values, "sizes"));
  EXPECT_FALSE(loader.ExchangeVector(pipes, "pipes"));
  EXPECT_FALSE(ExchangeListElement(&loader, pipes, "spares", nullptr));
  EXPECT_EQ(values, std::vector<double>{5});
  EXPECT_EQ(pipes.size(), 1u);
}

// A pipe that refuses to read when its name is "bad".
class PickyPipe : public TestPipe {
 public:
  bool Serialize(MvXMLfiler* filer) override {
    // The base call comes first so that name holds the item's text when it is tested.
    return TestPipe::Serialize(filer) && name != "bad";
  }
};

TEST(MvXMLfilerLoader, ListsAndStorableVectorsStopAtAFailingItemDifferently) {
  MvObjectClass::DestroyClasses();
  RegisterTestStorables();
  // The same three items stand twice: inside "pipes" for the vector call, and directly under the
  // root for the list call.
  const char* text =
      "<r><pipes><TestPipe><name>a</name></TestPipe><TestPipe><name>bad</name></TestPipe>"
      "<TestPipe><name>c</name></TestPipe></pipes>"
      "<TestPipe><name>a</name></TestPipe><TestPipe><name>bad</name></TestPipe>"
      "<TestPipe><name>c</name></TestPipe></r>";
  MvXMLfilerLoader loader;
  Loaded(loader, text);
  std::vector<PickyPipe> inVector, inList;
  // Both calls keep the item before the failing one and drop the failing one, but the vector call
  // answers true and the list call false.
  EXPECT_TRUE(loader.ExchangeVector(inVector, "pipes"));
  EXPECT_FALSE(loader.ExchangeList(inList, nullptr));
  ASSERT_EQ(inVector.size(), 1u);
  EXPECT_EQ(inVector[0].name, "a");
  ASSERT_EQ(inList.size(), 1u);
  EXPECT_EQ(inList[0].name, "a");
  // The failed list item was consumed; the one after it is still there.
  EXPECT_EQ(loader.GetFirstChildName(), "TestPipe");
  MvObjectClass::DestroyClasses();
}

TEST(MvXMLfilerLoader, AMarkStateThatFailedStillLeavesAnElementOfItsName) {
  MvXMLfilerLoader loader;
  Loaded(loader, "<r><a><b/></a><c/></r>");
  ASSERT_TRUE(loader.Enter("a"));
  {
    // The constructor tries to enter "a" inside "a" and fails. At the end of the scope the state
    // still leaves by that name, which fits the current element, so the outer "a" is left and
    // removed together with its child.
    MvXMLfilerMarkState state(&loader, "a");  // no child "a" inside "a"
    EXPECT_FALSE(state.entered);
  }
  EXPECT_EQ(loader.GetCurrentName(), "r");
  EXPECT_EQ(loader.GetFirstChildName(), "c");  // "a" was removed on the way out
}

TEST(MvXMLfilerLoader, LeaveWithAnotherNameChangesNothing) {
  MvXMLfilerLoader loader;
  Loaded(loader, "<r><a/></r>");
  ASSERT_TRUE(loader.Enter("a"));
  EXPECT_FALSE(loader.Leave("b"));
  EXPECT_EQ(loader.GetCurrentName(), "a");
  EXPECT_TRUE(loader.Leave("a"));
  EXPECT_EQ(loader.GetFirstChildName(), "");
}

TEST(MvXMLfilerLoader, AFailedLoadKeepsThePosition) {
  MvXMLfilerLoader loader;
  EXPECT_TRUE(loader.IsEmpty());
  Loaded(loader, "<r><a/></r>");
  // Neither malformed text nor a file that is not there replaces the document already loaded.
  EXPECT_FALSE(loader.LoadXML("<r><a></r>"));
  EXPECT_EQ(loader.GetCurrentName(), "r");
  EXPECT_FALSE(loader.Load("/nonexistent/file.xml"));
  EXPECT_EQ(loader.GetCurrentName(), "r");
}

TEST(MvXMLfilerLoader, AttributesAreReadAndSetButNeverCreated) {
  MvXMLfilerLoader loader;
  Loaded(loader, "<r a=\"1\"/>");
  std::string value = "none";
  EXPECT_FALSE(loader.GetAttribute("b", value));
  EXPECT_EQ(value, "none");
  // Setting works on attributes that exist; for "b" it answers false, and the last check shows
  // that none was made.
  EXPECT_FALSE(loader.SetAttribute("b", "2"));
  EXPECT_TRUE(loader.SetAttribute("a", "3"));
  EXPECT_TRUE(loader.GetAttribute("a", value));
  EXPECT_EQ(value, "3");
  EXPECT_FALSE(loader.GetAttribute("b", value));
}

TEST(MvXMLfiler, APlainFilerAnswersOnlyTheTextExchange) {
  MvXMLfiler filer;
  EXPECT_EQ(filer.GetMode(), 3);
  std::string s = "kept";
  double d = 1;
  AcGePoint3d p;
  AcGeVector3d v;
  std::vector<double> numbers;
  std::vector<std::string> texts;
  std::vector<TestPipe> pipes;
  // The text exchange of a plain filer answers true without touching the string, so true does not
  // mean here that something was read. The other exchanges answer false.
  EXPECT_TRUE(filer.Exchange(s, "s"));
  EXPECT_EQ(s, "kept");
  EXPECT_FALSE(filer.ExchangeValue(d, "d"));
  EXPECT_FALSE(filer.ExchangeValue(p, "p"));
  EXPECT_FALSE(filer.ExchangeValue(v, "v"));
  EXPECT_FALSE(filer.ExchangeVector(numbers, nullptr));
  EXPECT_FALSE(filer.ExchangeVector(texts, nullptr));
  EXPECT_FALSE(filer.ExchangeVector(pipes, nullptr));
  EXPECT_FALSE(filer.ExchangeList(pipes, "p"));
  EXPECT_TRUE(filer.IsEmpty());
  EXPECT_EQ(filer.GetCurrentName(), "");
}

TEST(MvXMLfilerWriter, EveryEnterAddsANewElement) {
  TempDir dir;
  MvXMLfilerWriter writer;
  ASSERT_TRUE(writer.SetRootName("r"));
  double d = 1234567;
  AcGeVector3d v(0.5, -1, 0);
  // Three elements end up side by side under the name "v". Numbers are written with six
  // significant digits: 1234567 becomes 1.23457e+06, so the last digits are lost in the file.
  EXPECT_TRUE(writer.ExchangeValue(d, "v"));
  EXPECT_TRUE(writer.ExchangeValue(v, "v"));
  std::string text = "<&>";
  EXPECT_TRUE(writer.Exchange(text, "v"));
  EXPECT_TRUE(writer.WriteValue("w", "x", "attr", "value"));
  ASSERT_TRUE(writer.Save((dir / "w.xml").string().c_str()));
  EXPECT_EQ(ReadFileBytes(dir / "w.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<r><v>1.23457e+06</v><v>0.5,-1,0</v><v>&lt;&amp;&gt;</v><w>x</w></r>\n");
}

TEST(MvXMLfilerWriter, TheRootNameIsUsedForTheFirstElementWhateverItIsCalled) {
  MvXMLfilerWriter writer;
  ASSERT_TRUE(writer.SetRootName("Root"));
  // SetRootName makes the root and enters it, so the first Enter adds a child.
  EXPECT_EQ(writer.GetCurrentName(), "Root");
  ASSERT_TRUE(writer.Enter("child"));
  EXPECT_EQ(writer.GetCurrentName(), "child");
  EXPECT_FALSE(writer.Leave("Root"));
  EXPECT_TRUE(writer.Leave("child"));
  EXPECT_EQ(writer.GetCurrentName(), "Root");
}

TEST(MvXMLfilerWriter, ASecondTopLevelElementIsRaised) {
  MvXMLfilerWriter writer;
  ASSERT_TRUE(writer.Enter("a"));
  EXPECT_EQ(writer.GetCurrentName(), "a");
  ASSERT_TRUE(writer.Leave("a"));
  // The first Enter made the root. An XML document has one root element, so the second raises an
  // error instead of answering false.
  EXPECT_THROW(writer.Enter("b"), _com_error);
}

TEST(MvXMLfilerWriter, AnInvalidNameIsRefusedWithFalse) {
  MvXMLfilerWriter writer;
  ASSERT_TRUE(writer.SetRootName("r"));
  double d = 1;
  // An XML name cannot start with a digit or be empty. The refusal leaves the position where it
  // was.
  EXPECT_FALSE(writer.ExchangeValue(d, "1bad"));
  EXPECT_FALSE(writer.Enter(""));
  EXPECT_EQ(writer.GetCurrentName(), "r");
}

TEST(MvXMLfilerWriter, SaveRaisesWithoutADocument) {
  MvXMLfilerWriter writer;
  try {
    // No root was named and nothing entered, so there is no document to save.
    writer.Save("/tmp/never.xml");
    ADD_FAILURE() << "no error raised";
  } catch (const _com_error& error) {
    EXPECT_EQ(error.Error(), E_POINTER);
  }
}

class MissingDomTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDOMDocumentClassRegistered(false); }
  // The switch outlasts the test, so it is turned back here, which GoogleTest runs even after a
  // failed check. Otherwise later tests would find no DOM class.
  void TearDown() override { SetDOMDocumentClassRegistered(true); }
};

TEST_F(MissingDomTest, AWriterAnswersEveryExchangeWithFalseAndItsSaveRaises) {
  MvObjectClass::DestroyClasses();
  RegisterTestStorables();
  MvXMLfilerWriter writer;
  std::string s = "s";
  double d = 1;
  AcGePoint3d p;
  AcGeVector3d v;
  // The vectors hold items, so false cannot come from having nothing to write.
  std::vector<double> numbers{1};
  std::vector<std::string> texts{"t"};
  std::vector<AcGePoint3d> points{p};
  std::vector<TestPipe> pipes(1);
  TestPipe pipe;
  EXPECT_FALSE(writer.SetRootName("r"));
  EXPECT_FALSE(writer.Exchange(s, "s"));
  EXPECT_FALSE(writer.ExchangeValue(s, "s"));
  EXPECT_FALSE(writer.ExchangeValue(d, "d"));
  EXPECT_FALSE(writer.ExchangeValue(p, "p"));
  EXPECT_FALSE(writer.ExchangeValue(v, "v"));
  EXPECT_FALSE(writer.ExchangeVector(numbers, nullptr));
  EXPECT_FALSE(writer.ExchangeVector(texts, nullptr));
  EXPECT_FALSE(writer.ExchangeVector(points, nullptr));
  EXPECT_FALSE(writer.ExchangeVector(pipes, nullptr));
  EXPECT_FALSE(writer.ExchangeList(pipes, nullptr));
  EXPECT_FALSE(ExchangeListElement(&writer, pipes, nullptr, nullptr));
  EXPECT_FALSE(SerializeElement(&writer, &pipe, nullptr));
  EXPECT_THROW(writer.Save("/tmp/never.xml"), _com_error);
  MvXMLfilerLoader loader;
  EXPECT_FALSE(loader.LoadXML("<r/>"));
  MvObjectClass::DestroyClasses();
}

// A filer that answers the mode no filer class reports: every exchange skips.
class SkippingFiler : public MvXMLfilerWriter {
 public:
  int GetMode() override { return kSkip; }
};

TEST(MvXMLfiler, ModeZeroSkipsEveryExchange) {
  SkippingFiler filer;
  ASSERT_TRUE(filer.SetRootName("r"));
  ASSERT_TRUE(filer.Enter("vector"));  // lets the vector exchanges reach their items
  std::string s = "kept";
  double d = 1;
  std::vector<double> numbers{2};
  std::vector<TestPipe> pipes;
  // A skipped exchange answers false, unlike the text exchange of a plain filer, and leaves the
  // value alone.
  EXPECT_FALSE(filer.Exchange(s, nullptr));
  EXPECT_FALSE(filer.ExchangeValue(d, nullptr));
  EXPECT_FALSE(filer.ExchangeVector(numbers, nullptr));
  EXPECT_FALSE(filer.ExchangeList(pipes, "p"));
  EXPECT_EQ(s, "kept");
  EXPECT_EQ(numbers, std::vector<double>{2});
}

TEST(MvXMLfiler, SaveReplacesOnlyADeclarationAndKeepsTheRoot) {
  TempDir dir;
  const std::string withDeclaration = (dir / "with.xml").string();
  const std::string without = (dir / "without.xml").string();
  MvXMLfilerLoader loader;
  Loaded(loader, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a>\xE4</a></r>");
  ASSERT_TRUE(loader.Save(withDeclaration.c_str()));
  ASSERT_TRUE(loader.Save(withDeclaration.c_str()));  // again: still one declaration
  Loaded(loader, "<r><a>\xE4</a></r>");
  ASSERT_TRUE(loader.Save(without.c_str()));
  // One expected text serves both files: Save replaces a declaration that is there and adds one
  // that is not. The byte E4 comes out as C3 A4 in either case.
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><a>\xC3\xA4</a></r>\n";
  EXPECT_EQ(ReadFileBytes(withDeclaration), expected);
  EXPECT_EQ(ReadFileBytes(without), expected);
}

TEST(MvXMLfiler, TextsOfAnyLengthPassAndUnmappableCharactersBecomeQuestionMarks) {
  TempDir dir;
  const std::string path = (dir / "long.xml").string();
  const std::string longName(12000, 'n');
  const std::string longText(5000, '\xE4');  // 10,000 bytes in UTF-8
  {
    MvXMLfilerWriter writer;
    ASSERT_TRUE(writer.SetRootName("r"));
    std::string text = longText;
    ASSERT_TRUE(writer.Exchange(text, longName.c_str()));
    ASSERT_TRUE(writer.Save(path.c_str()));
  }
  MvXMLfilerLoader loader;
  ASSERT_TRUE(loader.Load(path.c_str()));
  std::string read;
  ASSERT_TRUE(loader.Exchange(read, longName.c_str()));
  EXPECT_EQ(read, longText);

  // The euro sign is in the ANSI code page, omega is not.
  aerodux::test::WriteFileBytes(dir / "utf8.xml", "<r><t>\xE2\x82\xAC \xCE\xA9</t></r>");
  ASSERT_TRUE(loader.Load((dir / "utf8.xml").string().c_str()));
  ASSERT_TRUE(loader.Exchange(read, "t"));
  // Texts come back in the ANSI code page, where the euro sign is byte 80. Omega has no place
  // there, so reading such a text changes it.
  EXPECT_EQ(read, "\x80 ?");
}

}  // namespace

TEST(MvXMLfiler, CreateChildNodeMakesANodeInTheNodesDocument) {
  IXMLDOMDocumentPtr document;
  ASSERT_EQ(document.CreateInstance(L"msxml2.domdocument"), S_OK);
  ASSERT_TRUE(document->loadXML(L"<r><a/></r>"));
  const IXMLDOMNodePtr root = document->GetdocumentElement();

  // The last argument says whether the node is appended. This one has no parent, so it stays
  // outside the tree until a caller inserts it.
  const IXMLDOMNodePtr loose = MvXMLfiler::CreateChildNode(root, "b", NODE_ELEMENT, false);
  ASSERT_TRUE(loose);
  EXPECT_EQ(loose->GetnodeName(), L"b");
  EXPECT_FALSE(loose->GetparentNode());

  const IXMLDOMNodePtr appended = MvXMLfiler::CreateChildNode(root, "c", NODE_ELEMENT, true);
  ASSERT_TRUE(appended);
  // The root starts with "a", so a second child "c" shows that the node went to the end and that
  // "b" was not inserted.
  const IXMLDOMNodePtr second = root->GetfirstChild()->GetnextSibling();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GetnodeName(), L"c");
  EXPECT_FALSE(second->GetnextSibling());
  EXPECT_EQ(appended->GetparentNode()->GetnodeName(), L"r");

  // No document to make it in, no node of that name or type: empty, nothing raised.
  EXPECT_FALSE(MvXMLfiler::CreateChildNode(document, "d", NODE_ELEMENT, true));
  EXPECT_FALSE(MvXMLfiler::CreateChildNode(IXMLDOMNodePtr(), "d", NODE_ELEMENT, true));
  EXPECT_FALSE(MvXMLfiler::CreateChildNode(root, "no name", NODE_ELEMENT, true));
  EXPECT_FALSE(MvXMLfiler::CreateChildNode(root, "t", NODE_TEXT, true));
  // The refused calls left nothing behind: no text, and still two children.
  EXPECT_EQ(root->Gettext(), L"");
  EXPECT_FALSE(root->GetfirstChild()->GetnextSibling()->GetnextSibling());
}
