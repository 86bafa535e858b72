// The product catalogue of one country: the catalogue products (product ids) with
// their records, their sizes (dimension ids) with parameter values, article numbers and
// default insulations, the classes' measures, the joint groups, set groups, dimension
// groups, grille records and product definitions, and the proportions that the file
// carries. The workspace owns the one catalogue of the module; it is filled from
// products.qpd (ReadFile) and lives until the module unloads.
//
// Keys and texts are 8-bit strings compared byte-wise. Maps keep the first entry of a
// key; in the multimaps, equal keys keep their insertion order. The tables are written
// only by the reader, AddItem and Clear; the queries read them.
//
// Ownership: the builder owns its parameter vectors, the two managers, the grille
// records and the product definitions it read from a file (they live as long as the
// builder, also after Clear, since products may hold them). Definitions entered from
// the generic product data belong to that data. The proportions it fills are not owned.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/MvGrillDimension.h"
#include "filing/MvDef.h"
#include "object/MvObject.h"
#include "product/OffsetType.h"
#include "util/MvSortedTable.h"

enum class MvCatalogueCodeRole;
class MvCatalogueReader;
class MvDisciplineBase;
class MvDimensionGroup;
class MvDimensionGroupManager;
class MvObjectClass;
class MvProduct;
class MvProductDefinition;
class MvProjectSettings;
class MvProportions;
class MvSetGroupManager;
class VFlatOvalBend;
class VFlatOvalCircTrans;
class VFlatOvalConnector;
class VFlatOvalEndCap;
class VFlatOvalFittingConnector;
class VFlatOvalInsulationStop;
class VFlatOvalRectTrans;
class VFlatOvalReducer;
class VFlatOvalStraight;
class VFlatOvalY;
class VGrillCircSaddle;
class VRectBend;
class VRectConnector;
class VRectDamper;
class VRectEndCap;
class VRectStraight;

class MvProductBuilder : public MvObject {
 public:
  // The file's class header and the version this build writes; newer files are refused.
  static constexpr const char* kClassHeader = "MvProductBuilder";
  static constexpr int kFileVersion = 11;

  // The record of one product id (the key is not part of it).
  struct GroupInfo {
    std::string className;       // registered product class made for the product id
    std::string setName;         // its range; created products take it as set name
    std::string description;
    bool female = false;         // handed to constructors that take a female-end flag
    std::int32_t priority = 0;   // 0: no priority product; 1 and up: rank, lowest first
    std::string jointGroupName;  // key into jointGroups
    std::string codePattern;     // registered on the class when read
    std::string picture;
    std::string maker;           // created products take it when it is not empty
    std::string artNr;           // given to configured products

    bool operator==(const GroupInfo&) const = default;
  };

  // One measure of a class; the indexing one is the class's indexing parameter.
  struct MeasureInfo {
    std::string name;
    bool indexing = false;

    bool operator==(const MeasureInfo&) const = default;
  };

  // The insulation a product of a size gets: one hard layer, external or a lining.
  struct DefaultInsulation {
    bool external = false;
    double thickness = 0.0;

    bool operator==(const DefaultInsulation&) const = default;
  };

  // An empty catalogue over the module's proportions table.
  MvProductBuilder();
  // An empty catalogue that fills the given proportions when it reads a file (not
  // owned; must outlive the builder).
  explicit MvProductBuilder(MvProportions* proportions);
  MvProductBuilder(const MvProductBuilder&) = delete;
  MvProductBuilder& operator=(const MvProductBuilder&) = delete;
  ~MvProductBuilder() override;

  // --- Products made by the catalogue. Every product made belongs to the caller. A class
  // named by catalogue data is made only when its registered class is a product class
  // (a joint class for the joint kinds of a joint group): the catalogue is outside input
  // and never chooses what else gets constructed.

  // A new product of the registered class of that name; null unless it is a product
  // class (tested before anything is made).
  static MvProduct* CreateProduct(const std::string& className);

