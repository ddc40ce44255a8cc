#include <map>

#include "base/files.h"
#include "game/server/current_user.h"
#include "tests/game/flow/start_up_fixture.h"
#include "tools/playtest/fault_transport.h"

namespace ember {
namespace {

using Fault = FaultTransport::Fault;

// Lets a test decide about each request as it is sent.
class ChoosyTransport : public FaultTransport {
public:
    using FaultTransport::FaultTransport;

    std::future<protocol::Reply> Send(protocol::Request request, std::chrono::milliseconds limit) override {
        Inject(choose(request), 0, 1);
        return FaultTransport::Send(std::move(request), limit);
    }

    std::function<Fault(const protocol::Request&)> choose;
};

// A start is costly: it is swept with the faults that can befall any request, not the slow or offline ones.
constexpr Fault kStartFaults[] = {Fault::drop_request, Fault::drop_answer, Fault::error, Fault::refuse};

class StartUpSweep : public StartUpTest, public testing::WithParamInterface<Fault> {
protected:
    ~StartUpSweep() override { Kill(); }

    // Every request fails that many times before it gets through. A write's body holds the time, so all the
    // writes of one operation count as one request.
    void SpoilEveryRequest(Fault fault, int times) {
        attempts_.clear();
        transport_.choose = [this, fault, times](const protocol::Request& request) {
            const std::string key = request.operation + (request.sequence == 0 ? request.body : "");
            return attempts_[key]++ < times ? fault : Fault::none;
        };
    }

    ChoosyTransport transport_{service(), Milliseconds()};
    std::map<std::string, int> attempts_;
};

TEST_P(StartUpSweep, ANewAndThenAStoredPlayerGetInAlthoughEveryRequestFailsOnce) {
    SpoilEveryRequest(GetParam(), 1);
    StorePlayer(transport_);
    SpoilEveryRequest(GetParam(), 1);
    ASSERT_TRUE(PlayUntilInGame(transport_));
    ExpectStoredPlayer();
}

// A start is costly, so the faults share the requests between them.
TEST_P(StartUpSweep, TheStoredPlayerGetsInWhicheverSingleRequestFails) {
    StorePlayer(service());
    int sent = FaultTransport::kAll;
    for (int spoilt = std::ranges::find(kStartFaults, GetParam()) - kStartFaults; spoilt < sent;
         spoilt += std::size(kStartFaults)) {
        SCOPED_TRACE(spoilt);
        sent = 0;
        transport_.choose = [&](const protocol::Request&) {
            return sent++ == spoilt ? GetParam() : Fault::none;
        };
        ASSERT_TRUE(PlayUntilInGame(transport_));
        ExpectStoredPlayer();
        Kill();
    }
    EXPECT_GT(sent, 30);
}

INSTANTIATE_TEST_SUITE_P(Faults, StartUpSweep, testing::ValuesIn(kStartFaults));

using StubbornFaults = StartUpSweep;

TEST_F(StubbornFaults, RequestsThatKeepFailingGiveMessagesWithAWayOn) {
    StorePlayer(service());
    SpoilEveryRequest(Fault::error, 5);
    ASSERT_TRUE(PlayUntilInGame(transport_));
    ExpectStoredPlayer();
    EXPECT_GT(messages_seen_, 0);
}

// Answers the first request of one operation with a success that says nothing.
class EmptyAnswerTransport : public FaultTransport {
public:
    using FaultTransport::FaultTransport;

    std::future<protocol::Reply> Send(protocol::Request request, std::chrono::milliseconds limit) override {
        if (request.operation != operation) return FaultTransport::Send(std::move(request), limit);
        operation.clear();
        std::promise<protocol::Reply> empty;
        empty.set_value({200, "{}"});
        return empty.get_future();
    }

    std::string operation;
};

TEST_F(StartUpTest, AnEmptyAnswerIsNeitherAWrongVersionNorANamelessAccount) {
    StorePlayer(service());
    EmptyAnswerTransport transport(service(), Milliseconds());
    for (const char* operation : {"version", "account/get"}) {
        SCOPED_TRACE(operation);
        transport.operation = operation;
        messages_seen_ = 0;
        EXPECT_TRUE(PlayUntilInGame(transport));
        ExpectStoredPlayer();
        EXPECT_EQ(messages_seen_, 1);
        Kill();
    }
}

TEST_F(StartUpTest, DamagedPreferencesDoNotCostTheGuestTheirAccount) {
    StorePlayer(service());
    const std::filesystem::path file = data_folder() / "preferences.json";
    const std::string sound = ReadFile(file).value();
    std::string altered_profile = sound;
    altered_profile.replace(sound.find('<', sound.find("\"currentUser\"")), 1, "#");

    for (const std::string& damaged :
         {std::string(), sound.substr(0, sound.size() / 2), std::string(64, '\xff'),
          std::string(R"({"Language": 7, "currentUser": []})"), altered_profile}) {
        SCOPED_TRACE(damaged.substr(0, 40));
        WriteFileAtomically(file, damaged);
        ASSERT_TRUE(PlayUntilInGame(service()));
        ExpectStoredPlayer();
        Kill();
    }
}

}  // namespace
}  // namespace ember
