/*
 * Buys through the real purchase page and then compares the stored mail list, the stored shop rows
 * and the store's pending list with what each sale should leave behind. Buy opens a product page,
 * arms an optional network fault and taps; the prompt from the fixture answers at once, unless a
 * test puts its own in its place. What was bought waits as mail until CollectAll takes it, while a
 * pass is stored as a flag instead. Restarts in between show what survived outside memory.
 */
#include "game/items/economy/display_reward_page.h"
#include "game/server/online.h"
#include "game/shop/mailbox/mail_assistant.h"
#include "game/shop/products/product.h"
#include "tests/game/shop/shop_fixture.h"

namespace ember {
namespace {

constexpr int kGemPack = 101;

class StorePurchases : public ShopFixture {
protected:
    // The first request after the tap is the validation, and the second the save.
    void Buy(int shop_id, Fault fault = Fault::none, int spared = 0) {
        CloseEverything();
        PurchasePage::ShowProduct(shop_id);
        Skip(2);
        // Armed after the page has settled, so that `spared` counts requests from the tap on: 0
        // hits the validation, 1 lets it through and hits the save.
        line().Inject(fault, spared, 1);
        Tap(Opened<PurchasePage>(), "btn_purchase");
        Skip(1);
    }

    void CollectAll() {
        MailAssistant::main().ReceiveAllPurchaseMail();
        Skip(1);
    }

    static size_t Pending() { return platform::Current().store->Pending().size(); }
};

TEST_F(StorePurchases, OnlyTheFirstPaidPurchaseOfGemsIsDoubled) {
    // The store declines here: the page stays open, no mail arrives, and the doubling is still
    // there for the first purchase that is paid.
    agrees = false;
    Buy(kGemPack);
    EXPECT_TRUE(Opened<PurchasePage>());
    EXPECT_FALSE(HasMail());

    agrees = true;
    Buy(kGemPack);
    EXPECT_FALSE(Opened<PurchasePage>());
    EXPECT_TRUE(Opened<DisplayRewardPage>());
    Buy(302);
    Buy(kGemPack);
    // Newest in front: the last gem pack came once, then 302, then the first paid pack, which put
    // in 101 twice.
    EXPECT_EQ(StoredPurchases(), "[101,302,101,101]");
    EXPECT_EQ(Stored(PlayerTable::user_shop, "s_101"), R"("0,0,0,1")");
    EXPECT_EQ(Stored(PlayerTable::user_shop, "s_302"), R"("1,0,0,0")");
}

TEST_F(StorePurchases, OneWhoseSaveFailedOutlivesAReadOfTheMailbox) {
    // The validation passes and the save fails, so the store has confirmed a purchase that the
    // mail row does not hold yet.
    Buy(302, Fault::offline, 1);
    ASSERT_EQ(StoredPurchases(), "null");
    CollectAll();
    EXPECT_EQ(StoredAmount(ItemID::weapon_gacha), 50);
    Restart();
    Skip(1);
    // Neither the mail nor the store's pending list may bring the purchase back after it was
    // collected, or a restart would pay it twice.
    EXPECT_FALSE(HasMail());
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(StorePurchases, ALateResultGoesToItsOwnProductAndHoldsUpOthersOnlyForAWhile) {
    std::vector<std::function<void(bool)>> asked;
    // Keeps the answers instead of giving them, which leaves the first purchase open while the
    // second is tried.
    platform::Current().prompts.purchase = [&](auto, auto answer) { asked.push_back(answer); };
    Buy(302);
    Buy(303);
    // The second tap did not reach the store's prompt, because the first purchase was still
    // waiting for its answer.
    ASSERT_EQ(asked.size(), 1u);
    Skip(125);
    EXPECT_FALSE(Online::main().purchasing());

    // The answer comes after the wait was given up and with the page of 303 on top. It must still
    // deliver 302 and leave that page open.
    asked[0](true);
    Skip(20);
    EXPECT_EQ(StoredPurchases(), "[302]");
    EXPECT_TRUE(Opened<PurchasePage>());
}

TEST_F(StorePurchases, CompletingASetAddsItsBonusInFront) {
    Buy(701);
    Buy(702);
    // 701 alone gives [701]; 702 goes in front of it and completes the set, whose bonus 703 then
    // goes in front of both.
    EXPECT_EQ(StoredPurchases(), "[703,702,701]");
}

TEST_F(StorePurchases, APassIsAFlagAndNoMailAndOutlivesAFailedSave) {
    const struct {
        PassType pass;
        Fault fault;
        bool killed;
    } cases[] = {{PassType::play_time, Fault::none, false},
                 {PassType::kill_count, Fault::offline, false},
                 {PassType::chapter_pass_01, Fault::offline, true}};
    for (const auto& each : cases) {
        CloseEverything();
        PurchasePage::ShowPass(each.pass);
        Skip(1);
        line().Inject(each.fault, 1, 1);
        Tap(Opened<PurchasePage>(), "btn_purchase");
        Skip(1);
        // A failed save has two ways to recover: a new start of the game, or waiting long enough
        // in the same session.
        each.killed ? Restart() : Skip(45);
        Skip(1);
        EXPECT_EQ(Stored(PlayerTable::user_shop, Format("s_{0}", static_cast<int>(each.pass))), R"("1")")
            << NameOf(each.pass);
        EXPECT_TRUE(User()[each.pass]);
    }
    EXPECT_FALSE(HasMail());
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(StorePurchases, AProductThatTheStoreLacksHasNoPriceAndCannotBeBought) {
    Online::main().products.clear();
    PurchasePage::ShowProduct(kGemPack);
    const Object& page = Opened<PurchasePage>()->object();
    EXPECT_EQ(page.Find("txt_price")->Get<Text>()->text(), "-");
    EXPECT_FALSE(page.Find("btn_purchase")->Get<Button>()->IsInteractable());
}

}  // namespace
}  // namespace ember
