/*
 * Turns the JSON text of a catalogue into the tables of a product builder, and those tables back
 * into JSON. Read parses the whole text and then fills the builder in a set order, because groups
 * look up the set names and the closing check needs groups, sizes and class measures together.
 * Errors are thrown as std::runtime_error with the place in the document; entries read before the
 * error stay in the builder. Text is UTF-8 in the JSON and Windows-1252 in the builder. Write
 * walks the same tables and uses the key names that the reader knows.
 */
#include "MvCatalogueJson.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "selector/MvProductBuilder.h"
#include "catalogue/MvProportions.h"
#include "dataproduct/MvProductDefinition.h"
#include "filing/MvCopyFiler.h"
#include "joint/MvDimensionGroupManager.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/MvSetGroupManager.h"
#include "util/MvJson.h"
#include "win/WinCodePage.h"

namespace {

using rapidjson::Value;
using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// The place is a dotted path such as "groups.X.sizes". Since this never returns, functions with a
// result, like Integer, may end in a call to it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

// --- reading --------------------------------------------------------------------------

// An object whose member names are all different. RapidJSON keeps every member of a
// repeated name and lookups find the first, so a repeated key would otherwise lose what
// the later member says without a word (or, for a product id, merge two records).
const Value& DistinctObject(const Value& value, const std::string& where) {
  if (!value.IsObject()) Fail(where, "an object is expected");
  // The set belongs to one object, so the same key may occur again in another object or in a
  // nested one. Its views point into the document and copy nothing.
  std::set<std::string_view> seen;
  for (const auto& member : value.GetObject()) {
    const std::string_view name(member.name.GetString(), member.name.GetStringLength());
    if (!seen.insert(name).second) Fail(where, "repeated key \"" + std::string(name) + "\"");
  }
  return value;
}

// The members of an object, refusing any name not in the list (a misspelt key would
// otherwise be dropped without a word).
const Value& Object(const Value& value, const std::string& where,
                    std::initializer_list<const char*> known) {
  for (const auto& member : DistinctObject(value, where).GetObject()) {
    bool found = false;
    for (const char* name : known) found = found || member.name.GetString() == std::string(name);
    if (!found) Fail(where, std::string("unknown key \"") + member.name.GetString() + "\"");
  }
  // Handing back the same value lets a caller check an object and use it in one expression, as
  // ReadSize does for the insulation.
  return value;
}

const Value& Array(const Value& value, const std::string& where) {
  if (!value.IsArray()) Fail(where, "an array is expected");
  return value;
}

// A catalogue text: the JSON text in Windows-1252; a character the code page lacks or
// a zero (which would end the text in the file) is refused.
std::string Text(const Value& value, const std::string& where) {
  if (!value.IsString()) Fail(where, "a text is expected");
  const std::wstring wide = win::Utf8ToWide(std::string(value.GetString(), value.GetStringLength()));
  std::string text;
  text.reserve(wide.size());
  for (wchar_t ch : wide) {
    unsigned char byte = 0;
    if (ch == 0 || !win::WideToCp1252(ch, byte)) Fail(where, "a character outside Windows-1252");
    text.push_back(static_cast<char>(byte));
  }
  return text;
}

// The added " key" tells in the message that the member's name is at fault and not its value.
std::string Key(const Value& name, const std::string& where) { return Text(name, where + " key"); }

double Number(const Value& value, const std::string& where) {
  // Integers pass as well, and so do NaN and the infinities, which the parser is told to accept. A
  // caller that needs a finite or positive number must check that itself.
  if (!value.IsNumber()) Fail(where, "a number is expected");
  return value.GetDouble();
}

bool Flag(const Value& value, const std::string& where) {
  if (!value.IsBool()) Fail(where, "true or false is expected");
  return value.GetBool();
}

int Integer(const Value& value, const std::string& where) {
  // 2147483648 gets the "out of range" message because it is whole but too wide. 1.5 falls through
  // to the last line, and so does 1.0, which the parser stores as a double.
  if (value.IsInt()) return value.GetInt();
  // A whole number that the file's 32-bit field cannot hold.
  if (value.IsInt64() || value.IsUint64()) Fail(where, "out of range");
  Fail(where, "a whole number is expected");
}

std::vector<double> Numbers(const Value& value, const std::string& where) {
  std::vector<double> numbers;
  for (const Value& item : Array(value, where).GetArray()) numbers.push_back(Number(item, where));
  return numbers;
}

std::vector<std::string> Texts(const Value& value, const std::string& where) {
  std::vector<std::string> texts;
  for (const Value& item : Array(value, where).GetArray()) texts.push_back(Text(item, where));
  return texts;
}

// A pair written as a two-element array.
const Value& Pair(const Value& value, const std::string& where) {
  // Only the shape is checked here; the caller checks the type of both elements when it reads
  // them.
  if (!value.IsArray() || value.Size() != 2) Fail(where, "a pair [a, b] is expected");
  return value;
}

// Calls each(key, value, where) for every member of an object-valued table.
template <class Each>
void ForEachEntry(const Value& table, const std::string& where, Each each) {
  for (const auto& member : DistinctObject(table, where).GetObject()) {
    // Keys pass through the same conversion as other texts, so the builder's tables and the path
    // handed to the callback both hold Windows-1252.
    const std::string key = Key(member.name, where);
    each(key, member.value, where + "." + key);
  }
}

// A registered class whose objects are products (the catalogue makes its products by
// class name from the class registry).
bool IsProductClass(const std::string& name) {
  // The class's prototype is cast instead of a new object. A name that is not registered and a
  // class that is no product both give false.
  MvObjectClass* descriptor = MvObjectClass::Get(name.c_str());
  return descriptor != nullptr && MvProduct::Cast(descriptor->GetPrototype()) != nullptr;
}

void ReadGroup(MvProductBuilder& builder, const std::string& productId, const Value& value,
               const std::string& where) {
  // Only "class" and "sizes" are required. The record is filled locally, and the builder gets it
  // after all checks, so a refused group leaves no entry behind.
  Object(value, where, {"class", "set", "description", "female", "priority", "jointGroup",
                        "codePattern", "picture", "maker", "artNr", "sizes"});
  MvProductBuilder::GroupInfo record;
  // Pairs each key with the field it fills. An absent key leaves the field as GroupInfo
  // initializes it, and a new text field needs its key both here and in the list of known names
  // above.
  const std::pair<const char*, std::string*> texts[] = {
      {"class", &record.className},     {"set", &record.setName},
      {"description", &record.description}, {"jointGroup", &record.jointGroupName},
      {"codePattern", &record.codePattern}, {"picture", &record.picture},
      {"maker", &record.maker},         {"artNr", &record.artNr}};
  for (const auto& [name, field] : texts)
    if (value.HasMember(name)) *field = Text(value[name], where + "." + name);
  if (value.HasMember("female")) record.female = Flag(value["female"], where + ".female");
  if (value.HasMember("priority")) record.priority = Integer(value["priority"], where + ".priority");
  // A group the catalogue could make no product from is refused rather than filed.
  if (!value.HasMember("class")) Fail(where + ".class", "missing");
  if (!IsProductClass(record.className))
    Fail(where + ".class", "unknown product class \"" + std::string(value["class"].GetString()) + "\"");
  // An absent or empty set name means no set and is allowed; any other must be among the set
  // names, which ReadDocument therefore reads first.
  if (!record.setName.empty() && !builder.setNames.contains(record.setName))
    Fail(where + ".set", "unknown set \"" + std::string(value["set"].GetString()) + "\"");
  if (!value.HasMember("sizes")) Fail(where + ".sizes", "missing");
  const std::vector<std::string> sizes = Texts(value["sizes"], where + ".sizes");
  if (sizes.empty()) Fail(where + ".sizes", "no size given");
  builder.groupInfos[productId] = record;
  // Adds one link per size under the same product id. A size listed twice is not noticed here but
  // in CheckGroupSizes.
  for (const std::string& dimensionId : sizes) builder.productDimensions.emplace(productId, dimensionId);
}

void ReadSize(MvProductBuilder& builder, const std::string& dimensionId, const Value& value,
              const std::string& where) {
  // The three parts go to three separate tables, each only if present. A size written as {} thus
  // leaves no trace in the builder, though CheckGroupSizes still finds its entry in the document.
  Object(value, where, {"params", "artNr", "insulation"});
  if (value.HasMember("params"))
    builder.dimensionParams.emplace(dimensionId, Numbers(value["params"], where + ".params"));
  if (value.HasMember("artNr"))
    builder.dimensionArtNrs.emplace(dimensionId, Text(value["artNr"], where + ".artNr"));
  if (value.HasMember("insulation")) {
    const std::string at = where + ".insulation";
    const Value& insulation = Object(value["insulation"], at, {"external", "thickness"});
    // Either key may be missing; its field then keeps the initial value of DefaultInsulation.
    MvProductBuilder::DefaultInsulation entry;
    if (insulation.HasMember("external")) entry.external = Flag(insulation["external"], at);
    if (insulation.HasMember("thickness")) entry.thickness = Number(insulation["thickness"], at);
    builder.dimensionInsulations[dimensionId] = entry;
  }
}

void ReadProportions(MvProductBuilder& builder, const Value& value) {
  const std::string where = "proportions";
  // Starts from the values the builder already has, so a catalogue needs to name only those it
  // changes.
  MvProportionValues millimetres = builder.Proportions().Millimetres();
  for (const auto& member : DistinctObject(value, where).GetObject()) {
    const std::string name = member.name.GetString();
    if (name == "circMinLengths") {
      std::map<double, double> lengths;
      for (const Value& pair : Array(member.value, where + ".circMinLengths").GetArray()) {
        Pair(pair, where + ".circMinLengths");
        // A diameter given twice keeps its first length, as emplace does not replace an entry of
        // the map.
        lengths.emplace(Number(pair[0], where), Number(pair[1], where));
      }
      // The lengths replace the earlier map as a whole and are not merged into it, unlike the
      // single values below.
      builder.Proportions().SetCircMinLengths(std::move(lengths));
      continue;
    }
    bool found = false;
    for (const MvProportions::FiledValue& filed : MvProportions::FiledValues()) {
      if (name != filed.name) continue;
      // Each filed value pairs a JSON name with a pointer to a member, so this one line serves
      // every plain number.
      millimetres.*filed.member = Number(member.value, where + "." + name);
      found = true;
    }
    if (!found) Fail(where, "unknown key \"" + name + "\"");
  }
  // The copy is put back only after every key was accepted; an unknown key throws before this and
  // leaves the builder's single values unchanged.
  builder.Proportions().SetMillimetres(millimetres);
}

void ReadGrille(MvProductBuilder& builder, const Value& value, const std::string& where) {
  Object(value, where, {"name", "length1", "length2", "height", "width", "extra", "flag"});
  // The pointer owns the entry until the move at the end, so a throw from one of the readers frees
  // it and adds nothing to the list.
  auto grill = std::make_unique<MvGrillDimension>();
  if (value.HasMember("name")) grill->name = Text(value["name"], where + ".name");
  const std::pair<const char*, double*> numbers[] = {
      {"length1", &grill->length1}, {"length2", &grill->length2}, {"height", &grill->height},
      {"width", &grill->width},     {"extra", &grill->extra}};
  for (const auto& [name, field] : numbers)
    if (value.HasMember(name)) *field = Number(value[name], where + "." + name);
  if (value.HasMember("flag")) grill->flag = Flag(value["flag"], where + ".flag");
  builder.grillDimensions.push_back(std::move(grill));
}

void ReadSetGroup(MvProductBuilder& builder, const std::string& name, const Value& value,
                  const std::string& where) {
  Object(value, where, {"firstText", "secondText", "option", "thirdText", "insulationThickness",
                        "liningThickness"});
  // The group is created in the manager at once and filled in place, so a bad field further down
  // leaves a partly filled group behind. Absent keys keep what the group already holds.
  MvSetGroup& group = *builder.pSetGroups->AddGroup(name);
  const std::pair<const char*, std::string*> texts[] = {{"firstText", &group.firstText},
                                                        {"secondText", &group.secondText},
                                                        {"thirdText", &group.thirdText}};
  for (const auto& [key, field] : texts)
    if (value.HasMember(key)) *field = Text(value[key], where + "." + key);
  if (value.HasMember("option")) group.option = Flag(value["option"], where + ".option");
  if (value.HasMember("insulationThickness"))
    group.insulationThickness = Number(value["insulationThickness"], where);
  if (value.HasMember("liningThickness"))
    group.liningThickness = Number(value["liningThickness"], where);
}

// A measure of a product's cross-section, which a product of no size cannot have.
bool IsSectionMeasure(const std::string& name) {
  // "a" and "b" must match as whole names, so "angle" is no section measure. The others match by
  // their beginning, which takes in numbered names such as "width2".
  return name == "a" || name == "b" || name.starts_with("diameter") || name.starts_with("width") ||
         name.starts_with("height");
}

// Each size a group names has its entry, one group only, at least the parameters its
// class reads (its measures, where the catalogue lists them) and a positive section.
void CheckGroupSizes(const Value& root, const MvProductBuilder& builder) {
  // Maps each size to the group that named it first.
  std::map<std::string, std::string> groupOf;
  for (const auto& group : root["groups"].GetObject()) {
    const std::string productId = group.name.GetString();
    const std::string where = "groups." + productId + ".sizes";
    const MvProductBuilder::GroupInfo& record = builder.groupInfos.at(productId);
    const auto measures = builder.classMeasures.find(record.className);
    for (const Value& item : group.value["sizes"].GetArray()) {
      const std::string dimensionId = item.GetString();
      const auto [seen, first] = groupOf.emplace(dimensionId, productId);
      // This also catches a size listed twice in one group; the message then names that same
      // group.
      if (!first) Fail(where, "the size \"" + dimensionId + "\" is in the group \"" + seen->second + "\" too");
      if (!root.HasMember("sizes") || !root["sizes"].HasMember(item)) {
        Fail(where, "the size \"" + dimensionId + "\" has no entry in sizes");
      }
      // For a class without listed measures the needed number of parameters is unknown, so its
      // sizes are checked no further.
      if (measures == builder.classMeasures.end()) continue;
      const std::string at = "sizes." + dimensionId + ".params";
      const auto params = builder.dimensionParams.find(dimensionId);
      const size_t count = params == builder.dimensionParams.end() ? 0 : params->second.size();
      // A size without "params" counts as having none. More parameters than measures are accepted:
      // with three measures, two parameters are refused and four are not.
      if (count < measures->second.size()) {
        Fail(at, std::to_string(count) + " parameters, but " + record.className + " reads " +
                     std::to_string(measures->second.size()));
      }
      // Parameter i belongs to measure i. The count was checked above, so the index is in range,
      // and with no measures the loop does not touch the parameters at all.
      for (size_t i = 0; i < measures->second.size(); ++i) {
        const std::string& name = measures->second[i].name;
        // The negated comparison refuses NaN too, which "<= 0.0" would let through.
        if (IsSectionMeasure(name) && !(params->second[i] > 0.0)) {
          Fail(at + "[" + std::to_string(i) + "]", "the " + name + " must be greater than 0");
        }
      }
    }
  }
}

void ReadDocument(const Value& root, MvProductBuilder& builder) {
  Object(root, "document",
         {"typeDescriptions", "setNames", "groups", "links", "sizes", "proportions",
          "dimensionGroups", "setGroups", "jointGroups", "classMeasures", "definitions",
          "grilles", "valuePairs"});
  // A table missing from the document is skipped, so its part of the builder stays as it was.
  const auto table = [&root](const char* name, auto each) {
    if (root.HasMember(name)) ForEachEntry(root[name], name, each);
  };
  table("typeDescriptions", [&](const std::string& key, const Value& v, const std::string& at) {
    builder.typeDescriptions.emplace(key, Text(v, at));
  });
  // Groups name their sets, so a catalogue of groups without the set names is refused
  // for that before any group's set is.
  if (root.HasMember("groups") && !root.HasMember("setNames")) Fail("setNames", "missing");
  if (root.HasMember("setNames"))
    for (const std::string& name : Texts(root["setNames"], "setNames")) builder.setNames.insert(name);
  // Must follow the set names, because ReadGroup looks its set up in the builder.
  table("groups", [&](const std::string& key, const Value& v, const std::string& at) {
    ReadGroup(builder, key, v, at);
  });
  // Links fill the same table as the sizes inside groups; Write uses this key for product ids that
  // have no group record.
  table("links", [&](const std::string& key, const Value& v, const std::string& at) {
    for (const std::string& dimensionId : Texts(v, at))
      builder.productDimensions.emplace(key, dimensionId);
  });
  table("sizes", [&](const std::string& key, const Value& v, const std::string& at) {
    ReadSize(builder, key, v, at);
  });
  if (root.HasMember("proportions")) ReadProportions(builder, root["proportions"]);
  table("dimensionGroups", [&](const std::string& key, const Value& v, const std::string& at) {
    // The group takes its lists as the file holds them, through its own reader.
    MvCopyFiler lists;
    // The layout is the number of lists, then for each list its length and its values: [[1, 2],
    // [3]] is written as 2, 2, 1.0, 2.0, 1, 3.0. The counts are written as int and the values as
    // double.
    lists.WriteItem(static_cast<int>(Array(v, at).Size()));
    for (const Value& list : v.GetArray()) {
      const std::vector<double> values = Numbers(list, at);
      lists.WriteItem(static_cast<int>(values.size()));
      for (double value : values) lists.WriteItem(value);
    }
    if (builder.pDimensionGroups->AddGroup(key)->InFields(&lists, 1) != MvDef::eOk)
      Fail(at, "unreadable");
  });
  table("setGroups", [&](const std::string& key, const Value& v, const std::string& at) {
    ReadSetGroup(builder, key, v, at);
  });
  table("jointGroups", [&](const std::string& key, const Value& v, const std::string& at) {
    builder.jointGroups.emplace(key, Texts(v, at));
  });
  table("classMeasures", [&](const std::string& key, const Value& v, const std::string& at) {
    std::vector<MvProductBuilder::MeasureInfo> measures;
    for (const Value& pair : Array(v, at).GetArray()) {
      Pair(pair, at);
      // The order of the pairs matters, because CheckGroupSizes matches measure and parameter by
      // position.
      measures.push_back({Text(pair[0], at), Flag(pair[1], at)});
    }
    builder.classMeasures.emplace(key, std::move(measures));
  });
  table("definitions", [&](const std::string& key, const Value& v, const std::string& at) {
    auto definition = std::make_unique<MvProductDefinition>();
    definition->Name = key;
    definition->Expressions = Texts(v, at);
    // A definition already present under the name wins, and the new one is freed with its pointer.
    // Otherwise KeepDefinition takes over the object and the table holds a plain pointer to it.
    if (!builder.productDefinitions.contains(key))
      builder.productDefinitions[key] = builder.KeepDefinition(std::move(definition));
  });
  if (root.HasMember("grilles"))
    for (const Value& grille : Array(root["grilles"], "grilles").GetArray())
      ReadGrille(builder, grille, "grilles");
  if (root.HasMember("valuePairs"))
    for (const Value& pair : Array(root["valuePairs"], "valuePairs").GetArray()) {
      Pair(pair, "valuePairs");
      builder.valuePairs.emplace(Number(pair[0], "valuePairs"), Number(pair[1], "valuePairs"));
    }
  // Comes last, since it compares the groups with sizes and class measures that are read after
  // them.
  if (root.HasMember("groups")) CheckGroupSizes(root, builder);
}

// The line and column (both from 1; columns count characters, not bytes) of a byte
// offset into the UTF-8 text.
std::pair<std::size_t, std::size_t> LineAndColumn(const std::string& text, std::size_t offset) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      ++line;
      column = 1;
    } else if ((byte & 0xC0) != 0x80) {
      // Bytes of the form 10xxxxxx continue a character already counted and are passed over.
      ++column;
    }
  }
  return {line, column};
}

