/*
 * Checks that SleepNotices keeps a delay lock with the login manager, passes on a coming sleep and
 * lets go of the lock only one frame later. LoginManager starts a private D-Bus daemon, claims the
 * login manager's name there and points the system bus address at it, so it must exist before the
 * SleepNotices that connects. Its own thread answers Inhibit calls while the test thread sends
 * signals and polls for notices; a mutex guards the list of locks that both use.
 */
#include "engine/window/sleep_notices.h"

#include <dbus/dbus.h>
#include <gmock/gmock.h>
#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "tests/support/child_process.h"

namespace ember {
namespace {

constexpr const char* kManager = "org.freedesktop.login1.Manager";

// A login manager on a bus of its own, which stands in for the system bus while it lives.
class LoginManager {
public:
    LoginManager() : daemon_("/usr/bin/dbus-daemon", {"--session", "--nofork", "--print-address"}) {
        // It answers on a thread of its own, while the test announces on this one.
        dbus_threads_init_default();
        const std::string address = daemon_.ReadLine();
        DBusError error;
        dbus_error_init(&error);
        // A private connection, because libdbus does not let a program close a shared one. It is
        // not registered on opening, so dbus_bus_register has to come before the request for a
        // name.
        bus_ = dbus_connection_open_private(address.c_str(), &error);
        if (!bus_ || !dbus_bus_register(bus_, &error) ||
            dbus_bus_request_name(bus_, "org.freedesktop.login1", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
                DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
            throw std::runtime_error(
                fmt::format("no bus at '{}': {}", address, error.message ? error.message : ""));
        }
        setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
        // Started last, when the connection is ready for Answer.
        answering_ = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) Answer();
        });
    }
    LoginManager(const LoginManager&) = delete;
    ~LoginManager() {
        // Assigning an empty thread asks the old one to stop and joins it, so nothing else uses
        // the connection or the list while they are closed below.
        answering_ = {};
        unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
        dbus_connection_close(bus_);
        dbus_connection_unref(bus_);
        for (const int hold : holds_) close(hold);
    }

    // Takes libdbus's own boolean type, since the call below reads the value through a pointer and
    // a C++ bool is smaller.
    void Announce(dbus_bool_t sleeps) {
        DBusMessage* signal = dbus_message_new_signal("/org/freedesktop/login1", kManager, "PrepareForSleep");
        dbus_message_append_args(signal, DBUS_TYPE_BOOLEAN, &sleeps, DBUS_TYPE_INVALID);
        dbus_connection_send(bus_, signal, nullptr);
        dbus_connection_flush(bus_);
        dbus_message_unref(signal);
    }

    // How many delay locks are still held.
    int holds() {
        const std::scoped_lock lock(mutex_);
        return static_cast<int>(std::ranges::count_if(holds_, [](int hold) {
            pollfd watched{.fd = hold, .events = 0};
            // Each hold is the read end of a pipe whose write end went to the client. While that
            // is open, poll finds nothing and returns 0. Once it is closed, poll reports the
            // hang-up, even with no events asked for, and returns 1.
            return poll(&watched, 1, 0) == 0;
        }));
    }

private:
    void Answer() {
        // Waits at most 5 ms, so the loop soon sees a request to stop.
        dbus_connection_read_write(bus_, 5);
        while (DBusMessage* call = dbus_connection_pop_message(bus_)) {
            if (dbus_message_is_method_call(call, kManager, "Inhibit")) {
                int ends[2];
                if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
                {
                    const std::scoped_lock lock(mutex_);
                    // Listed before the answer is sent, so a client that has its lock is already
                    // counted.
                    holds_.push_back(ends[0]);
                }
                DBusMessage* answer = dbus_message_new_method_return(call);
                dbus_message_append_args(answer, DBUS_TYPE_UNIX_FD, &ends[1], DBUS_TYPE_INVALID);
                dbus_connection_send(bus_, answer, nullptr);
                dbus_message_unref(answer);
                // The message carries a duplicate of the descriptor. If this one stayed open, the
                // pipe would never hang up and the lock would look held for ever.
                close(ends[1]);
            }
            dbus_message_unref(call);
        }
    }

    // Declared first and so destroyed last, after the connection to it is closed.
    ChildProcess daemon_;
    DBusConnection* bus_ = nullptr;
    std::mutex mutex_;
    std::vector<int> holds_;
    std::jthread answering_;
};

// The notices of the next few frames; a busy machine may take seconds to pass a signal over the bus.
std::vector<bool> AwaitNotices(SleepNotices& notices) {
    // Gives up after about ten seconds, 1000 tries 10 ms apart, and returns an empty list.
    for (int frame = 0; frame < 1000; ++frame) {
        if (std::vector<bool> heard = notices.Take(); !heard.empty()) return heard;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

TEST(SleepNoticesTest, HoldOffASleepUntilTheFrameAfterItsNotice) {
    LoginManager manager;
    SleepNotices notices;
    EXPECT_EQ(manager.holds(), 1);
    manager.Announce(true);
    EXPECT_THAT(AwaitNotices(notices), testing::ElementsAre(true));
    EXPECT_EQ(manager.holds(), 1);
    // The Take that delivered the notice kept the lock, which gives the caller a frame to act in;
    // this next one releases it.
    EXPECT_TRUE(notices.Take().empty());
    EXPECT_EQ(manager.holds(), 0);
    manager.Announce(false);
    EXPECT_THAT(AwaitNotices(notices), testing::ElementsAre(false));
    // Waking takes a new lock for the next sleep. The old pipe is still listed but has hung up, so
    // the count is 1.
    EXPECT_EQ(manager.holds(), 1);
}

TEST(SleepNoticesTest, WithoutASystemBusHearNothing) {
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    SleepNotices notices;
    EXPECT_TRUE(notices.Take().empty());
    unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
}

}  // namespace
}  // namespace ember
