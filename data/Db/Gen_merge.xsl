<?xml version="1.0" encoding="UTF-8"?>
<!-- Merges the generic product data files that gen_files.xml names into one document:
     the flat representation definitions, product definitions and instances of every
     file, each kind in one list, in file order. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8"/>
  <xsl:template match="/">
    <xsl:variable name="files" select="document(/GenFiles/File, /)"/>
    <MvTubeSettings>
      <MvFlatRepDefinitions>
        <xsl:copy-of select="$files/*/MvFlatRepDefinitions/*"/>
      </MvFlatRepDefinitions>
      <MvProductDefinitions>
        <xsl:copy-of select="$files/*/MvProductDefinitions/*"/>
      </MvProductDefinitions>
      <MvProductDefInstances>
        <xsl:copy-of select="$files/*/MvProductDefInstances/*"/>
      </MvProductDefInstances>
    </MvTubeSettings>
  </xsl:template>
</xsl:stylesheet>
