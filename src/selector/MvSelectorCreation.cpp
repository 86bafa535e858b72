// Product creation by class and measures: the request forms, the choice between the duct
// catalogue and the pipe series, the duct path over the selection index, the US
// composition of product codes and the special bends.
#include <memory>
#include <numbers>
#include <utility>

#include "catalogue/MvMeasureMap.h"
#include "selector/MvProductBuilder.h"
#include "selector/MvSelector.h"
#include "selector/MvSelectorJointGroup.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/MvSetGroupManager.h"
#include "settings/MvContextSystem.h"
#include "settings/MvDisciplineVent.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

namespace {

// The range a request falls back to, and the range of the pipe products.
constexpr char kDefaultRange[] = "Vexa";
constexpr char kPipingRange[] = "Piping";

// The system class every request gives its system when neither the selector nor the
// system names a system type.
constexpr char kDefaultSystemType[] = "Supply";

// The range of the class's catalogue ranges (in stored order) that a request for set
// uses: set itself when listed, else the default range when listed, else the last one.
// A class without listed ranges keeps set.
std::string OfferedRange(const std::multimap<std::string, std::string>& rangesPerClass, const std::string& className,
                         const std::string& set) {
  // A multimap keeps entries of one key in the order of their insertion, so this walk sees the
  // ranges as they were listed.
  const auto [first, last] = rangesPerClass.equal_range(className);
  if (first == last) return set;
  bool offersDefault = false;
  std::string lastListed;
  for (auto entry = first; entry != last; ++entry) {
    if (entry->second == set) return set;
    offersDefault = offersDefault || entry->second == kDefaultRange;
    lastListed = entry->second;
  }
  // With A, Vexa and B listed, a request for C gets Vexa; with only A and B listed it gets B.
  return offersDefault ? std::string(kDefaultRange) : lastListed;
}

}  // namespace

// Cuts the text before its first dash that is followed by a blank: "AB- 200" gives "AB". Without
// that pair find returns npos and the whole text stays, so "AB-200" is unchanged.
std::string ModelPrefix(const std::string& text) { return text.substr(0, text.find("- ")); }

// The form in which the other request forms end. It settles the system and its class, then lets
// the system's discipline decide: a discipline other than ventilation leads to the pipe series,
// while ventilation, no discipline or no system leads to the duct catalogue. The model reaches
// only the duct path and nominalSize only the pipe path. A null class gives null.
MvProduct* MvSelector::NewProduct(MvObjectClass* productClass, std::map<std::string, double>& measures,
                                  std::string range, std::string jointGroupName, std::string productCode,
                                  std::string model, bool nominalSize) {
  if (productClass == nullptr) return nullptr;
  // The selector's own system is tried by name first; the current system stands in when there are
  // no settings or the name is not found.
  MvContextSystem* found = pSettings != nullptr ? pSettings->GetSystem(system.c_str()) : nullptr;
  if (found == nullptr) found = MvContextSystem::GetCurrentSystem();
  if (found != nullptr) {
    // The last branch is a temporary, which makes the whole conditional a temporary string;
    // binding it to a const reference keeps it alive to the end of the block.
    const std::string& type = !systemType.empty()          ? systemType
                              : !found->systemType.empty() ? found->systemType
                                                           : std::string(kDefaultSystemType);
    // This changes the system object itself, so the class stays set after the request.
    found->SetSystemClass(static_cast<MvDef::SystemClass>(SystemTypeIndex(type)));
    const std::unique_ptr<MvDisciplineBase> discipline(found->Discipline());
    // Discipline() hands over an object that this block owns; the pipe path borrows it by
    // reference, and it is deleted only after that call has returned.
    if (discipline != nullptr && MvDisciplineVent::Cast(discipline.get()) == nullptr)
      return NewSystemPipeProduct(productClass, measures, *found, *discipline, range, jointGroupName, productCode,
                                  nominalSize);
  }
  return NewDuctProduct(productClass, measures, std::move(range), std::move(jointGroupName), productCode, model);
}

