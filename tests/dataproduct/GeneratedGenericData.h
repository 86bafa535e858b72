// Generic product data generated for the loader's tests and benchmark: a list file
// naming one data file of count definitions (a cylinder and two pipe ends over L and D)
// and one instance of each, with a merge style sheet of its own.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace aerodux::test {

inline void WriteGeneratedGenericData(const std::filesystem::path& db, int count) {
  std::filesystem::create_directories(db);
  std::ofstream(db / "gen_files.xml") << "<GenFiles><File>generated.xml</File></GenFiles>";
  std::ofstream(db / "Gen_merge.xsl")
      << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
         "<xsl:template match=\"/\"><xsl:copy-of select=\"document(/GenFiles/File, /)/*\"/></xsl:template>"
         "</xsl:stylesheet>";
  std::ofstream data(db / "generated.xml");
  data << "<MvTubeSettings><MvProductDefinitions>";
  for (int i = 0; i < count; ++i)
    data << "<MvProductDefinition><Name>D" << i
         << "</Name><Expressions><string>Cylinder(-L/2,0,0,L/2,0,0,D)</string>"
            "<string>PipeEnd(-L/2,0,0,-1,0,0,0,1,0,D)</string><string>PipeEnd(L/2,0,0,1,0,0,0,1,0,D)</string>"
            "</Expressions></MvProductDefinition>";
  data << "</MvProductDefinitions><MvProductDefInstances>";
  for (int i = 0; i < count; ++i)
    data << "<MvProductDefInstance><ProductName>P</ProductName><DimensionName>P " << i << "</DimensionName><ProdDefName>D"
         << i
         << "</ProdDefName><VarNames><string>L</string><string>D</string></VarNames>"
            "<VarValues><double>500</double><double>100</double></VarValues></MvProductDefInstance>";
  data << "</MvProductDefInstances></MvTubeSettings>";
}

}  // namespace aerodux::test
