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
#include <vector>

#include "catalogue/MvGrillDimension.h"
#include "filing/MvDef.h"
#include "object/MvObject.h"

class MvCatalogueReader;
class MvDimensionGroupManager;
class MvProductDefinition;
class MvProjectSettings;
class MvProportions;
class MvSetGroupManager;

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

  std::map<std::string, std::vector<double>> dimensionParams;  // dimension id -> values
  std::multimap<std::string, std::string> productDimensions;   // product id -> dimension id
  std::multimap<std::string, std::string> dimensionProducts;   // dimension id -> product id
  std::map<std::string, std::string> dimensionArtNrs;          // dimension id -> article nr
  std::map<std::string, std::string> typeDescriptions;         // class name -> description
  std::multimap<std::string, std::string> classProducts;       // class name -> product id
  std::map<std::string, GroupInfo> groupInfos;                 // product id -> record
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

  // The product id of a size: the product of its first link. A size without a link
  // belongs, in the US installation, to the product id its name starts with (the text
  // before its first "- "); elsewhere to kFallbackProductId.
  std::string GetProductGroupName(const std::string& dimensionId) const;
  // The product id that takes a size without a link outside the US installation: the
  // circular straights of the catalogue.
  static constexpr const char* kFallbackProductId = "SR";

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
  // The class tables that do not come from the file.
  void FillClassTables();
  // Enters a group record read whole: its pattern on the class, the record, the class
  // and priority links.
  void EnterGroupRecord(const std::string& productId, GroupInfo&& record);
  // The items after the section counts; false at the first failure (in the reader).
  bool ReadSections(MvCatalogueReader& reader, int version, const int (&counts)[6]);
  bool ReadJointGroups(MvCatalogueReader& reader);
  bool ReadClassMeasures(MvCatalogueReader& reader);
  bool ReadProductDefinitions(MvCatalogueReader& reader);
  bool ReadGrillDimensions(MvCatalogueReader& reader);

  MvProportions* proportions;
  std::list<std::unique_ptr<MvProductDefinition>> fileDefinitions;
  MvDef::ErrorStatus readStatus = MvDef::eOk;
};
