// A counted reference to a DOM interface. Like the component's smart pointers, using an
// empty reference (`->` or `*`) raises the COM error E_POINTER instead of crashing.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "msxml/comerror.h"

template <class T>
class XMLDOMPtr {
 public:
  XMLDOMPtr() = default;
  XMLDOMPtr(std::nullptr_t) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  XMLDOMPtr(std::shared_ptr<U> p) : p_(std::move(p)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  XMLDOMPtr(const XMLDOMPtr<U>& other) : p_(other.shared()) {}
  // The more specific interface of the same node, as a query for it gives it: empty
  // when the node has no such interface (an element reference from a text node).
  template <class U, class = std::enable_if_t<!std::is_convertible_v<U*, T*> &&
                                              std::is_base_of_v<U, T>>,
            int = 0>
  explicit XMLDOMPtr(const XMLDOMPtr<U>& other)
      : p_(std::dynamic_pointer_cast<T>(other.shared())) {}

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!p_) _com_issue_error(E_POINTER);
    return *p_;
  }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(std::nullptr_t) const { return p_ == nullptr; }

  T* GetInterfacePtr() const { return p_.get(); }
  const std::shared_ptr<T>& shared() const { return p_; }
  // Drops this reference; the interface lives on while other references hold it.
  void Release() { p_.reset(); }

 private:
  std::shared_ptr<T> p_;
};
