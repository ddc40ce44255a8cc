/*
 * Checks that mail pays what it holds exactly once, be it a gift sent through the service or a
 * purchase waiting in the player's stored row. Gifts are sent by an operator and fetched with a
 * poll, while purchases are written straight into the store and into memory. Collecting goes
 * through the buttons of the mailbox page, and the outcome is read from the amounts held, the
 * amounts stored and the mail that is left. Faults on the line delay or drop the traffic in
 * between.
 */
#include "game/items/ability_assistant.h"
#include "game/items/admin_mail_item.h"
#include "game/items/costume_item.h"
#include "game/items/economy/display_reward_page.h"
#include "game/server/back_end_assistant.h"
#include "game/shop/mailbox/mail_assistant.h"
#include "game/shop/mailbox/mail_box_page.h"
#include "tests/game/shop/shop_fixture.h"

namespace ember {
namespace {

using testing::ElementsAre;

constexpr int kGemPack = 101;
constexpr double kGems = 1000;

class Mailbox : public ShopFixture {
protected:
    // The game lists a gift only after a poll, so one sent later is held by the service without
    // being shown.
    void SendGift(int goods_id, double count, Ticks lifetime = kTicksPerDay) {
        backend::Operator desk = Operator();
        desk.SendMail(desk.LastPlayer(), {"Gift", "", {goods_id, count}, lifetime});
    }

    void Poll() {
        BackEndAssistant::main().ReceiveAdminMail();
        Skip(0.5);
    }

    // Store and memory get the same list. A test that wants them to differ sets the memory again
    // afterwards.
    void StorePurchases(const std::vector<int>& shop_ids) {
        SetStored(PlayerTable::user_mail, "shop", fmt::format("[{}]", fmt::join(shop_ids, ",")));
        User().set_shop_mails(shop_ids);
    }

    // Returns right after the tap, while the receipt may still be under way, which leaves room to
    // interrupt it.
    void Collect(MailCategory tab, std::string_view button) {
        OpenMailBox(tab);
        Skip(0.5);
        Tap(Opened<MailBoxPage>(), button);
    }

    void CollectAndWait(MailCategory tab, std::string_view button) {
        CloseEverything();
        Collect(tab, button);
        Skip(1);
    }
};

struct Receive {
    MailCategory tab;
    const char* button;
};

// Each case ends with one more mail's worth of gems, held and stored, and no mail.
class MailboxSweep : public Mailbox, public testing::WithParamInterface<Receive> {
protected:
    // just_before runs once the mail is in place and before the tap, so a fault set there meets
    // the collecting and not the sending or the poll.
    void StartReceiving(const std::function<void()>& just_before = [] {}) {
        CloseEverything();
        if (GetParam().tab == MailCategory::admin) {
            SendGift(static_cast<int>(ItemID::cash), kGems);
            Poll();
        } else {
            StorePurchases({kGemPack});
        }
        just_before();
        Collect(GetParam().tab, GetParam().button);
    }

    void ExpectCollected() {
        // Carried from round to round, as one test collects three times for the same player and
        // each round must add 1000.
        gems_ += kGems;
        EXPECT_FALSE(HasMail());
        EXPECT_EQ(User()[ItemID::cash], gems_);
        EXPECT_EQ(StoredAmount(ItemID::cash), gems_);
        if (GetParam().tab == MailCategory::purchased) EXPECT_EQ(StoredPurchases(), "[]");
    }

