#include "api/exchange/PxProjectImport.h"

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcEdTypedNumber.h"
#include "calc/MvSoundArray.h"
#include "calc/MvStandardDiagram.h"
#include "joint/MvCircJoint.h"
#include "joint/VCircFemale.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/terminal/VTerminal.h"
#include "util/MvUtil.h"
#include "win/WinCodePage.h"

namespace {

using Json = rapidjson::Value;

// The catalogue category of terminals whose projects carry no ventilation data.
constexpr int kNoVentilationDataCategory = 28;

// Where a value stands in the project, as a JSON path below the element
// ("ProductConfigDto.AeroduxDimensions[0].Value"); the refusal of an element names it.
class Where {
 public:
  Where() = default;
  Where Key(const char* key) const { return Where(path.empty() ? std::string(key) : path + "." + key); }
  Where Index(std::size_t index) const { return Where(path + "[" + std::to_string(index) + "]"); }
  const std::string& Path() const { return path; }

 private:
  explicit Where(std::string path) : path(std::move(path)) {}
  std::string path;
};

// Why an element yields no product: the place of the value and what is wrong with it.
struct ElementRefused : std::logic_error {
  ElementRefused(const Where& where, const std::string& what)
      : std::logic_error((where.Path().empty() ? std::string("the element") : where.Path()) + " " + what) {}
};

[[noreturn]] void Refuse(const Where& where, const std::string& what) { throw ElementRefused(where, what); }

// The kind of a JSON value as a refusal names it.
const char* KindOf(const Json& value) {
  if (value.IsNull()) return "null";
  if (value.IsBool()) return "a truth value";
  if (value.IsObject()) return "an object";
  if (value.IsArray()) return "an array";
  if (value.IsString()) return "a text";
  return "a number";
}

// Required lookups in an object: each refuses the element, naming the member, when the
// member is missing or of another type.
const Json& Member(const Json& object, const Where& where, const char* key) {
  const auto found = object.FindMember(key);
  if (found == object.MemberEnd()) Refuse(where.Key(key), "is missing");
  return found->value;
}

const Json& ObjectMember(const Json& object, const Where& where, const char* key) {
  const Json& value = Member(object, where, key);
  if (!value.IsObject()) Refuse(where.Key(key), std::string("is ") + KindOf(value) + ", not an object");
  return value;
}

const Json& ArrayMember(const Json& object, const Where& where, const char* key) {
  const Json& value = Member(object, where, key);
  if (!value.IsArray()) Refuse(where.Key(key), std::string("is ") + KindOf(value) + ", not an array");
  return value;
}

const Json& ObjectAt(const Json& value, const Where& where) {
  if (!value.IsObject()) Refuse(where, std::string("is ") + KindOf(value) + ", not an object");
  return value;
}

std::string NumberShown(double value) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, ec == std::errc() ? end : text);
}

// A number as the command line takes one: finite and within the drawing's range.
double CheckedNumber(double value, const Where& where) {
  if (!acdb_detail::IsDrawingValue(value)) {
    Refuse(where, NumberShown(value) + " is out of range (a number within +-1e15)");
  }
  return value;
}

double NumberMember(const Json& object, const Where& where, const char* key) {
  const Json& value = Member(object, where, key);
  if (!value.IsNumber()) Refuse(where.Key(key), std::string("is ") + KindOf(value) + ", not a number");
  const double number = value.GetDouble();
  // The path is made only for a refusal: most numbers pass.
  return acdb_detail::IsDrawingValue(number) ? number : CheckedNumber(number, where.Key(key));
}

int IntegerMember(const Json& object, const Where& where, const char* key) {
  const Json& value = Member(object, where, key);
  if (!value.IsInt()) Refuse(where.Key(key), "is no 32-bit integer");
  return value.GetInt();
}

// A text of the project in the ANSI code page; a text the code page cannot hold whole,
// or one holding a NUL (it would end there), is refused rather than changed.
std::string TextOf(const Json& value, const Where& where) {
  if (!value.IsString()) Refuse(where, std::string("is ") + KindOf(value) + ", not a text");
  const std::string_view utf8(value.GetString(), value.GetStringLength());
  if (utf8.find('\0') != std::string_view::npos) Refuse(where, "holds a NUL character");
  std::string ansi;
  for (const wchar_t ch : win::Utf8ToWide(utf8)) {
    unsigned char byte = 0;
    if (!win::WideToCp1252(ch, byte)) Refuse(where, "holds characters the drawing's code page (Windows-1252) lacks");
    ansi += static_cast<char>(byte);
  }
  return ansi;
}

std::string TextMember(const Json& object, const Where& where, const char* key) {
  return TextOf(Member(object, where, key), where.Key(key));
}

