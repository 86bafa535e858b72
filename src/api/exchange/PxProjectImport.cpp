#include "api/exchange/PxProjectImport.h"

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "calc/MvSoundArray.h"
#include "calc/MvStandardDiagram.h"
#include "joint/MvCircJoint.h"
#include "joint/VCircFemale.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/terminal/VTerminal.h"
#include "settings/MvPipeItem.h"
#include "util/MvUtil.h"
#include "win/WinCodePage.h"

namespace {

using Json = rapidjson::Value;

// The catalogue category of terminals whose projects carry no ventilation data.
constexpr int kNoVentilationDataCategory = 28;

[[noreturn]] void Refuse(const char* key, const char* what) {
  throw std::logic_error(std::string("JSON member \"") + key + "\" " + what);
}

// Required lookups: each throws std::logic_error naming the key when the member is
// missing or of another type, which drops the element being read.
const Json& Member(const Json& object, const char* key) {
  if (!object.IsObject()) Refuse(key, "is looked up in a value that is no object");
  const auto found = object.FindMember(key);
  if (found == object.MemberEnd()) Refuse(key, "is missing");
  return found->value;
}

const Json& ObjectMember(const Json& object, const char* key) {
  const Json& value = Member(object, key);
  if (!value.IsObject()) Refuse(key, "is no object");
  return value;
}

const Json& ArrayMember(const Json& object, const char* key) {
  const Json& value = Member(object, key);
  if (!value.IsArray()) Refuse(key, "is no array");
  return value;
}

double NumberMember(const Json& object, const char* key) {
  const Json& value = Member(object, key);
  if (!value.IsNumber()) Refuse(key, "is no number");
  return value.GetDouble();
}

int IntegerMember(const Json& object, const char* key) {
  const Json& value = Member(object, key);
  if (!value.IsInt()) Refuse(key, "is no 32-bit integer");
  return value.GetInt();
}

// A text of the project in the ANSI code page.
std::string TextOf(const Json& value, const char* key) {
  if (!value.IsString()) Refuse(key, "is no text");
  return win::WideToAnsi(win::Utf8ToWide(std::string_view(value.GetString(), value.GetStringLength())));
}

std::string TextMember(const Json& object, const char* key) { return TextOf(Member(object, key), key); }

// An optional text: false when the member is absent.
bool OptionalText(const Json& object, const char* key, std::string& text) {
  if (!object.HasMember(key)) return false;
  text = TextOf(object[key], key);
  return true;
}

AcGeVector3d VectorMember(const Json& object, const char* key) {
  const Json& xyz = ObjectMember(object, key);
  const double x = NumberMember(xyz, "X");
  const double y = NumberMember(xyz, "Y");
  const double z = NumberMember(xyz, "Z");
  return AcGeVector3d(x, y, z);
}

// The eight bands Lw63 to Lw8000; read from the highest band down, as the tool lists them.
MvSoundArray BandsMember(const Json& bands) {
  static constexpr const char* kBands[] = {"Lw63", "Lw125", "Lw250", "Lw500", "Lw1000", "Lw2000", "Lw4000", "Lw8000"};
  double levels[8];
  for (int band = 7; band >= 0; --band) levels[band] = NumberMember(bands, kBands[band]);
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
std::int32_t CurvePosition(const Json& curve) {
  const double position = std::trunc(NumberMember(curve, "Position"));
  if (!(position >= -2147483648.0 && position <= 2147483647.0)) Refuse("Position", "is no 32-bit damper position");
  return static_cast<std::int32_t>(position);
}

void ReadVentilationData(const Json& data, MvStandardDiagram& diagram) {
  for (const Json& curve : ArrayMember(data, "Curves").GetArray()) {
    const double k = NumberMember(curve, "k");
    const double n = NumberMember(curve, "n");
    const std::int32_t position = CurvePosition(curve);
    std::vector<double> flows, pressures, levels;
    for (const Json& point : ArrayMember(curve, "Points").GetArray()) {
      flows.push_back(NumberMember(point, "AirVolume"));
      pressures.push_back(NumberMember(point, "PressureLoss"));
      levels.push_back(NumberMember(point, "LwSum"));
    }
    // Of two curves of one position the first stays.
    if (diagram.GetCurves().count(position) != 0) continue;
    diagram.SetPressure(position, k, n);
    diagram.SetPressureData(position, flows, pressures);
    diagram.SetSound(position, flows, levels);
  }
  diagram.SetHasClosedCurve(diagram.GetCurves().size() > 1);
  diagram.SetCorrFactors(BandsMember(ObjectMember(data, "CorrectionFactors")));
  // An attenuation written as whole numbers stands for none measured.
  const Json& attenuation = ObjectMember(data, "Attenuation");
  if (Member(attenuation, "Lw63").IsDouble()) diagram.SetAttValues(BandsMember(attenuation));
}

std::unique_ptr<MvProduct> ConfiguredProduct(const Json& config) {
  const Json& extras = ObjectMember(config, "Extras");
  const std::string className = TextMember(config, "AeroduxClassName");
  // Only a product class is made: the project text must not construct anything else.
  MvObjectClass* productClass = MvObjectClass::Get(className.c_str());
  if (!productClass || !MvProduct::Desc() || !productClass->IsA(MvProduct::Desc())) return nullptr;
  std::unique_ptr<MvObject> object(productClass->CreateMvObject());
  std::unique_ptr<MvProduct> product(MvProduct::Cast(object.get()));
  if (!product) return nullptr;
  object.release();

  MakeLowImpulseJointFemale(*product, className);
  MvObject::DataMap measures;
  for (const Json& dimension : ArrayMember(config, "AeroduxDimensions").GetArray()) {
    const std::string name = TextMember(dimension, "Name");
    // The values are texts, read as atof reads them ("12,5" gives 12), whatever the locale.
    measures.emplace(name, PipeItemNumber(TextMember(dimension, "Value")));
  }
  product->SetData(measures);

  const int setupId = IntegerMember(config, "WorkingSetupId");
  std::string setup = setupId > 0 && setupId < 5 ? FormatNumber(setupId, 0) + "Way" : std::string();
  product->maker = "MERVIK";
  std::string model = TextMember(config, "ProductName");
  std::string article = TextMember(config, "ArticleName");
  ApplyBoxOfArticle(article, model);
  OptionalText(config, "WorkingSetupDesc", setup);
  if (!setup.empty() && setup != "None") model += " - " + setup;
  product->model = model;
  product->productSizeName = article;
  if (VTerminal* terminal = VTerminal::Cast(product.get())) {
    OptionalText(config, "CatalogCategoryDesc", terminal->category);
    OptionalText(config, "ProductNameDesc", product->model);
  }

  const int systemType = IntegerMember(config, "SystemTypeId");
  product->systemClass = systemType == 1 ? 0 : systemType == 2 ? 1 : MvProduct::kUnsetSystemClass;
  auto diagram = std::make_unique<MvStandardDiagram>();
  if (IntegerMember(config, "CatalogCategoryId") != kNoVentilationDataCategory)
    ReadVentilationData(ObjectMember(extras, "VentilationData"), *diagram);
  product->diagram = std::move(diagram);
  return product;
}

}  // namespace

MvProduct* CreateProductFromConfigDto(const rapidjson::Value& config) {
  try {
    return ConfiguredProduct(config).release();
  } catch (const std::logic_error&) {
    return nullptr;
  }
}

MvProduct* CreateProductFromConfiguration(const rapidjson::Value& element) {
  try {
    std::unique_ptr<MvProduct> product(CreateProductFromConfigDto(ObjectMember(element, "ProductConfigDto")));
    if (!product) return nullptr;
    const AcGeVector3d position = VectorMember(element, "Position");
    const AcGeVector3d direction = VectorMember(element, "Direction");
    const AcGeVector3d normal = VectorMember(element, "Normal");
    // A zero direction, or a normal along it, gives no placement: the element is dropped
    // rather than placed on a scaled or zero axis.
    const AcGeVector3d second = normal.crossProduct(direction);
    if (direction.isZeroLength() || second.isZeroLength()) return nullptr;
    product->situation.Set(AcGePoint3d::kOrigin + position, direction.normal(), second.normal());
    product->designFlow = product->flow = NumberMember(element, "AirFlow");
    product->totalPressureDrop = NumberMember(element, "TotalPressureDrop");
    return product.release();
  } catch (const std::logic_error&) {
    return nullptr;
  }
}

int ImportPxProject(std::string_view json, MvProductTable& table) {
  const std::string utf8 = win::WideToUtf8(win::AnsiToWide(json));
  rapidjson::Document document;
  // Iterative parsing keeps deep nesting off the call stack.
  document.Parse<rapidjson::kParseIterativeFlag>(utf8.data(), utf8.size());
  if (document.HasParseError() || !document.IsArray()) return 0;
  int count = 0;
  for (const Json& element : document.GetArray()) {
    if (MvProduct* product = CreateProductFromConfiguration(element)) {
      table.AddProduct(product);
      ++count;
    }
  }
  return count;
}
