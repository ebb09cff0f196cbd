#pragma once

#include <functional>
#include <utility>

namespace host {

// A public value whose store runs its owner's setter, so `panel->Level = 7` draws the stars
// while reads stay plain (`int level = panel->Level`).
template <class T>
class Property {
  public:
    explicit Property(std::function<void(const T&)> onSet, T initial = T{})
        : value_(std::move(initial)), onSet_(std::move(onSet)) {}
    Property(const Property&) = delete;
    Property& operator=(const Property& other) { return *this = other.value_; }

    Property& operator=(const T& value) {
        value_ = value;
        if (onSet_) onSet_(value_);
        return *this;
    }
    operator const T&() const { return value_; }
    const T& get() const { return value_; }

  private:
    T value_;
    std::function<void(const T&)> onSet_;
};

}  // namespace host
