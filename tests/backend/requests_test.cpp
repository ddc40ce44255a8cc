#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "backend/play/player_rows.h"
#include "backend/storage/schema.h"
#include "tests/backend/request_rig.h"

namespace ember::backend {
namespace {

std::string UpdateOf(const std::string& columns) {
    return R"({"table": "user_ranking", "inDate": "2030-01-01T00:00:00.002Z",
               "owner_inDate": "2030-01-01T00:00:00.001Z", "columns": )" +
           columns + "}";
}

std::string WriteOf(const std::string& columns) {
    return R"({"updates": [)" + UpdateOf(columns) + "]}";
}

// So many numbers in one row: {"c0": {"N": "1"}, ...}.
std::string ColumnsOf(std::size_t count) {
    std::string columns = "{";
    for (std::size_t i = 0; i < count; ++i)
        columns += fmt::format(R"({}"c{}": {{"N": "1"}})", i ? ", " : "", i);
    return columns + "}";
}

// So many updates of one column each, in one write.
std::string WriteOfUpdates(std::size_t count) {
    std::string updates;
    for (std::size_t i = 0; i < count; ++i) updates += (i ? ", " : "") + UpdateOf(R"({"c": {"N": "1"}})");
    return R"({"updates": [)" + updates + "]}";
}

TEST(Requests, BadOnesAreRefusedAndChangeNothing) {
    const struct {
        const char* what;
        const char* operation;
        std::string body;
        int status;
    } cases[] = {
        {"unknown operation", "../operator/ban", "{}", 404},
        {"empty", "rows/get", "", 400},
        {"truncated", "rows/get", R"({"table": "user_ra)", 400},
        {"not an object", "rows/get", "[]", 400},
        {"not UTF-8", "rows/get", "{\"table\": \"\xff\"}", 400},
        {"wrong type", "rows/get", R"({"table": 5})", 400},
        {"SQL as a table", "rows/get", R"({"table": "user_mail'; DROP TABLE accounts; --"})", 404},
        {"deep", "rows/write", WriteOf(std::string(100'000, '[') + std::string(100'000, ']')), 400},
        {"oversized", "rows/get", std::string(protocol::kMaxRequestBytes, ' ') + "{}", 413},
        {"untyped column", "rows/write", WriteOf(R"({"a": 1})"), 400},
        {"two types", "rows/write", WriteOf(R"({"a": {"S": "1", "N": "1"}})"), 400},
        {"not a number", "rows/write", WriteOf(R"({"a": {"N": "nan"}})"), 400},
        {"bad list element", "rows/write", WriteOf(R"({"a": {"L": [{"N": "x"}]}})"), 400},
        {"the service's column", "rows/write", WriteOf(R"({"owner_inDate": {"S": "x"}})"), 400},
        {"row too large", "rows/write", WriteOf(R"({"a": {"S": ")" + std::string(300'000, 'x') + "\"}}"),
         413},
        {"too many columns", "rows/write", WriteOf(ColumnsOf(kMaxColumnsAWrite + 1)), 413},
        {"too many updates", "rows/write", WriteOfUpdates(kMaxUpdates + 1), 413},
        {"negative limit", "mail/list", R"({"limit": -1})", 400},
        {"huge limit", "mail/list", R"({"limit": 18446744073709551615})", 400},
        {"mail without a key", "mail/receive", R"({"inDate": ""})", 404},
        {"two chat lines", "chat/send", R"({"channel": "English 1", "message": "a\nb"})", 400},
        {"held too long", "chat/poll", R"({"channel": "English 1", "after": 0, "wait": 16})", 400},
        {"a wait in words", "chat/poll", R"({"channel": "English 1", "after": 0, "wait": "long"})", 400},
    };
    RequestRig rig;
    ASSERT_EQ(rig.Send("rows/write", WriteOf(R"({"kept": {"N": "1"}})")).status, 204);
    const std::string before = rig.Send("rows/get", R"({"table": "user_ranking"})").body;
    // Parsed as the request runs, and before it, as a server does for a player whose token is known.
    for (const bool early : {false, true}) {
        for (const auto& bad : cases) {
            EXPECT_EQ(rig.Send(bad.operation, bad.body, early).status, bad.status) << bad.what << early;
        }
    }
    EXPECT_EQ(rig.Send("rows/get", R"({"table": "user_ranking"})").body, before);
}

TEST(Requests, AWriteAtTheBoundsIsTaken) {
    RequestRig rig;
    EXPECT_EQ(rig.Send("rows/write", WriteOf(ColumnsOf(kMaxColumnsAWrite))).status, 204);
    EXPECT_EQ(rig.Send("rows/write", WriteOfUpdates(kMaxUpdates)).status, 204);
}

TEST(Requests, LargeRepliesShareTheRoomThatIsLeft) {
    const TemporaryFolder folder;
    WriteFile(folder.path() / "tables/long.csv", "text\n" + std::string(100'000, 'x') + "\n");
    Service service({.folder = folder.path()});
    service.Publish(folder.path());
    const auto chart = [](const std::string& id) {
        return protocol::Request{.operation = "chart", .body = nlohmann::json{{"id", id}}.dump()};
    };
    const auto file_id_in = [&](const std::string& id) -> std::string {
        return nlohmann::json::parse(service.Handle(chart(id)).body)["rows"][0]["file_id"]["S"];
    };
    const protocol::Request large = chart(file_id_in(file_id_in("1")));

    std::vector<int> statuses;
    for (const auto& reply : service.HandleAll(std::vector{large, large, large, chart("1")}, 250'000)) {
        statuses.push_back(reply.status);
    }
    EXPECT_EQ(statuses, (std::vector{200, 200, 429, 200}));
}

// Both are settings that every copy of the game carries, so they turn away another game and nothing more.
TEST(Requests, TheClientIdentifierAndSignatureKeyProveNothingAboutAPlayer) {
    const TemporaryFolder folder;
    Service service({.folder = folder.path(), .client_app_id = "ember-app", .signature_key = "ember-key"});
    const nlohmann::json ours = {{"clientAppId", "ember-app"}, {"signatureKey", "ember-key"}};
    const auto start = [&](const nlohmann::json& body) {
        return service.Handle({.operation = "start", .body = body.dump()});
    };
    EXPECT_EQ(start(ours).status, 204);
    EXPECT_EQ(start({{"clientAppId", "other"}, {"signatureKey", "ember-key"}}).status, 400);
    EXPECT_EQ(start({{"clientAppId", "ember-app"}, {"signatureKey", "other"}}).status, 400);
    for (const char* operation : {"account/get", "rows/get", "mail/list", "session/check"}) {
        EXPECT_EQ(service.Handle({.operation = operation, .token = "ember-key", .body = ours.dump()}).status,
                  401)
            << operation;
    }
    const auto sign_up =
        service.Handle({.operation = "guest/sign-up", .body = R"({"id": "a", "password": "a"})"});
    const std::string token = nlohmann::json::parse(sign_up.body).at("token");
    EXPECT_EQ(service.Handle({.operation = "account/get", .token = token, .body = "{}"}).status, 200);
}

// As a server with many players does it: the hash first, on a thread of its own, then the request.
TEST(Requests, PassphraseHashesAreSharedOutByAddressAndByNetwork) {
    const TemporaryFolder folder;
    Service service({.folder = folder.path(), .clock = [] { return ToTicks({.year = 2030}); }});
    const auto identity = [](const std::string& address) {
        const nlohmann::json body = {
            {"federation", "google"}, {"address", address}, {"passphrase", "long enough"}};
        return protocol::Request{.operation = "identity/token", .body = body.dump()};
    };
    const auto sign_in = [&](const protocol::Request& request, const std::shared_ptr<SignInCheck>& check) {
        return service.HandleAll({&request, 1}, SIZE_MAX, {&check, 1}).front().status;
    };
    const auto sign_in_from = [&](const std::string& peer, const std::string& address) {
        protocol::Request request = identity(address);
        request.peer = peer;
        const auto check = service.Prepare(request);
        std::thread([&] { check->Run(); }).join();
        return sign_in(request, check);
    };

    // Known or new, each address gets its burst, and one that has used it up leaves the others theirs.
    std::vector<int> statuses;
    for (int i = 0; i < 11; ++i) statuses.push_back(sign_in_from("10.0.0.1", "ann@example.org"));
    EXPECT_EQ(statuses, (std::vector{200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 429}));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(sign_in_from("10.0.0.2", fmt::format("p{}@example.org", i)), 200);
    // But a network has no more than its own share, and takes nothing from the others'.
    EXPECT_EQ(sign_in_from("10.0.0.3", "cat@example.org"), 429);
    EXPECT_EQ(sign_in_from("10.0.1.3", "cat@example.org"), 200);
    EXPECT_EQ(service.Handle(identity("dog@example.org")).status, 200);
    EXPECT_EQ(service.Handle({.operation = "status", .body = "{}"}).status, 200);
}

TEST(Requests, APassphraseCheckOvertakenByARegistrationIsRefused) {
    const TemporaryFolder folder;
    Service service({.folder = folder.path()});
    const nlohmann::json body = {
        {"federation", "apple"}, {"address", "ann@example.org"}, {"passphrase", "long enough"}};
    protocol::Request request{.operation = "identity/token", .body = body.dump(), .peer = "10.0.0.1"};
    const auto early = service.Prepare(request);
    request.peer = "10.0.0.2";
    const auto late = service.Prepare(request);
    early->Run();
    late->Run();
    EXPECT_EQ(service.HandleAll({&request, 1}, SIZE_MAX, {&late, 1}).front().status, 200);
    EXPECT_EQ(service.HandleAll({&request, 1}, SIZE_MAX, {&early, 1}).front().status, 429);
    EXPECT_EQ(service.Handle(request).status, 200);
    EXPECT_EQ(service.Prepare({.operation = "status", .peer = "10.0.0.1"}), nullptr);
}

// A service on a clock that the test moves, asked from the addresses that the test names.
class Desk {
public:
    explicit Desk(ServiceOptions options = {}) : service_(WithFolder(std::move(options))) {}

    int Ask(const std::string& operation, const nlohmann::json& body, const std::string& peer = "10.0.0.1",
            std::int64_t sequence = 0) {
        const auto reply = service_.Handle({operation, token_, sequence, body.dump(), peer});
        if (reply.status < 300 && !reply.body.empty()) {
            token_ = nlohmann::json::parse(reply.body).value("token", token_);
        }
        return reply.status;
    }
    int SignUp(const std::string& name, const std::string& peer = "10.0.0.1") {
        return Ask("guest/sign-up", {{"id", name}, {"password", name}}, peer);
    }
    int Guess(const std::string& passphrase, const std::string& peer) {
        now += kTicksPerSecond;
        return Ask("identity/token",
                   {{"federation", "google"}, {"address", "ann@example.org"}, {"passphrase", passphrase}},
                   peer);
    }

    Service& service() { return service_; }
    const std::string& token() const { return token_; }
    std::filesystem::path folder() const { return folder_.path(); }

    Ticks now = ToTicks({.year = 2030});

private:
    ServiceOptions WithFolder(ServiceOptions options) {
        options.folder = folder_.path();
        options.clock = [this] { return now; };
        return options;
    }

    TemporaryFolder folder_;
    Service service_;
    std::string token_;
};

TEST(Requests, SignUpsAreBoundedByAddressAndByNetworkAndNoCrowdLocksOthersOut) {
    Desk desk({.sign_ups_per_address = 3, .sign_ups_per_network = 5});
    std::vector<int> statuses;
    for (int i = 0; i < 4; ++i) statuses.push_back(desk.SignUp(fmt::format("a{}", i), "10.0.0.1"));
    for (int i = 0; i < 2; ++i) statuses.push_back(desk.SignUp(fmt::format("b{}", i), "10.0.0.2"));
    statuses.push_back(desk.SignUp("c", "10.0.0.3"));
    for (int i = 0; i < 6; ++i)
        statuses.push_back(desk.SignUp(fmt::format("d{}", i), fmt::format("2001:db8:1:{}::/64", i)));
    EXPECT_EQ(statuses, (std::vector{201, 201, 201, 429, 201, 201, 429, 201, 201, 201, 201, 201, 429}));
    // A crowd from many networks makes what each may, and a newcomer from elsewhere is still let in.
    for (int network = 0; network < 50; ++network) {
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(desk.SignUp(fmt::format("e{}.{}", network, i), fmt::format("10.1.{}.1", network)), 201);
        }
    }
    EXPECT_EQ(desk.SignUp("newcomer", "10.9.0.1"), 201);
    EXPECT_EQ(desk.SignUp("f", "2001:db8:2::/64"), 201);
    // An hour shared out: a third of it for one more from an address, a fifth for one more from a network.
    desk.now += 20 * kTicksPerMinute;
    EXPECT_EQ(desk.SignUp("a9", "10.0.0.1"), 201);
    EXPECT_EQ(desk.SignUp("c", "10.0.0.3"), 429);
    // The game's own embedded service has one player, from nowhere.
    EXPECT_EQ(desk.SignUp("mine", ""), 201);
}

TEST(Requests, ANewIdentityCountsAsASignUpAndItsAccountNotAgain) {
    Desk desk({.sign_ups_per_address = 2});
    const auto register_and_log_in = [&](const std::string& address) {
        const int registered = desk.Ask(
            "identity/token", {{"federation", "apple"}, {"address", address}, {"passphrase", "long enough"}});
        if (registered != 200) return registered;
        return desk.Ask("federation/login", {{"federation", "apple"}, {"token", desk.token()}});
    };
    EXPECT_EQ(register_and_log_in("a@example.org"), 201);
    EXPECT_EQ(register_and_log_in("b@example.org"), 201);
    EXPECT_EQ(register_and_log_in("c@example.org"), 429);
}

TEST(Requests, GuessingAPassphraseSlowsTheGuesserAndNeverTheOwner) {
    Desk desk;
    const std::string own = "the owner's own";
    EXPECT_EQ(desk.Guess(own, "10.0.0.1"), 200);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(desk.Guess("a guess", "10.0.0.2"), 400);
    EXPECT_EQ(desk.Guess(own, "10.0.0.2"), 429);
    // Its neighbours share the bound of their network.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(desk.Guess("a guess", fmt::format("10.0.0.{}", 10 + i)), 400);
    EXPECT_EQ(desk.Guess(own, "10.0.0.3"), 429);
    // Guessers from many networks are each slowed where they guess, and take no turn from the owner's.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(desk.Guess("a guess", fmt::format("10.1.{}.1", i)), 400);
    EXPECT_EQ(desk.Guess(own, "10.2.0.1"), 200);
    EXPECT_EQ(desk.Guess(own, "10.0.0.1"), 200);
}

TEST(Requests, AMadeUpTokenIsRefusedBeforeItsBodyIsReadAndTakesItsAddresssTurn) {
    Desk desk;
    desk.SignUp("ann");
    const std::string token = desk.token();
    const protocol::Request good{.token = token, .peer = "10.0.0.1"};
    // A good token counts as its address's until it has been seen to be good.
    EXPECT_EQ(desk.service().TurnOf(good), "@10.0.0.1");
    const std::string deep(300'000, '[');
    for (const char* made_up : {"made up", "made up too"}) {
        EXPECT_EQ(desk.service().Handle({"rows/write", made_up, 1, deep, "10.0.0.1"}).status, 401);
        EXPECT_EQ(desk.service().TurnOf({.token = made_up, .peer = "10.0.0.1"}), "@10.0.0.1");
    }
    // Nor is it parsed early, on the thread that read it.
    EXPECT_EQ(desk.service().ParseEarly({"rows/write", "made up", 1, deep, "10.0.0.1"}), nullptr);
    EXPECT_EQ(desk.service().ParseEarly({"rows/write", token, 1, deep, "10.0.0.1"}), nullptr);
    EXPECT_EQ(desk.service().Handle({"rows/write", token, 1, deep, "10.0.0.1"}).status, 400);
    EXPECT_THAT(desk.service().TurnOf(good), testing::StartsWith("account "));
    EXPECT_EQ(desk.service().TurnOf({.token = token, .peer = "10.0.0.2"}), desk.service().TurnOf(good));
    // A body larger than its operation can take is not parsed either.
    const std::string message =
        nlohmann::json{{"channel", "English 1"}, {"message", "hi"}, {"more", std::string(5000, 'a')}}.dump();
    EXPECT_EQ(desk.service().Handle({"chat/send", token, 2, message, "10.0.0.1"}).status, 413);
    // Once the token is known, its body is parsed early; should the token have ended meanwhile, that is
    // still the answer, and not what was wrong with the body.
    const protocol::Request late{"rows/write", token, 3, deep, "10.0.0.1"};
    const auto early = desk.service().ParseEarly(late);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(desk.service().HandleAll({&late, 1}, SIZE_MAX, {}, {}, {&early, 1}).front().status, 400);
    EXPECT_EQ(desk.Ask("session/logout", nlohmann::json::object()), 204);
    EXPECT_EQ(desk.service().HandleAll({&late, 1}, SIZE_MAX, {}, {}, {&early, 1}).front().status, 401);
    // Once refused, it is a made-up token again: refused as soon as its header comes, by its address's turn.
    EXPECT_EQ(desk.service().RefusalOfToken(late).value_or(protocol::Reply{}).status, 401);
    EXPECT_EQ(desk.service().ParseEarly(late), nullptr);
    EXPECT_EQ(desk.service().TurnOf(good), "@10.0.0.1");
}

// As a server does it: every sign-in's and sign-up's hash is done before the writer handles it, which then
// takes the check's word and hashes nothing itself.
TEST(Requests, EverySignInIsHashedBeforeTheWriterHandlesIt) {
    Desk desk;
    Service& service = desk.service();
    const auto request = [](const char* operation, const nlohmann::json& body, const char* peer) {
        return protocol::Request{.operation = operation, .body = body.dump(), .peer = peer};
    };
    const auto handle = [&](const protocol::Request& asked, const std::shared_ptr<SignInCheck>& check) {
        return service.HandleAll({&asked, 1}, SIZE_MAX, {&check, 1}).front().status;
    };
    const auto prepared = [&](const protocol::Request& asked) {
        auto check = service.Prepare(asked);
        if (check) std::thread([&] { check->Run(); }).join();
        return check;
    };
    const nlohmann::json guest = {{"id", "ann"}, {"password", "ann's"}};
    const nlohmann::json wrong = {{"id", "ann"}, {"password", "not ann's"}};
    const nlohmann::json owner = {
        {"federation", "google"}, {"address", "bob@example.org"}, {"passphrase", "bob's own"}};
    const struct {
        const char* what;
        protocol::Request asked;
        int status;
        bool is_from_known_address;
    } cases[] = {
        {"a guest's sign-up", request("guest/sign-up", guest, "10.0.0.1"), 201, false},
        {"its sign-in", request("guest/login", guest, "10.0.1.1"), 200, false},
        {"a wrong password", request("guest/login", wrong, "10.0.1.1"), 400, false},
        {"a new identity", request("identity/token", owner, "10.0.2.1"), 200, false},
        {"its owner again", request("identity/token", owner, "10.0.2.1"), 200, true},
        {"the owner elsewhere", request("identity/token", owner, "10.0.3.1"), 200, false},
    };
    for (const auto& [what, asked, status, is_from_known_address] : cases) {
        SCOPED_TRACE(what);
        const auto check = prepared(asked);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->is_from_known_address, is_from_known_address);
        EXPECT_EQ(handle(asked, check), status);
    }
    // The writer trusts the hash that was done, and does none of its own.
    const protocol::Request sign_in = request("guest/login", guest, "10.0.1.1");
    auto said_no = prepared(sign_in);
    said_no->matches = false;
    EXPECT_EQ(handle(sign_in, said_no), 400);
    // A sign-up that another device's overtook is told that the guest exists.
    const protocol::Request cat =
        request("guest/sign-up", {{"id", "cat"}, {"password", "cat's"}}, "10.0.4.1");
    const auto early = prepared(cat);
    EXPECT_EQ(handle(cat, prepared(cat)), 201);
    EXPECT_EQ(handle(cat, early), 409);
    // One that would be refused for its address's sign-ups costs no hash.
    for (int i = 0; i < 9; ++i) desk.SignUp(fmt::format("d{}", i), "10.0.0.1");
    const auto refused =
        service.Prepare(request("guest/sign-up", {{"id", "e"}, {"password", "e"}}, "10.0.0.1"));
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->refusal.value_or(Refusal(0, {}, "")).status, 429);
}

// A game renews its token once a day. A renewal has others' tokens that connections remember checked again
// only in its account's slot, and a flood of them is turned away.
TEST(Requests, ARenewalIsBoundedAndHasOnlyItsOwnAccountsTokensCheckedAgain) {
    Desk desk;
    Service& service = desk.service();
    const auto sign_up = [&](const char* name) {
        const auto reply = service.Handle(
            {.operation = "guest/sign-up", .body = nlohmann::json{{"id", name}, {"password", name}}.dump()});
        return nlohmann::json::parse(reply.body);
    };
    const nlohmann::json ann = sign_up("ann");
    const nlohmann::json bob = sign_up("bob");
    const std::string ann_token = ann.at("token");
    const auto remembered = [&](const std::string& token) {
        Service::KnownToken known;
        Service::KnownToken* const at = &known;
        const protocol::Request read{"session/check", token, 0, "{}"};
        EXPECT_EQ(service.HandleReads({&read, 1}, {}, {&at, 1}).front().status, 204);
        return known;
    };
    const Service::KnownToken anns = remembered(ann_token);
    const auto refresh = [&](const nlohmann::json& who) {
        return service.Handle({.operation = "session/refresh", .token = who.at("refreshToken"), .body = "{}"})
            .status;
    };
    std::vector<int> statuses;
    for (int i = 0; i < 6; ++i) statuses.push_back(refresh(bob));
    EXPECT_EQ(statuses, (std::vector{200, 200, 200, 200, 200, 429}));
    // A server tells so as soon as the header comes, as it does a made-up one, without the writer.
    const auto at_header = [&](const std::string& token) {
        return service.RefusalOfToken({.operation = "session/refresh", .token = token})
            .value_or(protocol::Reply{})
            .status;
    };
    EXPECT_EQ(at_header(bob.at("refreshToken")), 429);
    EXPECT_EQ(at_header("made up"), 410);
    EXPECT_EQ(at_header(ann.at("refreshToken")), 0);
    EXPECT_TRUE(service.IsKnown(anns, ann_token));
    // A minute later, one more; what was remembered then is good only until its own account renews.
    desk.now += kTicksPerMinute;
    const Service::KnownToken anns_now = remembered(ann_token);
    EXPECT_EQ(refresh(bob), 200);
    EXPECT_TRUE(service.IsKnown(anns_now, ann_token));
    EXPECT_EQ(refresh(ann), 200);
    EXPECT_FALSE(service.IsKnown(anns_now, ann_token));
}

// A sandbox purchase costs nothing, so what an account may hold of them is bounded.
TEST(Requests, AnAccountHoldsAFewReceiptsUndeliveredAndAThousandInAll) {
    Desk desk({.accept_sandbox_receipts = true});
    desk.SignUp("ann");
    const auto validate = [&](int order) {
        const std::string receipt =
            fmt::format("{}gems.small:order-{}", protocol::kSandboxReceiptPrefix, order);
        return desk.Ask("receipt/validate", {{"receipt", receipt}});
    };
    std::vector<int> statuses;
    for (int order = 0; order < 11; ++order) statuses.push_back(validate(order));
    EXPECT_EQ(statuses, (std::vector{204, 204, 204, 204, 204, 204, 204, 204, 204, 204, 429}));
    // Asking again for one it holds is no new one.
    EXPECT_EQ(validate(3), 204);
    {
        Database db(DatabaseFile(desk.folder()), Database::Mode::existing);
        Transaction delivered(db);
        db.Run("UPDATE receipts SET redeemed = 1");
        for (int order = 100; order < 1090; ++order) {
            db.Run(
                "INSERT INTO receipts (order_id, receipt, account, redeemed) SELECT ?, 'r', account, 1 FROM "
                "receipts LIMIT 1",
                fmt::format("old-{}", order));
        }
        delivered.Commit();
    }
    EXPECT_EQ(validate(20), 422);
    EXPECT_EQ(validate(3), 409);
}

TEST(Requests, ASequenceNumberLeavesRoomForMore) {
    Desk desk;
    desk.SignUp("ann");
    const auto write = [&](std::int64_t sequence) {
        return desk.Ask("account/country", {{"countryCode", "KR"}}, "10.0.0.1", sequence);
    };
    EXPECT_EQ(write(INT64_MAX), 400);
    EXPECT_EQ(write(std::int64_t{1} << 60), 400);
    EXPECT_EQ(write(7), 204);
    EXPECT_EQ(write(8), 204);
    EXPECT_EQ(write(6), 412);
}

TEST(Requests, PlainReadsAreAnsweredWhileAnotherWrites) {
    const TemporaryFolder folder;
    Service service({.folder = folder.path()});
    const auto session =
        service.Handle({.operation = "guest/sign-up", .body = R"({"id": "a", "password": "a"})"});
    const std::string token = nlohmann::json::parse(session.body).at("token");
    Database writer(DatabaseFile(folder.path()), Database::Mode::existing);
    Transaction writing(writer);
    writer.Run("UPDATE accounts SET country = 'KR'");
    EXPECT_EQ(service.HandleRead({"account/get", token, 0, "{}"}).status, 200);
    EXPECT_EQ(service.HandleRead({"rows/get", token, 0, R"({"table": "user_zodo"})"}).status, 200);
    EXPECT_EQ(service.HandleRead({"rows/get", "not a token", 0, R"({"table": "user_zodo"})"}).status, 401);
    EXPECT_EQ(service.HandleRead({"chart", "", 0, R"({"id": "1"})"}).status, 404);
}

TEST(Requests, KeptFuzzCasesAreHandled) {
    const auto files = ListFiles(BuiltContentFolder().parent_path() / "request_cases");
    ASSERT_FALSE(files.empty());
    RequestRig rig;
    for (const auto& file : files) EXPECT_EQ(rig.Try(*ReadFile(file)), "") << file;
}

}  // namespace
}  // namespace ember::backend
