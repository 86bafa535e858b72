// Resizing to a new cross-section dimension: circular sizes go to the circular forms,
// rectangular and flat-oval sections are written into the parameters the resize measure
// tables name for the product's class. The tees resized joint by joint leave the joints
// towards kept products as they are.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "selector/MvProductBuilder.h"
#include "selector/MvResizeMeasureTable.h"
#include "selector/MvSelector.h"
#include "filing/MvCircDim.h"
#include "joint/MvDimensionGroup.h"
#include "filing/MvFlatOvalDim.h"
#include "filing/MvRectDim.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "products/flatoval/VFlatOvalCircTee.h"
#include "products/flatoval/VFlatOvalTee.h"
#include "products/rectangular/VRectTee.h"

namespace {

using Measures = std::map<std::string, double>;

// Returns a copy of the product's measures, so the resizing functions can edit the map freely and
// drop it on an early return without touching the old product.
Measures DataOf(MvProduct* product) {
  Measures data;
  product->GetData(data);
  return data;
}

// Both main-section tables and then the branch tables of the class, with one section.
void WriteSection(const ResizeMeasureTable& table, Measures& data, const std::string& className,
                  const MvHeightWidthDim& section) {
  // Main and branch measures receive the same height and width, so a fitting with a branch is
  // asked for with the branch as large as the main.
  WriteJointMeasures(table.mainMeasures, data, className, section.GetHeight(), section.GetWidth());
  WriteJointMeasures(table.branchMeasures, data, className, section.GetHeight(), section.GetWidth());
}

}  // namespace

// Writes one joint's section into data. True means the section was written or the joint leads to a
// kept product and data was left alone; false means the size is refused or the joint does not
// exist.
bool MvSelector::ApplyFlatOvalJointSize(MvProduct* product, Measures& data, const MvMeasurePairs& pairs,
                                        const MvKeptProducts& kept, int jointIndex, const MvFlatOvalDim& size) {
  double height = size.GetHeight();
  double width = size.GetWidth();
  // The size is checked as requested, before lining is added, and the width must equal a listed
  // one exactly. A product whose set has no dimension group skips the check.
  if (const MvDimensionGroup* table = pBuilder->GetDimensionGroup(product->setName)) {
    std::vector<double> widths;
    table->GetSecondValues(height, widths);
    if (std::find(widths.begin(), widths.end(), width) == widths.end()) return false;
  }
  // The allowance is twice the lining thickness: with 25 of lining, a 200 x 400 request is written
  // as 250 x 450.
  if (const double lining = LiningAllowance(product); lining != 0.0) {
    height += lining;
    width += lining;
  }
  if (IsKeptNeighbourAt(product, jointIndex, kept)) return true;
  // A negative index means no particular joint, so it passes this test and the section is written.
  if (jointIndex >= 0 && !product->joints.Exists(jointIndex)) return false;
  WriteJointMeasures(pairs, data, product->IsA()->GetName(), height, width);
  return true;
}

// False also after writing, so that the caller tries the other main joint too.
bool MvSelector::ApplyRectJointSize(MvProduct* product, Measures& data, const MvMeasurePairs& pairs,
                                    const MvKeptProducts& kept, int jointIndex, const MvRectDim& size) {
  // The only path that returns true: the joint leads to a kept product and its measures stay as
  // they are.
  if (IsKeptNeighbourAt(product, jointIndex, kept)) return true;
  if (!product->joints.Exists(jointIndex)) return false;
  WriteJointMeasures(pairs, data, product->IsA()->GetName(), size.GetHeight(), size.GetWidth());
  return false;
}

MvProduct* MvSelector::ResizeProduct(MvProduct* product, const MvKeptProducts& kept, MvDimension& dimension,
                                     MvDimension& second, bool flag) {
  // -1 stands for no particular end.
  return ResizeProduct(product, kept, dimension, second, -1, flag);
}

