/*
 * Tests the chat from joining a channel by language to sending, hearing and recalling messages,
 * also with the service's answers delayed, lost or refused. A join runs as a routine on the
 * assistant; its outcome shows in state, which is None while the join is open and then Connect or
 * Disconnect, and is told through on_chat_state_changed. Messages that are heard wait in
 * new_message and are released one at a time into chatting_messages, with receive raised as they
 * come. Some tests swap the chat client's handlers to lose or alter an event.
 */
#include "game/social/chat/chatting_assistant.h"

#include "game/core/localization_assistant.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/social/chat/chat_tag.h"
#include "platform/service/calls.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

using State = ChattingAssistant::ChatState;

class ChattingAssistantTest : public PlayerTest {
protected:
    // The same name is set at the service and in CurrentUser, as the tests find the player's
    // messages, blocks and bans by it.
    ChattingAssistantTest() {
        Run([]() -> Routine {
            const ServerResponse named =
                co_await BackEndAssistant::main().Request(platform::calls::SetNickname("Ash"));
            EXPECT_TRUE(named.IsSuccess());
            CurrentUser::main().name = "Ash";
        }());
        changes_ = chat().on_chat_state_changed.Subscribe([this] { ++changed_; });
    }

    static ChattingAssistant& chat() { return ChattingAssistant::main(); }

    // Holds the test until the routine has ended, while frames go on. A test that has to act
    // during the routine starts it directly instead.
    void Run(Routine routine) {
        const RoutineHandle running = chat().Start(std::move(routine));
        // An unanswered call ends at the gateway's bound.
        ASSERT_TRUE(
            WaitUntil([&] { return !running.running(); }, BackEndAssistant::kAnswerLimit.count() + 10));
    }

    // The end of the setup alone does not settle the join, so the state is awaited too. Disconnect
    // ends the wait as well, so a test that needs the channel has to check for Connect.
    void Join() {
        Run(chat().SetupAsync());
        ASSERT_TRUE(WaitUntil([] { return chat().state != State::None; }));
    }

    int changed_ = 0;

private:
    Subscription changes_;
};

TEST_F(ChattingAssistantTest, JoinsTheChannelOfTheLanguageAndHearsItself) {
    LocalizationAssistant::main().current_language = SystemLanguage::Korean;
    Join();
    ASSERT_EQ(chat().state, State::Connect);
    EXPECT_EQ(chat().selected_channel->alias, "Korean 1");
    EXPECT_EQ(changed_, 1);

    int received = 0;
    const Subscription counting = chat().receive.Subscribe([&] { ++received; });
    chat().ChatToChannel("hello <b>there</b>");
    ASSERT_TRUE(WaitUntil([&] { return received == 1; }));
    const ChatMessage& mine = chat().chatting_messages.back();
    EXPECT_EQ(mine.nickname, "Ash");
    const ReadChat read = ReadChatMessage(mine.message);
    ASSERT_TRUE(read.tag);
    EXPECT_EQ(read.text, "hello <b>there</b>");
    EXPECT_EQ(read.tag->costume, CurrentUser::main().costume_id());

    // A fresh join brings it back among the recent messages.
    Run(chat().ReConnect(*chat().selected_channel));
    ASSERT_TRUE(WaitUntil([] { return chat().state == State::Connect; }));
    ASSERT_EQ(chat().chatting_messages.size(), 1u);
    EXPECT_EQ(chat().chatting_messages[0].message, mine.message);
}

