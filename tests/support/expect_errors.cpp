/*
 * Swaps the log sink for one that keeps errors and drops other lines, then puts the earlier sink
 * back before checking what came.
 */
#include "tests/support/expect_errors.h"

#include <gmock/gmock.h>

namespace ember {

ExpectErrors::ExpectErrors(std::string expected) : expected_(std::move(expected)) {
    previous_ = SetLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::error) errors_.emplace_back(line);
    });
}

ExpectErrors::~ExpectErrors() {
    SetLogSink(std::move(previous_));
    EXPECT_THAT(errors_, testing::Contains(testing::HasSubstr(expected_)));
}

}  // namespace ember
