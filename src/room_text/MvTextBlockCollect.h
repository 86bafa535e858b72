// Gathering what laying a text block out again works on: the block's entities opened from
// its controller, copies of the products it describes (an erased product given way to the
// nearest candidate that took its place) and of their patterns, and the controller's
// placement brought up to date from what changed.
#pragma once

#include <memory>
#include <vector>

#include "arx/AcDbObjectId.h"

class AcDbBlockReference;
class AcDbEntity;
class AcDbLine;
class AcDbPolyline;
class AcDbText;
class MvAcRoomTextController;
class MvAcTextController;
class MvProduct;
class MvTextPattern;

// The entities are open for read, owned by their database; the record gives each back
// (close) in Close() or when it is destroyed, so a caller that closes one itself takes it
// out of its list first. The products and patterns are copies the record owns.
struct CollectedTextBlock {
  CollectedTextBlock() = default;
  CollectedTextBlock(const CollectedTextBlock&) = delete;
  CollectedTextBlock& operator=(const CollectedTextBlock&) = delete;
  ~CollectedTextBlock();

  // Closes every entity still held and empties the lists; the copies stay.
  void Close();

  AcDbBlockReference* block = nullptr;  // the text block's reference
  AcDbEntity* leader = nullptr;  // room: the leader line; product: a curve, or null without a leader
  std::vector<AcDbText*> texts;  // in row order
  std::vector<std::unique_ptr<MvProduct>> products;  // one per described product entity that is a product
  std::vector<std::unique_ptr<MvTextPattern>> patterns;  // one per pattern key; null for a key not in use
  std::vector<AcDbLine*> lines;  // the lines inside the block reference's block
  AcDbEntity* frameShape = nullptr;  // product: the block's first polyline or circle, or null
  std::vector<AcDbPolyline*> frames;  // room: the frame polylines; product: the row lines' polylines
  std::vector<AcDbBlockReference*> blocks;  // product: the further block references
};

// Collects the room text block of the controller (open for write) into block, erased parts
// included. An erased product, unless the last command was "ERASE", is replaced by the
// nearest of the candidates (FindReplacementProduct): the controller lists it instead and
// becomes its persistent reactor; without one the controller erases itself. The
// placement becomes the block reference's transform when the reference or the leader
// changed, else the block's frame rebuilt from the first changed row text, else the
// transform all the same. False when a listed object cannot be opened as what it is
// (what was opened until then stays in block).
bool CollectRoomTextBlock(MvAcRoomTextController& controller, const std::vector<AcDbObjectId>& candidates,
                          CollectedTextBlock& block);
// The same for a product text block, which also takes its frame shape, its row lines'
// polylines and its further block references; its leader may be missing.
bool CollectProductTextBlock(MvAcTextController& controller, const std::vector<AcDbObjectId>& candidates,
                             CollectedTextBlock& block);
