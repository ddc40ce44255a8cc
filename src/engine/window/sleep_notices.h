#pragma once

#include <vector>

struct DBusConnection;

namespace ember {

// Hears from the login manager on the system bus when the machine is about to sleep, and holds the sleep off
// until the game has paused. Without a bus or a login manager, it hears nothing.
class SleepNotices {
public:
    SleepNotices();
    SleepNotices(const SleepNotices&) = delete;
    ~SleepNotices();

    // Once a frame: what came since the last call, true before a sleep and false after it. The sleep that
    // was announced is let go at the next call, by when the game has paused.
    std::vector<bool> Take();

private:
    void HoldOffSleep();
    void LetSleep();
    void Disconnect();

    DBusConnection* bus_ = nullptr;
    // The login manager waits for this file's closing before the machine sleeps.
    int hold_ = -1;
    bool lets_sleep_ = false;
};

}  // namespace ember
