#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// What the game service and its client library agree on. docs/server.md describes the protocol.
namespace ember::protocol {

struct Request {
    std::string operation;
    std::string token;
    // Rises with every write of a session; a repeat carries the same number. 0 for a read.
    std::int64_t sequence = 0;
    std::string body;
    // Where it came from, as the service's rations count it; empty for the game's own embedded service.
    std::string peer{};
};

struct Reply {
    // An HTTP status, or one of the two below when no answer came.
    int status = 0;
    std::string body;
    // In place of `body`, bytes that many replies share, such as a list that is the same for everyone: a
    // server's reads give them, and a reply that a client gets never has them.
    std::shared_ptr<const std::string> shared_body{};
    // With a 429 of a server, the seconds after which to ask again, sent as Retry-After; 0 for none.
    int retry_after_seconds = 0;

    std::string_view Body() const { return shared_body ? std::string_view(*shared_body) : body; }
};

inline constexpr int kUnreachable = 0;
inline constexpr int kTimedOut = -1;

// Why a call failed. The service sends it as the "errorCode" member of a refusal's body, beside a
// "message" that is for people and decides nothing. The last two are the client's own: the service
// was not reached, or did not answer in time.
enum class ErrorKind {
    none,     // Not an error.
    unknown,  // An error code that this build does not know.
    bad_request,
    wrong_credentials,
    maintenance,
    expired_token,
    forbidden,
    banned_from_chat,
    not_found,
    conflict,
    nickname_taken,
    session_gone,
    overtaken,
    too_large,
    rejected,
    ranking_reset,
    too_many_requests,
    server_fault,
    storage_fault,
    unreachable,
    timed_out,
};

struct ErrorCode {
    ErrorKind kind;
    std::string_view text;
};

inline constexpr std::array<ErrorCode, 19> kErrorCodes = {{
    {ErrorKind::bad_request, "BadParameterException"},
    {ErrorKind::wrong_credentials, "BadCredentialsException"},
    {ErrorKind::maintenance, "BadUnauthorizedException"},
    {ErrorKind::expired_token, "ExpiredTokenException"},
    {ErrorKind::forbidden, "ForbiddenException"},
    {ErrorKind::banned_from_chat, "BannedChatException"},
    {ErrorKind::not_found, "NotFoundException"},
    {ErrorKind::conflict, "DuplicatedException"},
    {ErrorKind::nickname_taken, "DuplicatedNicknameException"},
    {ErrorKind::session_gone, "GoneSessionException"},
    {ErrorKind::overtaken, "OvertakenException"},
    {ErrorKind::too_large, "TooLargeException"},
    {ErrorKind::rejected, "RejectedException"},
    {ErrorKind::ranking_reset, "PreconditionRequiredException"},
    {ErrorKind::too_many_requests, "TooManyRequestsException"},
    {ErrorKind::server_fault, "ServerErrorException"},
    {ErrorKind::storage_fault, "StorageException"},
    {ErrorKind::unreachable, "HttpRequestException"},
    {ErrorKind::timed_out, "TimeoutException"},
}};

// The whole code is compared: a code that merely contains a known one is unknown.
constexpr ErrorKind ErrorKindOf(std::string_view text) {
    for (const ErrorCode& code : kErrorCodes) {
        if (code.text == text) return code.kind;
    }
    return ErrorKind::unknown;
}

constexpr std::string_view ErrorCodeOf(ErrorKind kind) {
    for (const ErrorCode& code : kErrorCodes) {
        if (code.kind == kind) return code.text;
    }
    return "";
}

inline constexpr std::size_t kMaxRequestBytes = 1 << 20;

// A chat poll whose "wait" asks for some seconds, at most these, may be held open by a server until its
// channel has news. Below the 20 s that a seat in chat is kept, so a held member keeps its seat.
inline constexpr std::string_view kHeldOperation = "chat/poll";
inline constexpr int kLongestHoldSeconds = 15;

// The chart whose one row names the current chart index.
inline constexpr std::string_view kPointerChartId = "1";

// A sandbox receipt is "sandbox:<product id>:<order id>".
inline constexpr std::string_view kSandboxReceiptPrefix = "sandbox:";

}  // namespace ember::protocol
