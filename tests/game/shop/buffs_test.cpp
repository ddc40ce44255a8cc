/*
 * Drives the buff page through its click handler and checks what a start does to the player's
 * record, to the stored row and to the number of advertisements shown. The fixture replaces the
 * platform's advertisement prompt, so a test decides whether the answer comes at once, as a yes or
 * a no, or is held and given later. The record in memory changes first and the stored row follows,
 * hence the waits before the store is read.
 */
#include "game/core/true_time.h"
#include "game/items/buff_schedule.h"
#include "game/items/economy/change.h"
#include "game/server/online.h"
#include "game/shop/buffs/buff_ads_page.h"
#include "tests/game/shop/shop_fixture.h"

namespace ember {
namespace {

class BuffStarts : public ShopFixture {
protected:
    BuffStarts() {
        // The handler captures the fixture, so the flags can be changed between two starts and
        // count from the next prompt on.
        platform::Current().prompts.advertisement = [this](int, auto answer) {
            ++ads_shown;
            if (hold_ads) {
                // Kept as a std::function, so a test can call it after the page has closed, and
                // more than once.
                held = std::move(answer);
            } else {
                answer(agrees);
            }
        };
    }

    // Where the remove-ads offer opens.
    static void ReachTheMenu() { User().set_stage(3); }

    BuffAdsPage& OpenPage() {
        OpenBuffs(BuffPlace::hud);
        Skip(0.5);
        BuffAdsPage* page = Opened<BuffAdsPage>();
        EXPECT_TRUE(page);
        return *page;
    }
    // Calls the handler and not the button, so a start is tried even when the button is locked.
    static void Start(BuffAdsPage& page, BuffID id) { page.controller().OnClickAds(page, id); }
    static std::string ButtonText(const BuffAdsPage& page, const char* cell) {
        return page.object().Find(Format("{0}/btn_buff/txt_timer", cell))->Get<Text>()->text();
    }
    // Stands in for a buff that has run out: with the not-running value back in place, the next
    // Start is accepted.
    static void EndBuff(BuffID id) { User()[id].set_elapsed_time(BuffSchedule::kNotRunning); }