  // A new product of the size dimensionId: the class of its product id's record, the
  // size's measures and article number, the record's joint kinds and maker, the set name
  // and model, the size's default insulation, and a non-empty systemName as system name.
  // With storeModel the model goes into the extended data ("AERODUX", "SEL_MODEL").
  // No set-group insulation and no flanges are added. Null for a size without a link, a
  // product id without a record or a class that is no product class.
  virtual MvProduct* NewProduct(std::string dimensionId, std::string systemName, bool storeModel);
  // A new product of the class with the requested measures (SetDefaultMeasures), the set
  // name when not empty, the set group's insulation, the flange rule, and its own
  // dimension name as product code. The joint group, product code and discipline are not
  // used. Null when the class is no product class.
  MvProduct* NewProduct(MvObjectClass* productClass, const std::map<std::string, double>& measures,
                        std::string setName, std::string jointGroupName, std::string productCode,
                        std::string disciplineName);
  // A configured product of the class: the candidates of the set (the priority products
  // for an aliased class, then the class's product ids) of the joint group, tried by
  // priority; for an aliased class the first with a valid geometry is taken, else the
  // last tried. Null only when the last candidate's class makes no product.
  MvProduct* NewConfigProduct(MvObjectClass* productClass, const std::map<std::string, double>& measures,
                              std::string disciplineName, std::string jointGroupName, std::string setName);
  // A configured product of the product id's record, without article number or geometry
  // test; null without a record or when its class is no product class.
  MvProduct* NewConfigProduct(std::string productId, const std::map<std::string, double>& measures);

  // The model and set name of the product's size (its product code), and the size's
  // default insulation in place of any the product had.
  void SetProductTraits(MvProduct* product);
  // The size's values paired with the class's measure names by position, up to the
  // shorter list (surplus values are ignored), angles converted to radians, handed to
  // SetData; then the size's article number (an empty one entered for a size without).
  void SetMeasures(MvProduct* product);
  // The joint group's joint kinds in place of the product's joints, by position; names
  // that are no joint class leave their joint. Then the joints are rebuilt.
  void SetJoints(MvProduct* product, GroupInfo* record);
  // Every parameter of the product := the requested value, or 0 when not requested, then
  // SetData; an empty request leaves the product untouched. Angles are used as given.
  void SetDefaultMeasures(MvProduct* product, const std::map<std::string, double>& measures,
                          std::string disciplineName);
  // "angle" and "bootAngle" from degrees to radians, unconditionally.
  static void RecalcAngleMeasure(std::map<std::string, double>& measures);
  // An empty name becomes the current system's discipline name, when there is one.
  static void ValidateDiscipline(std::string& disciplineName);
  // Priorities 1, 2, ... in list order to the product ids that have a record.
  void SetPriorityProducts(std::vector<std::string> productIds);

  // --- The flange rule of hard rectangular and flat-oval joints.
  // A fixed underlying type: any int a caller passes is a value of the type, and a rule
  // that is none of the three converts nothing.
  enum RectJointConstraints : int { AnyRectJoint = 0, FlangedRectJoint = 1, PlainRectJoint = 2 };

  // A hard rectangular joint that is not flanged, grasping or unconnectable becomes a
  // flanged joint at its situation and section when the constraint lets it.
  static void HandleRectJoint(MvProduct* product, int index, RectJointConstraints constraint);
  static void HandleRectJoints(MvProduct* product, RectJointConstraints constraint);
  // A hard flat-oval male, female or flanged joint becomes flanged where the width and
  // country call for flanges, and returns to its former kind where they do not.
  static void HandleFlatOvalJoint(MvProduct* product, int index);
  static void HandleFlatOvalJoints(MvProduct* product);

