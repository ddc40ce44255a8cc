// Signals and the tokens that keep a listener subscribed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"

namespace ember {

namespace detail {

struct Listener {
    bool subscribed = true;
};

}  // namespace detail

// Keeps one listener subscribed until it is dropped or reset. It may outlive its signal.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Listener> listener) : listener_(std::move(listener)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();
    bool active() const;

private:
    std::weak_ptr<detail::Listener> listener_;
};

// Subscriptions that end together. A key names one of them and can be used only once.
class Subscriptions {
public:
    void operator+=(Subscription subscription);
    // Drops `subscription` and returns false when the key is taken.
    bool Add(const std::string& key, Subscription subscription);
    void Remove(const std::string& key);
    void Clear();

private:
    std::vector<Subscription> unnamed_;
    std::map<std::string, Subscription> named_;
};

// Calls its listeners in the order in which they subscribed. A listener may subscribe, unsubscribe, raise
// again or destroy the signal: one added during a raise waits for the next, one removed is not called.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    Subscription Subscribe(std::function<void(Args...)> handler) {
        // A raise in progress keeps walking the list that it started with.
        auto listeners = std::make_shared<List>();
        if (listeners_) {
            for (const auto& listener : *listeners_) {
                if (listener->subscribed) listeners->push_back(listener);
            }
        }
        listeners->push_back(std::make_shared<Listener>(Listener{{}, std::move(handler)}));
        listeners_ = listeners;
        return Subscription(listeners->back());
    }

    void Raise(Args... args) const {
        const auto listeners = listeners_;
        if (!listeners) return;
        for (const auto& listener : *listeners) {
            if (listener->subscribed) Guarded("listener", [&] { listener->handler(args...); });
        }
    }

    void Clear() {
        if (!listeners_) return;
        for (const auto& listener : *listeners_) listener->subscribed = false;
        listeners_.reset();
    }

    bool HasListeners() const {
        if (!listeners_) return false;
        for (const auto& listener : *listeners_) {
            if (listener->subscribed) return true;
        }
        return false;
    }

private:
    struct Listener : detail::Listener {
        std::function<void(Args...)> handler;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    std::shared_ptr<const List> listeners_;
};

// A value that tells its listeners of every push, and tells a new listener the current value at once.
template <class T>
class Observable {
public:
    explicit Observable(T value = {}) : value_(std::move(value)) {}

    const T& value() const { return value_; }

    void Push(T value) {
        value_ = value;
        pushed_.Raise(value);
    }

    Subscription Subscribe(std::function<void(const T&)> handler) {
        Subscription subscription = pushed_.Subscribe(handler);
        Guarded("listener", [&] { handler(value_); });
        return subscription;
    }

private:
    T value_;
    Signal<const T&> pushed_;
};

}  // namespace ember