    int ads_shown = 0;
    bool hold_ads = false;
    std::function<void(bool)> held;
};

TEST_F(BuffStarts, StartTwiceForFreeAndThenForAnAdvertisement) {
    BuffAdsPage& page = OpenPage();
    EXPECT_EQ(ButtonText(page, "cell_attack"), "Free 0/2");
    // The count goes to 1 and then to 2. Each round waits for its row and ends the buff, so that
    // the next one starts from a buff at rest.
    for (const int started : {1, 2}) {
        Start(page, BuffID::buff_01);
        EXPECT_EQ(User()[BuffID::buff_01].elapsed_time(), 0);
        EXPECT_EQ(User()[BuffID::buff_01].free_count(), started);
        ASSERT_TRUE(
            WaitUntil([&] { return Stored(PlayerTable::user_buff, "buff_01_fc") == ToText(started); }));
        // Read without a wait of its own: the elapsed time has to be stored along with the count.
        EXPECT_EQ(Stored(PlayerTable::user_buff, "buff_01"), "0");
        EndBuff(BuffID::buff_01);
    }
    EXPECT_EQ(ads_shown, 0);

    // A refused advertisement is still counted as shown, but starts nothing.
    agrees = false;
    Start(page, BuffID::buff_01);
    EXPECT_EQ(ads_shown, 1);
    EXPECT_EQ(User()[BuffID::buff_01].elapsed_time(), BuffSchedule::kNotRunning);

    agrees = true;
    Start(page, BuffID::buff_01);
    EXPECT_EQ(User()[BuffID::buff_01].elapsed_time(), 0);
    // The count stops one past the free starts.
    EndBuff(BuffID::buff_01);
    // Two free starts and two by advertisement end at 3, not 4. The three advertisements are the
    // refused one and the two that paid.
    Start(page, BuffID::buff_01);
    EXPECT_EQ(User()[BuffID::buff_01].free_count(), 3);
    EXPECT_EQ(ads_shown, 3);
    // Only a free start writes its count; the starts by advertisement leave the stored one at the free ones.
    Skip(2);
    // The two seconds before this give a write of the third count time to arrive, so the 2 is not
    // merely a store that lags behind.
    EXPECT_EQ(Stored(PlayerTable::user_buff, "buff_01_fc"), "2");
    EXPECT_EQ(Stored(PlayerTable::user_buff, "buff_01"), "0");
}

TEST_F(BuffStarts, ARunningBuffCannotBeStartedAgain) {
    BuffAdsPage& page = OpenPage();
    Start(page, BuffID::buff_02);
    Start(page, BuffID::buff_02);
    // Another free start would have made this 2.
    EXPECT_EQ(User()[BuffID::buff_02].free_count(), 1);
    Tap(&page, "btn_buff");
    EXPECT_FALSE(page.object().Find("cell_speed/btn_buff")->Get<Button>()->interactable());
}

TEST_F(BuffStarts, AnAdvertisementThatEndsAfterThePageClosedStillStartsTheBuffOnce) {
    // With the free starts used up, the next start has to ask for an advertisement.
    User()[BuffID::buff_03].set_free_count(BuffSchedule::kMostFreeCount);
    BuffAdsPage& page = OpenPage();
    hold_ads = true;
    Start(page, BuffID::buff_03);
    // Calling an empty std::function throws, so the test stops here if no answer was held.
    ASSERT_TRUE(held);
    CloseEverything();
    held(true);
    EXPECT_EQ(User()[BuffID::buff_03].elapsed_time(), 0);
    EXPECT_EQ(User()[BuffID::buff_03].free_count(), 3);
    // A second answer to the same advertisement pays nothing more.
    held(true);
    EXPECT_EQ(User()[BuffID::buff_03].free_count(), 3);
}

TEST_F(BuffStarts, AStartThatWasNotConfirmedIsSentAgainAndSurvivesARestart) {
    BuffAdsPage& page = OpenPage();
    // The answer is lost and not the request, so the row can be stored while the game has no word
    // of it. After the restart there must be one start, neither none nor two.
    line().Inject(Fault::drop_answer, 0, 1, "rows/write");
    Start(page, BuffID::buff_04);
    ASSERT_TRUE(WaitUntil([&] { return Stored(PlayerTable::user_buff, "buff_04_fc") == "1"; }));
    Restart();
    EXPECT_EQ(User()[BuffID::buff_04].elapsed_time(), 0);
    EXPECT_EQ(User()[BuffID::buff_04].free_count(), 1);
}

// A buff that runs out is saved as ended at once, whatever shows: until the next periodic save, a restart
// would find it running with time to spare.
TEST_F(BuffStarts, ABuffThatRunsOutIsSavedAsEndedAtOnce) {
    BuffSchedule& buff = User()[BuffID::buff_02];
    // Two seconds short of the full length: one second later the buff still runs, and two more
    // carry it past its end.
    const int almost = static_cast<int>(buff.design().buff_time) - 2;
    ASSERT_TRUE(Commit({.kind = ChangeKind::upkeep,
                        .apply = [&] { buff.set_elapsed_time(almost); },
                        .records = {PlayerTable::user_buff}}));
    TrueTime::Schedule(buff);
    Skip(1);
    // Still the committed value after a second of running, so no periodic save came between and
    // the -1 below comes from the ending.
    ASSERT_EQ(Stored(PlayerTable::user_buff, "buff_02"), ToText(almost));
    Skip(2);
    EXPECT_EQ(buff.elapsed_time(), BuffSchedule::kNotRunning);
    EXPECT_EQ(Stored(PlayerTable::user_buff, "buff_02"), "-1");
}

TEST_F(BuffStarts, PlayForGoodOnceAdvertisementsAreRemoved) {
    // With the stage reached, the offer's absence below is due to the item already owned and not
    // to the stage.
    ReachTheMenu();
    User().Set(ItemID::remove_buff_ads, 1);
    BuffAdsPage& page = OpenPage();
    for (const char* cell : {"cell_attack", "cell_speed", "cell_gold", "cell_core"}) {
        EXPECT_EQ(ButtonText(page, cell), "∞");
        EXPECT_FALSE(page.object().Find(Format("{0}/btn_buff", cell))->Get<Button>()->interactable());
    }
    // The offer to remove them is gone too.
    EXPECT_FALSE(page.object().Find("ads_shop")->active_self());
}

TEST_F(BuffStarts, OfferTheRemovalOfAdvertisementsAtTheStoresPrice) {
    ReachTheMenu();
    BuffAdsPage& page = OpenPage();
    // Read again after the page was closed and reopened, so it relies on the page keeping its
    // object.
    const Object& offer = *page.object().Find("ads_shop");
    ASSERT_TRUE(offer.active_self());
    EXPECT_EQ(offer.Find("btn_purchase/txt_price")->Get<Text>()->text(), "USD 10");

    CloseEverything();
    Online::main().products.clear();
    OpenPage();
    EXPECT_EQ(offer.Find("btn_purchase/txt_price")->Get<Text>()->text(), "-");
    EXPECT_FALSE(offer.Find("btn_purchase")->Get<Button>()->interactable());
}

}  // namespace
}  // namespace ember
