/*
 * Translates between offset type names, enumeration values and pairs of offsets. Both name
 * directions index kNames by enumeration value, so its order must follow eType.
 * GetTypeNameFromParams works out a name from sizes and offsets, and SetOffsetFromType goes the
 * other way, from a type and sizes to offsets. Offsets that fit no placement get a name that
 * spells them out; GetEnumFromName does not parse such a name but answers eSpecial, so the offsets
 * must be kept beside the type.
 */
#include "product/OffsetType.h"

#include <iterator>

#include "util/MvUtil.h"
#include "win/WinCrt.h"

namespace {

// The names of the types 0 to 7, by value.
constexpr const char* kNames[] = {"FOL", "FOR", "FOT", "FOB", "FOTL", "FOTR", "FOBL", "FOBR"};
constexpr int kNamedTypes = static_cast<int>(std::size(kNames));

// Two sizes or offsets are the same placement when they differ by at most this.
constexpr double kTolerance = 1e-10;

// Guards the index into kNames; eSpecial is 8, one past its last entry.
bool IsNamed(int type) { return type >= 0 && type < kNamedTypes; }

std::string SpecialName(double widthOffset, double heightOffset) {
  return "S" + FormatNumber(widthOffset, 2) + "x" + FormatNumber(heightOffset, 2);
}

// The mirror of a type across the height axis: left and right exchanged.
int Mirrored(int type) {
  switch (type) {
    case OffsetType::eFOL: return OffsetType::eFOR;
    case OffsetType::eFOR: return OffsetType::eFOL;
    case OffsetType::eFOTL: return OffsetType::eFOTR;
    case OffsetType::eFOTR: return OffsetType::eFOTL;
    case OffsetType::eFOBL: return OffsetType::eFOBR;
    case OffsetType::eFOBR: return OffsetType::eFOBL;
    // A type without a left or right letter maps to itself, which tells the name translation that
    // nothing was exchanged.
    default: return type;
  }
}

}  // namespace

OffsetType::eType OffsetType::GetEnumFromName(const std::string& name) {
  for (int type = 0; type < kNamedTypes; ++type) {
    if (_stricmp(name.c_str(), kNames[type]) == 0) return static_cast<eType>(type);
  }
  return eSpecial;
}

std::string OffsetType::GetTypeName(eType type, double first, double second) {
  if (IsNamed(type)) return kNames[type];
  return SpecialName(first, second);
}

// The height letter is added before the width letter, as kNames spells them. Heights 200 and 300
// with height offset 100 give B, widths 400 and 600 with width offset 0 give R, together "FOBR". A
// height offset of 50 would be centred and give "FOR"; one of 30 ends in the special name.
std::string OffsetType::GetTypeNameFromParams(double height1, double width1, double height2, double width2,
                                              double heightOffset, double widthOffset) {
  std::string name = "FO";
  if (!IsEqualTol(height1, height2, kTolerance)) {
    const double step = height2 - height1;
    if (IsZeroTol(heightOffset, kTolerance)) {
      name += 'T';
    } else if (IsEqualTol(heightOffset, step, kTolerance)) {
      name += 'B';
    } else if (!IsEqualTol(heightOffset, step / 2, kTolerance)) {
      return SpecialName(widthOffset, heightOffset);
    }
  }
  // With equal widths the width offset is not looked at, whatever its value.
  if (!IsEqualTol(width1, width2, kTolerance)) {
    const double step = width2 - width1;
    if (IsZeroTol(widthOffset, kTolerance)) {
      name += 'R';
    } else if (IsEqualTol(widthOffset, step, kTolerance)) {
      name += 'L';
    } else if (!IsEqualTol(widthOffset, step / 2, kTolerance)) {
      return SpecialName(widthOffset, heightOffset);
    }
  }
  return name;
}

void OffsetType::SetOffsetFromType(double height1, double width1, double height2, double width2, eType& type,
                                   double& widthOffset, double& heightOffset) {
  // Steps are second size minus first, so a narrowing fitting gets a negative offset: widths 600
  // and 400 with eFOL give -200.
  const double widthStep = width2 - width1;
  const double heightStep = height2 - height1;
  switch (type) {
    case eFOL: widthOffset = widthStep; heightOffset = heightStep / 2; break;
    case eFOR: widthOffset = 0; heightOffset = heightStep / 2; break;
    case eFOT: widthOffset = widthStep / 2; heightOffset = 0; break;
    case eFOB: widthOffset = widthStep / 2; heightOffset = heightStep; break;
    case eFOTL: widthOffset = widthStep; heightOffset = 0; break;
    case eFOTR: widthOffset = 0; heightOffset = 0; break;
    case eFOBL: widthOffset = widthStep; heightOffset = heightStep; break;
    case eFOBR: widthOffset = 0; heightOffset = heightStep; break;
    case eSpecial: break;  // the offsets given stay
    default:
      type = eFOL;
      widthOffset = (width1 - width2) / 2;
      heightOffset = 0;
      break;
  }
}

void OffsetType::SetOffsetFromType(double height1, double width1, double diameter2, eType& type,
                                   double& widthOffset, double& heightOffset) {
  // The diameter stands for both the height and the width of the second end.
  SetOffsetFromType(height1, width1, diameter2, diameter2, type, widthOffset, heightOffset);
}

std::string OffsetType::TranslateOffsetTypeNameToFOToRect(const std::string& name) {
  const eType type = GetEnumFromName(name);
  const int mirrored = Mirrored(type);
  // An unexchanged name keeps the caller's spelling: "fot" stays "fot", while "fol" becomes "FOR".
  return mirrored == type ? name : kNames[mirrored];
}

OffsetType::eType OffsetType::TranslateOffsetTypeToFOToRect(const eType& type) {
  return static_cast<eType>(Mirrored(type));
}