    double gems_ = User()[ItemID::cash];
};

TEST_P(MailboxSweep, SurvivesADoubleTapAClosedPageAndASceneChange) {
    const std::function<void()> interruptions[] = {
        [] { Tap(Opened<MailBoxPage>(), GetParam().button); },
        [] { Tap(Opened<MailBoxPage>(), "btn_close"); },
        [this] {
            Project::RunMainStage();
            EXPECT_TRUE(WaitUntil([] { return !Opened<MailBoxPage>(); }));
        },
    };
    for (const auto& interrupt : interruptions) {
        StartReceiving([this] { line().Inject(Fault::delay, 0, 1); });
        Skip(1);
        // If the receipt were already over, the interruption would come too late to prove
        // anything.
        ASSERT_TRUE(MailAssistant::main().progress());
        interrupt();
        // Time for the delayed traffic to get through. One payment must then have been made: a
        // second tap adds none, and a closed page or a new scene loses none.
        Skip(6);
        ExpectCollected();
        EXPECT_FALSE(IsShowing(MailReceiveFailedMessage()));
    }
}

TEST_P(MailboxSweep, GivesUpOnAnAnswerThatDoesNotCome) {
    StartReceiving([this] { line().Inject(Fault::drop_request); });
    // One second past the patience, so the receipt must have been given up by then.
    Skip(MailAssistant::kPatienceSeconds + 1);
    EXPECT_FALSE(MailAssistant::main().progress());
    EXPECT_TRUE(IsShowing(MailReceiveFailedMessage()));
}

INSTANTIATE_TEST_SUITE_P(, MailboxSweep,
                         testing::Values(Receive{MailCategory::admin, "btn_reward"},
                                         Receive{MailCategory::admin, "btn_all_receive"},
                                         Receive{MailCategory::purchased, "btn_reward"},
                                         Receive{MailCategory::purchased, "btn_all_receive"}),
                         [](const auto& info) {
                             // Names each run after its mail and button, such as gift_btn_reward.
                             // GoogleTest accepts letters, digits and underscores here.
                             return Format("{0}_{1}",
                                           info.param.tab == MailCategory::admin ? "gift" : "purchase",
                                           info.param.button);
                         });

TEST_F(Mailbox, CollectingAllCreditsWhatTheServiceHeldNotWhatWasListed) {
    // Runs out after it was listed, while 902 below is sent after the poll and never listed.
    // Collecting all has to pay 0 of the first and 4 of the last.
    SendGift(100, 7, kTicksPerSecond);
    SendGift(50008, 3);  // A bundle with five weapon tickets.
    Poll();
    SendGift(902, 4);
    Skip(2);
    CollectAndWait(MailCategory::admin, "btn_all_receive");
    EXPECT_EQ(StoredAmount(ItemID::weapon_upgrade), 0);
    // The bundle pays its own five tickets, not five for each of the three sent.
    EXPECT_EQ(StoredAmount(ItemID::weapon_gacha), 5);
    EXPECT_EQ(StoredAmount(ItemID::maxup_gacha), 4);
    EXPECT_FALSE(HasMail());
}

TEST_F(Mailbox, AnExpiredGiftAndOneOfNothingKnownLeaveWithoutGoods) {
    SendGift(100, 7, kTicksPerSecond);
    SendGift(77777, 1);
    Poll();
    Skip(2);
    CollectAndWait(MailCategory::admin, "btn_reward");
    // One tap takes one mail, so of the two listed one remains.
    EXPECT_EQ(User().session.admin_mails.size(), 1u);
    EXPECT_FALSE(Opened<DisplayRewardPage>());

    CollectAndWait(MailCategory::admin, "btn_reward");
    EXPECT_FALSE(HasMail());
    // Neither mail paid anything, so no change may be left waiting to be saved.
    EXPECT_FALSE(BackEndAssistant::main().HasUnconfirmedChanges());
    EXPECT_EQ(User()[ItemID::weapon_upgrade], 0);
}

// A gift in its last minute can still be taken, and says so.
TEST_F(Mailbox, AGiftInItsLastMinuteReadsAMinuteLeftAndCanBeTaken) {
    SendGift(static_cast<int>(ItemID::cash), kGems, 90 * kTicksPerSecond);
    Poll();
    // Of the 90 seconds the waits of 0.5, 45 and 0.5 leave about 44, which reads as one minute and
    // not as none.
    Skip(45);
    const double gems = User()[ItemID::cash];
    OpenMailBox(MailCategory::admin);
    Skip(0.5);
    const Object* time = Opened<MailBoxPage>()->object().Find("txt_time");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->Get<Text>()->text(), "1m left");
    Tap(Opened<MailBoxPage>(), "btn_reward");
    Skip(1);
    EXPECT_EQ(User()[ItemID::cash], gems + kGems);
}

TEST_F(Mailbox, APurchaseThatAnotherDeviceTookIsRefused) {
    StorePurchases({102});
    // Memory still lists the pack while the store does not, as if it had been taken elsewhere
    // since loading.
    User().set_shop_mails({kGemPack, 102});
    const double gems = User()[ItemID::cash];
    CollectAndWait(MailCategory::purchased, "btn_reward");
    EXPECT_TRUE(IsShowing(MailReceiveFailedMessage()));
    // After the refusal the list in memory matches the stored one again.
    EXPECT_THAT(User().shop_mails(), ElementsAre(102));
    EXPECT_EQ(User()[ItemID::cash], gems);
}

TEST_F(Mailbox, APurchaseWithoutAShopRowIsKeptAndTheOthersAreReceived) {
    // 9999 cannot be paid and stays stored. Collecting all still takes 302 with its 50 tickets,
    // but shows the failure message for the one left behind.
    StorePurchases({9999, 302});
    CollectAndWait(MailCategory::purchased, "btn_reward");
    EXPECT_TRUE(IsShowing(MailReceiveFailedMessage()));
    CollectAndWait(MailCategory::purchased, "btn_all_receive");
    EXPECT_TRUE(IsShowing(MailReceiveFailedMessage()));
    EXPECT_EQ(StoredPurchases(), "[9999]");
    EXPECT_EQ(StoredAmount(ItemID::weapon_gacha), 50);
}

TEST_F(Mailbox, TheAdFreePackBringsItsBuffsAtOnce) {
    Project::RunMainStage();
    Skip(3);
    const double attack = AbilityAssistant::main().AttackPower();
    StorePurchases({300});
    CollectAndWait(MailCategory::purchased, "btn_reward");
    // Compared without a restart, so receiving the mail has to bring the buffs into effect by
    // itself.
    EXPECT_GT(AbilityAssistant::main().AttackPower(), attack);
}

TEST_F(Mailbox, BenefitsAreSetAndACostumeKeepsItsLevel) {
    // Above the level of a costume just received, so a pack that overwrote it would show as a
    // lower one.
    User()[CostumeID{28}].set_level(6);
    // 300 and 301 are there twice, yet each benefit must end at 1, as it is set and not added up.
    StorePurchases({300, 300, 301, 301, 304, 305});
    CollectAndWait(MailCategory::purchased, "btn_all_receive");
    Restart();
    for (const ItemID benefit : {ItemID::remove_ads, ItemID::remove_buff_ads, ItemID::auto_ufo}) {
        EXPECT_EQ(User()[benefit], 1) << NameOf(benefit);
    }
    EXPECT_EQ(User()[CostumeID{28}].level(), 6);
    EXPECT_EQ(User()[CostumeID{29}].level(), 1);
}

}  // namespace
}  // namespace ember
