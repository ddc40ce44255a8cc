/*
 * Ends subscriptions through a flag that the token and the signal share. A token holds its
 * listener weakly and never touches the signal's list, so it can end during a raise or after the
 * signal is gone.
 */
#include "base/signal.h"

namespace ember {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Without this the old listener would stay subscribed with no token left to end it.
        Reset();
        listener_ = std::move(other.listener_);
    }
    return *this;
}

void Subscription::Reset() {
    if (const auto listener = listener_.lock()) listener->subscribed = false;
    listener_.reset();
}

bool Subscription::active() const {
    const auto listener = listener_.lock();
    return listener && listener->subscribed;
}

void Subscriptions::operator+=(Subscription subscription) {
    // Owners that live for hours subscribe again and again to signals that get cleared.
    if (unnamed_.size() == unnamed_.capacity()) {
        // Sweeping only when the vector is full keeps most additions cheap.
        std::erase_if(unnamed_, [](const Subscription& held) { return !held.active(); });
    }
    unnamed_.push_back(std::move(subscription));
}

bool Subscriptions::Add(const std::string& key, Subscription subscription) {
    // When the key is taken, try_emplace leaves the argument alone, and its destructor
    // unsubscribes it.
    return named_.try_emplace(key, std::move(subscription)).second;
}

void Subscriptions::Remove(const std::string& key) {
    named_.erase(key);
}

void Subscriptions::Clear() {
    unnamed_.clear();
    named_.clear();
}

}  // namespace ember