// --- writing --------------------------------------------------------------------------

// Numbers are written in their shortest form that reads back exactly; NaN and the
// infinities, which JSON lacks, in the spelling the reader accepts.
void PutNumber(Writer& writer, double number) {
  if (std::isfinite(number)) {
    // RapidJSON's Double writes nothing for NaN or an infinity unless a write flag is set, which
    // would leave a key without a value; hence the branch below.
    writer.Double(number);
    return;
  }
  const char* text = std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
  // RawValue copies the text without quotes, so the parser reads it back as a number and not as a
  // string.
  writer.RawValue(text, static_cast<rapidjson::SizeType>(std::strlen(text)), rapidjson::kNumberType);
}

void PutText(Writer& writer, const std::string& text) {
  const std::string utf8 = win::WideToUtf8(win::AnsiToWide(text));
  // The length is in UTF-8 bytes, which can be more than the characters of the Windows-1252 text.
  writer.String(utf8.c_str(), static_cast<rapidjson::SizeType>(utf8.size()));
}

void PutKey(Writer& writer, const std::string& key) {
  const std::string utf8 = win::WideToUtf8(win::AnsiToWide(key));
  // Key instead of String marks this as a member name; one value must follow before the next key.
  writer.Key(utf8.c_str(), static_cast<rapidjson::SizeType>(utf8.size()));
}

