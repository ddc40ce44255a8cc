#pragma once

#include <cstdlib>
#include <new>

namespace ember {

// Lets a vector of numbers start as zeros without being written to, so that the system hands over the
// memory of a large one only as it comes into use. Clearing an atlas page would hold up the first frame.
template <class T>
struct ZeroedAllocator {
    using value_type = T;

    T* allocate(std::size_t count) {
        void* memory = std::calloc(count, sizeof(T));
        if (!memory) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t) { std::free(memory); }
    void construct(T*) {}

    bool operator==(const ZeroedAllocator&) const = default;
};

}  // namespace ember
