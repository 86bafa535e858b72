/*
 * Builds a product's shape link by link, carrying a current situation from the end of one link to
 * the start of the next. The typed Add operations all go through one template that places,
 * advances and stores; AppendLink only stores. Advance and Translate move the current situation
 * between additions, for branches or gaps.
 */
#include "product/MvGraphicalChain.h"

MvGraphicalChain::~MvGraphicalChain() { DeleteLinks(); }

template <class Link>
Link* MvGraphicalChain::Add(std::unique_ptr<Link> link) {
  // The placement has to be set before the end situation is asked for, as the end is to follow
  // from where the link starts.
  link->placement = current;
  current = link->GetEndSituation(0);
  // Taken before the move, which leaves link null; it also keeps the exact link type for the
  // caller.
  Link* added = link.get();
  links.push_back(std::move(link));
  return added;
}

MvPipeLink* MvGraphicalChain::AddPipeLink(double diameter, double length) {
  // The link takes the length first, the reverse of this method's order. Both are doubles, so a
  // mix-up would compile unnoticed.
  return Add(std::make_unique<MvPipeLink>(length, diameter));
}

MvAngledPipeLink* MvGraphicalChain::AddAngledPipeLink(double diameter, double length) {
  return Add(std::make_unique<MvAngledPipeLink>(length, diameter));
}

MvHalfPipeLink* MvGraphicalChain::AddHalfPipeLink(double radius, double length) {
  return Add(std::make_unique<MvHalfPipeLink>(length, radius));
}

MvQuarterPipeLink* MvGraphicalChain::AddQuarterPipeLink(double radius, double length) {
  return Add(std::make_unique<MvQuarterPipeLink>(length, radius));
}

MvConicPipeLink* MvGraphicalChain::AddConicPipeLink(double diameter1, double diameter2, double length) {
  return Add(std::make_unique<MvConicPipeLink>(length, diameter1, diameter2));
}

MvEccConicPipeLink* MvGraphicalChain::AddEccConicPipeLink(double diameter1, double diameter2, double length) {
  return Add(std::make_unique<MvEccConicPipeLink>(length, diameter1, diameter2));
}

MvBoxLink* MvGraphicalChain::AddBoxLink(double extentZ, double extentY, double extentX) {
  return Add(std::make_unique<MvBoxLink>(extentZ, extentY, extentX));
}

MvAngledBoxLink* MvGraphicalChain::AddAngledBoxLink(double extentZ, double extentY, double extentX) {
  return Add(std::make_unique<MvAngledBoxLink>(extentZ, extentY, extentX));
}

MvBulgeLink* MvGraphicalChain::AddBulgeLink(double chordWidth, double secondWidth, double length) {
  return Add(std::make_unique<MvBulgeLink>(length, chordWidth, secondWidth));
}

MvRectCircTransLink* MvGraphicalChain::AddRectCircTransLink(double diameter, double length, double extentX,
                                                            double extentY) {
  // Unlike the pipe links, this one takes its diameter before the length.
  return Add(std::make_unique<MvRectCircTransLink>(diameter, length, extentX, extentY));
}

MvChainLink* MvGraphicalChain::AppendLink(std::unique_ptr<MvChainLink> link) {
  links.push_back(std::move(link));
  return links.back().get();
}

void MvGraphicalChain::Advance(const MvChainLink& link, int index) { current = link.GetEndSituation(index); }

// The offset runs along the chain's axes, even when the current situation is turned. Calls add up:
// two of (0, 0, 20) move the origin by 40 in z.
void MvGraphicalChain::Translate(double dx, double dy, double dz) { current.origin += AcGeVector3d(dx, dy, dz); }

void MvGraphicalChain::DeleteLinks() {
  // Pointers handed out earlier dangle from here on.
  links.clear();
  current = MvSituation();
}
