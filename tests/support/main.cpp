/*
 * Runs the tests under a log sink that fails the current test on an error and prints other lines
 * to stderr.
 */
#include <gmock/gmock.h>

#include "base/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    ember::SetLogSink([](ember::LogLevel level, std::string_view line) {
        if (level == ember::LogLevel::error) {
            ADD_FAILURE() << "Logged error: " << line;
        } else {
            fmt::print(stderr, "{}\n", line);
        }
    });
    return RUN_ALL_TESTS();
}
