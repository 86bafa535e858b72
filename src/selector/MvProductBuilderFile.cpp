// The catalogue file products.qpd. All items are those of the typed filer (Int and
// Boolean 4 bytes, Double 8, String a count and the bytes with a closing zero),
// little-endian, one after the other:
//
//   String "MvProductBuilder", Int version, six Int section counts, then
//   1 parameter records: dimension id, Int m, m Doubles
//   2 size links: product id, dimension id
//   3 type descriptions: class name, description
//   4 group records: product id, class name, Boolean female, Int priority, set name,
//     description, from version 3 joint group, from 6 picture, from 5 code pattern,
//     from 10 maker, from 11 article number
//   5 default insulations: dimension id, Boolean external, Double thickness
//   6 set names
//   the first proportions block; from version 2 the second block and the dimension
//   groups; from 7 the set groups; from 3 the joint groups (name, Int m, m joint class
//   names) and the class measures (class name, Int m, m times name and Boolean
//   indexing); from 4 the product definitions (name, Int m, m texts); from 7 the grille
//   records and the third proportions block; from 8 the value pairs (Int count, Double
//   pairs); from 9 the article numbers (Int count, pairs of dimension id and number).
#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include "catalogue/MvCatalogueReader.h"
#include "selector/MvProductBuilder.h"
#include "catalogue/MvProportions.h"
#include "dataproduct/MvProductDefinition.h"
#include "filing/MvFileEnd.h"
#include "filing/MvFileFiler.h"
#include "joint/MvDimensionGroupManager.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/MvSetGroupManager.h"

namespace {

// The items of a version appear only in files of that version or later.
constexpr int kJointGroupsVersion = 3;
constexpr int kSecondBlockVersion = 2;
constexpr int kDefinitionsVersion = 4;
constexpr int kCodePatternVersion = 5;
constexpr int kPictureVersion = 6;
constexpr int kSetGroupsVersion = 7;
constexpr int kValuePairsVersion = 8;
constexpr int kArtNrsVersion = 9;
constexpr int kMakerVersion = 10;
constexpr int kGroupArtNrVersion = 11;

// The fewest bytes an item of a kind takes in the file: a list is never reserved for more
// items than the rest of the file can hold.
constexpr std::size_t kMinTextBytes = 4;
constexpr std::size_t kDoubleBytes = 8;
constexpr std::size_t kMeasureBytes = kMinTextBytes + 4;
constexpr std::size_t kParamRecordBytes = kMinTextBytes + 4;
constexpr std::size_t kTextPairBytes = 2 * kMinTextBytes;
constexpr std::size_t kGroupRecordBytes = 4 * kMinTextBytes + 8;

using ClassLinks = std::multimap<std::string, std::string>;

// What the group records of one class name share while a file is read: the class's
// prototype, looked up once (a catalogue names few classes, but many records), the
// class's last priority link, and its product ids in file order. A file lists the
// records by product id, which mixes the classes: gathered by class and appended class
// after class, the class links come in order and need no sort.
struct RecordClass {
  MvProduct* prototype = nullptr;
  std::optional<ClassLinks::iterator> lastPriority;
  std::vector<std::string> productIds;
};

RecordClass& RecordClassOf(std::map<std::string, RecordClass>& classes, const std::string& className) {
  auto [entry, added] = classes.try_emplace(className);
  if (added) {
    MvObjectClass* descriptor = MvObjectClass::Get(className.c_str());
    entry->second.prototype = descriptor ? MvProduct::Cast(descriptor->GetPrototype()) : nullptr;
  }
  return entry->second;
}

// Adds a link of the class right after its last one, which is where equal keys put it
// (file order), without searching the table; the class's first link is searched for.
void AppendLink(ClassLinks& links, std::optional<ClassLinks::iterator>& last, const std::string& className,
                const std::string& value) {
  last = last ? links.emplace_hint(std::next(*last), className, value) : links.emplace(className, value);
}

// Reads a list of m texts after its count; the list is taken only when read whole.
bool ReadTexts(MvCatalogueReader& reader, std::vector<std::string>& texts) {
  int count = 0;
  if (!reader.Count(count)) return false;
  std::vector<std::string> read;
  reader.Reserve(read, count, kMinTextBytes);
  for (int i = 0; i < count; ++i)
    if (!reader.Text(read.emplace_back())) return false;
  texts = std::move(read);
  return true;
}

void WriteTexts(MvFiler* filer, const std::vector<std::string>& texts) {
  filer->WriteItem(static_cast<int>(texts.size()));
  for (const std::string& text : texts) filer->WriteItem(text);
}

}  // namespace

