#include "engine/canvas/widgets.h"
#include "game/growth/entry.h"
#include "game/growth/hero/hero_levels.h"
#include "game/growth/upgrade_page.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class LevelupTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }

    void Prepare(int level, double gold) {
        user().set_rir_level(level);
        user().Set(ItemID::game_money, gold);
        Save({PlayerTable::user_inventory, PlayerTable::user_profile});
        AbilityAssistant::main().Refresh();
        OpenUpgradePage();
        CurrentUser::main().refreshed.Raise();
        Skip(0.5);
    }

    static bool IsEnabled(const char* button) {
        return Opened<UpgradePage>()->object().Find(button)->Get<Button>()->IsInteractable();
    }
};

TEST_F(LevelupTest, ExactlyThePriceIsEnoughAndOneLessIsNot) {
    const double price = AbilityAssistant::main().GetLevelupPrice(1, 11);
    Prepare(1, price - 1);
    EXPECT_FALSE(IsEnabled("btn_10up"));
    EXPECT_FALSE(BuyHeroLevels(10));
    EXPECT_EQ(user().rir_level(), 1);

    user().Add(ItemID::game_money, 1);
    CurrentUser::main().refreshed.Raise();
    Tap(Opened<UpgradePage>(), "btn_10up");
    EXPECT_EQ(user().rir_level(), 11);
    EXPECT_EQ(user()[ItemID::game_money], 0);
    EXPECT_FALSE(IsEnabled("btn_1up"));
}

TEST_F(LevelupTest, NoStepPassesTheCap) {
    Prepare(AbilityAssistant::main().max_level() - 5, 1e200);
    EXPECT_TRUE(IsEnabled("btn_1up"));
    EXPECT_FALSE(IsEnabled("btn_10up"));
    EXPECT_FALSE(IsEnabled("btn_100up"));
    EXPECT_FALSE(BuyHeroLevels(10));
}

TEST_F(LevelupTest, ThePageReopensOnItsLastTab) {
    Prepare(1, 0);
    Object& page = Opened<UpgradePage>()->object();
    EXPECT_TRUE(page.Find("levelup")->active());
    EXPECT_TRUE(page.Find("CS_01"));

    page.Find("tab_information")->Get<Toggle>()->SetOn(true);
    UIAssistant::main().CloseAll();
    OpenUpgradePage();
    EXPECT_TRUE(page.Find("information")->active());
    EXPECT_FALSE(page.Find("levelup")->active());
    EXPECT_FALSE(page.Find("CS_01")) << "the doll goes back to the pool";
}

// A double tap sends two writes. Either or both are spoilt, and the page closes before any answer.
TEST_F(LevelupTest, ThePriceAndTheLevelsAreStoredTogetherWhateverHappensToTheRequests) {
    constexpr double kGold = 1000;
    const auto stored_level = [&] {
        const int level = std::stoi(Stored(PlayerTable::user_profile, "rir_level"));
        const double gold = std::stod(Stored(PlayerTable::user_inventory, "i_2"));
        EXPECT_EQ(gold, kGold - AbilityAssistant::main().GetLevelupPrice(1, level)) << "at level " << level;
        return level;
    };

    for (const Fault fault : {Fault::drop_request, Fault::drop_answer, Fault::delay, Fault::error,
                              Fault::refuse, Fault::offline}) {
        for (const auto [skip, count] : {std::pair{0, 1}, {1, 1}, {0, 2}}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(fault) << " " << skip << " " << count);
            Prepare(1, kGold);
            line().Inject(fault, skip, count);
            Tap(Opened<UpgradePage>(), "btn_1up");
            Tap(Opened<UpgradePage>(), "btn_1up");
            UIAssistant::main().CloseAll();
            for (int look = 0; look < 12; ++look) {
                Skip(5);
                stored_level();
            }
            EXPECT_EQ(stored_level(), 3);
        }
    }
}

TEST_F(LevelupTest, AKilledGameHasBothOrNeither) {
    const double price = AbilityAssistant::main().GetLevelupPrice(1, 11);
    for (const auto [fault, bought] : {std::pair{Fault::drop_request, false}, {Fault::drop_answer, true}}) {
        Prepare(1, price);
        line().Inject(fault);
        Tap(Opened<UpgradePage>(), "btn_10up");
        Skip(1);
        Restart();
        EXPECT_EQ(user().rir_level(), bought ? 11 : 1);
        EXPECT_EQ(user()[ItemID::game_money], bought ? 0 : price);
    }
}

}  // namespace
}  // namespace ember
