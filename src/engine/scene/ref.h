#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace ember {

// Base of whatever a Ref can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    bool destroyed() const { return !*alive_; }

protected:
    ~Referable() { MarkDestroyed(); }
    void MarkDestroyed() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A weak handle to an object or component. It reads as empty once that is destroyed; going through an empty
// one throws, which ends only the routine or handler that tried.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? target->Referable::alive_ : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) throw std::logic_error("an empty or destroyed object was used");
        return *target_;
    }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace ember