TEST_F(ChattingAssistantTest, ChoosesByLanguageName) {
    EXPECT_EQ(ChattingAssistant::GetLanguageToChannel(SystemLanguage::ChineseTraditional), "Taiwan");
    EXPECT_EQ(ChattingAssistant::GetLanguageToChannel(SystemLanguage::Japanese), "Japanese");
    Join();

    Run([]() -> Routine { EXPECT_TRUE(co_await chat().SetupChannelList()); }());
    ASSERT_EQ(chat().chatting_channels.size(), 8u);
    // A full channel is passed over for the next of the language.
    chat().chatting_channels[0].joined_user = chat().chatting_channels[0].max_user;
    LocalizationAssistant::main().current_language = SystemLanguage::English;
    // Connect picks from the list in chatting_channels as it stands, so the changes made to the
    // channels here count.
    Run(chat().Connect());
    ASSERT_TRUE(WaitUntil([] { return chat().state != State::None; }));
    EXPECT_EQ(chat().selected_channel->alias, "English 2");

    // No channel of the language: not joined, and the pages are told.
    for (ChatChannel& channel : chat().chatting_channels) channel.alias = "Elsewhere";
    const int before = changed_;
    Run(chat().Connect());
    EXPECT_EQ(chat().state, State::Disconnect);
    EXPECT_EQ(changed_, before + 1);
}

TEST_F(ChattingAssistantTest, AFailedListEndsDisconnected) {
    Join();
    // One fault brings a refusal and the other no answer at all; both have to end the same way,
    // with one change told.
    for (const Fault fault : {Fault::refuse, Fault::drop_answer}) {
        line().Inject(fault, 0, FaultTransport::kAll, "chat/channels");
        const int before = changed_;
        // Given no channel, ReConnect asks for the list first, and that is where the fault lies.
        Run(chat().ReConnect());
        EXPECT_EQ(chat().state, State::Disconnect);
        EXPECT_FALSE(chat().selected_channel);
        EXPECT_EQ(changed_, before + 1);
    }
    // Then the same button joins.
    line().Inject(Fault::none);
    Run(chat().ReConnect());
    EXPECT_EQ(chat().state, State::Connect);
}

TEST_F(ChattingAssistantTest, AJoinOrLeaveWithoutItsEventEndsDisconnectedAndTold) {
    Join();
    // Copied, because selected_channel is empty while a reconnect is under way.
    const ChatChannel joined = *chat().selected_channel;
    platform::ChatClient& client = chat().client();
    const platform::ChatClient::Handler on_join = client.on_join;
    const platform::ChatClient::Handler on_leave = client.on_leave;

    // Neither the leave nor the join is ever confirmed.
    client.on_leave = [](const platform::ChatEvent&) {};
    client.on_join = [](const platform::ChatEvent&) {};
    int before = changed_;
    // The assistant hears of neither event, so this routine can end only by a time limit.
    Run(chat().ReConnect(joined));
    EXPECT_EQ(chat().state, State::Disconnect);
    EXPECT_GT(changed_, before);
    // What the client still holds goes to the handlers that drop it.
    Wait(1);

    // A refused join ends the join as well, and the pages hear of it.
    client.on_leave = on_leave;
    client.on_join = [on_join](const platform::ChatEvent& event) {
        // A copy with the refusal set goes on to the assistant's own handler, so everything after
        // the event runs as it does for a real one.
        platform::ChatEvent refused = event;
        refused.error.category = platform::ChatCode::Refused;
        on_join(refused);
    };
    before = changed_;
    Run(chat().ReConnect(joined));
    EXPECT_EQ(chat().state, State::Disconnect);
    EXPECT_EQ(changed_, before + 1);

    client.on_join = on_join;
    Run(chat().ReConnect(joined));
    ASSERT_TRUE(WaitUntil([] { return chat().state != State::None; }));
    EXPECT_EQ(chat().state, State::Connect);
}