// An optional text: false when the member is absent.
bool OptionalText(const Json& object, const Where& where, const char* key, std::string& text) {
  const auto found = object.FindMember(key);
  if (found == object.MemberEnd()) return false;
  text = TextOf(found->value, where.Key(key));
  return true;
}

AcGeVector3d VectorMember(const Json& object, const Where& where, const char* key) {
  const Json& xyz = ObjectMember(object, where, key);
  const Where xyzAt = where.Key(key);
  const double x = NumberMember(xyz, xyzAt, "X");
  const double y = NumberMember(xyz, xyzAt, "Y");
  const double z = NumberMember(xyz, xyzAt, "Z");
  return AcGeVector3d(x, y, z);
}

// A measure names a cross-section size (a diameter, width, height or depth), which
// must be positive; a length must not be negative; any other measure (an angle, an
// offset, a code) takes any number in range.
bool IsSectionSize(const std::string& name) {
  for (const char* size : {"diameter", "width", "height", "depth"}) {
    if (name.rfind(size, 0) == 0) return true;
  }
  return false;
}

// The value text of a measure: a number only when the whole text is one (blanks around
// it aside), read as the command line reads numbers; "16O", "160 mm" or "160,5" are
// refused rather than read by their leading digits, since a measure silently changed is
// worse than a product refused.
double MeasureValue(const std::string& name, const std::string& text, const Where& where) {
  double value = 0.0;
  switch (aced_detail::ReadTypedNumber(text, value)) {
    case aced_detail::TypedNumber::kNone:
      Refuse(where, "\"" + text + "\" is no number");
    case aced_detail::TypedNumber::kOutOfRange:
      Refuse(where, "\"" + text + "\" is out of range (a number within +-1e15)");
    case aced_detail::TypedNumber::kNumber:
      break;
  }
  if (IsSectionSize(name) && !(value > 0.0)) Refuse(where, "\"" + text + "\" is no size (" + name + " must be positive)");
  if (name.rfind("length", 0) == 0 && value < 0.0) Refuse(where, "\"" + text + "\" is no length (it is negative)");
  return value;
}

// Every cross-section size of the product is set once its measures are applied: given
// by the project (positive, as MeasureValue checks) or derived by the class from those
// given. A size left unset would insert the product without its section.
void RequireSectionSizes(MvProduct& product, const Where& where) {
  MvObject::DataMap sizes;
  product.GetData(sizes);
  for (const auto& [name, value] : sizes) {
    if (IsSectionSize(name) && !(value > 0.0)) {
      Refuse(where, "gives no " + name + ", which a " + product.GetClassName() + " needs");
    }
  }
}

// The eight bands Lw63 to Lw8000; read from the highest band down, as the tool lists them.
MvSoundArray BandsMember(const Json& bands, const Where& where) {
  static constexpr const char* kBands[] = {"Lw63", "Lw125", "Lw250", "Lw500", "Lw1000", "Lw2000", "Lw4000", "Lw8000"};
  double levels[8];
  for (int band = 7; band >= 0; --band) levels[band] = NumberMember(bands, where, kBands[band]);
  return MvSoundArray(levels);
}

// Low-impulse terminals come from the tool with a female joint: the class's own male
// joint gives way to one.
void MakeLowImpulseJointFemale(MvProduct& product, const std::string& className) {
  VTerminal* terminal = VTerminal::Cast(&product);
  if (!terminal || className.find("VLowImpuls") == std::string::npos || product.joints.size() != 1 ||
      !MvCircJoint::Cast(std::as_const(product.joints)[0u]))
    return;
  product.joints.Delete(0);
  terminal->circJointType = VTerminal::FemaleJoint;
  product.joints.Insert(new VCircFemale, 0);
  product.UpdateJointStructure();
}

// The model name gains " + ", the word after the article text's plus sign and " box" (a
// terminal with its box); the plus sign is set off by blanks in the article text.
void ApplyBoxOfArticle(std::string& article, std::string& model) {
  if (article.find('+') != std::string::npos && article.find(" + ") == std::string::npos)
    article.replace(article.find('+'), 1, " + ");
  const std::size_t plus = article.find('+');
  if (plus == std::string::npos) return;
  const std::size_t start = article.find_first_not_of(' ', plus + 1);
  if (start == std::string::npos) return;
  const std::size_t end = article.find_first_of(" -", start + 1);
  if (end == std::string::npos) return;
  model += " + " + article.substr(start, end - start) + " box";
}

