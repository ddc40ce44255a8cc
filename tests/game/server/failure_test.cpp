/*
 * Pins how a refusal from the server is sorted into the few kinds of failure that the game tells
 * apart. Refusals are built as the JSON replies that a server sends, so parsing the error code is
 * tested along with the decision. One table lists refusals that have a kind of their own, the
 * other lookalikes that must stay ordinary.
 */
#include "game/server/failure.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ember {
namespace {

// The doubled braces are fmt's escape for single ones in the JSON. Code and message go in as they
// are, so neither may hold a quote or a backslash.
platform::ServerResponse Refusal(int status, std::string_view code, std::string_view message) {
    return platform::ServerResponse(
        protocol::Reply{status, fmt::format(R"({{"errorCode": "{}", "message": "{}"}})", code, message)});
}

TEST(Failure, IsDecidedByTheKindOfRefusal) {
    // The status alone does not decide: 401 is maintenance with one code and an expired token with
    // another.
    const struct {
        int status;
        const char* code;
        const char* message;
        Failure failure;
    } cases[] = {
        {401, "BadUnauthorizedException", "closed", Failure::maintenance},
        {401, "ExpiredTokenException", "expired", Failure::expired_token},
        {429, "TooManyRequestsException", "later", Failure::network},
        {500, "ServerErrorException", "the service failed", Failure::fatal},
        {507, "StorageException", "the disk is full", Failure::fatal},
        {502, "SomeProxyException", "bad gateway", Failure::fatal},
        {404, "NotFoundException", "no such coupon", Failure::other},
        {403, "ForbiddenException", "banned", Failure::other},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FailureOf(Refusal(c.status, c.code, c.message)), c.failure) << c.code;
    }
    // No answer at all has no body to read a code from; the special status values carry the
    // reason, and both count as network trouble.
    EXPECT_EQ(FailureOf(platform::ServerResponse(protocol::Reply{protocol::kUnreachable, ""})),
              Failure::network);
    EXPECT_EQ(FailureOf(platform::ServerResponse(protocol::Reply{protocol::kTimedOut, ""})),
              Failure::network);
}

// Words in a message, or a code that only contains a known one, once opened pages and quit the game.
TEST(Failure, IsNotDecidedByWords) {
    // NotBadUnauthorizedException contains the whole code that means maintenance above, with the
    // same status, and must still be other; codes have to match in full.
    const struct {
        int status;
        const char* code;
        const char* message;
    } cases[] = {
        {404, "NotFoundException", "bad serverStatus: maintenance"},
        {404, "NotFoundException", "bad accessToken"},
        {400, "BadParameterException", "client_date is wrong"},
        {401, "NotBadUnauthorizedException", "closed"},
        {400, "GatewayException", "no"},
        {400, "OvertimeException", "no"},
        {409, "HttpRequestExceptions", "no"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FailureOf(Refusal(c.status, c.code, c.message)), Failure::other)
            << c.code << " " << c.message;
    }
}

// Both directions must agree, so no two kinds may share a code and no kind may have two. An empty
// code is no error in itself and reads as unknown.
TEST(ErrorKind, EveryCodeReadsBackAsItsKind) {
    for (const auto& [kind, text] : protocol::kErrorCodes) {
        EXPECT_EQ(protocol::ErrorKindOf(text), kind) << text;
        EXPECT_EQ(protocol::ErrorCodeOf(kind), text);
    }
    EXPECT_EQ(protocol::ErrorKindOf(""), protocol::ErrorKind::unknown);
}

}  // namespace
}  // namespace ember