void MvProductBuilder::InFields(MvFiler* filer) {
  MvCatalogueReader reader(filer);
  std::string header;
  int version = 0;
  int counts[6] = {};
  if (reader.Text(header) && header != kClassHeader) reader.Refuse();
  if (reader.Int(version) && version > kFileVersion) reader.Refuse();
  for (int& count : counts) reader.Count(count);
  if (reader.Ok()) {
    Clear();
    // The unfiled proportions and the unit conversion follow a complete read only.
    const bool whole = ReadSections(reader, version, counts);
    // The flat tables were appended to in file order; a read that stopped early keeps
    // what it read whole, in order as well.
    dimensionParams.FinishAppending();
    productDimensions.FinishAppending();
    dimensionProducts.FinishAppending();
    classProducts.FinishAppending();
    groupInfos.FinishAppending(GroupInfos::Repeated::eKeepLastValue);
    dimensionArtNrs.FinishAppending();
    if (whole) proportions->CompleteCatalogueRead();
  }
  readStatus = reader.Status();
}

bool MvProductBuilder::ReadSections(MvCatalogueReader& reader, int version,
                                    const int (&counts)[6]) {
  // Files list every table in key order, so the entries are appended as they come (an
  // entry out of order still lands in its place when the appending is finished).
  reader.Reserve(dimensionParams, counts[0], kParamRecordBytes);
  for (int i = 0; i < counts[0]; ++i) {
    std::string dimensionId;
    int m = 0;
    if (!reader.Text(dimensionId) || !reader.Count(m)) return false;
    std::vector<double> values;
    reader.Reserve(values, m, kDoubleBytes);
    for (int j = 0; j < m; ++j)
      if (!reader.Double(values.emplace_back())) return false;
    dimensionParams.Append(std::move(dimensionId), std::move(values));
  }
  reader.Reserve(dimensionProducts, counts[1], kTextPairBytes);
  reader.Reserve(productDimensions, counts[1], kTextPairBytes);
  for (int i = 0; i < counts[1]; ++i) {
    std::string productId;
    std::string dimensionId;
    if (!reader.Text(productId) || !reader.Text(dimensionId)) return false;
    dimensionProducts.Append(dimensionId, productId);
    productDimensions.Append(std::move(productId), std::move(dimensionId));
  }
  for (int i = 0; i < counts[2]; ++i) {
    std::string className;
    std::string description;
    if (!reader.Text(className) || !reader.Text(description)) return false;
    typeDescriptions.emplace_hint(typeDescriptions.end(), std::move(className),
                                  std::move(description));
  }
  if (!ReadGroupRecords(reader, version, counts[3])) return false;
  for (int i = 0; i < counts[4]; ++i) {
    std::string dimensionId;
    DefaultInsulation insulation;
    if (!reader.Text(dimensionId) || !reader.Bool(insulation.external) ||
        !reader.Double(insulation.thickness))
      return false;
    dimensionInsulations.insert_or_assign(dimensionInsulations.end(), std::move(dimensionId),
                                          insulation);
  }
  for (int i = 0; i < counts[5]; ++i) {
    std::string setName;
    if (!reader.Text(setName)) return false;
    setNames.insert(setNames.end(), std::move(setName));
  }
  if (!proportions->ReadFirstBlock(reader)) return false;
  if (version >= kSecondBlockVersion) {
    if (!proportions->ReadSecondBlock(reader) ||
        !reader.Take(pDimensionGroups->InFields(reader.Filer())))
      return false;
  }
  if (version >= kSetGroupsVersion && !reader.Take(pSetGroups->InFields(reader.Filer())))
    return false;
  if (version >= kJointGroupsVersion && !(ReadJointGroups(reader) && ReadClassMeasures(reader)))
    return false;
  if (version >= kDefinitionsVersion && !ReadProductDefinitions(reader)) return false;
  if (version >= kSetGroupsVersion &&
      !(ReadGrillDimensions(reader) && proportions->ReadThirdBlock(reader)))
    return false;
  if (version >= kValuePairsVersion && !reader.DoublePairs(valuePairs)) return false;
  if (version >= kArtNrsVersion) {
    int count = 0;
    if (!reader.Count(count)) return false;
    reader.Reserve(dimensionArtNrs, count, kTextPairBytes);
    for (int i = 0; i < count; ++i) {
      std::string dimensionId;
      std::string artNr;
      if (!reader.Text(dimensionId) || !reader.Text(artNr)) return false;
      dimensionArtNrs.Append(std::move(dimensionId), std::move(artNr));
    }
  }
  return true;
}