// The damper position of a curve: the number cut toward zero, which must fit 32 bits.
std::int32_t CurvePosition(const Json& curve, const Where& where) {
  const double position = std::trunc(NumberMember(curve, where, "Position"));
  if (!(position >= -2147483648.0 && position <= 2147483647.0)) {
    Refuse(where.Key("Position"), "is no 32-bit damper position");
  }
  return static_cast<std::int32_t>(position);
}

void ReadVentilationData(const Json& data, const Where& where, MvStandardDiagram& diagram) {
  const Json& curves = ArrayMember(data, where, "Curves");
  const Where curvesAt = where.Key("Curves");
  for (rapidjson::SizeType c = 0; c < curves.Size(); ++c) {
    const Where at = curvesAt.Index(c);
    const Json& curve = ObjectAt(curves[c], at);
    const double k = NumberMember(curve, at, "k");
    const double n = NumberMember(curve, at, "n");
    const std::int32_t position = CurvePosition(curve, at);
    std::vector<double> flows, pressures, levels;
    const Json& points = ArrayMember(curve, at, "Points");
    const Where pointsAt = at.Key("Points");
    for (rapidjson::SizeType p = 0; p < points.Size(); ++p) {
      const Where pointAt = pointsAt.Index(p);
      const Json& point = ObjectAt(points[p], pointAt);
      flows.push_back(NumberMember(point, pointAt, "AirVolume"));
      pressures.push_back(NumberMember(point, pointAt, "PressureLoss"));
      levels.push_back(NumberMember(point, pointAt, "LwSum"));
    }
    // Of two curves of one position the first stays.
    if (diagram.GetCurves().count(position) != 0) continue;
    diagram.SetPressure(position, k, n);
    diagram.SetPressureData(position, flows, pressures);
    diagram.SetSound(position, flows, levels);
  }
  diagram.SetHasClosedCurve(diagram.GetCurves().size() > 1);
  diagram.SetCorrFactors(BandsMember(ObjectMember(data, where, "CorrectionFactors"), where.Key("CorrectionFactors")));
  // An attenuation written as whole numbers stands for none measured.
  const Json& attenuation = ObjectMember(data, where, "Attenuation");
  if (Member(attenuation, where.Key("Attenuation"), "Lw63").IsDouble()) {
    diagram.SetAttValues(BandsMember(attenuation, where.Key("Attenuation")));
  }
}

// The class a configuration names, when it is a product class one can place: a
// family's base (a class with subclasses whose own product has no joint, such as
// "MvProduct" or "VTerminal") is refused as the name of no real product.
std::unique_ptr<MvProduct> NamedProduct(const std::string& className, const Where& where) {
  if (className.empty()) Refuse(where, "is empty");
  MvObjectClass* productClass = MvObjectClass::Get(className.c_str());
  if (!productClass) Refuse(where, "\"" + className + "\" names no class");
  // Only a product class is made: the project text must not construct anything else.
  if (!MvProduct::Desc() || !productClass->IsA(MvProduct::Desc())) {
    Refuse(where, "\"" + className + "\" names no product class");
  }
  std::unique_ptr<MvObject> object(productClass->CreateMvObject());
  std::unique_ptr<MvProduct> product(MvProduct::Cast(object.get()));
  if (!product) Refuse(where, "\"" + className + "\" names no product class");
  object.release();
  std::vector<MvObjectClass*> subclasses;
  productClass->GetChildrenAtLevel(0, subclasses);
  if (product->joints.size() == 0 && !subclasses.empty()) {
    Refuse(where, "\"" + className + "\" names a family of products, not a product");
  }
  return product;
}

std::unique_ptr<MvProduct> ConfiguredProduct(const Json& config, const Where& where) {
  const Json& extras = ObjectMember(config, where, "Extras");
  const std::string className = TextMember(config, where, "AeroduxClassName");
  std::unique_ptr<MvProduct> product = NamedProduct(className, where.Key("AeroduxClassName"));

  MakeLowImpulseJointFemale(*product, className);
  MvObject::DataMap measures;
  const Json& dimensions = ArrayMember(config, where, "AeroduxDimensions");
  for (rapidjson::SizeType i = 0; i < dimensions.Size(); ++i) {
    const Where at = where.Key("AeroduxDimensions").Index(i);
    const Json& dimension = ObjectAt(dimensions[i], at);
    const std::string name = TextMember(dimension, at, "Name");
    measures.emplace(name, MeasureValue(name, TextMember(dimension, at, "Value"), at.Key("Value")));
  }
  product->SetData(measures);
  RequireSectionSizes(*product, where.Key("AeroduxDimensions"));

  const int setupId = IntegerMember(config, where, "WorkingSetupId");
  std::string setup = setupId > 0 && setupId < 5 ? FormatNumber(setupId, 0) + "Way" : std::string();
  product->maker = "MERVIK";
  std::string model = TextMember(config, where, "ProductName");
  std::string article = TextMember(config, where, "ArticleName");
  ApplyBoxOfArticle(article, model);
  OptionalText(config, where, "WorkingSetupDesc", setup);
  if (!setup.empty() && setup != "None") model += " - " + setup;
  product->model = model;
  product->productSizeName = article;
  if (VTerminal* terminal = VTerminal::Cast(product.get())) {
    OptionalText(config, where, "CatalogCategoryDesc", terminal->category);
    OptionalText(config, where, "ProductNameDesc", product->model);
  }

  const int systemType = IntegerMember(config, where, "SystemTypeId");
  product->systemClass = systemType == 1 ? 0 : systemType == 2 ? 1 : MvProduct::kUnsetSystemClass;
  auto diagram = std::make_unique<MvStandardDiagram>();
  if (IntegerMember(config, where, "CatalogCategoryId") != kNoVentilationDataCategory) {
    ReadVentilationData(ObjectMember(extras, where.Key("Extras"), "VentilationData"),
                        where.Key("Extras").Key("VentilationData"), *diagram);
  }
  product->diagram = std::move(diagram);
  return product;
}

