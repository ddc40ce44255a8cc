#pragma once

#include <memory>

#include "engine/engine.h"
#include "platform/platform.h"
#include "platform/service/service_client.h"

namespace ember {

// The whole game on a given way to its service. Whoever makes one steps its engine.
class GameApp {
public:
    struct Setup {
        platform::PlatformSetup platform;
        // Measures the service's time-outs.
        platform::ServiceClient::Clock clock;
        uint64_t seed = 0;
        bool sound = false;
    };

    // Throws, naming the file, when the content is missing or faulty.
    GameApp(Setup setup, platform::Transport& transport);

    Engine& engine() { return engine_; }

private:
    platform::ServiceClient service_;
    platform::Platform platform_;
    Engine engine_;
};

}  // namespace ember