void PutTexts(Writer& writer, const std::vector<std::string>& texts) {
  writer.StartArray();
  for (const std::string& text : texts) PutText(writer, text);
  writer.EndArray();
}

void PutNumbers(Writer& writer, std::initializer_list<double> numbers) {
  writer.StartArray();
  for (double number : numbers) PutNumber(writer, number);
  writer.EndArray();
}

// Writes a table as an object, one member per entry.
template <class Map, class Each>
void PutTable(Writer& writer, const char* name, const Map& map, Each each) {
  writer.Key(name);
  writer.StartObject();
  for (const auto& [key, value] : map) {
    PutKey(writer, key);
    // The callback must write exactly one value, a whole array or object included, or keys and
    // values would get out of step.
    each(value);
  }
  writer.EndObject();
}

void PutGroup(Writer& writer, const MvProductBuilder& builder, const std::string& productId,
              const MvProductBuilder::GroupInfo& record) {
  writer.StartObject();
  const std::pair<const char*, const std::string*> texts[] = {
      {"class", &record.className},         {"set", &record.setName},
      {"description", &record.description}, {"jointGroup", &record.jointGroupName},
      {"codePattern", &record.codePattern}, {"picture", &record.picture},
      {"maker", &record.maker},             {"artNr", &record.artNr}};
  for (const auto& [name, field] : texts) {
    // Empty texts, a false "female" and a zero priority are left out; on reading, an absent key
    // leaves the field as GroupInfo initializes it.
    if (field->empty()) continue;
    writer.Key(name);
    PutText(writer, *field);
  }
  if (record.female) {
    writer.Key("female");
    writer.Bool(true);
  }
  if (record.priority != 0) {
    writer.Key("priority");
    writer.Int(record.priority);
  }
  // The links of one product stand side by side in the sorted table, so the range gives all its
  // sizes in their stored order.
  const auto [first, last] = builder.productDimensions.equal_range(productId);
  if (first != last) {
    writer.Key("sizes");
    writer.StartArray();
    for (auto link = first; link != last; ++link) PutText(writer, link->second);
    writer.EndArray();
  }
  writer.EndObject();
}

