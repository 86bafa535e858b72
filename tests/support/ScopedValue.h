// Sets a variable (a seam the module installs at load, a module-wide table) while it
// lives and puts the old value back on its end.
#pragma once

#include <utility>

namespace aerodux::test {

template <class T>
class ScopedValue {
 public:
  // Only keeps the value, for a test that changes it in its own way.
  explicit ScopedValue(T& variable) : variable(variable), old(variable) {}
  ScopedValue(T& variable, T value) : variable(variable), old(std::exchange(variable, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { variable = std::move(old); }

 private:
  T& variable;
  T old;
};

}  // namespace aerodux::test
