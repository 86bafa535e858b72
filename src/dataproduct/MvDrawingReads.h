// What a product's body build reads of the drawing besides the product itself, held for a
// build on another thread, which may open no object of the drawing (the host's objects are
// main-thread only): while the hold lives the product's builds read what it holds and open
// nothing. The hold is taken and destroyed on the main thread, and ends before the product.
//
// The dynamic-geometry products are the one family that reads the drawing while it builds
// (the definition the product names, kept in the drawing). Every other build reads its own
// product only: a generic product its chain, made from its catalogue definition when the
// product was read or initialized; an air handler its function parts; a block activator's
// product its parameters (the blocks it names are drawn by the entity, on the main thread).
#pragma once

#include <memory>

class MvProduct;

class MvDrawingHold {
 public:
  MvDrawingHold() = default;
  MvDrawingHold(const MvDrawingHold&) = delete;
  MvDrawingHold& operator=(const MvDrawingHold&) = delete;
  virtual ~MvDrawingHold() = default;
};

// The hold of what the product's build reads of the drawing, taken now; null for a product
// whose build reads nothing of it.
std::unique_ptr<MvDrawingHold> MvHoldDrawingReads(MvProduct& product);