  // Reads a whole catalogue file (see the file's layout in MvProductBuilderFile.cpp).
  // A wrong class header, a newer version or unreadable section counts leave the
  // catalogue as it was; otherwise the tables are replaced and reading stops at the
  // first item that cannot be read, keeping every record read whole before it. The
  // outcome is kept in GetReadStatus().
  void InFields(MvFiler* filer) override;
  // Writes the whole catalogue at kFileVersion; the filer keeps any write failure.
  void OutFields(MvFiler* filer) override;

  // Start-up entry point: reads the catalogue file at path (mode 0 of MvFileFiler).
  // The opening failure when it cannot be opened (eCannotOpen; eInvalidArgument for an
  // empty path; the catalogue then stays as it was), else the status of the read: eOk
  // for a whole file, eRecordRefused for a file this build cannot read (wrong header,
  // newer version, impossible count), eFilerError for one that ends early or cannot be
  // read.
  MvDef::ErrorStatus ReadFile(const std::string& path);
  // Writes the catalogue to path through a temporary file that replaces the target only
  // when every write succeeded; the filer's status.
  MvDef::ErrorStatus WriteFile(const std::string& path);
  // The outcome of the last InFields; eOk before any.
  MvDef::ErrorStatus GetReadStatus() const { return readStatus; }

  // Adds one size: (dimension id -> product id) and (product id -> dimension id) to the
  // multimaps, the article number and the parameters unless the dimension id has them
  // already (a repeated dimension id keeps its first values; the new ones are dropped).
  void AddItem(const std::string& productId, const std::string& dimensionId,
               std::vector<double> params, const std::string& artNr);
  // The same from eight values, leaving out every value that is not 0 or above (a
  // negative value or NaN stands for a parameter the size lacks), with no article
  // number.
  void AddItem(const std::string& productId, const std::string& dimensionId, double v1,
               double v2, double v3, double v4, double v5, double v6, double v7, double v8);
  // Empties the tables of sizes, links, descriptions, records, set names, priority sets
  // and definitions; article numbers, insulations, joint groups, measures, grille
  // records, value pairs, the managers and the class tables stay.
  void Clear();
  int Count() const { return static_cast<int>(dimensionParams.size()); }
  void CreateDefaults() {}

  // The proportions this catalogue fills and writes.
  MvProportions& Proportions() const { return *proportions; }

  // The tables a file fills with one entry per size or record are flat (see
  // MvSortedTable: an insertion moves the entries after it). Only the reader and AddItem
  // insert into them, and NewProduct enters a missing article number; no record or
  // value list is pointed to across those.
  using Links = MvSortedMultimap<std::string, std::string>;
  using GroupInfos = MvSortedMap<std::string, GroupInfo>;
  MvSortedMap<std::string, std::vector<double>> dimensionParams;  // dimension id -> values
  Links productDimensions;                                        // product id -> dimension id
  Links dimensionProducts;                                        // dimension id -> product id
  MvSortedMap<std::string, std::string> dimensionArtNrs;          // dimension id -> article nr
  std::map<std::string, std::string> typeDescriptions;            // class name -> description
  Links classProducts;                                            // class name -> product id
  GroupInfos groupInfos;                                          // product id -> record
  std::set<std::string> setNames;
  std::multimap<std::string, std::string> prioritySets;  // class name -> set name
  std::map<std::string, DefaultInsulation> dimensionInsulations;
  std::map<std::string, std::vector<std::string>> jointGroups;  // joint class by index
  std::map<std::string, std::vector<MeasureInfo>> classMeasures;
  std::map<std::string, MvProductDefinition*> productDefinitions;  // not owned here
  std::unique_ptr<MvDimensionGroupManager> pDimensionGroups;
  std::set<std::string> configClasses;  // classes made to measure, never picked by size
  std::vector<std::unique_ptr<MvGrillDimension>> grillDimensions;
  std::unique_ptr<MvSetGroupManager> pSetGroups;
  std::multimap<std::string, std::string> classAliases;  // class name -> looked up as
  std::map<double, double> valuePairs;

