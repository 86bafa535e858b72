// The handler of one visited class, and the dispatch every AcceptVisitor uses.
#pragma once

#include "object/MvVisitor.h"

// Handles objects whose class is exactly T. Not derived from MvVisitor: a visitor derives
// from both, and the dispatch crosses between them by the visitor's run-time type.
template <class T>
struct MvVisitorImpl {
  // True when the visit did its work.
  virtual bool Visit(const T* object) = 0;

 protected:
  // Visitors are destroyed through MvVisitor, never through a handler base.
  ~MvVisitorImpl() = default;
};

// Calls the visitor's handler of exactly T, if it has one. There is no fall-back to a
// parent class's handler: a class's own AcceptVisitor always passes its own class.
template <class T>
MvVisitor::VisitResult DispatchVisit(const T* object, MvVisitor* visitor) {
  auto* handler = dynamic_cast<MvVisitorImpl<T>*>(visitor);
  if (!handler) return MvVisitor::eNotHandled;
  return handler->Visit(object) ? MvVisitor::eVisited : MvVisitor::eVisitFailed;
}
