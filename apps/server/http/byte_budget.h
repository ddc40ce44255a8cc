#pragma once

#include <cstddef>

namespace ember::backend {

// Bytes of large bodies that may be held at once. What is held may go past the bound: answers counted
// against the room of a batch arrive beside reads answered in the meantime. There is then no room at all
// until enough has been given back.
class ByteBudget {
public:
    explicit ByteBudget(std::size_t bound) : bound_(bound) {}

    // What is left, less `more` that is about to be held.
    std::size_t Room(std::size_t more = 0) const {
        const std::size_t after = held_ + more;
        return after >= bound_ ? 0 : bound_ - after;
    }
    void Take(std::size_t bytes) { held_ += bytes; }
    void Give(std::size_t bytes) { held_ -= bytes; }

private:
    std::size_t bound_;
    std::size_t held_ = 0;
};

}  // namespace ember::backend
