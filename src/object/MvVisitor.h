// The base of every visitor. A visitor derives from MvVisitor first and then from one
// MvVisitorImpl<T> for each class T it handles (object/MvVisitorImpl.h); AcceptVisitor
// finds the handler of the object's exact class through the visitor's run-time type.
#pragma once

struct MvVisitor {
  enum VisitResult : int {
    eVisited = 0,      // the class is handled and Visit returned true
    eNotHandled = 1,   // no visitor, or the visitor does not handle the class
    eVisitFailed = 2,  // the class is handled and Visit returned false
  };

  virtual ~MvVisitor() = default;
};
