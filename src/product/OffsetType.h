// The placement of the second end of an eccentric flat-oval fitting against its first
// end, as a type name ("FO" + a height letter T/B + a width letter L/R, or a special
// "S<width offset>x<height offset>") and as the enumeration eType. Converts between the
// names, the enumeration and the two offsets of a fitting.
//
// Sizes and offsets are in mm. The height offset is 0 for "T" and height 2 − height 1
// for "B"; the width offset is 0 for "R" and width 2 − width 1 for "L"; half of those
// when the ends are centred in that direction.
//
// Static functions only; the class holds no data.
#pragma once

#include <string>

class OffsetType {
 public:
  enum eType : int {
    eFOL = 0,
    eFOR = 1,
    eFOT = 2,
    eFOB = 3,
    eFOTL = 4,
    eFOTR = 5,
    eFOBL = 6,
    eFOBR = 7,
    eSpecial = 8,  // the offsets as given; also "FO" alone and every unknown name
  };

  OffsetType() = default;
  OffsetType(const OffsetType&) = default;
  OffsetType& operator=(const OffsetType&) { return *this; }
  OffsetType& operator=(OffsetType&&) noexcept { return *this; }

  // The type of a name, ignoring case; eSpecial for any name not in the table.
  static eType GetEnumFromName(const std::string& name);
  // The upper-case name of types 0 to 7; for any other value the special name of the
  // first (width) and second (height) offset.
  static std::string GetTypeName(eType type, double first, double second);
  // The name the sizes and offsets describe. A direction in which both ends have the
  // same size gives no letter; offsets that fit no placement give the special name.
  static std::string GetTypeNameFromParams(double height1, double width1, double height2, double width2,
                                           double heightOffset, double widthOffset);
  // Sets both offsets for types 0 to 7, keeps them for eSpecial, and for any other value
  // resets the type to eFOL with the width offset (width 1 − width 2) / 2 and height 0.
  static void SetOffsetFromType(double height1, double width1, double height2, double width2, eType& type,
                                double& widthOffset, double& heightOffset);
  // The same for a circular second end of that diameter.
  static void SetOffsetFromType(double height1, double width1, double diameter2, eType& type, double& widthOffset,
                                double& heightOffset);
  // Left and right exchanged (FOL/FOR, FOTL/FOTR, FOBL/FOBR), answered in upper case;
  // other names come back unchanged.
  static std::string TranslateOffsetTypeNameToFOToRect(const std::string& name);
  static eType TranslateOffsetTypeToFOToRect(const eType& type);
};
