#pragma once

#include "base/ticks.h"
#include "engine/scene/field.h"

namespace ember {

// Base of everything that comes from the pool: pages, actors, effects, rules and cells.
class IContent : public Component {
public:
    virtual void Initialize() {}
    virtual void OnKill() {}

    // Counts the returns to the pool, so that a Lease can tell one use from the next.
    int life() const { return life_; }

    // The device's time when the pool last handed this out.
    Ticks active_ticks = 0;

protected:
    // The pool is about to park this: let go of whatever belongs to the use that ends.
    virtual void OnRestore() {}
    virtual bool StaysOutOfPool() const { return false; }

private:
    friend class PoolAssistant;

    int life_ = 0;
};

// Marks a page that stays open when all the others are closed.
class INotRestore {
protected:
    ~INotRestore() = default;
};

// A handle to one use of a pooled object. Unlike a Ref, it reads as empty once the object has gone back to
// the pool, even when it has been handed out again.
template <class T>
class Lease {
public:
    Lease() = default;
    Lease(T* content) : content_(content), life_(content ? content->life() : 0) {}
    Lease(T& content) : Lease(&content) {}

    T* get() const { return content_ && content_->life() == life_ ? content_.get() : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *Ref<T>(get()); }
    T* operator->() const { return &**this; }
    bool operator==(const Lease& other) const { return get() == other.get(); }

private:
    Ref<T> content_;
    int life_ = 0;
};

}  // namespace ember