TEST_F(ChattingAssistantTest, ALateOrLostJoinHoldsNoFrame) {
    Join();
    const ChatChannel joined = *chat().selected_channel;
    // The service answers the join late: the frames go on meanwhile, with no channel yet.
    line().Inject(Fault::delay, 0, FaultTransport::kAll, "chat/join");
    // Started without Run, so that the state can be looked at while the join is still open.
    RoutineHandle running = chat().Start(chat().ReConnect(joined));
    Wait(1);
    EXPECT_TRUE(running.running());
    EXPECT_FALSE(chat().selected_channel);
    EXPECT_EQ(chat().state, State::None);
    ASSERT_TRUE(WaitUntil([] { return chat().state == State::Connect; }, 30));
    EXPECT_EQ(chat().selected_channel->indate, joined.indate);

    // One never answered ends not connected within the join's bound, and nothing joins after it.
    line().Inject(Fault::drop_request, 0, FaultTransport::kAll, "chat/join");
    running = chat().Start(chat().ReConnect(joined));
    Wait(1);
    EXPECT_TRUE(running.running());
    ASSERT_TRUE(WaitUntil([&] { return !running.running(); }, ChattingAssistant::kJoinSeconds + 10));
    EXPECT_EQ(chat().state, State::Disconnect);
    line().Inject(Fault::none);
    // Long enough for a request that is still open to reach its bound, so a join that came in late
    // would show by now.
    Wait(BackEndAssistant::kAnswerLimit.count());
    EXPECT_FALSE(chat().client().IsConnected());
    EXPECT_EQ(chat().state, State::Disconnect);

    // A second change while the first join is late ends in the second channel alone.
    const auto other = std::ranges::find_if(chat().chatting_channels, [&](const ChatChannel& channel) {
        // Channels are told apart by indate, and a full one would not do as the second target.
        return channel.indate != joined.indate && !channel.IsFull();
    });
    ASSERT_NE(other, chat().chatting_channels.end());
    line().Inject(Fault::delay, 0, 1, "chat/join");
    const RoutineHandle first = chat().Start(chat().ReConnect(joined));
    // Gives the first join time to be sent, so that the single delay falls on it and not on the
    // second.
    Wait(1);
    const RoutineHandle second = chat().Start(chat().ReConnect(*other));
    ASSERT_TRUE(WaitUntil([&] { return !first.running() && !second.running(); }, 60));
    // Waits beyond the first join's limit as well: neither its late answer nor its time-out may
    // undo the second channel.
    Wait(ChattingAssistant::kJoinSeconds + 5);
    EXPECT_EQ(chat().state, State::Connect);
    EXPECT_TRUE(chat().client().IsConnected());
    EXPECT_EQ(chat().selected_channel->indate, other->indate);
}

TEST_F(ChattingAssistantTest, ABlockListReadLateKeepsABlockMadeMeanwhile) {
    line().Inject(Fault::delay, 0, 1, "chat/blocks");
    const RoutineHandle setup = chat().Start(chat().SetupAsync());
    // Added while the list from the service is still on its way; a list that simply replaced
    // block_user on arrival would lose this name.
    chat().block_user.push_back("Ghost");
    ASSERT_TRUE(WaitUntil([&] { return !setup.running(); }, 60));
    Wait(FaultTransport::kDelay.count() + 1);
    EXPECT_EQ(chat().block_user, std::vector<std::string>{"Ghost"});
}

TEST_F(ChattingAssistantTest, NothingIsSentOrHeardOutsideAChannel) {
    Join();
    // Only the assistant's state is set by hand. The client stays in its channel, so it is the
    // state alone that stops the messages.
    chat().state = State::Disconnect;
    chat().ChatToChannel("never sent");
    // Sent while in the channel, but back only once the player is out of it.
    chat().state = State::Connect;
    chat().ChatToChannel("never heard");
    chat().state = State::Disconnect;
    Wait(3);
    EXPECT_TRUE(chat().chatting_messages.empty());
    EXPECT_TRUE(chat().new_message.empty());

    Run(chat().ReConnect(*chat().selected_channel));
    // The fresh join recalls what the service kept: the second message is there, while the first
    // did not leave the game.
    ASSERT_EQ(chat().chatting_messages.size(), 1u);
    EXPECT_EQ(ReadChatMessage(chat().chatting_messages[0].message).text, "never heard");
}

