/*
 * Checks that a purchase reaches the player's rows exactly once and that an advertisement answers
 * its caller once, whichever request, prompt or ad load fails on the way. Buy and WatchAd turn the
 * callbacks of Online into return values, while the fixture's handlers answer the purchase prompt
 * and deliver the gem. A bought product stays in the store's pending list until it is dealt with,
 * so tests wait for NothingPending before they read the stored gems.
 */
#include "game/server/online.h"

#include <gmock/gmock.h>

#include "game/items/economy/change.h"
#include "game/server/current_user.h"
#include "platform/platform.h"
#include "tests/game/support/test_device.h"

namespace ember {
namespace {

using Fault = TestDevice::Fault;
using Result = Online::PurchaseResult;
using testing::ElementsAre;

class OnlineServices : public testing::Test {
protected:
    void SetUp() override { Play(); }

    // Every product delivers one gem.
    void Play() {
        device.Launch();
        Online::main().deliver = [](const platform::StorePurchase& purchase) {
            // The gem and the receipt that paid for it go into one commit, so that neither is
            // recorded without the other.
            return Commit({.goods = {RewardItem::Goods(ItemID::cash, 1)},
                           .paid = {.receipts = {purchase.receipt}, .grants = {}}});
        };
        // The member confirms is read when the prompt opens, so a test can change the buyer's
        // answer between two purchases.
        platform::Current().prompts.purchase = [this](auto, auto answer) { answer(confirms); };
        device.SignIn();
        device.Load();
        device.Wait(1);
    }

    std::optional<Result> Buy(const std::string& product_id = Online::main().products.at(0).id) {
        std::optional<Result> result;
        Online::main().Purchase(product_id, [&](Result answer, const auto&) { result = answer; });
        device.WaitUntil([&] { return result.has_value(); });
        return result;
    }

    // Returns at once with the answers given during the call, so a missing answer or a second one
    // fails ElementsAre just as a wrong one does.
    std::vector<bool> WatchAd() {
        std::vector<bool> answers;
        Online::main().ShowRewardAds(Online::AdsType::other,
                                     [&](bool rewarded) { answers.push_back(rewarded); });
        return answers;
    }

    std::string StoredGems() { return device.Stored(PlayerTable::user_inventory, "i_1"); }
    static bool NothingPending() { return platform::Current().store->Pending().empty(); }

