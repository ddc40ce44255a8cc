/*
 * Runs a simulated device against its service and checks the player that signing in and loading
 * leave behind when requests fail, stored columns are damaged or time passes. A test writes
 * columns with SetStored, arranges a fault with Fail and starts the game again, with Play or with
 * separate Launch, SignIn and Load calls where something must happen between them. It then
 * compares CurrentUser, the state in memory, with Stored, the service's rows. The fixture has
 * already played once, so a column stored in a test body takes effect at the next load.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "base/format.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/items/admin_mail_item.h"
#include "game/items/weapon_item.h"
#include "game/server/admin_mail.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/profile_assistant.h"
#include "tests/game/support/test_device.h"

namespace ember {
namespace {

using enum PlayerTable;
using Fault = TestDevice::Fault;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;

class Loading : public testing::Test {
protected:
    void SetUp() override { device.Play(); }
    static CurrentUser& user() { return CurrentUser::main(); }

    TestDevice device;
};

TEST_F(Loading, ANewPlayerGetsTheFirstRowsAndTheCards) {
    EXPECT_EQ(device.Stored(user_weapon, "wp_1101"), "\"1,1,0\"");
    EXPECT_EQ(device.Stored(user_profile, "change_stage"), "1");
    EXPECT_EQ(user()[2101].level(), 1);
    EXPECT_EQ(user().session.federation_id, "Guest");
    EXPECT_EQ(user().acc_offline_bonus_ticks(), 0);

    BackEndAssistant& gateway = BackEndAssistant::main();
    EXPECT_EQ(device.Await(gateway.GetProbability("sp_reward_get", 3))->size(), 3u);
    EXPECT_FALSE(device.Await(gateway.GetProbability("no_such_card", 1)));
    device.Fail(Fault::drop_answer, "draw");
    EXPECT_FALSE(device.Await(gateway.GetProbability("sp_reward_get", 1)));
}

TEST_F(Loading, WhicheverRequestFailsTheStoredPlayerComesBack) {
    device.SetStored(user_profile, "stage", "57");
    device.SetStored(user_weapon, "wp_1101", "\"9,2,0\"");
    device.Launch();
    // Cleared after the launch so that index 0 is the first request of the sign-in. The faults
    // below are armed at the same point, which keeps their skip counts in step with this list.
    device.requests.clear();
    device.SignIn();
    device.Load();
    const int request_count = static_cast<int>(device.requests.size());
    // A copy, because device.requests changes during the runs below while sent[skip] must still
    // name the request that was hit.
    const std::vector<protocol::Request> sent = device.requests;

    for (const Fault fault : {Fault::drop_request, Fault::drop_answer, Fault::error, Fault::refuse}) {
        for (int skip = 0; skip < request_count; ++skip) {
            SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << " of request " << skip);
            // The previous round's fault is removed before the launch, so a round meets its own
            // fault alone: with skip 2 the first two requests pass and the third fails.
            device.Heal();
            device.Launch();
            device.Fail(fault, "", skip, 1);
            // A failed sign-in offers its buttons again.
            ASSERT_TRUE(device.SignIn() || device.SignIn());
            device.Load();
            ASSERT_TRUE(ProfileAssistant::main().initialized);
            EXPECT_EQ(user().real_stage(), 57);
            // Level 9 differs from the 1 in a new player's first row, so a failed read mistaken
            // for a missing row would show up here as a fresh start.
            EXPECT_EQ(user()[1101].level(), 9);
            // Only the account's own read may fail without a retry: its fields then stay blank.
            if (sent[skip].operation != "account/get") EXPECT_FALSE(user().gamer_id.empty());
        }
    }
}

TEST_F(Loading, ARowThatCannotBeReadOrCreatedEndsInTheExitDialog) {
    for (const char* operation : {"rows/get", "rows/insert", "cards"}) {
        SCOPED_TRACE(operation);
        device.SwitchTo(operation);
        device.Launch();
        device.SignIn();
        device.Fail(Fault::error, operation);
        EXPECT_THROW(device.Load(), std::runtime_error);
        // It brings its own OK, and never the buttons of a dialog before it, such as a lone Cancel.
        EXPECT_THAT(device.Messages(),
                    ElementsAre(AllOf(Field(&Message::kind, Message::Kind::quit),
                                      Field(&Message::type, std::optional(MessageButtons::OK)))));

        // The periodic save must send nothing now: the player in memory is incomplete, and writing
        // it could replace good columns with blanks.
        const std::size_t sent = device.requests.size();
        ProfileAssistant::main().BackEndTableUpdate();
        device.Wait(1);
        EXPECT_EQ(device.requests.size(), sent) << "a half-loaded player was saved";
    }
}

TEST_F(Loading, AnAbsenceIsCreditedOnceEvenWhenTheRunEndsBeforeItsFirstSave) {
    // Tick 1 lies far in the past, so the absence is much longer than the 8 hours credited for it.
    device.SetStored(user_profile, "first_login", "1");
    device.Play();
    EXPECT_EQ(user().acc_offline_bonus_ticks(), 8 * kTicksPerHour);

    device.PassTime(3 * kTicksPerHour);
    device.Play();
    device.Play();
    // 8 hours from the first absence plus 3 from the second make 660 minutes. The last Play
    // follows at once and must not credit the 3 hours again; dividing down to whole minutes drops
    // the moments the runs themselves took.
    EXPECT_EQ(user().acc_offline_bonus_ticks() / kTicksPerMinute, 11 * 60);
}

TEST_F(Loading, OldStagesAreDividedOnceEvenWhenThatWriteFails) {
    device.SetStored(user_profile, "stage", "57");
    // A change_stage of 0 marks a stage still to be divided, while a new player's row starts with
    // 1.
    device.SetStored(user_profile, "change_stage", "0");
    device.Fail(Fault::refuse, "rows/write", 0, 1);
    device.Play();
    EXPECT_EQ(user().real_stage(), 5);
    // Without this the next check would prove nothing: if both stages lay in one chapter,
    // start_chapter would match whether it was taken before or after the division.
    ASSERT_NE(CurrentUser::GetChapter(57), CurrentUser::GetChapter(5));
    EXPECT_EQ(user().session.start_chapter, CurrentUser::GetChapter(57)) << "taken before the division";

    // A second division would turn the saved 30 into a smaller stage, so reading 30 back shows
    // that the mark reached the service along with the stage.
    user().set_real_stage(30);
    ProfileAssistant::main().BackEndTableUpdate();
    device.Wait(1);
    device.Play();
    EXPECT_EQ(user().real_stage(), 30);
    EXPECT_EQ(user().session.start_chapter, CurrentUser::GetChapter(30));
}

TEST_F(Loading, AStoredStageOffTheRoadIsPlayedAtItsNearestEnd) {
    int last = 0;
    for (const StageSettingDesign& row : ChartAssistant::main().stage_setting) last += row.stage_count;
    struct Case {
        std::string stored;
        int stage;
    };
    // One past the end goes to last, 0 and -4 go to 1, and 57 shows that a stage on the road is
    // left alone.
    for (const Case& tried :
         {Case{"100000", last}, Case{ToText(last + 1), last}, Case{"-4", 1}, Case{"0", 1}, Case{"57", 57}}) {
        device.SetStored(user_profile, "stage", tried.stored);
        device.Play();
        EXPECT_EQ(user().real_stage(), tried.stage) << tried.stored;
        EXPECT_GE(user().real_stage_number(), 1) << tried.stored;
        EXPECT_NE(user().real_chapter(), 0) << tried.stored;
        device.Wait(1);
        EXPECT_EQ(device.Stored(user_profile, "stage"), ToText(tried.stage)) << "mended in the row too";
    }
}

TEST_F(Loading, DamagedColumnsAreSkippedAndLeftAsTheyAre) {
    device.SetStored(user_profile, "stage", "57");
    device.SetStored(user_profile, "first_login", "1");
    for (const char* column : {"exp", "change_stage", "acc_offline_bonus_ticks"}) {
        device.SetStored(user_profile, column, "\"junk\"");
    }
    device.SetStored(user_inventory, "i_1", "[1]");
    device.SetStored(user_inventory, "i_2", "-4");
    device.SetStored(user_inventory, "i_1008", "1");
    device.Play();
    // Forces a save, since that is where a skipped column could be overwritten with the value held
    // in memory; the damaged values must still be in the rows afterwards.
    ProfileAssistant::main().BackEndTableUpdate();
    device.Wait(1);

    EXPECT_EQ(user().real_stage(), 57);
    EXPECT_EQ(user()[ItemID::game_money], 0);
    EXPECT_EQ(device.Stored(user_profile, "exp"), "\"junk\"");
    EXPECT_EQ(device.Stored(user_profile, "acc_offline_bonus_ticks"), "\"junk\"");
    EXPECT_EQ(device.Stored(user_inventory, "i_1"), "[1]");
    EXPECT_EQ(device.Stored(user_inventory, "i_1003"), "1");
}

TEST_F(Loading, ThePowerRankSurvivesAFailureAndAReset) {
    ProfileAssistant& profile = ProfileAssistant::main();
    device.Await(profile.SetupPowerRanking());
    EXPECT_EQ(user().power_ranking().ranking, 1);
    EXPECT_EQ(device.Stored(user_ranking, "extra"), "\"1,1,0,0,0\"");

    device.Fail(Fault::drop_request, "ranking/own");
    device.Await(profile.SetupPowerRanking());
    device.Heal();
    device.Operator().ResetRanking("power", kTicksPerHour);
    device.Wait(100);
    device.Await(profile.SetupPowerRanking());
    EXPECT_TRUE(BackEndAssistant::main().reset_ranking_time);
    EXPECT_EQ(user().power_ranking().ranking, 1);
}

TEST_F(Loading, MailIsPolledTwiceAnHourAndABadPostDoesNotBlockTheRest) {
    const auto at = [](int hour, int minute, int second) {
        return ToTicks({2030, 1, 1, hour, minute, second});
    };
    // The result is the next half hour plus one minute. 12:00:05 leads to 12:30 and so to
    // 12:31:00, not to 12:01:00 although that still lies ahead; 12:31:00 itself leads to 13:01:00.
    EXPECT_EQ(NextMailPoll(at(12, 0, 5)), at(12, 31, 0));
    EXPECT_EQ(NextMailPoll(at(12, 31, 0)), at(13, 1, 0));

    device.Operator().SendMailToAll({"Gift", "", {1, 50}});
    // The longest wait for a poll is 31 minutes, so 32 minutes, given here in seconds, cover one
    // from any starting time.
    device.Wait(32 * 60);
    ASSERT_EQ(user().session.admin_mails.size(), 1u);
    EXPECT_EQ((*user().session.admin_mails.begin()).item_count, 50);

    const std::string rest = R"("title": "", "content": "", "item": {"goods_id": "2"}})";
    const std::string posts = R"({"fromAdmin": [{"inDate": "bad", "expirationDate": "soon", )" + rest +
                              R"(, {"inDate": "good", "expirationDate": "2031-01-01", )" + rest + "]}";
    ReadAdminMails(user(), ServerResponse(protocol::Reply{200, posts}));
    EXPECT_FALSE(user().session.admin_mails.Find("bad"));
    EXPECT_TRUE(user().session.admin_mails.Find("good"));

    // A count that is neither a number nor a text keeps the mail, counting nothing.
    const std::string odd_counts =
        R"({"fromAdmin": [{"inDate": "map", "itemCount": {"n": 3}, "expirationDate": "2031-01-01", )" + rest +
        R"(, {"inDate": "word", "itemCount": "many", "expirationDate": "2031-01-01", )" + rest +
        R"(, {"inDate": "text", "itemCount": "7", "expirationDate": "2031-01-01", )" + rest + "]}";
    ReadAdminMails(user(), ServerResponse(protocol::Reply{200, odd_counts}));
    ASSERT_TRUE(user().session.admin_mails.Find("map"));
    EXPECT_EQ(user().session.admin_mails.Find("map")->item_count, 0);
    EXPECT_EQ(user().session.admin_mails.Find("word")->item_count, 0);
    EXPECT_EQ(user().session.admin_mails.Find("text")->item_count, 7);
}

TEST_F(Loading, AFailedAccountReadGoesOnWithTheNameOfTheSignIn) {
    const std::string name = user().name;
    device.Launch();
    ASSERT_TRUE(device.SignIn());
    device.requests.clear();
    device.Fail(Fault::refuse, "account/get");
    device.Load();
    ASSERT_TRUE(ProfileAssistant::main().initialized);
    // The fault has no count, so a retry would be refused and recorded too; a count of 1 shows
    // that the load asked once and went on.
    EXPECT_EQ(std::ranges::count(device.requests, "account/get", &protocol::Request::operation), 1);
    EXPECT_EQ(user().name, name);
    EXPECT_EQ(user().gamer_id, "");
}

}  // namespace
}  // namespace ember