TEST_F(ChattingAssistantTest, BlockedSendersAreNeitherHeardNorRecalled) {
    Join();
    int received = 0;
    const Subscription counting = chat().receive.Subscribe([&] { ++received; });
    chat().ChatToChannel("one");
    ASSERT_TRUE(WaitUntil([&] { return received == 1; }));

    // The service keeps a player from blocking themselves; the filter is the same for anyone listed.
    chat().block_user = {"Ash"};
    chat().ChatToChannel("two");
    Wait(3);
    EXPECT_EQ(received, 1);
    // A blocked message is dropped before the queue, not merely held back in it.
    EXPECT_TRUE(chat().new_message.empty());

    Run(chat().ReConnect(*chat().selected_channel));
    // The first message was heard before the block, yet it is filtered from the recalled ones too.
    EXPECT_TRUE(chat().chatting_messages.empty());
}

TEST_F(ChattingAssistantTest, ABannedPlayerIsTold) {
    Join();
    Operator().SetChatBanned("Ash", true);
    int received = 0;
    const Subscription counting = chat().receive.Subscribe([&] { ++received; });
    chat().ChatToChannel("hi");
    ASSERT_TRUE(WaitUntil([&] { return received == 1; }));
    const ChatMessage& notice = chat().chatting_messages.back();
    // The notice comes under the player's own name but without a tag, and that is what sets it
    // apart from a message.
    EXPECT_EQ(notice.nickname, "Ash");
    EXPECT_EQ(notice.message, Phrase("UI/chat/error01"));
    EXPECT_FALSE(ReadChatMessage(notice.message).tag);
}

TEST_F(ChattingAssistantTest, AMessageTheServiceRefusesIsToldInTheChannel) {
    Join();
    std::vector<std::string> told;
    const Subscription reading = chat().receive.Subscribe([&] {
        const ChatMessage& newest = chat().chatting_messages.back();
        // Notices have no tag and sent messages do, so only the notices are collected.
        if (!ReadChatMessage(newest.message).tag) told.push_back(newest.message);
    });

    // A refusal that the service gives the message it takes too fast.
    const platform::ChatError too_fast{platform::ChatCode::TooFast, platform::ChatCode::TooFast};
    chat().client().on_chat({.error = too_fast, .nickname = "Ash"});
    // Another player's refusal is not the player's business.
    chat().client().on_chat({.error = too_fast, .is_remote = true, .nickname = "Bea"});
    ASSERT_TRUE(WaitUntil([&] { return !told.empty(); }));
    // Leaves time for the other player's refusal to come out of the queue, had it been let in.
    Wait(1);
    EXPECT_EQ(told, std::vector<std::string>{Phrase("UI/chat/error_fast")});
    EXPECT_EQ(chat().chatting_messages.back().nickname, "Ash");

    // Any other refusal says that the message did not go.
    told.clear();
    line().Inject(Fault::refuse, 0, 1, "chat/send");
    chat().ChatToChannel("refused");
    ASSERT_TRUE(WaitUntil([&] { return !told.empty(); }));
    EXPECT_EQ(told, std::vector<std::string>{Phrase("UI/chat/error_send")});
}

TEST_F(ChattingAssistantTest, ReleasesOneAtATimeAndKeepsFifty) {
    Join();
    // The list starts full, so each new message has to push out the oldest.
    chat().chatting_messages.assign(50, {"old", "1,0#old"});
    for (int i = 0; i < 20; ++i) chat().new_message.push_back({"b", "1,0#" + std::to_string(i)});
    int received = 0;
    const Subscription counting = chat().receive.Subscribe([&] { ++received; });
    Wait(0.5);
    // At most one every 0.05 seconds and a frame.
    EXPECT_GT(received, 3);
    // Half a second at 0.05 seconds a message gives about 10, and 12 leaves room for the timing of
    // frames.
    EXPECT_LT(received, 12);
    ASSERT_TRUE(WaitUntil([&] { return received == 20; }));
    EXPECT_EQ(chat().chatting_messages.size(), 50u);
    EXPECT_EQ(chat().chatting_messages.back().message, "1,0#19");
    // 50 old and 20 new make 70, of which the oldest 20 go: the 30 old ones left stand at 0 to 29
    // and the new ones at 30 to 49.
    EXPECT_EQ(chat().chatting_messages[29].message, "1,0#old");
}

}  // namespace
}  // namespace ember
