// A rectangular joint that carries a flange: a flange type, the flange's length along
// the duct axis (user's measure unit), a status (0 fixed, 1 loose, i.e. delivered
// separately; other values are kept as they are) and a lock. A locked flange keeps its
// type, length and status against the setters; only LockFlange and whole-joint copies
// change the lock.
//
// The class also holds the system's constant flange knowledge (the tables, defined in
// VRectFlangedTables.cpp) and the current flange type, one process-wide default that new
// flanged joints take (0 at load, never filed, no guard: main thread only).
//
// Country queries compare the country code as exact text; where an operation speaks of
// the current country it asks MvRegUnits::GetCountryName anew. The joint owns nothing
// beyond what MvRectJoint owns; every table row handed out belongs to the class.
//
// The product operations (defined in VRectFlangedProducts.cpp) work on the flanges of a
// whole rectangular product. The joint at a position is the position-th entry met
// walking the product's joint list in index order, soft joints and empty entries
// counted; "the flanged joint at a position" is that joint when it is a VRectFlanged.
// A null product makes the getters answer 0 or false and the setters do nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "joint/MvRectJoint.h"

class MvProduct;

using RectFlangedType = std::int32_t;
using RectFlangedStatus = std::int32_t;

// One row of the flange table: a type's name, its length and its profile thickness (mm).
struct _FlangeInfo {
  const char* name;
  RectFlangedType type;
  double length;
  double thickness;
};

// One position of a country's offer: the type and whether it may be delivered loose.
struct _CountryFlange {
  RectFlangedType type;
  bool loose;
};

// What one country offers; the list ends with type 0 (loose allowed).
struct _CountryInfo {
  std::string country;
  std::vector<_CountryFlange> types;
  bool individualFlanges;
};

// A country-specific length of a flange type (mm), used by the legs of fittings.
struct _InOutLength {
  RectFlangedType type;
  double length;
};

// The flange types allowed on the joints 0 to 3 of one product class, each list ended by
// 0 (a list starting with -1 allows no named type), and the in/out lengths, ended by the
// pair of type 0. An entry with an empty class name is the default of its block.
struct _ClassFlanges {
  std::string className;
  std::array<std::vector<RectFlangedType>, 4> allowed;
  std::vector<_InOutLength> inOutLengths;
};

// The class entries of one country; the entries end at the default entry.
struct _FlangeForClassCountryAndJointInfo {
  std::string country;
  std::vector<_ClassFlanges> entries;
};

// Groups of different flange types that may be joined to each other in one country.
struct _ValidConnections {
  std::string country;
  std::vector<std::vector<RectFlangedType>> groups;
};

class VRectFlanged : public MvRectJoint {
  MV_DECLARE_CLASS(VRectFlanged)

  // Unlocked, status 0, and the current flange type (or the given one) set through
  // SetFlangeType, so the length is that type's table length.
  VRectFlanged();
  explicit VRectFlanged(RectFlangedType type);

  // MvRectJoint's record followed by the flange record.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // The flange record: type, length, status, lock. Records below version 407 hold only
  // type and length, whose old values are converted; from 407 on the conversion runs only
  // in "DK". Read statuses are ignored.
  void InExtraFields(MvFiler* filer) override;
  void OutExtraFields(MvFiler* filer) override;
  // A copy of every field. Not through the records: a copy made that way is read as
  // an old record, which converts the type and drops the status and the lock.
  MvObject* Clone() override;
  void GetListInfo(std::string& out) override;

  // Ignored on a locked joint. The type is not checked against the table.
  virtual void SetFlangeType(RectFlangedType type);
  // Ignored on a locked joint, and for a loose status the current country does not allow
  // for the stored type.
  virtual void SetFlangeStatus(RectFlangedStatus status);
  virtual RectFlangedStatus GetFlangeStatus();
  virtual void LockFlange(bool lock);
  virtual bool IsFlangeLocked();
  virtual RectFlangedType GetFlangeType();
  // The type a duct continuing from this joint takes: the loose and EB variants of the
  // standard flange give the standard one; in "DE", "RO" and "BG" the HO and AK profiles
  // give the F profile of their size.
  virtual RectFlangedType GetFlangeTypeForContinue();
  // The stored length, in the user's measure unit.
  virtual double GetFlangeLength();
  // The table thickness of the stored type (mm); 12.5 without a row.
  virtual double GetFlangeThickness();
  // The type's name; with withStatus and a loose status, "-LOOSE" appended.
  virtual std::string GetFlangeTypeAsString(bool withStatus);

  // Converts an old type and status in place (no field of the joint is used).
  void ConvertOldFlangetypeToNew(RectFlangedType& type, RectFlangedStatus& status);

  // The name of the type's first row; without a row, the name of type 1 in "DK", else
  // "OTHER".
  static std::string GetFlangeTypeAsString(RectFlangedType type);
  // The type of the first row with exactly this name (old names first renamed); without
  // a row 1 in "DK", else 0. The empty name gives 0.
  static RectFlangedType GetFlangeEnumFromString(const std::string& name);
  static RectFlangedType GetCurrentFlangeType();
  static void SetCurrentFlangeType(RectFlangedType type);
  // The table length of the type in the user's measure unit; 0.0 without a row.
  static double GetCurrentFlangeLengthFromFlangeType(RectFlangedType type);
  static double GetCurrentFlangeLength();
  // The table thickness (mm) of the current type; 12.5 without a row.
  static double GetCurrentFlangeThickness();

