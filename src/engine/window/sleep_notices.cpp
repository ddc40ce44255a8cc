/*
 * Listens on a private system bus connection for the login manager's sleep signal, and keeps a
 * file descriptor open that delays the sleep. The constructor connects, subscribes and takes that
 * hold; Take then drains the signals once a frame. A hold is released one call after the sleep was
 * announced, which leaves the caller a frame to pause in, and a new one is taken on waking. Once
 * bus_ is null, Take returns an empty list at every call.
 */
#include "engine/window/sleep_notices.h"

#include <dbus/dbus.h>
#include <unistd.h>

#include <utility>

#include "base/log.h"

namespace ember {
namespace {

constexpr const char* kService = "org.freedesktop.login1";
constexpr const char* kPath = "/org/freedesktop/login1";
constexpr const char* kManager = "org.freedesktop.login1.Manager";
constexpr const char* kSleepRule =
    "type='signal',sender='org.freedesktop.login1',path='/org/freedesktop/login1',"
    "interface='org.freedesktop.login1.Manager',member='PrepareForSleep'";
// An answer takes milliseconds; a frame waits no longer than this for one.
constexpr int kAnswerMilliseconds = 1000;

// Frees what libdbus filled in, and says whether it is empty.
class BusError {
public:
    BusError() { dbus_error_init(&error_); }
    BusError(const BusError&) = delete;
    ~BusError() { dbus_error_free(&error_); }

    DBusError* operator&() { return &error_; }
    bool is_set() const { return dbus_error_is_set(&error_); }
    const char* message() const { return error_.message; }

private:
    DBusError error_;
};

}  // namespace

SleepNotices::SleepNotices() {
    BusError error;
    // Private because Disconnect closes it: libdbus forbids closing a connection that is shared.
    bus_ = dbus_bus_get_private(DBUS_BUS_SYSTEM, &error);
    if (!bus_) {
        LogDebug("suspensions are noticed afterwards, without a system bus: {}", error.message());
        return;
    }
    // By default libdbus ends the whole program when the bus goes away.
    dbus_connection_set_exit_on_disconnect(bus_, false);
    // Given an error to fill in, this call waits for the bus's answer, so a refusal is known on
    // the next line.
    dbus_bus_add_match(bus_, kSleepRule, &error);
    if (error.is_set()) {
        LogDebug("suspensions are noticed afterwards, without sleep notices: {}", error.message());
        Disconnect();
        return;
    }
    HoldOffSleep();
}

SleepNotices::~SleepNotices() {
    LetSleep();
    Disconnect();
}

std::vector<bool> SleepNotices::Take() {
    std::vector<bool> notices;
    if (!bus_) return notices;
    // Runs before the messages are read, so it acts on an earlier call's notice: if call 5 reads
    // true, call 6 closes the hold.
    if (std::exchange(lets_sleep_, false)) LetSleep();
    // A timeout of 0 takes what has already arrived and never makes the frame wait.
    dbus_connection_read_write(bus_, 0);
    while (DBusMessage* message = dbus_connection_pop_message(bus_)) {
        dbus_bool_t sleeps = false;
        if (dbus_message_is_signal(message, kManager, "PrepareForSleep") &&
            dbus_message_get_args(message, nullptr, DBUS_TYPE_BOOLEAN, &sleeps, DBUS_TYPE_INVALID)) {
            notices.push_back(sleeps);
            lets_sleep_ = sleeps;
            // The old hold was closed to let the machine sleep, so the next sleep needs a new one.
            // If sleep and waking arrive together, the hold is still open and is kept.
            if (!sleeps) HoldOffSleep();
        }
        dbus_message_unref(message);
    }
    if (!dbus_connection_get_is_connected(bus_)) {
        LogDebug("the system bus has gone; suspensions are noticed afterwards");
        Disconnect();
    }
    return notices;
}

void SleepNotices::HoldOffSleep() {
    if (hold_ >= 0) return;
    DBusMessage* call = dbus_message_new_method_call(kService, kPath, kManager, "Inhibit");
    const char* what = "sleep";
    const char* who = "Emberstride";
    const char* why = "Saving the game";
    const char* mode = "delay";
    dbus_message_append_args(call, DBUS_TYPE_STRING, &what, DBUS_TYPE_STRING, &who, DBUS_TYPE_STRING, &why,
                             DBUS_TYPE_STRING, &mode, DBUS_TYPE_INVALID);
    BusError error;
    DBusMessage* answer = dbus_connection_send_with_reply_and_block(bus_, call, kAnswerMilliseconds, &error);
    dbus_message_unref(call);
    if (answer) {
        // The descriptor received is ours to close, which LetSleep does.
        dbus_message_get_args(answer, &error, DBUS_TYPE_UNIX_FD, &hold_, DBUS_TYPE_INVALID);
        dbus_message_unref(answer);
    }
    // The notices still come, but perhaps too late to pause in time.
    if (error.is_set()) LogDebug("the machine may sleep before the game pauses: {}", error.message());
}

void SleepNotices::LetSleep() {
    // Setting hold_ to -1 makes a second call harmless and lets HoldOffSleep ask again.
    if (hold_ >= 0) close(std::exchange(hold_, -1));
}

void SleepNotices::Disconnect() {
    if (!bus_) return;
    // libdbus wants a private connection closed before its last reference is dropped.
    dbus_connection_close(bus_);
    dbus_connection_unref(std::exchange(bus_, nullptr));
}

}  // namespace ember