// Passes the wrapped map on by reference rather than a copy, with sizes taken as nominal.
MvProduct* MvSelector::NewProduct(MvObjectClass* productClass, MvMeasureMap& measures, std::string range,
                                  std::string jointGroupName, std::string productCode, std::string model) {
  return NewProduct(productClass, measures.GetMap(), std::move(range), std::move(jointGroupName),
                    std::move(productCode), std::move(model), true);
}

// Takes a bare size and asks the builder which measure indexes the class. Without a builder or a
// class the measure name stays empty; a null class then ends in a null product.
MvProduct* MvSelector::NewProduct(MvObjectClass* productClass, double size, std::string range,
                                  std::string jointGroupName, std::string productCode, std::string model) {
  // Kept for the duct path, which repeats a request with this size when the current range is the
  // pipe range.
  lastSize = size;
  const std::string measure =
      pBuilder != nullptr && productClass != nullptr ? pBuilder->GetIndexingParameterName(productClass->GetName())
                                                     : std::string();
  return NewProduct(productClass, measure, size, std::move(range), std::move(jointGroupName), std::move(productCode),
                    std::move(model), true);
}

// Without measures the index search yields no codes, so on the duct path the product comes from
// the builder by class, unless the class is made to measure or the pipe range was current.
MvProduct* MvSelector::NewProduct(MvObjectClass* productClass, std::string range, std::string jointGroupName,
                                  std::string productCode, std::string model) {
  std::map<std::string, double> none;
  return NewProduct(productClass, none, std::move(range), std::move(jointGroupName), std::move(productCode),
                    std::move(model), true);
}

// The one form with a single measure that lets the caller choose whether the value is a nominal
// size.
MvProduct* MvSelector::NewProduct(MvObjectClass* productClass, const std::string& measure, double value,
                                  std::string range, std::string jointGroupName, std::string productCode,
                                  std::string model, bool nominalSize) {
  std::map<std::string, double> measures{{measure, value}};
  return NewProduct(productClass, measures, std::move(range), std::move(jointGroupName), std::move(productCode),
                    std::move(model), nominalSize);
}

MvProduct* MvSelector::NewProduct(MvObjectClass* productClass, const std::string& measure1, double value1,
                                  const std::string& measure2, double value2, std::string range,
                                  std::string jointGroupName, std::string productCode, std::string model) {
  // The map sorts by measure name, so the order of the arguments does not matter to the search. If
  // both names are the same, emplace keeps the first value.
  std::map<std::string, double> measures;
  measures.emplace(measure1, value1);
  measures.emplace(measure2, value2);
  return NewProduct(productClass, measures, std::move(range), std::move(jointGroupName), std::move(productCode),
                    std::move(model), true);
}

MvProduct* MvSelector::NewProduct(MvObjectClass* productClass, const std::string& measure1, double value1,
                                  const std::string& measure2, double value2, const std::string& measure3,
                                  double value3, std::string range, std::string jointGroupName,
                                  std::string productCode, std::string model) {
  // As with two measures, a repeated name keeps its first value, and the search starts with the
  // name that sorts first.
  std::map<std::string, double> measures;
  measures.emplace(measure1, value1);
  measures.emplace(measure2, value2);
  measures.emplace(measure3, value3);
  return NewProduct(productClass, measures, std::move(range), std::move(jointGroupName), std::move(productCode),
                    std::move(model), true);
}

