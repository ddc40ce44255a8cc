/*
 * Waits for saucers in a running level and checks how they leave: unclaimed, tapped, after a
 * failed or unreadable draw, or collected automatically. The constructor bends the reward row
 * before a fight starts, so that saucers come soon. A Lease turns false once its saucer is gone,
 * and Counted moves from kNone to kOne when a reward is really collected.
 */
#include "game/battle/field/ufo.h"
#include "game/data/ids/quest_id.h"
#include "game/items/quest_item.h"
#include "tests/game/battle/battle_test.h"
#include "tests/support/expect_errors.h"

namespace ember {
namespace {

class SaucerTest : public BattleTest {
protected:
    static constexpr int kStay = 3;

    SaucerTest() {
        SpecialRewardDesign& setting = Bend(ChartAssistant::main().special_reward.At(1));
        setting.probability_create_time = 2;
        setting.probability_create = kCertain;
        setting.duration_time = kStay;
    }

    Lease<UFO> AwaitSaucer() {
        // The function returns a value, so ASSERT_TRUE cannot be used; if no saucer came, at(0)
        // throws and fails the test.
        EXPECT_TRUE(WaitUntil([] { return !OnField<UFO>().empty(); }));
        return OnField<UFO>().at(0);
    }

    // Gives the page when it is the latest in the history, and null otherwise.
    static Page* PopUp() {
        const auto& history = UIAssistant::main().History();
        const bool open = !history.empty() && history.back()->object().name == "SpecialRewardPage";
        return open ? history.back().get() : nullptr;
    }

    // What the daily quest and the achievement have counted.
    static std::pair<int64_t, int64_t> Counted() {
        return {user()[QuestID::touch_ufo].count(), user()[QuestID::achive_touch_ufo].count()};
    }
    static constexpr std::pair<int64_t, int64_t> kNone{0, 0};
    static constexpr std::pair<int64_t, int64_t> kOne{1, 1};
};

TEST_F(SaucerTest, ATapWhileItGlidesAwayKeepsItUntilThePopUpCloses) {
    Fight(1, 1, false);
    const Lease<UFO> unclaimed = AwaitSaucer();
    Wait(kStay + 1.2);
    EXPECT_FALSE(unclaimed);

    const Lease<UFO> saucer = AwaitSaucer();
    // The first saucer was gone 1.2 seconds after its stay, so at 0.9 this one is still gliding.
    // The three seconds after the tap outlast the glide, and the open pop-up is what keeps it.
    Wait(kStay + 0.9);
    saucer->OnClick();
    Wait(3);
    ASSERT_TRUE(saucer);
    ASSERT_TRUE(PopUp());
    EXPECT_EQ(Counted(), kOne);
    PopUp()->Close();
    Wait(1);
    EXPECT_FALSE(saucer);
}

TEST_F(SaucerTest, AFailedDrawLetsItLeaveAndAnotherComes) {
    Fight(1, 1, false);
    const Lease<UFO> saucer = AwaitSaucer();
    line().Inject(Fault::error);
    saucer->OnClick();
    EXPECT_TRUE(WaitUntil([&] { return !saucer; }));
    EXPECT_FALSE(PopUp());
    EXPECT_EQ(Counted(), kNone);
    // The fault has to be lifted, or the next saucer would meet the failing line too.
    line().Inject(Fault::none);
    EXPECT_TRUE(AwaitSaucer());
}

TEST_F(SaucerTest, AnUnreadableRewardLetsItLeaveToo) {
    const ExpectErrors errors("the saucer's reward");
    auto& cards = ChartAssistant::main().probability_cards;
    // The draw itself succeeds, but its card now belongs to another draw, so the result cannot be
    // read as a saucer's reward.
    cards["sp_reward_get"] = cards.at("gacha_101");
    Fight(1, 1, false);
    for (const int automatic : {0, 1}) {
        user().Set(ItemID::auto_ufo, automatic);
        const Lease<UFO> saucer = AwaitSaucer();
        saucer->OnClick();
        ASSERT_TRUE(WaitUntil([&] { return !saucer; })) << automatic;
        EXPECT_FALSE(PopUp());
        EXPECT_EQ(Counted(), kNone) << automatic;
    }
}

TEST_F(SaucerTest, TheAutomaticOneCollectsOnceWithoutAPopUp) {
    user().Set(ItemID::auto_ufo, 1);
    Fight(1, 1, false);
    SetAttack(kFeeble);
    const Lease<UFO> saucer = AwaitSaucer();
    int notices = 0;
    const Subscription counting = user().get_item.Subscribe([&](const PlayerChange&) { ++notices; });
    // The tap competes with the automatic collection, and the two together may bring one notice
    // and one count.
    if (saucer) saucer->OnClick();
    ASSERT_TRUE(WaitUntil([&] { return !saucer; }));
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(PopUp());
    EXPECT_EQ(Counted(), kOne);
}

}  // namespace
}  // namespace ember