bool MvProductBuilder::ReadGroupRecords(MvCatalogueReader& reader, int version, int count) {
  std::map<std::string, RecordClass> classes;
  reader.Reserve(classProducts, count, kGroupRecordBytes);
  reader.Reserve(groupInfos, count, kGroupRecordBytes);
  const auto readRecord = [&] {
    std::string productId;
    GroupInfo record;
    if (!(reader.Text(productId) && reader.Text(record.className) && reader.Bool(record.female) &&
          reader.Int(record.priority) && reader.Text(record.setName) &&
          reader.Text(record.description)))
      return false;
    if (version >= kJointGroupsVersion && !reader.Text(record.jointGroupName)) return false;
    if (version >= kPictureVersion && !reader.Text(record.picture)) return false;
    if (version >= kCodePatternVersion && !reader.Text(record.codePattern)) return false;
    if (version >= kMakerVersion && !reader.Text(record.maker)) return false;
    if (version >= kGroupArtNrVersion && !reader.Text(record.artNr)) return false;
    RecordClass& recordClass = RecordClassOf(classes, record.className);
    // An empty pattern is registered too: the class keeps the first pattern of an id.
    if (recordClass.prototype) recordClass.prototype->SetProductCodePattern(productId, record.codePattern);
    recordClass.productIds.push_back(productId);
    if (record.priority > 0) AppendLink(prioritySets, recordClass.lastPriority, record.className, record.setName);
    // A repeated product id: the later record's fields replace the earlier ones, while
    // the class links keep both.
    groupInfos.Append(std::move(productId), std::move(record));
    return true;
  };
  bool whole = true;
  for (int i = 0; i < count && whole; ++i) whole = readRecord();
  // The links of the records read whole, also when a later one could not be read.
  for (auto& [className, recordClass] : classes) {
    for (std::string& productId : recordClass.productIds) classProducts.Append(className, std::move(productId));
  }
  return whole;
}

bool MvProductBuilder::ReadJointGroups(MvCatalogueReader& reader) {
  jointGroups.clear();
  int count = 0;
  if (!reader.Count(count)) return false;
  for (int i = 0; i < count; ++i) {
    std::string name;
    std::vector<std::string> jointClasses;
    if (!reader.Text(name) || !ReadTexts(reader, jointClasses)) return false;
    // A repeated name appends its joints to the first list.
    std::vector<std::string>& list = jointGroups[name];
    list.insert(list.end(), std::make_move_iterator(jointClasses.begin()),
                std::make_move_iterator(jointClasses.end()));
  }
  return true;
}

bool MvProductBuilder::ReadClassMeasures(MvCatalogueReader& reader) {
  classMeasures.clear();
  int count = 0;
  if (!reader.Count(count)) return false;
  for (int i = 0; i < count; ++i) {
    std::string className;
    int m = 0;
    if (!reader.Text(className) || !reader.Count(m)) return false;
    std::vector<MeasureInfo> measures;
    reader.Reserve(measures, m, kMeasureBytes);
    for (int j = 0; j < m; ++j) {
      MeasureInfo& measure = measures.emplace_back();
      if (!reader.Text(measure.name) || !reader.Bool(measure.indexing)) return false;
    }
    std::vector<MeasureInfo>& list = classMeasures[className];
    list.insert(list.end(), std::make_move_iterator(measures.begin()),
                std::make_move_iterator(measures.end()));
  }
  return true;
}

bool MvProductBuilder::ReadProductDefinitions(MvCatalogueReader& reader) {
  int count = 0;
  if (!reader.Count(count)) return false;
  for (int i = 0; i < count; ++i) {
    auto definition = std::make_unique<MvProductDefinition>();
    if (!reader.Text(definition->Name) || !ReadTexts(reader, definition->Expressions))
      return false;
    // A repeated name keeps the first definition; the later one is not kept at all.
    const auto [entry, added] = productDefinitions.try_emplace(definition->Name, nullptr);
    if (added) entry->second = KeepDefinition(std::move(definition));
  }
  return true;
}