  // --- Queries. None changes the catalogue but GetPriorityProducts (see there); a list
  // is appended to, never cleared; nothing found gives an empty text, null or false and
  // leaves the list as it was. Returned records and lists stay the catalogue's.

  // The product id of a size: the product of its first link. A size without a link
  // belongs, in the US installation, to the product id its name starts with (the text
  // before its first "- "); elsewhere to the catalogue code FallbackProductId.
  std::string GetProductGroupName(const std::string& dimensionId) const;

  // The record of the product id inside the table (callers pass groupInfos).
  static GroupInfo* GetGroupInfo(GroupInfos& table, const std::string& productId);
  // Fields of the product id's record.
  std::string GetSetName(const std::string& productId) const;
  std::string GetProductDescription(const std::string& productId) const;
  std::string GetProductPicture(const std::string& productId) const;
  std::string GetJointGroupName(const std::string& productId) const;
  // The description of a product class.
  std::string GetTypeDescription(const std::string& className) const;
  // The named table of allowed sizes (owned by the dimension-group manager).
  MvDimensionGroup* GetDimensionGroup(const std::string& name) const;
  // The parameter values of the size; with minCount, only when it has that many.
  const std::vector<double>* GetParams(const std::string& dimensionId) const;
  const std::vector<double>* GetParams(const std::string& dimensionId, int minCount) const;
  // The first indexing measure of the class.
  std::string GetIndexingParameterName(const std::string& className) const;
  // Appends the class's measure names in parameter order; false for an unknown class.
  bool GetMeasureNames(const std::string& className, std::vector<std::string>& names) const;
  // Appends the sizes of the product id in file order (GetGroupCodes finds the same
  // list by walking every link).
  void GetDimensionIds(const std::string& productId, std::vector<std::string>& ids) const;
  void GetGroupCodes(const std::string& productId, std::vector<std::string>& ids) const;
  // Appends every linked size, product ids ascending, each product's in file order.
  void GetAllDimensionIds(std::vector<std::string>& ids) const;
  // Appends the product ids of the class in file order, of one set (every set when the
  // set name is empty).
  void GetProductIds(const std::string& className, std::vector<std::string>& ids,
                     const std::string& setName) const;
  void GetProductIds(const std::string& className, std::vector<std::string>& ids) const;
  // Appends every product id, ascending; whether the list holds any afterwards.
  bool GetProductNames(std::vector<std::string>& names) const;
  // Appends every set name, ascending.
  void GetSetList(std::vector<std::string>& names) const;

  // Appends the sizes of the product id sorted by diameter (equal ones in file order,
  // each once) and returns the last of them whose diameter equals diameter exactly
  // (empty when none does). The diameter is the parameter at diameterIndex: for a
  // product id with a record, the first measure of its class whose name begins with
  // "dia" (-1, an empty result and nothing appended when there is none); for one
  // without, the index as passed. Sizes without a value there are left out.
  std::string GetDimensionIds(const std::string& productId, std::vector<std::string>& ids, int& diameterIndex,
                              double diameter) const;

  // Appends the priority products of (set, class, joint group) in ascending priority,
  // walking the records by product id. A record whose class is aliased counts under the
  // alias (and, when no joint group is asked for, whatever its joint group); its priority
  // is raised past every priority taken in this call, and the raised value is stored in
  // the record. Of unaliased products with one priority, the lowest product id is listed.
  void GetPriorityProducts(const std::string& setName, const std::string& className,
                           const std::string& jointGroupName, std::vector<std::string>& productIds);
  // Appends, once each and ascending, the (class, joint group) pairs of the set that
  // have two or more priority products (raising priorities as GetPriorityProducts does).
  void GetProductTypes(const std::string& setName, std::vector<std::pair<std::string, std::string>>& kinds);

  // --- Standard sizes of the circular series: the sizes of the series' straight duct,
  // read from its dimension ids, and the rules of the tee and cross families.

