#include "game/items/economy/change.h"

#include <stdexcept>
#include <tuple>

#include "base/format.h"
#include "game/items/ability_assistant.h"
#include "game/items/mode_statistics.h"
#include "game/items/tier_items.h"
#include "game/modes/agit/agit_records.h"
#include "game/server/back_end_assistant.h"
#include "game/server/change_log.h"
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
    // The line counts the writes alone.
    ChangeKinds() { line().Inject(FaultTransport::Fault::none, 0, 0, "rows/write"); }

    static CurrentUser& user() { return CurrentUser::main(); }
    static double Gold() { return user()[ItemID::game_money]; }
    double StoredGold() const { return std::stod(Stored(PlayerTable::user_inventory, "i_2")); }
    std::string StoredCubes() const { return Stored(PlayerTable::user_inventory, "i_2003"); }

    // Each case starts from 5 gold, saved, with nothing waiting to be written.
    void StartFromSavedGold() {
        user().Set(ItemID::game_money, 5);
        ProfileAssistant::main().BackEndTableUpdate();
        Skip(1);
    }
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
// refused before anything moves.
TEST_F(ChangeKinds, ANamedTableThatHasNotBeenReadRefusesTheChangeBeforeAnythingMoves) {
    ReadAgitRecords(TestRows::Stored(Row()));
    const Price gold{ItemID::game_money, 5};
    user().Set(ItemID::game_money, 5);
    EXPECT_FALSE(Commit({.prices = {gold},
                         .apply = [] { user().agit_sessions.Find(1)->set_kill({true, false, false}); },
                         .records = {PlayerTable::user_agit}}));
    EXPECT_EQ(Gold(), 5);
    EXPECT_FALSE(user().agit_sessions.Find(1)->kill()[0]);
}

// One that touches such a table unnamed, or any table not yet read, is found only once it has been made. It
// is taken back whole: its price, its values, the records it made or dropped and the columns it queued, and
// nothing of it is written, then or by a later save.
TEST_F(ChangeKinds, AChangeThatTouchesATableItMayNotWriteIsTakenBackWhole) {
    // Flags a stage, and drops one record and makes another.
    const auto flag = [] {
        user().agit_sessions.Find(1)->set_kill({true, false, false});
        user().agit_sessions.Erase(TestRows::Loading(), 2);
        user().agit_sessions.GetOrCreate(99, 99);
    };
    const auto tier = [] { user().tier().set_grade(user().tier().grade() + 1); };
    const auto read_agit = [this] {
        user().agit_sessions.Clear(TestRows::Loading());
        const RoutineHandle reading = BackEndAssistant::main().Start(LoadAgitRecords());
        ASSERT_TRUE(WaitUntil([&] { return !reading.running(); }));
    };
    const struct {
        const char* name;
        ChangeKind kind;
        std::function<void()> ready;
        std::function<void()> touch;
    } cases[] = {
        {"the agit unnamed and unread", ChangeKind::act, [] { ReadAgitRecords(TestRows::Stored(Row())); },
         flag},
        {"the agit unnamed and read", ChangeKind::act, read_agit, flag},
        {"the agit from income", ChangeKind::income, read_agit, flag},
        {"the tier unread", ChangeKind::act,
         [] {
             ReadAgitRecords(TestRows::Stored(Row()));
             BackEndAssistant::main().indates.erase(PlayerTable::user_tier);
         },
         tier},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        each.ready();
        StartFromSavedGold();
        const AgitStatistic* second = user().agit_sessions.Find(2);
        const TableParam inventory = user().Pending(PlayerTable::user_inventory);
        const TableParam agit = user().Pending(PlayerTable::user_agit);
        const std::string stored_agit = Stored(PlayerTable::user_agit, "st_1");
        const int grade = user().tier().grade();
        const std::size_t records = user().agit_sessions.size();
        const std::map<ItemID, double> amounts = user().amounts();

        {
            const ExpectErrors errors("without naming it first");
            EXPECT_FALSE(Commit({.kind = each.kind, .prices = {{ItemID::game_money, 5}}, .apply = [&] {
                                     user().Add(ItemID::cube, 1);
                                     each.touch();
                                 }}));
        }
        EXPECT_EQ(user().amounts(), amounts);
        EXPECT_FALSE(user().agit_sessions.Find(1)->kill()[0]);
        EXPECT_EQ(user().agit_sessions.Find(2), second) << "a dropped record comes back where it was";
        EXPECT_EQ(user().agit_sessions.size(), records);
        EXPECT_EQ(user().tier().grade(), grade);
        EXPECT_EQ(user().Pending(PlayerTable::user_inventory), inventory);
        EXPECT_EQ(user().Pending(PlayerTable::user_agit), agit);

        // The periodic save is not held up by what was taken back, and writes none of it.
        const Future<bool> saved = ProfileAssistant::main().BackEndTableUpdate();
        Skip(1);
        EXPECT_TRUE(saved.ready() && saved.value());
        EXPECT_EQ(StoredGold(), 5);
        EXPECT_EQ(Stored(PlayerTable::user_agit, "st_1"), stored_agit);
    }
}