void PutSizes(Writer& writer, const MvProductBuilder& builder) {
  // Every dimension id that has parameters, an article number or an insulation.
  std::set<std::string> ids;
  for (const auto& entry : builder.dimensionParams) ids.insert(entry.first);
  for (const auto& entry : builder.dimensionArtNrs) ids.insert(entry.first);
  for (const auto& entry : builder.dimensionInsulations) ids.insert(entry.first);
  writer.Key("sizes");
  writer.StartObject();
  // An id may be missing from up to two of the three tables, so each part is looked up and written
  // only if found. The set puts the ids in order and names each once.
  for (const std::string& id : ids) {
    PutKey(writer, id);
    writer.StartObject();
    if (const auto params = builder.dimensionParams.find(id); params != builder.dimensionParams.end()) {
      writer.Key("params");
      writer.StartArray();
      for (double value : params->second) PutNumber(writer, value);
      writer.EndArray();
    }
    if (const auto artNr = builder.dimensionArtNrs.find(id); artNr != builder.dimensionArtNrs.end()) {
      writer.Key("artNr");
      PutText(writer, artNr->second);
    }
    if (const auto insulation = builder.dimensionInsulations.find(id);
        insulation != builder.dimensionInsulations.end()) {
      writer.Key("insulation");
      writer.StartObject();
      writer.Key("external");
      writer.Bool(insulation->second.external);
      writer.Key("thickness");
      PutNumber(writer, insulation->second.thickness);
      writer.EndObject();
    }
    writer.EndObject();
  }
  writer.EndObject();
}

