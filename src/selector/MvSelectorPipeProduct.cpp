// Pipe products: products of the piping and sewer disciplines, made by class and sized
// against the pipe series of their system.
#include <algorithm>
#include <memory>
#include <string>

#include "selector/MvProductBuilder.h"
#include "selector/MvSelector.h"
#include "product/MvPipeSerieInsulation.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "settings/MvContextSystem.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvDisciplineVent.h"
#include "settings/MvMaterials.h"
#include "settings/MvPipeSerieLookup.h"
#include "settings/MvProjectSettings.h"
#include "util/MvUtil.h"
#include "win/WinCrt.h"
#include "win/WinMessageBox.h"

namespace {

// The bound above every pipe size, before a larger one is found.
constexpr double kNoSize = 1e10;

// The series of that name; none without project settings, which name the store's file.
MvPipeSerie* SerieNamed(const std::string& name, MvProjectSettings* settings) {
  return settings != nullptr ? GetPipeSerie(name.c_str(), settings) : nullptr;
}

bool SameDiscipline(const MvContextSystem& system, const MvDisciplineBase& discipline) {
  const std::unique_ptr<MvDisciplineBase> own(system.Discipline());
  return own != nullptr && !_stricmp(own->queryDiscipline(), discipline.queryDiscipline());
}

// The id of the first country material (by id) of that name; the fallback when none is.
int MaterialId(const std::string& name, int fallback) {
  MvMaterialMap materials;
  GetCountryMaterials(materials);
  const auto found =
      std::find_if(materials.begin(), materials.end(), [&](const auto& entry) { return entry.second == name; });
  return found != materials.end() ? found->first : fallback;
}

// Whether the user takes the proposed pipe size in place of the present one.
bool UserTakesSize(double present, double proposed) {
  const std::string text =
      "Requested size don't exist. (" + FormatNumber(present, 0) + ")->(" + FormatNumber(proposed, 0) + ")";
  return MessageBoxA(nullptr, text.c_str(), nullptr, MB_OKCANCEL | MB_SYSTEMMODAL) == IDOK;
}

}  // namespace

MvProduct* MvSelector::NewSystemPipeProduct(MvObjectClass* productClass, std::map<std::string, double>& measures,
                                            MvContextSystem& system, MvDisciplineBase& discipline,
                                            const std::string& range, const std::string& jointGroupName,
                                            const std::string& productCode, bool nominalSize) {
  measures.try_emplace("diameter", lastSize);
  // A system whose series the store lacks borrows the series of another system of its
  // discipline.
  if (SerieNamed(system.pipeSerie, pSettings) == nullptr && pSettings != nullptr) {
    for (const MvContextSystem& other : pSettings->systems) {
      if (!SameDiscipline(other, discipline) || SerieNamed(other.pipeSerie, pSettings) == nullptr) continue;
      system.pipeSerie = other.pipeSerie;
      break;
    }
  }
  std::unique_ptr<MvProduct> product(NewPipeProduct(&discipline, pBuilder, productClass, measures, range,
                                                    jointGroupName, productCode, system.pipeSerie, pSettings,
                                                    nominalSize, silentFlag));
  if (product == nullptr) {
    product.reset(MvProductBuilder::CreateProduct(productClass->GetName()));
    if (product == nullptr) return nullptr;
    MvProductBuilder::RecalcAngleMeasure(measures);
    ReplaceCircJointsByPipeEnds(&discipline, product.get());
  }
  const std::unique_ptr<MvDisciplineBase> typed(
      MvDisciplineBase::GetDiscipline(discipline.IsA()->GetName().c_str(), systemType.c_str()));
  product->systemName = system.systemName;
  if (typed != nullptr) product->systemClass = typed->SystemClass();
  if (pBuilder != nullptr) pBuilder->SetDefaultMeasures(product.get(), measures, std::string());
  if (pSettings != nullptr) ApplyPipeSerieInsulation(product.get(), &system, pSettings->pipeSeriesInsulation);
  return product.release();
}

MvProduct* NewPipeProduct(MvDisciplineBase* discipline, MvProductBuilder* /*catalogue*/, MvObjectClass* productClass,
                          std::map<std::string, double>& measures, const std::string& /*range*/,
                          const std::string& /*jointGroupName*/, const std::string& productCode,
                          const std::string& pipeSerieName, MvProjectSettings* settings, bool nominalSize,
                          bool silent) {
  if (discipline == nullptr || MvDisciplineVent::Cast(discipline) != nullptr || productClass == nullptr)
    return nullptr;
  const std::string globalName = GetPipeSerieName();
  const bool global = !globalName.empty();
  const MvPipeSerie* serie = global ? GlobalPipeSerie(settings) : SerieNamed(pipeSerieName, settings);
  if (serie == nullptr) return nullptr;
  auto sized = measures.find("diameter1");
  if (sized == measures.end()) sized = measures.find("diameter");
  if (sized == measures.end()) return nullptr;
  const double requested = sized->second;
  std::unique_ptr<MvProduct> product(MvProductBuilder::CreateProduct(productClass->GetName()));
  if (product == nullptr) return nullptr;
  // An empty series has no size to offer; the caller makes the product unsized.
  const std::vector<MvPipeItem>& items = serie->Data;
  const std::size_t count = items.size();
  if (count == 0) return nullptr;

  const auto sizeOf = [&](const MvPipeItem& item) {
    return PipeItemNumber(nominalSize ? item.NominalDimension : item.OuterDiameter);
  };
  const double present = PipeItemNumber(productCode);
  const std::string group = discipline->queryGroup();
  double best = kNoSize;
  std::size_t chosen = count;
  std::size_t presentIndex = count;
  for (std::size_t i = 0; i < count; ++i) {
    const MvPipeItem& item = items[i];
    if (item.Discipline != group || (global && item.SeriesName != globalName)) continue;
    const double size = sizeOf(item);
    if (size == present) presentIndex = i;
    if (size == requested) {
      chosen = i;
      best = size;
      break;
    }
    if (size > requested && size < best) {
      chosen = i;
      best = size;
    } else if (global && size < best) {
      chosen = i;
    }
  }
  // When no size lies above the request, the last one is taken (the last smaller one met
  // under a global series): the question proposes that size.
  const std::size_t taken = chosen == count ? count - 1 : chosen;
  if (best != requested && !productCode.empty() && !silent && !UserTakesSize(present, sizeOf(items[taken])))
    chosen = presentIndex;
  if (chosen == count) chosen = count - 1;

  const MvPipeItem& item = items[chosen];
  sized->second = PipeItemNumber(item.NominalDimension);
  product->model = global ? globalName : item.SeriesName;
  if (productClass->GetName() == "VCircReducer") {
    const double diameter1 = measures["diameter1"];
    const double diameter2 = measures["diameter2"];
    product->productSizeName =
        FormatNumber(std::max(diameter1, diameter2), 0) + "-" + FormatNumber(std::min(diameter1, diameter2), 0);
  } else {
    product->productSizeName = item.NominalDimension;
  }
  product->material = MaterialId(item.Material, product->material);
  product->roughness = PipeItemNumber(item.Ytrahet);
  MvProductBuilder::RecalcAngleMeasure(measures);
  MvSelector::ReplaceCircJointsByPipeEnds(discipline, product.get());
  return product.release();
}
