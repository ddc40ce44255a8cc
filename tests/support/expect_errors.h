#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace ember {

// Any logged error fails the running test, unless one of these is alive. It then collects the errors, and
// fails the test if none contained `expected`.
class ExpectErrors {
public:
    explicit ExpectErrors(std::string expected = {});
    ExpectErrors(const ExpectErrors&) = delete;
    ~ExpectErrors();

    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::string expected_;
    std::vector<std::string> errors_;
    LogSink previous_;
};

}  // namespace ember
