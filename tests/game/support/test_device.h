#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/service_protocol.h"
#include "engine/routine/routine.h"
#include "game/server/login_type.h"
#include "game/ui/message/messages.h"
#include "tests/game/support/test_charts.h"
#include "tests/game/support/test_service.h"

namespace ember {

// A device that runs the game's services, without pages, against the real embedded service on a simulated
// clock. It can be killed and launched again, and its requests can be made to fail.
class TestDevice : public TestService {
public:
    TestDevice();
    ~TestDevice();

    // Sets up the services. Whatever ran before is killed first, saving nothing.
    void Launch();
    bool SignIn(LoginType type = LoginType::Guest);
    void Load();
    // All three.
    void Play();
    // Later launches use another data folder, and the same service.
    void SwitchTo(std::string device_name) { device_name_ = std::move(device_name); }

    void Wait(double seconds);
    // False when it did not hold within that time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 120);

    // Runs a task to its end; throws when it takes too long.
    template <class T>
    T Await(Task<T> task) {
        std::optional<T> result;
        Await(Store(std::move(task), &result));
        return std::move(*result);
    }
    void Await(Routine routine);

    // The dialogs that are showing or waiting.
    std::vector<Message> Messages() const;
    void CloseMessages();

    std::filesystem::path data_folder() const { return DeviceFolder(device_name_); }

    // Requests of that operation (empty: all) meet the fault, after `skip` of them and `count` times.
    void Fail(Fault fault, std::string operation = {}, int skip = 0, int count = FaultTransport::kAll);
    void Heal() { Fail(Fault::none); }

    TestCharts charts;
    bool reachable = true;
    // Everything that has been sent, whatever became of it.
    std::vector<protocol::Request> requests;

private:
    struct Run;
    class Line;

    template <class T>
    static Routine Store(Task<T> task, std::optional<T>* result) {
        *result = co_await task;
    }

    std::string device_name_ = "phone";
    std::unique_ptr<Line> line_;
    std::unique_ptr<Run> run_;
};

}  // namespace ember