// Settles range, set and joint group, fills the index for them and searches it from the strictest
// match to the loosest. The first code found becomes the product; without one the builder makes it
// from the class and measures. The class must not be null, which NewProduct has checked. The
// caller owns the result.
MvProduct* MvSelector::NewDuctProduct(MvObjectClass* productClass, std::map<std::string, double>& measures,
                                      std::string range, std::string jointGroupName, const std::string& productCode,
                                      const std::string& model) {
  if (pBuilder == nullptr) return nullptr;
  const std::string& className = productClass->GetName();
  // An empty range means the one used last, since a successful choice of set below is stored as
  // the current range.
  if (range.empty()) range = !current.empty() ? current : std::string(kDefaultRange);
  // A range that does not offer the class in this joint group gives way to one that does; if none
  // was found, the requested range stays.
  if (std::string found; !RangeFitsJointGroup(*pBuilder, className, range, jointGroupName, found) && !found.empty())
    range = std::move(found);
  // Made to measure; the selection index does not serve them.
  if (pBuilder->configClasses.contains(className))
    return pBuilder->NewConfigProduct(productClass, measures, std::string(), jointGroupName, range);
  // The current range is switched before the request is repeated, because the repeated request
  // passes this same test. It carries only the class and the last bare size; measures, joint
  // group, code and model are left behind.
  if (current == kPipingRange) {
    SetCurrent(kDefaultRange);
    return NewProduct(productClass, lastSize, std::string(), std::string(), std::string(), std::string());
  }

  // The product group of a product code or a model fixes the set and the joint group;
  // the model wins.
  std::string set = range;
  // Stays empty when neither code nor model is given, and the search then skips the product's own
  // sub-index.
  std::string group;
  if (!productCode.empty()) {
    group = pBuilder->GetProductGroupName(productCode);
    set = pBuilder->GetSetName(group);
    jointGroupName = pBuilder->GetJointGroupName(group);
  }
  if (!model.empty()) {
    group = model;
    set = pBuilder->GetSetName(model);
    jointGroupName = pBuilder->GetJointGroupName(model);
  }
  // From here set is the range that is searched, while range keeps the requested one for
  // ComposeByModel and for the builder's fallback.
  set = OfferedRange(pBuilder->prioritySets, className, set);

  MvProduct* product = nullptr;
  std::vector<std::string> codes;
  if (!set.empty()) {
    SetCurrent(set);
    // Must come before the lookup below: the index is filled on demand, and a joint group not yet
    // filled would not be found.
    InitializeIndices(productClass, measures, set, jointGroupName);
    if (const MvSelectorJointGroup* jointGroup = getSelectorJointGroup(set, className, jointGroupName)) {
      // An exact size of the wanted product comes first, then an exact size of another product in
      // the joint group, and only then a near size of the wanted one. Each search runs only while
      // codes is empty, because the searches append.
      if (const MvSelectorMeasureIndex* groupIndex = group.empty() ? nullptr : jointGroup->findProductIndex(group)) {
        FindProductCodes(measures, groupIndex, true, codes);
        if (codes.empty()) FindProductCodes(measures, jointGroup, true, codes);
        if (codes.empty()) FindProductCodes(measures, groupIndex, false, codes);
      }
      // In the US a composed size is tried before settling for a near one from the whole joint
      // group.
      if (codes.empty() && MvRegUnits::GetCountryName() == "US")
        product = ComposeByModel(measures, range, group, *jointGroup);
      if (codes.empty() && product == nullptr) FindProductCodes(measures, jointGroup, false, codes);
    }
  }
  if (product != nullptr) return product;
  // The index had nothing to offer, so the builder gets the request with its range, not the set
  // that was searched.
  if (codes.empty()) return pBuilder->NewProduct(productClass, measures, range, jointGroupName, productCode, "");
  // The codes are in the catalogue's order of preference for equal sizes, so the first one is
  // taken.
  product = pBuilder->NewProduct(codes.front(), system, false);
  if (product != nullptr) pBuilder->pSetGroups->AddInsulationToProduct(product);
  return product;
}