// A change is all or nothing: one that throws on its way leaves the player, the queued columns and the undo
// log as they were, announces and writes nothing, and the throw reaches its caller.
TEST_F(ChangeKinds, AChangeThatThrowsIsTakenBackWholeAndTheThrowReachesTheCaller) {
    const auto half = [] {
        user().Add(ItemID::cube, 1);
        user().tier().set_grade(user().tier().grade() + 1);
        user().agit_sessions.GetOrCreate(99, 99);
    };
    const auto fail = [] { throw std::runtime_error("the record could not be made"); };
    const RewardItem medals = RewardItem::Goods(ItemID::medal, 2);
    const struct {
        const char* name;
        Change change;
    } cases[] = {
        {"its apply", {.apply = [=] { half(), fail(); }}},
        {"its record, after the goods",
         {.apply = half, .goods = {medals}, .record = [=] { return fail(), std::vector<RowUpdate>(); }}},
        {"income inside it",
         {.apply =
              [=] {
                  half();
                  Commit(
                      {.kind = ChangeKind::income, .apply = [=] { user().Add(ItemID::medal, 3), fail(); }});
              }}},
    };
    ReadAgitRecords(TestRows::Stored(Row()));
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        StartFromSavedGold();
        const double cubes = user()[ItemID::cube];
        const std::map<ItemID, double> amounts = user().amounts();
        const int grade = user().tier().grade();
        const std::size_t records = user().agit_sessions.size();
        const TableParam inventory = user().Pending(PlayerTable::user_inventory);
        const TableParam tier = user().Pending(PlayerTable::user_tier);
        const int sent = line().sent();
        int announced = 0;
        // The play time counts on by itself, every second.
        const Subscription listening = user().changed.Subscribe([&](const PlayerChange& change) {
            if (change.table != PlayerTable::user_quest) ++announced;
        });
        const Subscription refreshing = user().refreshed.Subscribe([&] { ++announced; });

        Change change = each.change;
        change.prices = {{ItemID::game_money, 5}};
        EXPECT_THROW(Commit(std::move(change)), std::runtime_error);
        EXPECT_FALSE(ChangeLog::Recording()) << "the undo log is closed";
        EXPECT_EQ(user().amounts(), amounts);
        EXPECT_EQ(user().tier().grade(), grade);
        EXPECT_EQ(user().agit_sessions.size(), records);
        EXPECT_EQ(user().Pending(PlayerTable::user_inventory), inventory);
        EXPECT_EQ(user().Pending(PlayerTable::user_tier), tier);
        Skip(1);
        EXPECT_EQ(announced, 0);
        EXPECT_EQ(line().sent(), sent);

        // Nothing of it is left in the log to be taken back or written with the next change.
        ASSERT_TRUE(Commit({.apply = [] { user().Add(ItemID::cube, 1); }}));
        Skip(1);
        EXPECT_EQ(StoredGold(), 5);
        EXPECT_EQ(StoredCubes(), ToText(cubes + 1));
    }
}

// A written change inside another would hand the gateway what the outer one may yet take back, so it is
// refused, loudly where the game is tested, and the outer one stands. Income inside a change becomes part of
// it: written with it, and refreshed once with it.
TEST_F(ChangeKinds, AWrittenChangeInsideAnotherIsRefusedAndIncomeJoinsIt) {
    const struct {
        const char* name;
        ChangeKind kind;
        bool made;
    } cases[] = {
        {"act", ChangeKind::act, false},
        {"upkeep", ChangeKind::upkeep, false},
        {"income", ChangeKind::income, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        StartFromSavedGold();
        const double cubes = user()[ItemID::cube];
        const int sent = line().sent();
        int refreshed = 0;
        const Subscription counting = user().refreshed.Subscribe([&] { ++refreshed; });
        std::optional<bool> inner;
        {
            std::optional<ExpectErrors> errors;
            if (!each.made) errors.emplace("started inside another");
            ASSERT_TRUE(Commit({.apply = [&] {
                user().Add(ItemID::cube, 1);
                inner = Commit({.kind = each.kind, .goods = {RewardItem::Goods(ItemID::game_money, 2)}})
                            .has_value();
            }}));
        }
        EXPECT_EQ(inner, each.made);
        EXPECT_EQ(refreshed, 1);
        EXPECT_EQ(Gold(), each.made ? 7 : 5);
        Skip(1);
        EXPECT_EQ(line().sent(), sent + 1) << "one write";
        EXPECT_EQ(StoredCubes(), ToText(cubes + 1));
        EXPECT_EQ(StoredGold(), Gold());
    }
}

// `changed` is raised once the change is whole: every listener sees all of it, and hears of each record
// once, with its gains and its losses each added up.
TEST_F(ChangeKinds, ThePlayerAnnouncesAChangeOnlyOnceItIsWhole) {
    user().Set(ItemID::game_money, 10);
    const double cubes = user()[ItemID::cube];
    const int grade = user().tier().grade();
    std::vector<std::tuple<PlayerTable, int, double>> heard;
    const Subscription listening = user().changed.Subscribe([&](const PlayerChange& change) {
        EXPECT_EQ(Gold(), 7);
        EXPECT_EQ(user()[ItemID::cube], cubes + 3);
        EXPECT_EQ(user().tier().grade(), grade + 1);
        EXPECT_FALSE(ChangeLog::Recording());
        // The quests count the gold in a change of their own, once this one is whole.
        if (change.table != PlayerTable::user_quest)
            heard.emplace_back(change.table, change.id, change.change);
    });
    ASSERT_TRUE(Commit({.prices = {{ItemID::game_money, 4}},
                        .apply =
                            [] {
                                user().Add(ItemID::cube, 1);
                                user().tier().set_grade(user().tier().grade() + 1);
                                user().Add(ItemID::cube, 2);
                            },
                        .goods = {RewardItem::Goods(ItemID::game_money, 1)}}));
    using enum PlayerTable;
    const std::vector<std::tuple<PlayerTable, int, double>> expected = {
        {user_inventory, 2, -4}, {user_inventory, 2003, 3}, {user_tier, 0, 0}, {user_inventory, 2, 1}};
    EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace ember
