#pragma once

#include <functional>

#include "base/signal.h"

namespace ember {

enum class ContentID : int32_t;

// The lock of one control or page. It shows the control as locked or open, listens until its content opens,
// and then announces that, so that contents chained to this one look again.
class UnlockGate {
public:
    struct Options {
        ContentID content{};
        // Called with whether the content is open, at every look.
        std::function<void(bool open)> show;
        // A further way for the content to be open.
        std::function<bool()> also_open;
        // Whether the content can open on another one's announcement.
        bool chained = false;
        // Whether a content that was seen locked in this run queues its tutorial.
        bool queues_tutorial = true;
        bool announces = true;
    };

    // Starts listening, and takes the first look.
    void Watch(Options options);
    // Looks again. `announced` is the id of a content that has just opened, or 0.
    void UnLock(int announced = 0);
    bool IsOpen() const { return open_; }

private:
    Options options_;
    Subscription listening_;
    bool open_ = false;
    bool seen_locked_ = false;
};

}  // namespace ember
