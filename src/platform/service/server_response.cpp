#include "platform/service/server_response.h"

#include "base/numbers.h"
#include "platform/service/wire.h"

namespace ember::platform {
namespace {

constexpr const char* kNetworkError = "HttpRequestException";
constexpr const char* kTimeOutError = "TimeoutException";

const Row kNoColumns;

}  // namespace

ServerResponse::ServerResponse(const protocol::Reply& reply) : status_code_(std::to_string(reply.status)) {
    if (reply.status == protocol::kTimedOut) {
        *this = {"408", kTimeOutError, "the server did not answer"};
        return;
    }
    auto body = reply.status == 204 ? Row{} : wire::ParseBody(reply.body);
    if (!body || (!IsSuccess() && !body->contains("errorCode"))) {
        // Silence, or the words of a proxy or a captive portal: the service itself has said nothing.
        *this = {"0", kNetworkError, "the server cannot be reached"};
        return;
    }
    error_code_ = IsSuccess() ? "" : TextOf(*body, "errorCode");
    message_ = IsSuccess() ? "Success" : TextOf(*body, "message");
    body_ = std::make_shared<const Row>(std::move(*body));
}

ServerResponse::ServerResponse(std::string status_code, std::string error_code, std::string message)
    : status_code_(std::move(status_code)),
      error_code_(std::move(error_code)),
      message_(std::move(message)) {}

bool ServerResponse::IsSuccess() const {
    return status_code_ == "200" || status_code_ == "201" || status_code_ == "204" || status_code_ == "208";
}

bool ServerResponse::IsServerError() const {
    return TryParse<int>(status_code_) >= 500;
}

bool ServerResponse::IsUnanswered() const {
    return error_code_ == kNetworkError || error_code_ == kTimeOutError;
}

const Row& ServerResponse::body() const {
    return body_ ? *body_ : kNoColumns;
}

std::string ServerResponse::Text(std::string_view member) const {
    return TextOf(body(), member);
}

const Row& ServerResponse::Record(std::string_view member) const {
    const TypedColumn* record = FindColumn(body(), member);
    return record ? record->map() : kNoColumns;
}

std::vector<Row> ServerResponse::Rows(std::string_view member) const {
    std::vector<Row> rows;
    if (const TypedColumn* list = FindColumn(body(), member)) {
        for (const TypedColumn& row : list->list()) rows.push_back(row.map());
    }
    return rows;
}

}  // namespace ember::platform
