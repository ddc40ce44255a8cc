#pragma once

#include <nlohmann/json.hpp>

#include "backend/operator.h"
#include "backend/service.h"
#include "base/text.h"
#include "tests/backend/small_content.h"
#include "tests/support/temporary_folder.h"

namespace ember::backend {

// A service with two named players, a row, a mail and a coupon, for requests written by hand or
// by the fuzzer. Its clock stands still, so the keys are always the same:
// the player is 2030-01-01T00:00:00.001Z, its "user_ranking" row .002Z and its mail .003Z.
class RequestRig {
public:
    RequestRig() : service_({.folder = folder_.path(), .clock = Clock, .accept_sandbox_receipts = true}) {
        WriteSmallContent(folder_.path());
        service_.Publish(folder_.path());
        SignUp("Other");
        SignUp("Hero");
        Send("rows/insert", R"({"table": "user_ranking", "columns": {}})");
        Operator(folder_.path(), Clock).SendMail("Hero", {.title = "Gift", .goods = {1, 5}});
    }

    // With `early`, the body is parsed before the request runs, as a server does for a known player.
    protocol::Reply Send(std::string operation, std::string body, bool early = false) {
        const protocol::Request request{std::move(operation), token_, ++sequence_, std::move(body)};
        if (!early) return service_.Handle(request);
        const auto parsed = service_.ParseEarly(request);
        return service_.HandleAll({&request, 1}, SIZE_MAX, {}, {}, {&parsed, 1}).front();
    }

    // Sends again with the number of the last request, as a game does that repeats a write.
    protocol::Reply Repeat(std::string operation, std::string body) {
        return service_.Handle({std::move(operation), token_, sequence_, std::move(body)});
    }

    const std::filesystem::path& folder() const { return folder_.path(); }

    // A case is an operation's name, a line break and a body. Returns what is wrong with the
    // answer, or nothing: no request may make the service fail or leave the game without a known kind of
    // error.
    std::string Try(std::string_view input) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        const auto reply = Send(std::string(input.substr(0, end)), std::string(input.substr(end)));
        if (reply.status == 401) SignUp("P" + std::to_string(sequence_));
        if (reply.status >= 500) return "a server fault: " + reply.body;
        if (reply.status != 204 && !nlohmann::json::accept(reply.body)) return "not JSON: " + reply.body;
        if (reply.status < 400) return "";
        // The game decides on the error code, so it must be one that the game knows.
        const auto answer = nlohmann::json::parse(reply.body);
        const std::string code = answer.is_object() ? answer.value("errorCode", "") : "";
        if (protocol::ErrorKindOf(code) == protocol::ErrorKind::unknown)
            return "an unknown error: " + reply.body;
        return "";
    }

private:
    static Ticks Clock() { return ToTicks({.year = 2030}); }

    void SignUp(const std::string& name) {
        const nlohmann::json guest = {{"id", name}, {"password", name}};
        token_ = nlohmann::json::parse(Send("guest/sign-up", guest.dump()).body).value("token", "");
        Send("account/nickname", nlohmann::json{{"nickname", name}}.dump());
    }

    TemporaryFolder folder_;
    Service service_;
    std::string token_;
    std::int64_t sequence_ = 0;
};

}  // namespace ember::backend
