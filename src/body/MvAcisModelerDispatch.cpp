// One pass of a product body: the frame of the class dispatch.
#include "body/MvAcisModelGenerator.h"
#include "product/MvAcisModeler.h"
#include "body/MvBodyDispatch.h"
#include "product/MvProduct.h"
#include "product/MvPipeDimensions.h"
#include "settings/MvPipeSerieLookup.h"

namespace {

// Keeps the product's model as the current pipe series name for one lookup; the
// previous name comes back however the lookup ends.
class ModelAsPipeSerie {
 public:
  explicit ModelAsPipeSerie(const MvProduct& product) { SetPipeSerieName(product.model); }
  ModelAsPipeSerie(const ModelAsPipeSerie&) = delete;
  ModelAsPipeSerie& operator=(const ModelAsPipeSerie&) = delete;
  ~ModelAsPipeSerie() { RestorePipeSerieName(); }
};

}  // namespace

// A product without pipe items leaves the current series name alone: its body then reads
// nothing shared that changes, and can be built beside others on other threads.
double MvAcisModeler::PipeExcess(MvProduct* product, double nominal) {
  if (!TakesPipeItems(product)) return 0.0;
  const ModelAsPipeSerie serie(*product);
  return GetPipeOuterDiameterExcess(product, nominal);
}

void MvAcisModeler::PipeItem(MvProduct* product, double nominal, double& outer, double& inner, double& wall) {
  outer = inner = wall = 0.0;
  if (!TakesPipeItems(product)) return;
  const ModelAsPipeSerie serie(*product);
  double reductionAngle = 0.0;
  GetPipeItemDimensions(outer, inner, wall, reductionAngle, product, nominal);
}

bool MvAcisModeler::MakeBodyByClass(MvProduct* product, bool withDetails, bool insulationPass,
                                    bool liningPass) {
  if (product == nullptr) return false;
  // A product that builds itself does so without the offsets of the pass.
  if (product->Draw(this)) return true;
  Clear();
  std::vector<double> params;
  product->GetParams(params);
  // Pipe products are drawn at their outer diameter: every size grows by the excess.
  const double excess = params.empty() ? 0.0 : PipeExcess(product, params[0]);
  sizeOffset += excess;
  MvAcisModelGenerator generator(*this, params, withDetails, insulationPass, liningPass, excess);
  if (product->AcceptVisitor(&generator) == MvVisitor::eVisited) return true;
  const MvBodyDispatchRow* row = MvBodyDispatch::Find(*product);
  if (row == nullptr || row->branch == nullptr) return false;
  return row->branch(*this, MvBodyPass{*product, params, withDetails, insulationPass, liningPass, excess});
}
