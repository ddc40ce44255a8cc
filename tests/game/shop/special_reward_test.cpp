/*
 * Checks what a special reward row pays along its two routes: credited directly by
 * CollectSpecialReward, or through the pop-up that OpenSpecialReward shows. Drawn builds the row,
 * and Collected sums what the player announces while the direct route runs. Best gains, the
 * jackpot rate and the item that removes advertisements are set beforehand, since they decide the
 * amount.
 */
#include <gtest/gtest.h>

#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"
#include "game/server/row.h"
#include "game/shop/entry.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

// `kind` picks the amount: 1 pays the fixed 500, 2 pays 1.5 times the best gold gain and 3 pays
// 1.5 times the best core gain. `type` 2 offers doubling by an advertisement on the pop-up, and
// type 1 does not.
Row Drawn(ItemID item, int kind, int type = 2) {
    return Row(TypedColumn::Members{{"sp_reward_id", "1"},
                                    {"sp_reward_type", std::to_string(type)},
                                    {"link_goods", std::to_string(static_cast<int>(item))},
                                    {"sp_reward_kind", std::to_string(kind)},
                                    {"reward_count", "500"},
                                    {"reward_multiple", "1.5"}});
}

using Saucer = PlayerTest;

// What the automatic saucer credits, as the player tells it found.
double Collected(const Row& drawn) {
    double found = 0;
    // Subscribed before the reward is collected, and gone when the function returns, so the sum
    // covers just the changes announced during the call. A change to another item fails the test.
    const Subscription hearing = CurrentUser::main().get_item.Subscribe([&](const PlayerChange& find) {
        EXPECT_TRUE(find.Is(PlayerTable::user_inventory, drawn.At("link_goods").Int()));
        found += find.change;
    });
    CollectSpecialReward(drawn);
    return found;
}

TEST_F(Saucer, PaysAFixedCountOrAMultipleOfTheBestGain) {
    CurrentUser& user = CurrentUser::main();
    user.set_best_gain_gold(10000);
    user.set_best_gain_core(40);
    EXPECT_EQ(Collected(Drawn(ItemID::cash, 1)), 500);
    // 1.5 times the best gold gain of 10000 is 15000; for cores below, 1.5 times 40 is 60.
    EXPECT_EQ(Collected(Drawn(ItemID::game_money, 2)), 15000);
    EXPECT_EQ(Collected(Drawn(ItemID::core, 3)), 60);
    Wait(1);
    EXPECT_EQ(std::stod(Stored(PlayerTable::user_inventory, "i_2")), 15000);
}

TEST_F(Saucer, DoublesForAJackpotAndForRemovedAdsBeyondWhatAnIntCounts) {
    CurrentUser& user = CurrentUser::main();
    user.set_best_gain_gold(1e12);
    user.Set(ItemID::remove_ads, 1);
    AbilityAssistant::main().ufo_jackpot_rate = 10000;
    // 1.5 times 1e12 is 1.5e12; the jackpot doubles it to 3e12 and the removed advertisements to
    // 6e12. A 32-bit int ends near 2.1e9, so the amount has to stay a double all the way.
    EXPECT_EQ(Collected(Drawn(ItemID::game_money, 2)), 6e12);
    EXPECT_EQ(user[ItemID::game_money], 6e12);
}

TEST_F(Saucer, ThePopUpPaysAsItOpensAndOnceMoreForAnAdvertisement) {
    AbilityAssistant::main().ufo_jackpot_rate = 10000;
    const Ref<Page> page = OpenSpecialReward(Drawn(ItemID::cash, 1));
    Wait(1);
    // The fixed 500, doubled by the jackpot, is stored before any button is tapped.
    EXPECT_EQ(std::stod(Stored(PlayerTable::user_inventory, "i_1")), 1000);

    Tap(&*page, "btn_ads");
    ASSERT_TRUE(WaitUntil([&] { return page->state() == Page::State::Closed; }));
    // Read after a restart, so the 2000 proves that the second 1000 was saved and not just added
    // in memory.
    Restart();
    EXPECT_EQ(CurrentUser::main()[ItemID::cash], 2000);
}

TEST_F(Saucer, ARewardOfAnotherTypeCannotBeDoubled) {
    const Ref<Page> page = OpenSpecialReward(Drawn(ItemID::cash, 1, 1));
    Wait(1);
    EXPECT_FALSE(page->object().Find("btn_ads")->active());
    // The plain button closes the matter without a second payment: the total stays at the row's
    // 500.
    Tap(&*page, "btn_reward");
    Wait(1);
    EXPECT_EQ(CurrentUser::main()[ItemID::cash], 500);
}

TEST_F(Saucer, AMalformedRowPaysNothing) {
    // The type is a word where a number belongs. Both routes must throw before they credit
    // anything, which the cash of 0 at the end confirms.
    const Row row(TypedColumn::Members{{"sp_reward_id", "1"},
                                       {"sp_reward_type", "two"},
                                       {"link_goods", "1"},
                                       {"sp_reward_kind", "1"},
                                       {"reward_count", "500"}});
    EXPECT_THROW(OpenSpecialReward(row), BadColumn);
    EXPECT_THROW(CollectSpecialReward(row), BadColumn);
    EXPECT_EQ(CurrentUser::main()[ItemID::cash], 0);
}

}  // namespace
}  // namespace ember
