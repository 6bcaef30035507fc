#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/instance.h"

namespace engine {

/// The instances of a kind, in creation order. A loop over it may create and remove freely: it skips what has been
/// removed and does not reach what was created after it began.
template <class T>
class roster {
public:
    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(const std::vector<instance*>& members) : members_(&members), end_(members.size()) {
            skip_removed();
        }

        T& operator*() const { return static_cast<T&>(*(*members_)[at_]); }
        iterator& operator++() {
            ++at_;
            skip_removed();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return at_ == end_; }

    private:
        void skip_removed() {
            while (at_ < end_ && (*members_)[at_]->removed()) ++at_;
        }

        const std::vector<instance*>* members_ = nullptr;
        std::size_t at_ = 0;
        std::size_t end_ = 0;
    };

    explicit roster(const std::vector<instance*>& members) : members_(&members) {}

    iterator begin() const { return iterator(*members_); }
    std::default_sentinel_t end() const { return {}; }

private:
    const std::vector<instance*>* members_;
};

}  // namespace engine
