/*
 * Sums layer thicknesses and files one segment. The record holds two texts, the hard flag, both
 * layer counts, the outside layers and then the inside ones, followed by items that depend on the
 * version. Reading accepts older layouts by leaving those items out, whereas writing puts out the
 * full newest layout. What OutFields wrote must therefore be read at version 402 or later, or the
 * items after it are misread.
 */
#include "joint/MvInsulationSegment.h"

#include "filing/MvFiler.h"

namespace {

// Versions from which the segment record carries its later items.
constexpr int kTagsAndStretchAfter = 8;
// Tested with >=, so version 402 itself has the factors, whereas the constant above is tested with
// > and version 8 still lacks its items.
constexpr int kAbsorbtionFrom = 402;

double Sum(const std::vector<MvInsulationLayer>& layers) {
  double sum = 0.0;
  for (const MvInsulationLayer& layer : layers) sum += layer.thickness;
  return sum;
}

bool Ok(MvDef::ErrorStatus status) { return status == MvDef::eOk; }

// Reads count layers; stops at the first failed item.
bool ReadLayers(MvFiler* filer, int count, int version, std::vector<MvInsulationLayer>& layers) {
  for (int i = 0; i < count; ++i) {
    MvInsulationLayer layer;
    bool ok = Ok(filer->ReadItem(&layer.description)) && Ok(filer->ReadItem(&layer.thickness));
    // The tag sits inside each layer, so a wrong version would shift every item after the first
    // layer.
    if (ok && version > kTagsAndStretchAfter) ok = Ok(filer->ReadItem(&layer.tagText));
    if (!ok) return false;
    layers.push_back(std::move(layer));
  }
  return true;
}

void WriteLayers(MvFiler* filer, const std::vector<MvInsulationLayer>& layers) {
  for (const MvInsulationLayer& layer : layers) {
    filer->WriteItem(layer.description);
    filer->WriteItem(layer.thickness);
    filer->WriteItem(layer.tagText);
  }
}

}  // namespace

MvInsulationLayer& MvInsulationSegment::AddLayer(bool external) {
  return (external ? externalLayers : internalLayers).emplace_back();
}

MvInsulationLayer& MvInsulationSegment::AddLayer(double thickness, bool external,
                                                 const std::string& description) {
  // The tag text stays empty; a caller can fill it through the returned reference.
  MvInsulationLayer& layer = AddLayer(external);
  layer.thickness = thickness;
  layer.description = description;
  return layer;
}

double MvInsulationSegment::ExternalThickness() const { return Sum(externalLayers); }

double MvInsulationSegment::InternalThickness() const { return Sum(internalLayers); }

bool MvInsulationSegment::InFields(MvFiler* filer, int version) {
  int externalCount = 0;
  int internalCount = 0;
  // The chain stops at the first failed read. Both counts come before any layer, so a negative one
  // is refused before the layer lists are touched.
  bool ok = Ok(filer->ReadItem(&text1)) && Ok(filer->ReadItem(&text2)) &&
            Ok(filer->ReadItem(&hard)) && Ok(filer->ReadItem(&externalCount)) &&
            Ok(filer->ReadItem(&internalCount)) && externalCount >= 0 && internalCount >= 0;
  if (!ok) return false;
  // Cleared only now, so a failure above keeps the old layers, though the texts and the flag may
  // already be new.
  externalLayers.clear();
  internalLayers.clear();
  if (!ReadLayers(filer, externalCount, version, externalLayers) ||
      !ReadLayers(filer, internalCount, version, internalLayers))
    return false;
  // For version 8 or older these four members keep what they held; in a fresh segment that is
  // empty texts and a stretch of 0 to 0.
  if (version > kTagsAndStretchAfter) {
    ok = Ok(filer->ReadItem(&text3)) && Ok(filer->ReadItem(&text4)) &&
         Ok(filer->ReadItem(&start)) && Ok(filer->ReadItem(&end));
    if (!ok) return false;
  }
  if (version >= kAbsorbtionFrom) {
    // ReadDouble pairs with the WriteDouble in OutFields; change both together.
    for (double& factor : absorbtionFactors)
      if (!Ok(filer->ReadDouble(&factor))) return false;
  }
  return true;
}

void MvInsulationSegment::OutFields(MvFiler* filer) {
  filer->WriteItem(text1);
  filer->WriteItem(text2);
  filer->WriteItem(hard);
  filer->WriteItem(static_cast<int>(externalLayers.size()));
  // Both counts precede both lists, as InFields expects; writing each count next to its own list
  // would break reading.
  filer->WriteItem(static_cast<int>(internalLayers.size()));
  WriteLayers(filer, externalLayers);
  WriteLayers(filer, internalLayers);
  filer->WriteItem(text3);
  filer->WriteItem(text4);
  filer->WriteItem(start);
  filer->WriteItem(end);
  for (double factor : absorbtionFactors) filer->WriteDouble(factor);
}