bool MvProductBuilder::ReadGrillDimensions(MvCatalogueReader& reader) {
  // The records of the file replace those of an earlier read instead of adding to them.
  grillDimensions.clear();
  int count = 0;
  if (!reader.Count(count)) return false;
  for (int i = 0; i < count; ++i) {
    auto grill = std::make_unique<MvGrillDimension>();
    if (!reader.Take(grill->InFields(reader.Filer()))) return false;
    grillDimensions.push_back(std::move(grill));
  }
  return true;
}

void MvProductBuilder::OutFields(MvFiler* filer) {
  filer->WriteItem(std::string(kClassHeader));
  filer->WriteItem(kFileVersion);
  for (std::size_t count : {dimensionParams.size(), productDimensions.size(),
                            typeDescriptions.size(), groupInfos.size(),
                            dimensionInsulations.size(), setNames.size()})
    filer->WriteItem(static_cast<int>(count));
  for (const auto& [dimensionId, values] : dimensionParams) {
    filer->WriteItem(dimensionId);
    filer->WriteItem(static_cast<int>(values.size()));
    for (double value : values) filer->WriteItem(value);
  }
  for (const auto& [productId, dimensionId] : productDimensions) {
    filer->WriteItem(productId);
    filer->WriteItem(dimensionId);
  }
  for (const auto& [className, description] : typeDescriptions) {
    filer->WriteItem(className);
    filer->WriteItem(description);
  }
  for (const auto& [productId, record] : groupInfos) {
    filer->WriteItem(productId);
    filer->WriteItem(record.className);
    filer->WriteItem(record.female);
    filer->WriteItem(static_cast<int>(record.priority));
    filer->WriteItem(record.setName);
    filer->WriteItem(record.description);
    filer->WriteItem(record.jointGroupName);
    filer->WriteItem(record.picture);
    filer->WriteItem(record.codePattern);
    filer->WriteItem(record.maker);
    filer->WriteItem(record.artNr);
  }
  for (const auto& [dimensionId, insulation] : dimensionInsulations) {
    filer->WriteItem(dimensionId);
    filer->WriteItem(insulation.external);
    filer->WriteItem(insulation.thickness);
  }
  for (const std::string& setName : setNames) filer->WriteItem(setName);
  proportions->WriteFirstBlock(filer);
  proportions->WriteSecondBlock(filer);
  pDimensionGroups->OutFields(filer);
  pSetGroups->OutFields(filer);
  filer->WriteItem(static_cast<int>(jointGroups.size()));
  for (const auto& [name, jointClasses] : jointGroups) {
    filer->WriteItem(name);
    WriteTexts(filer, jointClasses);
  }
  filer->WriteItem(static_cast<int>(classMeasures.size()));
  for (const auto& [className, measures] : classMeasures) {
    filer->WriteItem(className);
    filer->WriteItem(static_cast<int>(measures.size()));
    for (const MeasureInfo& measure : measures) {
      filer->WriteItem(measure.name);
      filer->WriteItem(measure.indexing);
    }
  }
  filer->WriteItem(static_cast<int>(productDefinitions.size()));
  for (const auto& [name, definition] : productDefinitions) {
    filer->WriteItem(name);
    WriteTexts(filer, definition ? definition->Expressions : std::vector<std::string>());
  }
  filer->WriteItem(static_cast<int>(grillDimensions.size()));
  for (const auto& grill : grillDimensions) grill->OutFields(filer);
  proportions->WriteThirdBlock(filer);
  WriteDoublePairs(filer, valuePairs);
  filer->WriteItem(static_cast<int>(dimensionArtNrs.size()));
  for (const auto& [dimensionId, artNr] : dimensionArtNrs) {
    filer->WriteItem(dimensionId);
    filer->WriteItem(artNr);
  }
}

MvDef::ErrorStatus MvProductBuilder::ReadFile(const std::string& path) {
  MvFileFiler filer;
  const MvDef::ErrorStatus opened = filer.SetFileName(path.c_str(), MvFileFiler::eRead);
  if (opened != MvDef::eOk) return opened;
  InFields(&filer);
  // The file ends after its last item; the module never writes the catalogue back, so
  // what follows is left unread, and said.
  if (readStatus == MvDef::eOk) MvEndsAfterLastItem(filer, "catalogue", path, "they were not read");
  return readStatus;
}

MvDef::ErrorStatus MvProductBuilder::WriteFile(const std::string& path) {
  MvFileFiler filer;
  if (filer.SetFileName(path.c_str(), MvFileFiler::eWrite) != MvDef::eOk) return filer.Status();
  OutFields(&filer);
  filer.Close();
  return filer.Status();
}
