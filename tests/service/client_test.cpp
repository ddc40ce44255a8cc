/*
 * Checks when the game's client hands over answers and how its saves survive a bad network. The
 * fixture's tests send calls through a player's client, often under an injected fault, let time
 * pass with Step, and compare the collected answers or the stored row. Writes carry a rising stage
 * number, so the stored value tells which of them came last. The final two tests do without the
 * fixture: one reads replies directly, the other runs a client against a service opened on a
 * temporary folder.
 */
#include "apps/common/service_link.h"
#include "base/files.h"
#include "tests/service/service_fixture.h"

namespace ember {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Collects status codes, or error codes where there is one.
struct Answers : std::vector<std::string> {
    // The handler keeps this object's address, so the Answers must stay in place until the calls
    // made with it are answered. A success adds text such as "204", a failure a name such as
    // "TimeoutException".
    auto Collect() {
        return [this](const ServerResponse& r) {
            push_back(r.IsSuccess() ? std::to_string(r.status()) : r.error_code());
        };
    }
};

// The update is taken by value, so one row serves for many stages. Its fields are replaced as a
// whole, which is why the stored row reads {"stage":4} and nothing more.
platform::Call WithStage(platform::RowUpdate update, int stage) {
    update.param = {{"stage", stage}};
    return calls::Update(update);
}

TEST_P(ServiceTest, AnswersComeOnlyFromTheirOwnPollWhileTheQueueRuns) {
    TestPlayer& game = Device();
    Answers answers;
    game.client.StopQueue();
    // The exception thrown here must neither escape from PollQueue nor hold back the next answer:
    // it goes to the handler given to StartQueue, so "oops" is collected before "200".
    game.client.Enqueue(calls::ServerStatus(), [](auto&) { throw std::runtime_error("oops"); });
    game.client.Enqueue(calls::ServerStatus(), answers.Collect());
    game.client.Async(calls::GetUserInfo(), answers.Collect());
    game.Step(1s);
    EXPECT_THAT(answers, IsEmpty());

    game.client.StartQueue([&](const std::exception& error) { answers.push_back(error.what()); });
    game.client.PollQueue();
    EXPECT_THAT(answers, ElementsAre("oops", "200"));
    game.client.PollAsync();
    EXPECT_EQ(answers.size(), 3u);

    answers.clear();
    game.client.PauseQueue();
    game.client.Enqueue(calls::ServerStatus(), answers.Collect());
    // This is twice the 100 s after which a call times out, yet the call ends in "200" once
    // resumed: time spent in a paused queue does not count against it.
    game.Step(200s);
    EXPECT_THAT(answers, IsEmpty());
    game.client.ResumeQueue();
    game.Step(1s);
    EXPECT_THAT(answers, ElementsAre("200"));
}

TEST_P(ServiceTest, WritesApplyInOrderWhateverHappensToTheFirst) {
    TestPlayer& ann = Guest("Ann");
    const auto row = ann.Change("user_profile", {});
    int stage = 0;
    // The stages run on across the faults, as 1 and 2, then 3 and 4, then 5 and 6, so a value left
    // by an earlier round cannot pass for the one expected.
    for (const Fault fault : {Fault::drop_request, Fault::drop_answer, Fault::delay}) {
        Answers answers;
        ann.faults.Inject(fault, 0, 1);
        ann.client.Async(WithStage(row, ++stage), answers.Collect());
        ann.client.Async(WithStage(row, ++stage), answers.Collect());
        ann.Step(15s);
        EXPECT_THAT(answers, ElementsAre("204", "204"));
        EXPECT_EQ(ann.Stored("user_profile").at("stage"), stage);
    }
}

TEST_P(ServiceTest, ALateWriteNeverOverwritesANewerOne) {
    TestPlayer& ann = Guest("Ann");
    const auto row = ann.Change("user_profile", {});
    // With this time-out the write is repeated while its first copy is still under way.
    ann.client.Initialize({.timeout = 10s}, {});
    ann.faults.Inject(Fault::delay, 0, 1);
    ann.client.Async(WithStage(row, 1));
    ann.client.Async(WithStage(row, 2));
    ann.Step(10s);
    EXPECT_EQ(ann.Stored("user_profile").at("stage"), 2);

    ann.faults.Inject(Fault::delay);
    ann.client.Async(WithStage(row, 3));
    // A second run of the same player writes 4 while 3 is still under way, so the older write
    // arrives last and must be turned down.
    Guest("Ann").Ask(WithStage(row, 4));
    ann.Step(20s);
    EXPECT_EQ(desk_->ReadRow("Ann", "user_profile"), R"({"stage":4})");
}

TEST_P(ServiceTest, EveryCallIsAnsweredOnceByTheTimeOut) {
    TestPlayer& ann = Guest("Ann");
    Answers answers;
    ann.faults.Inject(Fault::drop_request);
    for (int i = 0; i < 3; ++i) ann.client.Enqueue(calls::GetUserInfo(), answers.Collect());
    // The three calls share one limit: 99 s leave them open and one more second ends them
    // together. Counted one after another, the third would end only at 300 s.
    ann.Step(99s);
    EXPECT_THAT(answers, IsEmpty());
    ann.Step(1s);
    EXPECT_THAT(answers, ElementsAre("TimeoutException", "TimeoutException", "TimeoutException"));
    EXPECT_EQ(ann.Ask(calls::GetUserInfo()).error_code(), "TimeoutException");
    ann.faults.Inject(Fault::offline);
    EXPECT_EQ(ann.Ask(calls::GetUserInfo()).error_code(), "HttpRequestException");
    ann.faults.Inject(Fault::error);
    EXPECT_TRUE(ann.Ask(calls::GetUserInfo()).IsServerError());
    // Waiting on shows that no handler is called a second time.
    ann.Step(200s);
    EXPECT_EQ(answers.size(), 3u);
}

TEST_P(ServiceTest, TheLastSaveGoesOutBehindALostRequest) {
    TestPlayer& ann = Guest("Ann");
    const auto row = ann.Change("user_profile", {});
    ann.faults.Inject(Fault::drop_request, 0, 1);
    ann.client.Enqueue(calls::GetPostList(50));
    ann.client.Async(WithStage(row, 7));
    // No Step comes before this, so StopQueue itself has to get the save through, although the
    // request ahead of it was lost.
    ann.client.StopQueue();
    EXPECT_EQ(desk_->ReadRow("Ann", "user_profile"), R"({"stage":7})");
}

TEST(ServerResponse, WhatIsNotTheServicesOwnAnswerIsANetworkFailure) {
    // The status alone decides nothing: a 200 may come from a sign-in page, and a 401 with an
    // empty object names no error. The last body is valid JSON, but nested 10,000 levels deep.
    const protocol::Reply foreign[] = {
        {200, "<html>Sign in to our Wi-Fi</html>"},
        {502, "Bad Gateway"},
        {401, "{}"},
        {200, "{\"a\":" + std::string(9999, '[') + std::string(9999, ']') + "}"}};
    for (const auto& reply : foreign) {
        const ServerResponse response(reply);
        EXPECT_TRUE(response.IsUnanswered() && !response.IsSuccess()) << reply.body.substr(0, 20);
    }
}

TEST(WorkerThread, ServesTheShippedContentAndFinishesWritesBeforeAStop) {
    const TemporaryFolder folder;
    const auto transport = OpenService({.data = folder.path(), .content = BuiltContentFolder()});
    // This clock stands still at zero, so the calls must finish without the client's time moving
    // on.
    platform::ServiceClient client(*transport, [] { return 0ms; });
    const std::string owner = client.Blocking(calls::GuestSignUp("a", "a", "")).Text("owner_inDate");
    EXPECT_FALSE(client.Blocking(calls::GetProbabilityCards()).Rows().empty());
    const platform::RowUpdate row{"user_profile",
                                  client.Blocking(calls::Insert("user_profile")).Text("inDate"), owner};
    // Nothing waits for these writes before StopQueue, so finding stage 20 in the folder means
    // that the stop waited for the last one.
    for (int stage = 1; stage <= 20; ++stage) client.Async(WithStage(row, stage));
    client.StopQueue();
    backend::Operator desk(folder.path());
    EXPECT_EQ(desk.ReadRow(desk.LastPlayer(), "user_profile"), R"({"stage":20})");
}

}  // namespace
}  // namespace ember