  // Appends the series' standard diameters in ascending order: the numbers after the
  // first "-" of the straight's dimension ids (series names compared without regard to
  // case; a series without a straight gives none).
  void GetStandardDimensions(const std::string& series, std::vector<double>& sizes) const;
  // Appends the standard diameters of the series that are not above limit and that the
  // product allows, in ascending order.
  void GetStandardDimensionsForProduct(const std::string& productId, const std::string& series,
                                       std::vector<double>& sizes, int limit) const;
  // Whether the tee and cross rules allow the size for the product id in the series
  // (series compared exactly): odd sizes above 9 ("Double Wall") or 7 ("Double Wall2")
  // are refused for every tee and cross family; tees and crosses stop at 60, 58 and 56
  // in the default and the two double-wall series.
  static bool StandardDimensionIsValidForProduct(int size, const std::string& productId, const std::string& series);
  // Snaps size to an allowed standard size: an exact one, else the next larger allowed
  // one, else the next smaller allowed one above the smallest standard size. False, with
  // size unchanged, when there is none.
  bool StandardDimensionIsValid(double& size, const std::string& productId, const std::string& series) const;

  // --- Circular tees, crosses and Y-branches of the code families (the catalogue codes of
  // MvCatalogueCodes.h), built from formulas without a catalogue size. lining is the
  // set's lining thickness; the diameters are nominal (outer less twice the lining). Each
  // diameter is first snapped to an allowed standard size of the code's set. Null when a
  // short variant exceeds 84 with its lining, a diameter has no allowed size, or a
  // Y-branch would get no positive first length. The model, product code and set name
  // are left to the caller. The products belong to the caller.
  MvProduct* CreateBootTee(int lining, double mainDiameter, double branchDiameter);
  MvProduct* CreateShortTee(int lining, double mainDiameter, double branchDiameter);
  MvProduct* CreateTee(int lining, double mainDiameter, double branchDiameter);
  MvProduct* CreateLateralTee(int lining, double mainDiameter, double branchDiameter);
  MvProduct* CreateYBranch(int lining, double mainDiameter, double branchDiameter);
  MvProduct* CreateShortCross(int lining, double mainDiameter, double branchDiameter, double secondBranchDiameter);
  MvProduct* CreateCross(int lining, double mainDiameter, double branchDiameter, double secondBranchDiameter);
  MvProduct* CreateLateralCross(int lining, double mainDiameter, double branchDiameter,
                                double secondBranchDiameter);
  // The product of the family whose code begins text (crosses before tees, no code
  // behind a shorter one): crosses from the three diameters, the others from the first
  // two. Null when text begins with no family's code or the family makes none.
  MvProduct* CreateCodeFamilyProduct(const std::string& text, int lining, double mainDiameter,
                                     double branchDiameter, double secondBranchDiameter);
  // The measures the family's builder gives its product (diameters with the lining,
  // lengths, angles in radians), after the limit and the snapping; false when it makes
  // none. The second branch is used by the crosses only.
  bool CodeFamilyMeasures(MvCatalogueCodeRole family, int lining, double mainDiameter, double branchDiameter,
                          double secondBranchDiameter, std::map<std::string, double>& measures) const;

  // --- Rectangular products of the common kinds, made from their section alone. The
  // model is the first product id of the class in file order (every set), else the
  // kind's default model code of MvCatalogueCodes.h; the product code is the model
  // followed by whole sizes (truncated toward zero), each after one blank. The class's
  // own set name and joints stay: no catalogue joints, set-group insulation or dimension
  // name. Never null; the products belong to the caller.

