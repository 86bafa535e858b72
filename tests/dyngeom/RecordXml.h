// Writing a catalogue record into a document text and reading it back, as the drawing
// keeps a product instance.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "filing/MvXMLfilerXLoader.h"
#include "filing/MvXMLfilerXWriter.h"
#include "object/MvBuildAllClasses.h"

namespace dyngeomtest {

// The record written below a root element of that name, as compact text.
template <class Record>
std::string WriteRecord(Record& record, const char* root) {
  MvXMLfilerXWriter writer;
  writer.SetRootName(root);
  EXPECT_TRUE(record.Serialize(&writer));
  std::string text;
  writer.GetDocumentText(text);
  return text;
}

// What the record's Serialize answers reading the text; its root element is current.
template <class Record>
bool ReadRecord(Record& record, const std::string& text) {
  MvXMLfilerXLoader loader;
  EXPECT_TRUE(loader.LoadText(text.c_str()));
  EXPECT_TRUE(loader.HasRootElement()) << text;
  return record.Serialize(&loader);
}

// Node lists create their children by class name.
class Registered : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

}  // namespace dyngeomtest
