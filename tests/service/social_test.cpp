/*
 * Drives rankings and chat with several players at once, on both transports. Scores go in through
 * SendScore and come back as short lines from Standings, while a Listener joins a player to a
 * channel and records what its callback receives. Two clocks matter here: `now_` moves the
 * service's time, for ties, resets and seats that lapse, and a player's Step moves only that
 * player's polling and retries.
 */
#include "rules/rankings.h"
#include "tests/service/service_fixture.h"

namespace ember {
namespace {

using namespace std::chrono_literals;
using platform::ChatCode;
using platform::TextOf;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kPower = kPowerRanking.id;

// The score goes out as a column of the player's own row, so the row has to exist first, and
// Change sees to that. The status is returned because after a reset a refusal is expected.
int SendScore(TestPlayer& player, double score) {
    const auto row = player.Change("user_ranking", {{"power", score}, {"extra", "3,150,0,2,82"}});
    return player.Status(calls::UpdateScore(kPower, row.table, row.inDate, row.param));
}

std::vector<std::string> Standings(const ServerResponse& response) {
    std::vector<std::string> lines;
    for (const Row& row : response.Rows()) {
        // One line a place, such as "2 Bob 90", so that order, name and the written form of the
        // score are compared together.
        lines.push_back(TextOf(row, "rank") + " " + TextOf(row, "nickname") + " " + TextOf(row, "score"));
    }
    return lines;
}

// A player in a channel, and what it has heard there. Only a player who has played takes a seat.
struct Listener {
    Listener(TestPlayer& player, const char* channel) {
        player.Ask(calls::Update(player.Change("user_profile", {{"level", 2}})));
        // The callback holds `this`, so a Listener must stay in place for as long as its player
        // polls.
        player.chat.on_chat = [this](const platform::ChatEvent& event) {
            if (!event.error.IsSuccess()) return errors.push_back(event.error.detail);
            // The player's own messages come back through the same callback and are marked "me",
            // so a test can tell an echo from a message by somebody else.
            heard.push_back((event.is_remote ? event.nickname : "me") + ": " + event.message);
        };
        EXPECT_TRUE(player.Join(channel));
    }

