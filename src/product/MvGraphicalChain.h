// The shape of a product as an ordered list of simple solid links (MvChainLink.h), each
// placed where the one before it ends unless its holder steps elsewhere. Air terminals
// fill a chain for one body build; generic products keep one and refill it from their
// geometry text. MvAcisModeler::MakeGraphicalChainBody turns a chain into one solid.
//
// The chain owns its links: the Add operations hand out pointers that stay valid, and
// stay the chain's, until DeleteLinks or the chain's end. A copy would share or lose
// them, so chains are not copied. The chain checks no sizes; the body builder skips the
// degenerate links. Positions are in the chain's frame, the product's local frame.
#pragma once

#include <memory>
#include <vector>

#include "product/MvChainLink.h"
#include "util/MvSituation.h"

class MvGraphicalChain {
 public:
  using LinkList = std::vector<std::unique_ptr<MvChainLink>>;

  MvGraphicalChain() = default;
  MvGraphicalChain(const MvGraphicalChain&) = delete;
  MvGraphicalChain& operator=(const MvGraphicalChain&) = delete;
  virtual ~MvGraphicalChain();

  // Each Add places a new link at the current situation, moves the current situation to
  // the link's far end (its end situation 0) and appends the link.
  MvPipeLink* AddPipeLink(double diameter, double length);
  MvAngledPipeLink* AddAngledPipeLink(double diameter, double length);
  MvHalfPipeLink* AddHalfPipeLink(double radius, double length);
  MvQuarterPipeLink* AddQuarterPipeLink(double radius, double length);
  MvConicPipeLink* AddConicPipeLink(double diameter1, double diameter2, double length);
  MvEccConicPipeLink* AddEccConicPipeLink(double diameter1, double diameter2, double length);
  MvBoxLink* AddBoxLink(double extentZ, double extentY, double extentX);
  MvAngledBoxLink* AddAngledBoxLink(double extentZ, double extentY, double extentX);
  MvBulgeLink* AddBulgeLink(double chordWidth, double secondWidth, double length);
  MvRectCircTransLink* AddRectCircTransLink(double diameter, double length, double extentX, double extentY);

  // Appends a link whose placement (or points) its maker has set already; the current
  // situation stays. Returns the link, now the chain's.
  MvChainLink* AppendLink(std::unique_ptr<MvChainLink> link);

  // The current situation becomes the link's end situation of the index (any link, any
  // index: an index the link does not list gives its own placement).
  void Advance(const MvChainLink& link, int index);
  void SetSituation(const MvSituation& situation) { current = situation; }
  // Moves the current origin by the offset in the chain's frame; the axes stay.
  void Translate(double dx, double dy, double dz);
  // Frees every link and resets the current situation to the identity.
  void DeleteLinks();

  // The links, first added first. A holder may change a link's placement through them.
  const LinkList& GetLinks() const { return links; }
  const MvSituation& GetSituation() const { return current; }

 private:
  template <class Link>
  Link* Add(std::unique_ptr<Link> link);

  LinkList links;
  MvSituation current;  // where the next added link is placed
};