// The product of one element of the root array, placed and with its flows.
std::unique_ptr<MvProduct> PlacedProduct(const Json& element) {
  const Where where;
  ObjectAt(element, where);
  std::unique_ptr<MvProduct> product =
      ConfiguredProduct(ObjectMember(element, where, "ProductConfigDto"), where.Key("ProductConfigDto"));
  const AcGeVector3d position = VectorMember(element, where, "Position");
  const AcGeVector3d direction = VectorMember(element, where, "Direction");
  const AcGeVector3d normal = VectorMember(element, where, "Normal");
  // A zero direction, or a normal along it, gives no placement: the element is refused
  // rather than placed on a scaled or zero axis.
  const AcGeVector3d second = normal.crossProduct(direction);
  if (direction.isZeroLength()) Refuse(where.Key("Direction"), "is zero");
  if (normal.isZeroLength()) Refuse(where.Key("Normal"), "is zero");
  if (second.isZeroLength()) Refuse(where.Key("Direction"), "lies along Normal");
  product->situation.Set(AcGePoint3d::kOrigin + position, direction.normal(), second.normal());
  product->designFlow = product->flow = NumberMember(element, where, "AirFlow");
  product->totalPressureDrop = NumberMember(element, where, "TotalPressureDrop");
  return product;
}

}  // namespace

MvProduct* CreateProductFromConfigDto(const rapidjson::Value& config) {
  try {
    if (!config.IsObject()) return nullptr;
    return ConfiguredProduct(config, Where().Key("ProductConfigDto")).release();
  } catch (const std::logic_error&) {
    return nullptr;
  }
}

MvProduct* CreateProductFromConfiguration(const rapidjson::Value& element) {
  try {
    return PlacedProduct(element).release();
  } catch (const std::logic_error&) {
    return nullptr;
  }
}

int ImportPxProjectUtf8(std::string_view utf8, MvProductTable& table, std::vector<std::string>* refusals) {
  const auto refuse = [&](const std::string& line) {
    if (refusals) refusals->push_back(line);
  };
  // Windows programs begin a UTF-8 file with a byte-order mark; it is no part of the JSON.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const std::size_t skipped = utf8.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
  utf8.remove_prefix(skipped);
  rapidjson::Document document;
  // Iterative parsing keeps deep nesting off the call stack.
  document.Parse<rapidjson::kParseIterativeFlag>(utf8.data(), utf8.size());
  if (document.HasParseError()) {
    refuse(std::string("The project is no JSON: ") + rapidjson::GetParseError_En(document.GetParseError()) +
           " (at byte " + std::to_string(document.GetErrorOffset() + skipped) + ")");
    return 0;
  }
  if (!document.IsArray()) {
    refuse(std::string("The project is ") + KindOf(document) + ", not an array of products");
    return 0;
  }
  if (document.Empty()) {
    refuse("The project holds no product (its array is empty)");
    return 0;
  }
  int count = 0;
  for (rapidjson::SizeType i = 0; i < document.Size(); ++i) {
    try {
      table.AddProduct(PlacedProduct(document[i]).release());
      ++count;
    } catch (const std::logic_error& refused) {
      // A product that fails is deleted before the next element is read.
      refuse("Product [" + std::to_string(i) + "] refused: " + refused.what());
    }
  }
  return count;
}

int ImportPxProject(std::string_view json, MvProductTable& table, std::vector<std::string>* refusals) {
  return ImportPxProjectUtf8(win::WideToUtf8(win::AnsiToWide(json)), table, refusals);
}
