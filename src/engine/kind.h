#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

namespace engine {

struct kind_info {
    std::string_view name;
    const kind_info* parent = nullptr;

    /// A parent kind stands for its children.
    constexpr bool is(const kind_info& other) const { return this == &other || (parent && parent->is(other)); }
};

/// Every class of instances that is created or searched for names itself and its parent:
///
///     static constexpr kind_of<tank, zombie_parent> kind{"tank"};
template <class Self, class Parent>
struct kind_of : kind_info {
    using type = Self;
    constexpr explicit kind_of(std::string_view name) : kind_info{name, &Parent::kind} {}
};

/// A class with a `kind` of its own, not an inherited one.
template <class T>
concept object_kind = std::same_as<typename std::remove_const_t<decltype(T::kind)>::type, T>;

}  // namespace engine
