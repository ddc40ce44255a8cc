#pragma once

#include "tests/support/child_process.h"

namespace ember {

// The real emberstride-server.
class ServerProcess : public ChildProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments, Apart apart = Apart::no)
        : ChildProcess("emberstride-server", std::move(arguments), apart) {}

    // Waits until `serve` listens. What it prints after that goes to standard error.
    std::string ReadUrl() {
        const std::string line = ReadLine();
        if (!line.starts_with("Listening on ")) throw std::runtime_error("the server said: " + line);
        PassOn();
        return Words(line).back();
    }
};

}  // namespace ember