void PutProportions(Writer& writer, const MvProportions& proportions) {
  writer.Key("proportions");
  writer.StartObject();
  // Reader and writer share this list, so a value added to it is both read and written with no
  // change here.
  for (const MvProportions::FiledValue& filed : MvProportions::FiledValues()) {
    writer.Key(filed.name);
    PutNumber(writer, proportions.Millimetres().*filed.member);
  }
  writer.Key("circMinLengths");
  writer.StartArray();
  // Each entry becomes a pair [diameter, length], the form ReadProportions expects.
  for (const auto& [diameter, length] : proportions.CircMinLengths()) PutNumbers(writer, {diameter, length});
  writer.EndArray();
  writer.EndObject();
}

void PutGrille(Writer& writer, const MvGrillDimension& grill) {
  writer.StartObject();
  writer.Key("name");
  PutText(writer, grill.name);
  // All five numbers are written, zeros included. The reader finds them by name, so their order
  // affects only the look of the text.
  for (const auto& [name, value] :
       {std::pair{"length1", grill.length1}, std::pair{"length2", grill.length2},
        std::pair{"height", grill.height}, std::pair{"width", grill.width},
        std::pair{"extra", grill.extra}}) {
    writer.Key(name);
    PutNumber(writer, value);
  }
  writer.Key("flag");
  writer.Bool(grill.flag);
  writer.EndObject();
}

}  // namespace