    TestDevice device;
    bool confirms = true;
};

TEST_F(OnlineServices, EveryProductOfTheTablesIsPricedAndOnlyAConfirmedOneIsDelivered) {
    for (const auto& product : Online::main().products) EXPECT_TRUE(product.available()) << product.id;
    EXPECT_EQ(Buy("no such product"), Result::Failed);
    confirms = false;
    EXPECT_EQ(Buy(), Result::Cancel);
    confirms = true;
    EXPECT_EQ(Buy(), Result::Success);
    EXPECT_TRUE(device.WaitUntil(NothingPending, 1));
    EXPECT_EQ(StoredGems(), "1");
}

TEST_F(OnlineServices, APurchaseIsDeliveredExactlyOnceWhereverItIsInterrupted) {
    // Twelve rounds, 2 by 2 by 3, share one player, so bought ends at 12. A lost or doubled
    // delivery shows in its own round, because the expected gems rise by exactly one each time.
    int bought = 0;
    for (const bool killed : {false, true}) {
        for (const char* operation : {"receipt/validate", "rows/write"}) {
            for (const Fault fault : {Fault::drop_request, Fault::drop_answer, Fault::error}) {
                SCOPED_TRACE(testing::Message()
                             << operation << " " << static_cast<int>(fault) << " " << killed);
                device.Fail(fault, operation);
                Buy();
                device.Wait(40);
                EXPECT_FALSE(NothingPending());

                device.Heal();
                // Without a restart the running game must retry by itself; after one, the new run
                // must pick the receipt up.
                if (killed) Play();
                EXPECT_TRUE(device.WaitUntil(NothingPending, 200));
                EXPECT_EQ(StoredGems(), std::to_string(++bought));
                EXPECT_EQ(CurrentUser::main()[ItemID::cash], bought);
            }
        }
    }
}

TEST_F(OnlineServices, AProductThatAwaitsValidationIsNotSoldAgain) {
    device.Fail(Fault::offline);
    EXPECT_EQ(Buy(), Result::Deferred);
    EXPECT_EQ(Buy(), Result::Deferred);
    EXPECT_EQ(platform::Current().store->Pending().size(), 1u);
}

TEST_F(OnlineServices, AnotherPlayersReceiptIsConsumedWithoutAReward) {
    // The receipt can be validated but the gem cannot be saved, which leaves the purchase pending
    // for the next run.
    device.Fail(Fault::offline, "rows/write");
    EXPECT_EQ(Buy(), Result::Success);
    device.Heal();
    // With both files gone the next Play signs in as a new guest, for whom the receipt must leave
    // the store without adding a gem.
    for (const char* name : {"guest_secret", "guest_secret.copy"}) {
        std::filesystem::remove(platform::Current().server_folder / name);
    }
    Play();
    EXPECT_TRUE(device.WaitUntil(NothingPending));
    EXPECT_EQ(StoredGems(), "null");
}

TEST_F(OnlineServices, AnUnpricedProductLeavesTheRestOfTheStoreOpen) {
    // A copy of the id, since Play sets the products up again from the changed chart.
    const std::string priced = Online::main().products.at(0).id;
    device.charts.Set("shop",
                      "shop_id,id_google,id_apple\n1001,unlisted,unlisted\n1002," + priced + ",x\n1003,0,y");
    Play();
    ASSERT_TRUE(device.WaitUntil([] { return Online::main().iap_initialized(); }, 10));
    EXPECT_EQ(Buy("unlisted"), Result::Failed);
    EXPECT_EQ(Buy(priced), Result::Success);
}

TEST_F(OnlineServices, AnAdvertisementAnswersOnceAndRewardsOnlyWhenFinished) {
    for (const bool finishes : {true, false, true}) {
        platform::Current().prompts.advertisement = [finishes](int, auto answer) { answer(finishes); };
        EXPECT_THAT(WatchAd(), ElementsAre(finishes));
    }
    platform::Current().prompts.advertisement = nullptr;
    EXPECT_THAT(WatchAd(), ElementsAre(false));
    // An owner of remove_ads is rewarded although no prompt is set, yet gets no reward once the
    // device is unreachable.
    CurrentUser::main().Set(ItemID::remove_ads, 1);
    EXPECT_THAT(WatchAd(), ElementsAre(true));
    device.reachable = false;
    EXPECT_THAT(WatchAd(), ElementsAre(false));
}

// Fails every load while it is empty.
struct EmptyAdNetwork final : platform::Ads {
    void Initialize(const std::string&, std::function<void(Event)> events) override { listener = events; }
    void Load(const std::string&) override {
        loads.push_back(platform::Current().device.utc_now());
        listener(empty ? Event::load_failed : Event::loaded);
    }
    bool IsReady(const std::string&) const override { return !empty; }
    void Show(const std::string&) override { listener(Event::hidden); }

    std::function<void(Event)> listener;
    std::vector<Ticks> loads;
    bool empty = true;
};

TEST_F(OnlineServices, AFailedAdLoadIsRepeatedEverMoreSlowlyUntilOneSucceeds) {
    platform::Current().ads = std::make_unique<EmptyAdNetwork>();
    auto& network = static_cast<EmptyAdNetwork&>(*platform::Current().ads);
    Online::main().SetupADS();
    EXPECT_THAT(WatchAd(), ElementsAre(false));
    EXPECT_THAT(device.Messages(), ElementsAre(NotLoadedAdsMessage()));
    // Repeats come 2, 6, 14, 30, 62 and 126 seconds after the first load, so six of them fall
    // within these 130 seconds. The seventh, at 190, finds the network filled and ends the series.
    device.Wait(130);
    network.empty = false;
    device.Wait(130);
    network.empty = true;
    // Closing an ad asks for the next one. That load fails, and the wait starts over at 2 seconds,
    // within the 3 given below.
    network.listener(platform::Ads::Event::hidden);
    device.Wait(3);

    std::vector<int> waits;
    for (std::size_t i = 1; i < network.loads.size(); ++i) {
        waits.push_back(std::lround(TicksToSeconds(network.loads[i] - network.loads[i - 1])));
    }
    // The doubling stops at 64. The unchecked gap runs from the successful load to the closing of
    // the ad, so it depends on the test's own waits and not on a retry.
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64, testing::_, 2));
}

}  // namespace
}  // namespace ember
