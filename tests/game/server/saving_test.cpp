/*
 * Checks that changes made in play reach the server completely and in order while requests are
 * lost, refused, delayed or answered too late. A test changes the user, saves, and compares
 * device.Stored or the messages on screen with what the player should see. A Save has its own
 * answer, which may be false, yet its changes stay with the gateway and travel with a later write.
 * So the tests ask two separate questions: whether one Save was confirmed, and whether the gateway
 * has settled.
 */
#include <gmock/gmock.h>

#include "game/core/true_time.h"
#include "game/data/ids/quest_id.h"
#include "game/items/quest_item.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/profile_assistant.h"
#include "game/server/save.h"
#include "platform/platform.h"
#include "platform/service/service_client.h"
#include "tests/game/support/test_device.h"

namespace ember {
namespace {

using enum PlayerTable;
using Fault = TestDevice::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Saving : public testing::Test {
protected:
    void SetUp() override { device.Play(); }

    static CurrentUser& user() { return CurrentUser::main(); }
    // Sets the remaining cash and saves it with the art level in one call, so that price and goods
    // form a single transaction. The future tells whether that very save was confirmed.
    static Future<bool> BuyArt(int level, double cash_left) {
        user().Set(ItemID::cash, cash_left);
        return Save({user_inventory, {user_art, {{"art_01", level}}}});
    }
    // Waits a little longer than the gateway's own answer limit, so that a write nobody answers
    // has been given up by then. The value is read only when the future is ready.
    bool Confirmed(const Future<bool>& saved) {
        EXPECT_TRUE(
            device.WaitUntil([&] { return saved.ready(); }, BackEndAssistant::kAnswerLimit.count() + 5));
        return saved.ready() && saved.value();
    }
    // Gives repeated writes time to go through, however the first attempt ended.
    bool Settles() {
        return device.WaitUntil([] { return !BackEndAssistant::main().HasUnconfirmedChanges(); }, 200);
    }

    TestDevice device;
};

TEST_F(Saving, PriceAndGoodsArriveTogetherWhateverBefallsTheWrite) {
    int level = 0;
    for (const Fault fault : {Fault::drop_request, Fault::drop_answer, Fault::offline, Fault::error}) {
        // The same number serves as art level and as cash left, so the two stored columns can be
        // compared with each other, and each round has a value of its own.
        ++level;
        device.Fail(fault, "rows/write");
        EXPECT_FALSE(Confirmed(BuyArt(level, level)));
        // A dropped answer may leave both columns stored and a dropped request neither. Either is
        // fine here, but one without the other is not.
        EXPECT_EQ(device.Stored(user_art, "art_01"), device.Stored(user_inventory, "i_1"));

        device.Heal();
        ASSERT_TRUE(Settles());
        EXPECT_EQ(device.Stored(user_art, "art_01"), std::to_string(level));
        EXPECT_EQ(device.Stored(user_inventory, "i_1"), std::to_string(level));
    }
}

TEST_F(Saving, ALaterWriteBringsTheGoodsOfOneThatWasStillOnItsWay) {
    // The last two numbers let no write pass first and then refuse one, so only the first purchase
    // is turned away.
    device.Fail(Fault::refuse, "rows/write", 0, 1);
    const Future<bool> first = BuyArt(1, 90);
    user().Set(ItemID::cash, 80);
    // This save names the inventory alone, yet the art level of the refused write has to go with
    // it.
    EXPECT_TRUE(Confirmed(Save(user_inventory)));
    EXPECT_FALSE(first.value());
    EXPECT_EQ(device.Stored(user_inventory, "i_1"), "80");
    EXPECT_EQ(device.Stored(user_art, "art_01"), "1");
}

TEST_F(Saving, AConfirmationDoesNotCoverWhatChangedAfterTheWriteLeft) {
    // One write passes and the next is refused, so the first purchase is confirmed and the second
    // is not.
    device.Fail(Fault::refuse, "rows/write", 1, 1);
    const Future<bool> first = BuyArt(1, 90);
    const Future<bool> second = BuyArt(2, 80);
    // Changed after both writes were asked for and saved by neither call; the update below has to
    // pick it up.
    user().Set(ItemID::core, 7);
    EXPECT_TRUE(Confirmed(first));
    EXPECT_FALSE(Confirmed(second));

    EXPECT_TRUE(Confirmed(ProfileAssistant::main().BackEndTableUpdate()));
    EXPECT_EQ(device.Stored(user_art, "art_01"), "2");
    EXPECT_EQ(device.Stored(user_inventory, "i_401"), "7");
}

TEST_F(Saving, ThePeriodicSaveSendsEveryQueuedChangeOnlyAndKeepsAFailedQuest) {
    device.Fail(Fault::refuse, "rows/write", 0, 1);
    // No Save follows these changes, so only the periodic save can bring them to the server, and
    // its first write is refused.
    user()[QuestID::get_cash].set_count(3);
    // Of a table that the periodic save does not name itself.
    user().set_ring_grade(2);
    device.Wait(200);

    EXPECT_THAT(device.Stored(user_quest, "q_17"), HasSubstr(",3,"));
    EXPECT_EQ(device.Stored(user_profile, "last_save"), std::to_string(*user().session.last_save));
    EXPECT_EQ(device.Stored(user_accessory, "r_grade"), "2");
    // Tables without a change must not be named in the request.
    for (const char* table : {"user_inventory", "user_weapon"}) {
        EXPECT_THAT(device.requests.back().body, Not(HasSubstr(table)));
    }
}

TEST_F(Saving, QuittingSavesWithoutAnotherFrame) {
    user().set_rir_level(12);
    ProfileAssistant::main().BackEndTableUpdate();
    // Follows the update with no Wait between them, so the write cannot count on another frame to
    // be sent.
    platform::Current().service.StopQueue();
    device.Play();
    EXPECT_EQ(user().rir_level(), 12);
}

TEST_F(Saving, ARowIsNeverReadWithoutTheChangesSavedBefore) {
    device.Fail(Fault::refuse, "rows/write", 0, 2);
    EXPECT_FALSE(Confirmed(Save(user_mail, {{"shop", std::vector{101}}})));
    // The save has failed and one more write will be refused, but the row must still come back
    // with the 101 that the server did not have.
    const Row row = device.Await(BackEndAssistant::main().GetMyData(user_mail));
    EXPECT_EQ(row.At("shop").List().at(0).Int(), 101);
}

// Saves to the mail table at the end of the frame, while the read started below is still waiting
// for its answer.
Task<Row> ReadMailWhileItChanges() {
    BackEndAssistant& gateway = BackEndAssistant::main();
    gateway.Start(After(EndOfFrame(), [] { Save(user_mail, {{"shop", std::vector{102}}}); }));
    co_return co_await gateway.GetMyData(user_mail);
}

TEST_F(Saving, ARowThatChangesWhileItIsReadIsReadAgain) {
    // The delay keeps the first answer on its way until the save has happened. That answer knows
    // nothing of the shop column, so the row must be fetched again.
    device.Fail(Fault::delay, "rows/get", 0, 1);
    EXPECT_TRUE(device.Await(ReadMailWhileItChanges()).Has("shop"));
}

TEST_F(Saving, ATableThatWasNeverReadHoldsBackTheWholeTransaction) {
    user().Set(ItemID::cash, 5);
    // No session has read user_agit, so the inventory saved with it is held back too and stays
    // pending. An absent column reads as "null".
    EXPECT_FALSE(Confirmed(Save({user_inventory, {user_agit, {{"st_1", 1}}}})));
    EXPECT_EQ(device.Stored(user_inventory, "i_1"), "null");
    EXPECT_FALSE(user().Pending(PlayerTable::user_inventory).empty());
}

TEST_F(Saving, AnExpiredTokenIsRenewedUnseenAndTheWriteRepeated) {
    device.Operator().ExpireTokens();
    BuyArt(1, 90);
    device.Wait(2);
    EXPECT_EQ(device.Stored(user_art, "art_01"), "1");
    EXPECT_THAT(device.Messages(), ElementsAre());
}

TEST_F(Saving, ATokenThatCannotBeRenewedEndsPlayWithOneMessage) {
    device.Operator().ExpireTokens();
    device.Fail(Fault::refuse, "session/refresh");
    BuyArt(1, 90);
    device.Wait(60);
    EXPECT_THAT(device.Messages(), ElementsAre(LoginFailedQuitMessage()));
    // A refused renewal must not be tried again during the whole minute.
    EXPECT_EQ(std::ranges::count(device.requests, "session/refresh", &protocol::Request::operation), 1);
}

TEST_F(Saving, TheTokenIsRenewedAtTheFirstSaveAfterTenHours) {
    const auto renewals = [this] {
        return std::ranges::count(device.requests, "session/refresh", &protocol::Request::operation);
    };
    // Leaves 4 minutes, or 240 seconds, of the ten hours. After 200 seconds nothing is due, and
    // after 600 there has been exactly one renewal.
    ProfileAssistant::main().refresh_token_time -= 10 * kTicksPerHour - 4 * kTicksPerMinute;
    device.Wait(200);
    EXPECT_EQ(renewals(), 0);
    device.Wait(400);
    EXPECT_EQ(renewals(), 1);
    EXPECT_TRUE(Confirmed(BuyArt(1, 90)));
}

TEST_F(Saving, AGameLeftRunningCannotUndoWhatAnotherDeviceSaves) {
    const std::string secret = platform::Current().GuestSecret();
    platform::ServiceClient tablet(device.service(), [] { return std::chrono::milliseconds(0); });
    // The same guest signs in on a second client, which ends this device's right to write.
    ASSERT_TRUE(tablet.Blocking(platform::calls::GuestLogin(secret, secret, "")).IsSuccess());
    // Plays the part of a save made by the other device.
    device.SetStored(user_art, "art_01", "7");

    BuyArt(1, 90);
    device.Wait(30);
    EXPECT_EQ(device.Stored(user_art, "art_01"), "7");
    EXPECT_THAT(device.Messages(), ElementsAre(SignedInElsewhereMessage()));
}

TEST_F(Saving, TheNetworkNoticeReturnsForAsLongAsTheDeviceIsOffline) {
    device.reachable = false;
    // The first round stays offline after the message is closed, so the second finds it again.
    // Only then does the network return.
    for (const bool comes_back : {false, true}) {
        device.Wait(2);
        EXPECT_THAT(device.Messages(), ElementsAre(NetworkNotWorkMessage()));
        device.reachable = comes_back;
        device.CloseMessages();
    }
    device.Wait(2);
    EXPECT_THAT(device.Messages(), ElementsAre());
}

TEST_F(Saving, ThePlayerHearsOfTheNetworkOnceButIsStoppedWhenNothingCanBeSaved) {
    // Without an operation the fault meets every request. Unlike the unreachable device above,
    // this one brings the notice once and not again after it is closed.
    device.Fail(Fault::offline);
    EXPECT_FALSE(Confirmed(BuyArt(1, 90)));
    EXPECT_THAT(device.Messages(), ElementsAre(NetworkNotWorkMessage()));
    device.CloseMessages();
    device.Wait(60);
    EXPECT_THAT(device.Messages(), ElementsAre());

    device.Fail(Fault::refuse, "rows/write");
    device.Wait(90);
    EXPECT_THAT(device.Messages(), ElementsAre(QuitMessage("TooLargeException", "refused")));
}

}  // namespace
}  // namespace ember