void MvCatalogueJson::Read(const std::string& json, MvProductBuilder& builder) {
  rapidjson::Document document;
  // Full precision makes the parser give the nearest double, without which the shortest form
  // written by PutNumber might not read back exactly. The other flags accept NaN and the
  // infinities and refuse malformed UTF-8.
  constexpr unsigned kFlags = rapidjson::kParseFullPrecisionFlag | rapidjson::kParseNanAndInfFlag |
                              rapidjson::kParseValidateEncodingFlag;
  document.Parse<kFlags>(json.c_str(), json.size());
  if (document.HasParseError()) {
    // The parser reports a byte offset, which is turned into a line and column for the message.
    const auto [line, column] = LineAndColumn(json, document.GetErrorOffset());
    Fail("line " + std::to_string(line) + ", column " + std::to_string(column),
         rapidjson::GetParseError_En(document.GetParseError()));
  }
  try {
    ReadDocument(document, builder);
  } catch (const std::logic_error& error) {
    // Library errors such as std::out_of_range are logic errors and are turned into the one type
    // that callers need to catch. What Fail throws is a runtime_error, so it passes this handler
    // with its own place intact.
    Fail("document", error.what());
  }
}

std::string MvCatalogueJson::Write(const MvProductBuilder& builder) {
  rapidjson::StringBuffer buffer;
  Writer writer(buffer);
  writer.SetIndent(' ', 2);
  // Arrays stay on one line, so a size's parameters do not take a line for each number.
  writer.SetFormatOptions(rapidjson::kFormatSingleLineArray);
  writer.StartObject();
  PutTable(writer, "typeDescriptions", builder.typeDescriptions,
           [&](const std::string& text) { PutText(writer, text); });
  writer.Key("setNames");
  writer.StartArray();
  for (const std::string& name : builder.setNames) PutText(writer, name);
  writer.EndArray();
  writer.Key("groups");
  writer.StartObject();
  // PutTable hands its callback the value alone, but PutGroup also needs the product id to find
  // the sizes, so this table has its own loop.
  for (const auto& [productId, record] : builder.groupInfos) {
    PutKey(writer, productId);
    PutGroup(writer, builder, productId, record);
  }
  writer.EndObject();
  // Links of product ids without a record have no group to stand in.
  std::map<std::string, std::vector<std::string>> orphanLinks;
  for (const auto& [productId, dimensionId] : builder.productDimensions)
    if (!builder.groupInfos.contains(productId)) orphanLinks[productId].push_back(dimensionId);
  // The "links" key appears only when there is such a product id.
  if (!orphanLinks.empty())
    PutTable(writer, "links", orphanLinks,
             [&](const std::vector<std::string>& ids) { PutTexts(writer, ids); });
  PutSizes(writer, builder);
  PutProportions(writer, builder.Proportions());
  writer.Key("dimensionGroups");
  writer.StartObject();
  for (const auto& [name, group] : builder.pDimensionGroups->GetGroups()) {
    PutKey(writer, name);
    writer.StartArray();
    // Each column becomes one inner array, matching the lists that ReadDocument passes to the
    // group's own reader.
    for (const MvDimensionGroup::Column& column : group.GetColumns()) {
      writer.StartArray();
      for (double value : column) PutNumber(writer, value);
      writer.EndArray();
    }
    writer.EndArray();
  }
  writer.EndObject();
  PutTable(writer, "setGroups", builder.pSetGroups->GetGroups(), [&](const MvSetGroup& group) {
             writer.StartObject();
             writer.Key("firstText");
             PutText(writer, group.firstText);
             writer.Key("secondText");
             PutText(writer, group.secondText);
             writer.Key("option");
             writer.Bool(group.option);
             writer.Key("thirdText");
             PutText(writer, group.thirdText);
             writer.Key("insulationThickness");
             PutNumber(writer, group.insulationThickness);
             writer.Key("liningThickness");
             PutNumber(writer, group.liningThickness);
             writer.EndObject();
           });
  PutTable(writer, "jointGroups", builder.jointGroups,
           [&](const std::vector<std::string>& names) { PutTexts(writer, names); });
  PutTable(writer, "classMeasures", builder.classMeasures,
           [&](const std::vector<MvProductBuilder::MeasureInfo>& measures) {
             writer.StartArray();
             for (const MvProductBuilder::MeasureInfo& measure : measures) {
               // Writes the pair [name, indexing] in the order in which the reader takes it apart.
               writer.StartArray();
               PutText(writer, measure.name);
               writer.Bool(measure.indexing);
               writer.EndArray();
             }
             writer.EndArray();
           });
  PutTable(writer, "definitions", builder.productDefinitions,
           [&](const MvProductDefinition* definition) {
             // A null definition is written as an empty array, so its name is kept; read back, it
             // becomes a definition without expressions.
             PutTexts(writer, definition ? definition->Expressions : std::vector<std::string>());
           });
  writer.Key("grilles");
  writer.StartArray();
  for (const auto& grill : builder.grillDimensions) PutGrille(writer, *grill);
  writer.EndArray();
  writer.Key("valuePairs");
  writer.StartArray();
  for (const auto& [key, value] : builder.valuePairs) PutNumbers(writer, {key, value});
  writer.EndArray();
  writer.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}