  // A straight of length 3000; the code ends in width, height and 3000.
  VRectStraight* NewRectStraight(double height, double width);
  // A bend (a VRectSharpBend when sharp) of width b = d, the shortest tangent length of
  // its width and angle (radians), no legs; the code ends in width, height and the
  // whole degrees of the angle.
  VRectBend* NewRectBend(double height, double width, double angle, bool sharp);
  // A connector of the proportions' length and thickness; the sides are not swapped. The
  // code is the model and one blank, no sizes.
  VRectConnector* NewRectConnector(double height, double width);
  // A damper the smaller side high, the larger wide and 10 longer than high; the code
  // ends in width, height and length.
  VRectDamper* NewRectDamper(double side1, double side2);
  // An end cap of the proportions' depth, the smaller side its height; the code ends in
  // width and height.
  VRectEndCap* NewRectEndCap(double side1, double side2);
  // A grille saddle of the grille record (not null; it stays the catalogue's): its name
  // as the model, its sizes, and a code of the name, the whole width and height.
  VGrillCircSaddle* NewGrillCircSaddle(const MvGrillDimension* record);

  // --- Flat-oval products of the common kinds, made from their measures (height before
  // width; angles in radians). Each takes the model as given (also an empty one), the set
  // name when it is not empty, the insulation of its set group and its own dimension
  // name as product code. Never null; the products belong to the caller.

  VFlatOvalStraight* NewFlatOvalStraight(double height, double width, double length, const std::string& model,
                                         std::string setName);
  // A VFlatOvalBend when className is "VFlatOvalBend", else a VFlatOvalEasyBend. The
  // product code is taken before the set name and the insulation are given.
  VFlatOvalBend* NewFlatOvalBend(double height, double width, double angle, const std::string& model,
                                 std::string className, std::string setName);
  // A VFlatOvalSharpBend when className is "VFlatOvalSharpBend", else a
  // VFlatOvalSharpEasyBend.
  VFlatOvalBend* NewFlatOvalSharpBend(double height, double width, double angle, const std::string& model,
                                      std::string className, std::string setName);
  // A VFlatOvalShortBend when className is "VFlatOvalShortBend", else a
  // VFlatOvalShortEasyBend.
  VFlatOvalBend* NewFlatOvalShortBend(double height, double width, double angle, const std::string& model,
                                      std::string className, std::string setName);
  // A connector of the proportions' flat-oval connector length and thickness. An empty
  // model becomes the first product id of the class in the set (every set when setName
  // is empty); it stays empty when there is none.
  VFlatOvalConnector* NewFlatOvalConnector(double height, double width, const std::string& model,
                                           std::string setName);
  // A fitting connector of the same length and thickness; the model as given.
  VFlatOvalFittingConnector* NewFlatOvalFittingConnector(double height, double width, const std::string& model,
                                                         std::string setName);
  // An end cap whose end is female when the model's record says so (male without one).
  VFlatOvalEndCap* NewFlatOvalEndCap(double height, double width, const std::string& model, std::string setName);
  // A Y piece of the class's two lengths for the width.
  VFlatOvalY* NewFlatOvalY(double height, double width, const std::string& model, std::string setName);
  // The two-section kinds below take the joint kinds of the model's record too (when it
  // has one), except the transitions to rectangular ducts. Offsets are those of the
  // second end; where an offset type is given, the class derives the offsets from it
  // and keeps the two given ones only for OffsetType::eSpecial.

