#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/service_protocol.h"
#include "platform/service/typed_column.h"

namespace ember::platform {

// The answer to one service call. Copies share the body, so they are cheap.
//
// The JSON body is offered as columns. Its plain members read like typed ones (a string as "S", a
// number as "N", an array as "L", an object as "M"), and a null member is absent.
class ServerResponse {
public:
    ServerResponse() = default;
    explicit ServerResponse(const protocol::Reply& reply);
    // A refusal without a body.
    ServerResponse(int status, protocol::ErrorKind kind, std::string message);

    // 200, 201, 204 or 208.
    bool IsSuccess() const;
    // A status of 500 or more.
    bool IsServerError() const;
    // The service was not reached or did not answer, so the call may or may not have applied.
    bool IsUnanswered() const;

    // The HTTP status, 0 when the service was not reached and 408 when it did not answer in time.
    int status() const { return status_; }
    // Why a call failed; `none` for a success.
    protocol::ErrorKind kind() const { return kind_; }
    // The code as it came, for the player to quote.
    const std::string& error_code() const { return error_code_; }
    // "Success" for every successful answer.
    const std::string& message() const { return message_; }

    const Row& body() const;
    // A member of the body such as "utcTime" or "version"; empty when absent.
    std::string Text(std::string_view member) const;
    // The object under a member such as "row"; empty when absent.
    const Row& Record(std::string_view member) const;
    // Copies of the objects listed under "rows", "elements", "fromAdmin" and the like.
    std::vector<Row> Rows(std::string_view member = "rows") const;

private:
    int status_ = 0;
    protocol::ErrorKind kind_ = protocol::ErrorKind::none;
    std::string error_code_;
    std::string message_;
    std::shared_ptr<const Row> body_;
};

}  // namespace ember::platform
