#include "game/items/economy/change.h"

#include "game/items/ability_assistant.h"
#include "game/items/mode_statistics.h"
#include "game/items/tier_items.h"
#include "game/modes/agit/agit_records.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/profile_assistant.h"
#include "game/server/row.h"
#include "tests/game/support/test_player.h"
#include "tests/game/support/test_rows.h"
#include "tests/support/expect_errors.h"

namespace ember {
namespace {

// A refresh works the hero's attack out again, so a nonsense attack shows whether one ran.
constexpr double kUnrefreshed = -1;

class ChangeKinds : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
    static double Gold() { return user()[ItemID::game_money]; }
    double StoredGold() const { return std::stod(Stored(PlayerTable::user_inventory, "i_2")); }
};

// The player's own act is written and refreshes everything; the game's upkeep is written and refreshes
// nothing, so that a fight goes on as it was; income waits for the periodic save, and only equipment
// refreshes the abilities.
TEST_F(ChangeKinds, EachKindIsWrittenAndRefreshedAsItSays) {
    const RewardItem gold = RewardItem::Goods(ItemID::game_money, 5);
    const RewardItem sword{1101, 1, RewardType::weapon};
    const struct {
        const char* name;
        ChangeKind kind;
        RewardItem goods;
        bool written;
        int refreshed;
        bool abilities;
    } cases[] = {
        {"act", ChangeKind::act, gold, true, 1, true},
        {"upkeep", ChangeKind::upkeep, gold, true, 0, false},
        {"income of gold", ChangeKind::income, gold, false, 1, false},
        {"income of a weapon", ChangeKind::income, sword, false, 1, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ProfileAssistant::main().BackEndTableUpdate();
        Skip(1);
        int refreshed = 0;
        const Subscription counting = user().refreshed.Subscribe([&] { ++refreshed; });
        AbilityAssistant::main().base_attack = kUnrefreshed;
        const double held = Gold();
        const int sent = line().sent();

        ASSERT_TRUE(Commit({.kind = each.kind, .goods = {each.goods}}));
        Skip(1);
        EXPECT_EQ(line().sent() > sent, each.written);
        EXPECT_EQ(refreshed, each.refreshed);
        EXPECT_EQ(AbilityAssistant::main().base_attack != kUnrefreshed, each.abilities);
        if (each.goods.id != gold.id) continue;
        EXPECT_EQ(Gold(), held + gold.count);
        EXPECT_EQ(StoredGold() == Gold(), each.written);
    }
    ProfileAssistant::main().BackEndTableUpdate();
    Skip(1);
    EXPECT_EQ(StoredGold(), Gold()) << "the periodic save takes the income";
}

TEST_F(ChangeKinds, IncomeThatNamesARowIsRefusedWhole) {
    const ExpectErrors errors("income names rows");
    const double held = Gold();
    EXPECT_FALSE(Commit({.kind = ChangeKind::income,
                         .goods = {RewardItem::Goods(ItemID::game_money, 5)},
                         .records = {{PlayerTable::user_quest, {{"q_1", 1}}}}}));
    EXPECT_EQ(Gold(), held);
}

// The agit's table is one that loading does not read. A change that names it while it has not been read is
// refused before anything moves. One that touches it unnamed is found only once it has been made, and so is
// an error whether the table has been read or not; so is one that touches a table of loading not yet read.
TEST_F(ChangeKinds, ATableThatMayNotHaveBeenReadMustBeNamedBeforehand) {
    ReadAgitRecords(TestRows::Stored(Row()));
    const auto flag = [] { user().agit_sessions.Find(1)->set_kill({true, false, false}); };
    const Price gold{ItemID::game_money, 5};
    user().Set(ItemID::game_money, 5);
    EXPECT_FALSE(Commit({.prices = {gold}, .apply = flag, .records = {PlayerTable::user_agit}}));
    EXPECT_EQ(Gold(), 5);
    EXPECT_FALSE(user().agit_sessions.Find(1)->kill()[0]);

    const auto touch_unnamed = [&](std::string_view when) {
        SCOPED_TRACE(when);
        const ExpectErrors errors("touched user_agit without naming it");
        Commit({.prices = {gold}, .apply = flag});
    };
    touch_unnamed("not read");
    user().agit_sessions.Clear(TestRows::Loading());
    const RoutineHandle reading = BackEndAssistant::main().Start(LoadAgitRecords());
    ASSERT_TRUE(WaitUntil([&] { return !reading.running(); }));
    user().Set(ItemID::game_money, 5);
    touch_unnamed("read");

    BackEndAssistant::main().indates.erase(PlayerTable::user_tier);
    const ExpectErrors errors("touched user_tier without naming it");
    Commit({.apply = [] { user().tier().set_grade(1); }});
}

}  // namespace
}  // namespace ember
