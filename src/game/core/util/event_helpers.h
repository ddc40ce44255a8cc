#pragma once

#include <any>
#include <functional>

#include "base/signal.h"

namespace ember {

// A hub that hands each published value to those who subscribed to its type.
class EventAggregator {
public:
    template <class T>
    void Publish(T event) const {
        events_.Raise(std::any(std::move(event)));
    }

    template <class T>
    Subscription GetEvent(std::function<void(const T&)> handler) {
        return events_.Subscribe([handler = std::move(handler)](const std::any& event) {
            if (const T* typed = std::any_cast<T>(&event)) handler(*typed);
        });
    }

    void Dispose() { events_.Clear(); }

private:
    Signal<const std::any&> events_;
};

// A value that reports every write, equal or not. Unlike an Observable it sends nothing on subscription.
template <class T>
class Property {
public:
    explicit Property(T value = {}) : value_(std::move(value)) {}

    const T& Value() const { return value_; }
    const T& LastValue() const { return last_value_; }

    void Set(T value) {
        last_value_ = std::exchange(value_, std::move(value));
        PropertyChanged.Raise(value_);
    }

    Signal<const T&> PropertyChanged;

private:
    T value_;
    T last_value_{};
};

}  // namespace ember
