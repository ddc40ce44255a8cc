/*
 * Checks that a draw takes its price and gives its weapons together, whatever befalls the request,
 * the page or the game. The player starts with a known amount of cash, and the number of draws is
 * worked out from cash spent, copies gained and track experience, which must agree both in memory
 * and in the service's rows. Tests put faults, closings, restarts or spending in the middle of a
 * draw, let time pass and count again. The last ones settle draws directly to check quest counts
 * and reported events.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "game/core/session.h"
#include "game/data/chart_assistant.h"
#include "game/gacha/gacha_controller.h"
#include "game/gacha/result/gacha_reward_page.h"
#include "game/items/quest_item.h"
#include "game/items/weapon_item.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/profile_assistant.h"
#include "game/ui/message/message_queue.h"
#include "tests/game/support/recorded_events.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

constexpr int kCash = 100000;
constexpr int kCashPerDraw = 100;
// Copies a new player already holds, taken off before the drawn ones are counted.
constexpr int kFirstWeapons = 2;

class Summon : public PlayerTest {
protected:
    Summon() {
        CurrentUser::main().Set(ItemID::cash, kCash);
        // The stored cash has to match too, so the new amount is saved and given time to arrive
        // before a test begins.
        Save(PlayerTable::user_inventory);
        Wait(0.1);
    }

    static const GachaTrack& weapons() { return GachaTrack::Of(GachaCategory::weapon); }
    static void DrawTen() { Resolve<GachaController>().Summon(GachaRequest::Cash(weapons(), 10)); }

    // Both check that the cash spent, the weapons gained and the track tell of the same number of draws.
    static int LiveDraws() {
        int copies = 0;
        for (const WeaponItem& weapon : CurrentUser::main().weapon_inventory) copies += weapon.real_count();
        return AgreedDraws(CurrentUser::main()[ItemID::cash], copies, weapons().item().exp());
    }
    int StoredDraws() {
        backend::Operator service = Operator();
        const auto row = [&](const char* table) {
            return nlohmann::json::parse(service.ReadRow(service.LastPlayer(), table));
        };
        const nlohmann::json stored_weapons = row("user_weapon");
        int copies = 0;
        for (const auto& [name, value] : stored_weapons.items()) {
            // A wp_ column holds text separated by commas, with the number of copies in its second
            // field.
            if (name.starts_with("wp_")) copies += std::stoi(Split(value.get<std::string>(), ',')[1]);
        }
        return AgreedDraws(row("user_inventory").value("i_1", 0.0), copies,
                           row("user_gacha").value("exp", 0));
    }

    // The periodic save may come at any moment, so it comes at every one.
    void SaveAndWatch(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.25) {
            ProfileAssistant::main().BackEndTableUpdate();
            Skip(0.25);
            // The result is not needed. The call is made for the checks in AgreedDraws, which have
            // to hold after each save and not just at the end.
            StoredDraws();
        }
    }

private:
    // After ten draws the cash is 99000, the copies are 12 and exp is 10: 1000 = 10 × 100 and 12 -
    // 2 = 10. A mismatch fails the test but does not stop it, and exp is returned all the same.
    static int AgreedDraws(double cash, int copies, int64_t exp) {
        EXPECT_EQ(kCash - cash, exp * kCashPerDraw);
        EXPECT_EQ(copies - kFirstWeapons, exp);
        return exp;
    }
};

// One fault, the operation it strikes, and how many draws must remain once it is over.
struct Trouble {
    const char* fault;
    std::string_view operation;
    int draws;
};

constexpr std::string_view kDraw = "draw";
constexpr std::string_view kSave = "rows/write";
// A fault on the draw itself leaves nothing, except a delay, which only makes the answer late. A
// fault on the save costs no draws, as the result is already in memory and is stored later.
constexpr Trouble kTroubles[] = {
    {"drop-request", kDraw, 0},  {"drop-answer", kDraw, 0},  {"error", kDraw, 0},
    {"refuse", kDraw, 0},        {"offline", kDraw, 0},      {"delay", kDraw, 10},
    {"drop-request", kSave, 10}, {"drop-answer", kSave, 10}, {"error", kSave, 10},
    {"refuse", kSave, 10},       {"offline", kSave, 10},     {"delay", kSave, 10},
};

class SummonInTrouble : public Summon, public testing::WithParamInterface<Trouble> {};

TEST_P(SummonInTrouble, EndsWithBothPriceAndWeaponsOrNeither) {
    // The fault strikes each request of that operation until it is lifted below, so trying again
    // does not help in the meantime.
    line().Inject(*FaultTransport::FindFault(GetParam().fault), 0, FaultTransport::kAll,
                  std::string(GetParam().operation));
    DrawTen();
    // Past the gateway's bound, so that a draw that was never answered has been given up on.
    for (int second = 0; second < BackEndAssistant::kAnswerLimit.count() + 5; ++second) {
        Skip(1);
        StoredDraws();
    }
    // The line works again before the final count, and the minute after it lets waiting saves get
    // through.
    line().Inject(Fault::none);
    Skip(60);
    EXPECT_EQ(LiveDraws(), GetParam().draws);
    EXPECT_EQ(StoredDraws(), GetParam().draws);
    EXPECT_EQ(Opened<GachaRewardPage>() != nullptr, GetParam().draws > 0);

    // Nothing of it is left to be charged with the next draw.
    DrawTen();
    Skip(4);
    // A draw that failed must not be charged later: the count goes from 0 to 10, or from 10 to 20.
    EXPECT_EQ(StoredDraws(), GetParam().draws + 10);
}

// Test names may hold only letters, digits and underscores, so "drop-request" on a draw becomes
// drop_request_draw. The suffix keeps the names unique, as each fault appears for both operations.
INSTANTIATE_TEST_SUITE_P(, SummonInTrouble, testing::ValuesIn(kTroubles), [](const auto& info) {
    return ReplaceAll(info.param.fault, "-", "_") + (info.param.operation == kSave ? "_save" : "_draw");
});

TEST_F(Summon, AnInterruptionAtAnyMomentLeavesExactlyOneDraw) {
    const std::function<void()> interruptions[] = {
        DrawTen,
        [] { UIAssistant::main().Close<GachaRewardPage>(); },
        [] { SessionAssistant::main().Start(SessionAssistant::main().Quit()); },
    };
    int draws = 0;
    for (const auto& interrupt : interruptions) {
        // As the page opens, around the answer, and among the cells.
        for (const double moment : {0.0, 0.4, 0.81, 0.84, 1.0}) {
            SCOPED_TRACE(draws);
            DrawTen();
            Wait(moment);
            interrupt();
            SaveAndWatch(5);
            // Ten a round, even where the interruption is itself a second DrawTen. The total runs
            // on through 3 × 5 rounds to 150.
            draws += 10;
            EXPECT_EQ(LiveDraws(), draws);
            EXPECT_EQ(StoredDraws(), draws);
        }
    }
}

TEST_F(Summon, AKillLeavesNothingBeforeTheAnswerAndEverythingAfterIt) {
    // The answer comes between these two moments. The first round leaves no draws behind, so the
    // second starts from the full cash again.
    for (const auto& [moment, draws] : {std::pair{0.5, 0}, {1.0, 10}}) {
        DrawTen();
        Wait(moment);
        Restart();
        EXPECT_EQ(LiveDraws(), draws);
    }
}

TEST_F(Summon, CashSpentWhileTheServiceDrawsCancelsTheDraw) {
    DrawTen();
    // One short of the 1000 that ten draws cost, so the price can no longer be paid when the
    // answer arrives.
    CurrentUser::main().Set(ItemID::cash, 999);
    Skip(3);
    EXPECT_EQ(CurrentUser::main()[ItemID::cash], 999);
    EXPECT_EQ(weapons().item().exp(), 0);
    EXPECT_FALSE(Opened<GachaRewardPage>());
}

TEST_F(Summon, AnEmptyOrUnreadableAnswerIsAFailedDraw) {
    auto& cards = ChartAssistant::main().probability_cards;
    cards["gacha_900"] = cards.at("sp_reward_get");
    // Three ways to fail: a reward count of zero, a card that was given the entry of
    // sp_reward_get, and card 901, for which this test adds no entry.
    for (const auto& [card, count] : {std::pair{101, 0}, {900, 10}, {901, 10}}) {
        GachaRequest request = GachaRequest::Cash(weapons(), 10);
        request.probability_id = card;
        request.reward_count = count;
        Resolve<GachaController>().Summon(request);
        Skip(3);
        EXPECT_FALSE(Opened<GachaRewardPage>()) << card;
        EXPECT_EQ(LiveDraws(), 0) << card;
        // One in each round, so repeated failures do not pile up messages.
        ASSERT_EQ(MessageQueue::main().waiting().size(), 1u);
        EXPECT_EQ(MessageQueue::main().waiting().front().message.text, Phrase("UI/gacha/weapon/error"));
    }
}

TEST_F(Summon, QuestsCountTheDrawsAndEachNewWeaponOnce) {
    // The copies add up to 4 + 3 + 2 + 1 = 10 weapons. The ring settled afterwards must not raise
    // that count.
    SettleDraw(GachaRequest::Cash(weapons(), 10), {RewardItem::Of(1101, 4), RewardItem::Of(1102, 3),
                                                   RewardItem::Of(2102, 2), RewardItem::Of(2103, 1)});
    SettleDraw(GachaRequest::Cash(GachaTrack::Of(GachaCategory::ring), 1), {RewardItem::Of(3001002, 1)});
    CurrentUser& user = CurrentUser::main();
    EXPECT_EQ(user[QuestID::achive_get_gacha_weapon].count(), 10);
    // Kinds are counted here, not copies: the four kinds give three new weapons in all, because
    // the player already has one of them.
    EXPECT_EQ(user[QuestID::get_new_main_weapon].count(), 1);
    EXPECT_EQ(user[QuestID::get_new_sub_weapon].count(), 2);
}

TEST_F(Summon, ReportsTenPrizesAnEventWithTheStateFromBeforeTheDraw) {
    RecordedEvents events;
    Rewards eleven;
    // Eleven kinds, one more than an event holds, so the report splits into ten and one.
    for (const int id : {1101, 1102, 1103, 1104, 1111, 1112, 1113, 1114, 1121, 1122, 2101}) {
        eleven.push_back(RewardItem::Of(id, 2));
    }
    // A hundred draws cost 9000, which leaves the 91000 reported as keep_goods.
    SettleDraw(GachaRequest::Cash(weapons(), 100), eleven);
    // Three tickets cover three of the ten ring draws. The other seven cost 7 × 100 = 700 and
    // bring the cash from 91000 to 90300.
    CurrentUser::main().Set(ItemID::ring_gacha, 3);
    SettleDraw(GachaRequest::TicketAndCash(GachaTrack::Of(GachaCategory::ring), 10),
               {RewardItem::Of(3001002, 10)});

    const auto all_weapons = MatchesRegex("gacha_cash_get 1101=2 .* 2101=2");
    // The order matters: the line with all eleven kinds comes again before each weapon event. In
    // the first of these, "2(,2){9}" stands for ten counts, and the levels are still 1 because
    // they were read before the draw was added.
    EXPECT_THAT(
        events.lines,
        ElementsAre(all_weapons,
                    MatchesRegex("log_gacha_cash .* get_weapon=1101,.*,1122 get_weapon_count=2(,2){9}"),
                    all_weapons,
                    "log_gacha_cash keep_goods=91000 use_goods=9000 char_lv=1 account_lv=1 gacha_lv=1 "
                    "get_weapon=2101 get_weapon_count=2",
                    "log_gacha_02 keep_goods=0 use_goods=3 char_lv=1 account_lv=1 box_id=1 "
                    "get_reward=3001002 get_reward_count=10 type=2",
                    "log_gacha_add_02 char_lv=1 account_lv=1 box_id=1 use_cash=700 keep_goods=90300"));
}

}  // namespace
}  // namespace ember