  // The row of the country; the empty last row for an empty or unknown country.
  static const _CountryInfo& GetCountryInfoForCountry(const std::string& country);
  static bool CountrySupportsIndividualFlanges(const std::string& country);
  // Whether the country's list offers the type (type 0 in every listed country).
  static bool FlangetypeForCountry(RectFlangedType type, const std::string& country);
  // Whether the type is allowed on joint jointIndex (0 to 3) of a product whose
  // registered rectangular class name is className (empty: no such product, which lands
  // on the default entry). Countries without individual flanges answer by their list.
  static bool FlangetypeForCountryClassAndJoint(RectFlangedType type, const std::string& country,
                                                const std::string& className, int jointIndex);
  // The loose flag of the first position of the country's list holding the type; false
  // for an empty or unknown country or a type not offered.
  static bool LooseAllowedForCountryAndType(const std::string& country, RectFlangedType type);
  // Whether two flanged joints may be joined (null: no objection).
  static bool IsValidConnection(VRectFlanged* a, VRectFlanged* b);
  // Two rectangular joints: both flanged by the flanged rule; a flange against an
  // opening only with a type made to meet one; any other pair may be joined.
  static bool IsValidConnection(MvRectJoint* a, MvRectJoint* b);

  // Whether the type is allowed on that joint of the product: as above with the
  // product's registered class name when it is a rectangular product, else the default
  // entry.
  static bool FlangetypeForCountryClassAndJoint(RectFlangedType type, const std::string& country,
                                                MvProduct* product, int jointIndex);

  // The type (forContinue: the type for continuation) of the flanged joint at position,
  // or of the product's first flanged joint; 0 without one.
  static RectFlangedType GetFlangeTypeFromProduct(MvProduct* product, int position, bool forContinue);
  static RectFlangedType GetFlangeTypeFromProduct(MvProduct* product, bool forContinue);
  // Status and lock of the flanged joint at position; 0 and false without one.
  static RectFlangedStatus GetFlangeStatusFromProduct(MvProduct* product, int position);
  static bool IsFlangeLockedOnProduct(MvProduct* product, int position);
  static void LockFlangeOnProduct(MvProduct* product, int position, bool lock);
  // Nothing on a locked joint; a loose status only where the current country allows it
  // for the joint's type; any other status is stored as given.
  static void SetFlangeStatusOnProduct(MvProduct* product, int position, RectFlangedStatus status);
  // The table length (user's measure unit) of the type of the first flanged joint, not
  // the joint's stored length; 0.0 without one.
  static double GetFlangeLengthFromProduct(MvProduct* product);
  // The current flange type becomes the type of the joint at position (0 when that one
  // is not flanged), or of the first flanged joint; a product without flanged joints
  // leaves it alone.
  static void SetCurrentFlangeTypeFromProduct(MvProduct* product, int position, bool forContinue);
  static void SetCurrentFlangeTypeFromProduct(MvProduct* product, bool forContinue);
  // Products of one class with as many hard joints: walking both lists side by side,
  // every target joint that is flanged where the source's is too becomes a copy of the
  // source joint (lock included). False, nothing copied, otherwise.
  static bool CopyFlangeData(MvProduct* target, MvProduct* source);
  // Gives the unlocked flanged joint at position (or every unlocked flanged joint that
  // allows it) the type and its table length (tees keep their lengths here), then makes
  // the legs of bends, sharp bends and tees long enough for that length. Nothing for a
  // VLowImpulsRect; the single form does nothing for a type the joint does not allow.
  static void SetFlangeTypeOnProduct(MvProduct* product, int position, RectFlangedType type);
  static void SetFlangeTypeOnProduct(MvProduct* product, RectFlangedType type);
  // The length (mm) a fitting's leg gives the joint's flange in the country: the class
  // table's in/out length of the joint's type (0.0 for a type it does not list); the
  // joint's stored length where the country has no individual flanges or no class
  // table, or the product is not rectangular. 0.0 without a joint.
  static double GetInOutLength(VRectFlanged* joint, const std::string& country, MvProduct* product);
  // The flange codes of the joint positions 0 to 3 for the product's code text: the type
  // names, empty for "OTHER", with "P" for a loose flange; tees exchange codes 1 and 2,
  // dovetails 0 and 1.
  static void GenerateFlangeCodes(MvProduct* product, std::string& code0, std::string& code1, std::string& code2,
                                  std::string& code3);
  // The flange size class of the product's first, second and third joint: the table
  // length of its type when it has one, else 20, 30 or 40 by the larger of two sizes
  // (in "BE" 20 or 30); 0 where the class has no sizes for that joint.
  static int GenerateFlangeCodeV1(MvProduct* product);
  static int GenerateFlangeCodeV2(MvProduct* product);
  static int GenerateFlangeCodeV3(MvProduct* product);

  // The model code whose products print an unnamed first flange as the AK profile.
  static constexpr char kAkModelCode[] = "AK";

  // The entry of the class in the country's block (or the block's default entry); null
  // when the country has no block.
  static const _ClassFlanges* FindClassEntry(const std::string& country, const std::string& className);

  // The constant tables.
  static const std::array<_FlangeInfo, 81> FlangeInfo;
  static const std::vector<_CountryInfo>& CountryInfo();
  static const std::vector<_FlangeForClassCountryAndJointInfo>& FlangeForClassCountryAndJointInfo();
  static const std::vector<_ValidConnections>& ValidConnections();
  // The types a flange may have to meet a rectangular opening.
  static const std::vector<RectFlangedType>& OpeningFlangeTypes();

  RectFlangedType flangeType = 0;
  // User's measure unit.
  double flangeLength = 0.0;
  RectFlangedStatus flangeStatus = 0;
  bool locked = false;

 protected:
  // The table length of the stored type, in the user's measure unit.
  virtual double InternalGetFlangeLength();
  // The old names of types 55 to 57 become those of 78 to 80; other names are kept.
  static std::string ConvertOldNameToNew(const std::string& name);

 private:
  static RectFlangedType eCurrentRectFlangedType;
};