// Builds a product code from a model prefix and the diameters less the lining, and makes the
// product from it. Returns null without a diameter1 or when a reduced diameter is not a standard
// one, and the caller goes on to the near search.
MvProduct* MvSelector::ComposeByModel(std::map<std::string, double>& measures, const std::string& range,
                                      const std::string& group, const MvSelectorJointGroup& jointGroup) {
  std::string text = group;
  // Without a product group, the nearest catalogue code lends its prefix.
  if (text.empty()) {
    std::vector<std::string> found;
    FindProductCodes(measures, &jointGroup, false, found);
    if (!found.empty()) text = found.front();
  }
  const std::string prefix = ModelPrefix(text);
  const auto diameter1 = measures.find("diameter1");
  if (diameter1 == measures.end()) return nullptr;
  // Drops a fraction of the thickness, so the diameters shrink by whole units.
  const int lining = TruncateToInt32(pBuilder->pSetGroups->GetLiningThickness(range));
  // The lining sits on both sides, hence twice its thickness. A missing measure takes the fallback
  // as it stands, because d1 is already reduced and must not be reduced again.
  const auto inner = [&](const char* name, double otherwise) {
    const auto entry = measures.find(name);
    return entry != measures.end() ? entry->second - 2.0 * lining : otherwise;
  };
  // With diameter1 at 300 and a lining of 25 this is 250, and d3 and d4 are 250 too when they are
  // not given.
  double d1 = diameter1->second - 2.0 * lining;
  double d3 = inner("diameter3", d1);
  double d4 = inner("diameter4", d1);
  if (!pBuilder->StandardDimensionIsValid(d1, prefix, range) || !pBuilder->StandardDimensionIsValid(d3, prefix, range) ||
      !pBuilder->StandardDimensionIsValid(d4, prefix, range))
    return nullptr;

  // Prefix AB with 250 and 200 gives AB-250-200; a prefix starting with X also carries the fourth
  // diameter, as in XB-250-200-150.
  std::string code = prefix + "-" + FormatNumber(d1, 0) + "-" + FormatNumber(d3, 0);
  if (prefix.starts_with("X")) code += "-" + FormatNumber(d4, 0);
  MvProduct* product = pBuilder->NewProduct(code, system, true);
  // When the catalogue cannot make the code, the builder tries the code family, with the uncut
  // text and the lining.
  if (product == nullptr) product = pBuilder->CreateCodeFamilyProduct(text, lining, d1, d3, d4);
  if (product == nullptr) return nullptr;
  // The names are set here because the product may not stem from a catalogue entry; the set name
  // is the requested range.
  product->model = prefix;
  product->productSizeName = product->GetDimensionName();
  product->setName = range;
  pBuilder->pSetGroups->AddInsulationToProduct(product);
  return product;
}

// Chooses the diameter through a straight duct first, so that the bend matches a size in which
// straights exist, then asks for a bend of that size and angle. The angle is in degrees; the
// caller owns the bend.
MvProduct* MvSelector::NewCircBend(double diameter, double angle, std::string jointGroupName) {
  // Needed only for its diameter; the unique_ptr deletes it on leaving. Its empty range, like that
  // of the bend below, stands for the current range.
  const std::unique_ptr<MvProduct> straight(NewProduct(MvObjectClass::Get("VCircStraight"), "diameter", diameter,
                                                       std::string(), jointGroupName, std::string(), std::string(),
                                                       true));
  if (straight == nullptr) return nullptr;
  const double selected = straight->GetData("diameter");
  // The name angle sorts before diameter1, so an index search picks the angle first and narrows by
  // diameter among the bends found.
  MvProduct* bend = NewProduct(MvObjectClass::Get("VCircBend"), "angle", angle, "diameter1", selected, std::string(),
                               jointGroupName, std::string(), std::string());
  if (bend == nullptr) return nullptr;
  // The product holds its angle in radians while request and size name use degrees: 90 becomes
  // about 1.5708.
  const double radians = angle * std::numbers::pi / 180.0;
  if (bend->GetData("angle") == radians && bend->GetData("diameter1") == selected) return bend;

  // No catalogue bend of the angle: the nearest one becomes a special bend of it.
  bend->maker = "SPECIAL";
  bend->model = "SpecBend";
  bend->productSizeName = "SpecBend " + FormatNumber(selected, 0) + " " + FormatNumber(angle, 0);
  // Reads the bend's data first, so that writing it back changes only angle and diameter1 and
  // keeps the other measures.
  std::map<std::string, double> exact;
  bend->GetData(exact);
  exact["angle"] = radians;
  exact["diameter1"] = selected;
  bend->SetData(exact);
  // Both calls follow SetData so that they work on the new angle and diameter.
  bend->SetDefaultData();
  bend->UpdateJointStructure();
  return bend;
}