  // An insulation stop of length 0, whatever className says.
  VFlatOvalInsulationStop* NewFlatOvalInsulationStop(double height1, double width1, double height2, double width2,
                                                     const std::string& model, std::string className,
                                                     std::string setName);
  // A VFlatOvalReducer when className is "VFlatOvalReducer", else a VFlatOvalEccReducer
  // with the given offsets; the length by the chosen class's rule for the model.
  VFlatOvalReducer* NewFlatOvalReducer(double height1, double width1, double height2, double width2,
                                       double offsetHeight, double offsetWidth, const std::string& model,
                                       std::string className, std::string setName);
  // A VFlatOvalEccReducer whose offsets follow the offset type.
  VFlatOvalReducer* NewFlatOvalEccReducer(double height1, double width1, double height2, double width2,
                                          const std::string& model, OffsetType::eType offsetType,
                                          double offsetHeight, double offsetWidth, std::string setName);
  // A VFlatOvalCircTrans when className is "VFlatOvalCircTrans", else a
  // VFlatOvalCircEccTrans with the given offsets; the length by the chosen class's rule.
  VFlatOvalCircTrans* NewFlatOvalCircTrans(double height1, double width1, double diameter2, double offsetHeight,
                                           double offsetWidth, const std::string& model, std::string className,
                                           std::string setName);
  // A VFlatOvalCircEccTrans whose offsets follow the offset type.
  VFlatOvalCircTrans* NewFlatOvalCircEccTrans(double height1, double width1, double diameter2,
                                              OffsetType::eType offsetType, const std::string& model,
                                              double offsetHeight, double offsetWidth, std::string setName);
  // A VFlatOvalRectTrans when className is "VFlatOvalRectTrans", else a
  // VFlatOvalRectEccTrans with the given offsets, of the given length.
  VFlatOvalRectTrans* NewFlatOvalRectTrans(double height1, double width1, double height2, double width2,
                                           double offsetHeight, double offsetWidth, double length,
                                           const std::string& model, std::string className, std::string setName);
  // A VFlatOvalRectEccTrans whose offsets follow the offset type, of the given length.
  VFlatOvalRectTrans* NewFlatOvalRectEccTrans(double height1, double width1, double height2, double width2,
                                              OffsetType::eType offsetType, double length, const std::string& model,
                                              double offsetHeight, double offsetWidth, std::string setName);

  // Fills the definition map from the generic product data the first time it is needed:
  // when the map is empty, waits for the generic data to be loaded (loading it with
  // settings when no loading brought any) and enters every definition by name, the
  // first of a name kept. Definitions the catalogue file brought keep the generic ones
  // out. May block until the loader thread has finished.
  void ValidateTubeSettings(MvProjectSettings* settings);
  // The definition map after ValidateTubeSettings; the definitions belong to the
  // generic product data or to this catalogue, never to the caller.
  std::map<std::string, MvProductDefinition*>& GetProductDefinitions(MvProjectSettings* settings);

  // Keeps a definition read from a file alive with the catalogue and answers it.
  MvProductDefinition* KeepDefinition(std::unique_ptr<MvProductDefinition> definition);

 private:
  // The measure rule, the set name when not empty and the finishing steps of the
  // configured products.
  void FinishConfigProduct(MvProduct* product, const std::map<std::string, double>& measures,
                           const std::string& setName);
  // The set group's insulation, the flange rule and the product's own dimension name
  // as its product code: how every product made to measure is finished.
  void FinishMadeToMeasure(MvProduct* product);

  // A new product of the family's class with the family's measures; null as above.
  MvProduct* CreateCodeFamily(MvCatalogueCodeRole family, int lining, double mainDiameter, double branchDiameter,
                              double secondBranchDiameter);

  // The model, the set name when not empty, the joint kinds of the model's record when
  // recordJoints and it has one, the set group's insulation and the product's own
  // dimension name as product code: how a flat-oval product built from its measures is
  // finished.
  void FinishFlatOvalProduct(MvProduct* product, const std::string& model, std::string setName,
                             bool recordJoints = false);

  // The class tables that do not come from the file.
  void FillClassTables();
  // The items after the section counts; false at the first failure (in the reader).
  bool ReadSections(MvCatalogueReader& reader, int version, const int (&counts)[6]);
  // The group records of the file, with their class and priority links.
  bool ReadGroupRecords(MvCatalogueReader& reader, int version, int count);
  bool ReadJointGroups(MvCatalogueReader& reader);
  bool ReadClassMeasures(MvCatalogueReader& reader);
  bool ReadProductDefinitions(MvCatalogueReader& reader);
  bool ReadGrillDimensions(MvCatalogueReader& reader);

  MvProportions* proportions;
  std::list<std::unique_ptr<MvProductDefinition>> fileDefinitions;
  MvDef::ErrorStatus readStatus = MvDef::eOk;
};
