#include "platform/service/server_response.h"

#include "platform/service/wire.h"

namespace ember::platform {
namespace {

const Row kNoColumns;

}  // namespace

ServerResponse::ServerResponse(const protocol::Reply& reply) : status_(reply.status) {
    if (reply.status == protocol::kTimedOut) {
        *this = {408, protocol::ErrorKind::timed_out, "the server did not answer"};
        return;
    }
    auto body = reply.status == 204 ? Row{} : wire::ParseBody(reply.body);
    if (!body || (!IsSuccess() && !body->contains("errorCode"))) {
        // Silence, or the words of a proxy or a captive portal: the service itself has said nothing.
        *this = {protocol::kUnreachable, protocol::ErrorKind::unreachable, "the server cannot be reached"};
        return;
    }
    if (!IsSuccess()) {
        error_code_ = TextOf(*body, "errorCode");
        kind_ = protocol::ErrorKindOf(error_code_);
    }
    message_ = IsSuccess() ? "Success" : TextOf(*body, "message");
    body_ = std::make_shared<const Row>(std::move(*body));
}

ServerResponse::ServerResponse(int status, protocol::ErrorKind kind, std::string message)
    : status_(status), kind_(kind), error_code_(protocol::ErrorCodeOf(kind)), message_(std::move(message)) {}

bool ServerResponse::IsSuccess() const {
    return status_ == 200 || status_ == 201 || status_ == 204 || status_ == 208;
}

bool ServerResponse::IsServerError() const {
    return status_ >= 500;
}

bool ServerResponse::IsUnanswered() const {
    return kind_ == protocol::ErrorKind::unreachable || kind_ == protocol::ErrorKind::timed_out;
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