MvProduct* MvSelector::ResizeProduct(MvProduct* product, const MvKeptProducts& kept, MvDimension& dimension,
                                     MvDimension& second, int endIndex, bool flag) {
  if (!product || !pBuilder) return nullptr;
  Measures data = DataOf(product);
  MvObjectClass* productClass = product->IsA();
  const std::string& className = productClass->GetName();
  ResetMeasures(ResizeMeasureTable(), data, className);

  if (const MvCircDim* circular = MvCircDim::Cast(&dimension)) {
    const MvCircDim* circularSecond = MvCircDim::Cast(&second);
    if (!circularSecond) return nullptr;
    // The raw widths serve as diameters. The called overload adds the lining itself, so adding it
    // here would count it twice.
    return ResizeProduct(product, circular->GetWidth(), circularSecond->GetWidth(), endIndex, flag);
  }
  MvProduct* resized = nullptr;
  if (const MvFlatOvalDim* flatOval = MvFlatOvalDim::Cast(&dimension)) {
    const ResizeMeasureTable table = MakeFlatOvalResizeTable();
    WriteSection(table, data, className, *flatOval);
    const MvMeasurePairs mainRows = table.mainMeasures;
    // Has to follow WriteSection, which stores the section without lining; this call rewrites the
    // main measures with it. A refused size or a missing joint ends the resize before any product
    // is made.
    if (!ApplyFlatOvalJointSize(product, data, mainRows, kept, endIndex, *flatOval)) return nullptr;
    resized = NewProduct(productClass, data, current, "", "", "", true);
  } else if (const MvRectDim* rect = MvRectDim::Cast(&dimension)) {
    ResizeMeasureTable table = MakeRectResizeTable();
    // Adjusts the table for this product, so it must run before WriteSection reads the measure
    // pairs.
    SwapMeasuresIfVertical(table, product);
    WriteSection(table, data, className, *rect);
    resized = NewProduct(productClass, data, "", "", "", "", true);
  }
  // The length is not carried over here, unlike in ResizeProductKeepOutlet. A dimension of another
  // shape leaves resized null.
  if (resized) TakePlacement(product, resized, false);
  return resized;
}

// Resizes a tee joint by joint: joints 0 and 2 share the main measures and joint 1 has the branch
// measures. Both sizes must have the same shape, except that a flat-oval tee with a circular
// branch ignores size2.
MvProduct* MvSelector::ResizeProductKeepOutlet(MvProduct* product, const MvKeptProducts& kept, MvDimension& size1,
                                               MvDimension& size2) {
  if (!product || !pBuilder) return nullptr;
  Measures data = DataOf(product);
  MvObjectClass* productClass = product->IsA();
  ResetMeasures(ResizeMeasureTable(), data, productClass->GetName());

  if (const MvCircDim* circular = MvCircDim::Cast(&size1)) {
    const MvCircDim* circularBranch = MvCircDim::Cast(&size2);
    if (!circularBranch) return nullptr;
    // Circular sizes leave here for the overload that picks the ends by branch family and makes
    // its own kept-neighbour check; data is not used.
    return ResizeProduct(product, kept, circular->GetWidth(), circularBranch->GetWidth());
  }
  if (const MvFlatOvalDim* flatOval = MvFlatOvalDim::Cast(&size1)) {
    const ResizeMeasureTable table = MakeFlatOvalResizeTable();
    if (VFlatOvalTee::Cast(product)) {
      const MvFlatOvalDim* branch = MvFlatOvalDim::Cast(&size2);
      if (!branch) return nullptr;
      // Joint 2 is tried only when joint 0 returns false. If joint 0 leads to a kept product, the
      // call returns true and the main section keeps its old measures.
      if (!ApplyFlatOvalJointSize(product, data, table.mainMeasures, kept, 0, *flatOval))
        ApplyFlatOvalJointSize(product, data, table.mainMeasures, kept, 2, *flatOval);
      // The result is ignored: a refused branch size leaves the branch measures unchanged and the
      // tee is still requested.
      ApplyFlatOvalJointSize(product, data, table.branchMeasures, kept, 1, *branch);
    } else if (VFlatOvalCircTee::Cast(product)) {
      // The circular branch is not touched.
      ApplyFlatOvalJointSize(product, data, table.mainMeasures, kept, 0, *flatOval);
      // Runs whatever joint 0 returned. Both calls would write the same values to the same
      // measures, so one existing end without a kept product is enough to change the main section.
      ApplyFlatOvalJointSize(product, data, table.mainMeasures, kept, 2, *flatOval);
    } else {
      return nullptr;
    }
  } else if (const MvRectDim* rect = MvRectDim::Cast(&size1)) {
    if (!VRectTee::Cast(product)) return nullptr;
    const MvRectDim* branch = MvRectDim::Cast(&size2);
    if (!branch) return nullptr;
    ResizeMeasureTable table = MakeRectResizeTable();
    SwapMeasuresIfVertical(table, product);
    // Only a kept product at joint 0 stops the try at joint 2. After a write at joint 0 the second
    // call at most repeats the same values.
    if (!ApplyRectJointSize(product, data, table.mainMeasures, kept, 0, *rect))
      ApplyRectJointSize(product, data, table.mainMeasures, kept, 2, *rect);
    ApplyRectJointSize(product, data, table.branchMeasures, kept, 1, *branch);
  } else {
    return nullptr;
  }
  // Tested before NewProduct, so there is nothing to release on this return; the edits so far are
  // only in the local map.
  if (HasNoKeptNeighbour(product, kept)) return nullptr;
  MvProduct* resized = NewProduct(productClass, data, "", "", "", "", true);
  if (resized) TakePlacement(product, resized, true);
  return resized;
}