    std::vector<std::string> heard;
    std::vector<ChatCode> errors;
};

TEST_P(ServiceTest, RanksByScoreAndThenByWhoWasFirst) {
    TestPlayer& ann = Guest("Ann");
    TestPlayer& bob = Guest("Bob");
    EXPECT_THAT(Standings(ann.Ask(calls::GetMyRank(kPower))), IsEmpty());
    // Bob reaches 90 first, then Ann, then Bob sends 90 again. Repeating a score must not renew
    // its time, or Bob would fall behind Ann.
    for (TestPlayer* player : {&bob, &ann, &bob}) {
        // Without this second between them the scores would share one time, and the tie would not
        // be decided by who was first.
        now_ += kTicksPerSecond;
        SendScore(*player, 90);
    }
    SendScore(Guest("Cat"), 1.5e30);
    // A score of nothing earns no place, as it earns no reward at a reset.
    TestPlayer& dan = Guest("Dan");
    SendScore(dan, 0);
    EXPECT_THAT(Standings(dan.Ask(calls::GetMyRank(kPower))), IsEmpty());
    EXPECT_THAT(Standings(ann.Ask(calls::GetRankList(kPower, 100))),
                ElementsAre("1 Cat 1.5e+30", "2 Bob 90", "3 Ann 90"));
    EXPECT_THAT(Standings(ann.Ask(calls::GetMyRank(kPower))), ElementsAre("3 Ann 90"));
    EXPECT_THAT(Standings(ann.Ask(calls::GetRankList(kStageRanking.id, 100))), IsEmpty());
    // Sending the score has also stored the columns that came with it in the player's row.
    EXPECT_EQ(desk_->ReadRow("Ann", "user_ranking"), R"({"extra":"3,150,0,2,82","power":90})");
    // The places follow what an operator and the players change.
    desk_->SetBanned("Cat", true);
    // With Cat banned, Ann moves from third to second. Bob's withdrawal below then makes her
    // first, so places are counted among those who remain.
    EXPECT_THAT(Standings(ann.Ask(calls::GetMyRank(kPower))), ElementsAre("2 Ann 90"));
    EXPECT_THAT(Standings(bob.Ask(calls::GetRankList(kPower, 100))), ElementsAre("1 Bob 90", "2 Ann 90"));
    EXPECT_EQ(bob.Status(calls::Withdraw("")), 204);
    EXPECT_THAT(Standings(ann.Ask(calls::GetMyRank(kPower))), ElementsAre("1 Ann 90"));
    SendScore(ann, 1e9);
    // Dan's earlier 0 gave him no place, but it does not keep him out once he has a real score.
    SendScore(dan, 1e10);
    EXPECT_THAT(Standings(ann.Ask(calls::GetMyRank(kPower))), ElementsAre("2 Ann 1000000000"));
    EXPECT_THAT(Standings(ann.Ask(calls::GetRankList(kPower, 100))),
                ElementsAre("1 Dan 10000000000", "2 Ann 1000000000"));
}

TEST_P(ServiceTest, AResetMailsRewardsAndRefusesScoresForAWhile) {
    TestPlayer& ann = Guest("Ann");
    SendScore(ann, 10);
    SendScore(Guest("Bob"), 20);
    // Two players held a place, so two rewards are sent. The second argument is the time for which
    // new scores are refused.
    EXPECT_EQ(desk_->ResetRanking("power", kTicksPerMinute), 2);
    EXPECT_EQ(ann.Ask(calls::GetPostList(50)).Rows("fromAdmin").at(0).at("item").map().at("goods_id"), "502");
    EXPECT_EQ(SendScore(ann, 11), 428);
    // The 0 shows both that the reset cleared the stored score and that the refused 11 was not
    // written.
    EXPECT_EQ(ann.Stored("user_ranking").at("power"), 0);
    // The pause lasts exactly this long: a score sent as the minute ends is taken again.
    now_ += kTicksPerMinute;
    EXPECT_EQ(SendScore(ann, 12), 204);
    // Bob has sent nothing since the reset, so he is not in the list at all.
    EXPECT_THAT(Standings(ann.Ask(calls::GetRankList(kPower, 100))), ElementsAre("1 Ann 12"));
}

TEST_P(ServiceTest, ChatReachesTheChannelOnceUnderTheSendersName) {
    TestPlayer &ann = Guest("Ann"), &bob = Guest("Bob"), &cat = Guest("Cat");
    Listener by_ann(ann, "English 1"), by_bob(bob, "English 1"), by_cat(cat, "Korean 1");
    bob.chat.SetFilter({"darn"});
    // The message arrives but its answer is lost, so the sender cannot know that it was delivered.
    // Sending it again must not make it appear twice.
    ann.faults.Inject(Fault::drop_answer, 0, 1);
    ann.chat.Send("darn it");
    for (TestPlayer* player : {&ann, &bob, &cat}) player->Step(15s);
    EXPECT_THAT(by_ann.heard, ElementsAre("me: darn it"));
    // The filter belongs to Bob's client, so only he sees the stars. Ann still reads her own words
    // as she sent them.
    EXPECT_THAT(by_bob.heard, ElementsAre("Ann: **** it"));
    EXPECT_THAT(by_cat.heard, IsEmpty());
    EXPECT_EQ(TextOf(cat.Ask(calls::GetRecentChat("English 1", 50)).Rows().at(0), "nickname"), "Ann");

    const auto members = [&] {
        return TextOf(cat.Ask(calls::GetChannelList("basic")).Rows().at(0), "joinedUserCount");
    };
    EXPECT_EQ(members(), "2");
    bob.chat.LeaveChannel();
    EXPECT_EQ(members(), "1");
    // Ann has not left, but nobody polls while the service's clock moves on, so her seat lapses.
    now_ += 21 * kTicksPerSecond;
    EXPECT_EQ(members(), "0");
    // An account that has stored nothing is told that the channel is full.
    TestPlayer& dan = Guest("Dan");
    EXPECT_EQ(dan.Ask(calls::JoinChannel("English 1")).status(), 422);
    EXPECT_EQ(members(), "0");
}

TEST_P(ServiceTest, ChatBoundsLengthAndRateAndKnowsBans) {
    TestPlayer& ann = Guest("Ann");
    Listener listener(ann, "English 1");
    // Of the eight messages, the first is too long, five of the next six are heard, the sixth
    // comes too fast, and the last meets the ban. The errors must arrive in that same order.
    ann.chat.Send(std::string(600, 'a'));
    for (int i = 0; i < 6; ++i) ann.chat.Send("hi");
    desk_->SetChatBanned("Ann", true);
    ann.chat.Send("hi");
    ann.Step(2s);
    EXPECT_EQ(listener.heard.size(), 5u);
    EXPECT_THAT(listener.errors, ElementsAre(ChatCode::Refused, ChatCode::TooFast, ChatCode::BannedChat));

    int lost = 0;
    const Subscription watch = ann.chat.on_exception.Subscribe([&](const std::string&) { ++lost; });
    ann.faults.Inject(Fault::offline);
    // Two seconds offline are not enough to count as disconnected, but the ten that follow are,
    // and the loss is reported once rather than at each failed poll.
    ann.Step(2s);
    EXPECT_TRUE(ann.chat.IsConnected());
    ann.Step(10s);
    EXPECT_FALSE(ann.chat.IsConnected());
    EXPECT_EQ(lost, 1);
}

TEST_P(ServiceTest, ChatIsOneLineInOneDirection) {
    TestPlayer& ann = Guest("Ann");
    Listener listener(ann, "English 1");
    // Refused are control characters, line and paragraph separators, and marks that turn the
    // direction of text. The bytes c2 9b are UTF-8 for U+009B, a control character, and the space
    // after them ends the hex escape, which would otherwise swallow "C1". The joiner U+200D is
    // invisible too but must pass, since it holds the family emoji together.
    const std::pair<std::string, int> messages[] = {{"hi\nthere", 400},
                                                    {"rub\x7fout", 400},
                                                    {"next\u0085line", 400},
                                                    {"line\u2028break", 400},
                                                    {"para\u2029graph", 400},
                                                    {"turned \u202Earound", 400},
                                                    {"isolate \u2067x", 400},
                                                    {"mark \u200Fhere", 400},
                                                    {"\xc2\x9b C1", 400},
                                                    {"안녕 👋🏽", 204},
                                                    {"family 👨\u200D👩\u200D👧", 204}};
    for (const auto& [message, status] : messages) {
        EXPECT_EQ(ann.Status(calls::SendChat("English 1", message)), status) << message;
    }
}

TEST_P(ServiceTest, ABlockLastsAndFollowsARename) {
    TestPlayer& bob = Guest("Bob");
    // Bob has to be in the channel before he can send to it, though what he hears is not checked.
    const Listener in_channel(bob, "English 1");
    bob.chat.Send("spam");
    Guest("Ann").chat.BlockUser("Bob", {});
    bob.Ask(calls::SetNickname("Rob"));

    // A new client on the same account knows nothing of the earlier one's block, so the list it
    // reads must come from the service. Bob was renamed in between, and "Rob" shows that the block
    // is tied to the account and not to the nickname.
    TestPlayer& ann = Guest("Ann");
    EXPECT_THAT(ann.BlockList(), ElementsAre("Rob"));
    EXPECT_THAT(ann.Ask(calls::GetRecentChat("English 1", 50)).Rows(), IsEmpty());
    EXPECT_TRUE(ann.Unblock("Rob"));
    // The message was only hidden from Ann, not removed, so it is back as soon as the block is
    // lifted.
    EXPECT_EQ(ann.Ask(calls::GetRecentChat("English 1", 50)).Rows().size(), 1u);
    ann.Ask(calls::ReportUser("Rob", "spam", "."));
    EXPECT_EQ(desk_->ChatReports().at(0).reported, "Rob");
}

}  // namespace
}  // namespace ember
