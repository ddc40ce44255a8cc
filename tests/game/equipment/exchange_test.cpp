#include <map>

#include "engine/canvas/widgets.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/content_id.h"
#include "game/equipment/entry.h"
#include "game/equipment/exchange/exchange_page.h"
#include "game/equipment/exchange/exchange_pools.h"
#include "game/hud/hud.h"
#include "game/items/economy/display_reward_page.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "tests/game/support/recorded_events.h"
#include "tests/game/support/test_charts.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

constexpr auto kCoin = ItemID::rir_coin;
constexpr auto kTicket = ItemID::pvp_ticket;

// Pools on small tables, with nobody signed in.
class ExchangeRolls : public testing::Test {
protected:
    ExchangeRolls() { charts.UseBuiltContent(); }

    // How often each row of `weights` is rolled in `rolls` tries.
    static std::vector<int> Tally(const std::vector<int>& weights, int rolls) {
        std::vector<ExchangeListDesign> rows;
        // Each row's amount tells which it is.
        for (const int weight : weights) {
            rows.push_back({.goods_count = static_cast<int>(rows.size()), .probability = weight});
        }
        ExchangeCalculator calculator;
        calculator.Set(rows);
        std::vector<int> counts(weights.size());
        for (int i = 0; i < rolls; ++i) {
            const ExchangeListDesign* won = calculator.Get();
            if (!won) return {};
            ++counts.at(won->goods_count);
        }
        return counts;
    }

    TestCharts charts;
};

// A weight of 0 never wins, wherever it stands, and a last weight of 1 does win; nothing to win is no row.
TEST_F(ExchangeRolls, EachRowWinsByItsOwnWeight) {
    const std::vector<int> first_empty = Tally({0, 3, 1}, 4000);
    ASSERT_EQ(first_empty.size(), 3U);
    EXPECT_EQ(first_empty[0], 0);
    EXPECT_NEAR(first_empty[1], 3000, 150);
    EXPECT_NEAR(first_empty[2], 1000, 150);
    EXPECT_EQ(Tally({5, 0}, 200), (std::vector<int>{200, 0}));
    EXPECT_GT(Tally({9999, 1}, 40000)[1], 0) << "a last weight of 1 can win";
    EXPECT_TRUE(Tally({0, 0}, 1).empty());
    EXPECT_TRUE(Tally({}, 1).empty());
}

// Rows of one id but other dates are other events; the ends of the dates are inside.
TEST_F(ExchangeRolls, TheEventIsTheFirstRowWhoseDatesHoldTheLocalTime) {
    charts.Set("exchange", R"(exchange_id,start_date,end_date,goods_id,goods_count
                              0,2030-01-01,2040-01-01,1005,10
                              1,2030-03-01,2030-03-31 23:59:59,1006,1
                              2,2030-03-20,2030-04-30,1006,2
                              1,2030-06-01,2030-06-30 23:59:59,1006,1)");
    const auto event_at = [](const char* local) -> const ExchangeDesign* {
        return EventPoolAt(*TryParseTime(local));
    };
    EXPECT_EQ(event_at("2030-02-28 23:59:59"), nullptr);
    EXPECT_EQ(event_at("2030-03-01"), &ChartAssistant::main().exchange.rows()[1]);
    EXPECT_EQ(event_at("2030-03-31 23:59:59"), &ChartAssistant::main().exchange.rows()[1]);
    EXPECT_EQ(event_at("2030-04-01"), &ChartAssistant::main().exchange.rows()[2]);
    EXPECT_EQ(event_at("2030-06-15"), &ChartAssistant::main().exchange.rows()[3]);
    EXPECT_EQ(PermanentPool(), &ChartAssistant::main().exchange.rows()[0]);
    charts.Set("exchange", "exchange_id,goods_id,goods_count\n1,1006,1");
    EXPECT_EQ(PermanentPool(), nullptr);
}

class ExchangeTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
    static ExchangePage* page() { return Opened<ExchangePage>(); }

    // The page open with `coins` in hand.
    void Open(double coins, double tickets = 0) {
        user().Set(kCoin, coins);
        user().Set(kTicket, tickets);
        Save({RowUpdate(PlayerTable::user_inventory)});
        OpenExchangePage();
        Skip(0.5);
    }
    void CloseAll() {
        UIAssistant::main().CloseAll();
        Skip(0.5);
    }

    static Object& Part(std::string_view path) {
        Object* part = page()->object().Find(path);
        if (!part) throw std::runtime_error("the page has no " + std::string(path));
        return *part;
    }
    static std::string TextOf(std::string_view path) { return Part(path).Get<Text>()->text(); }
    static bool Enabled(std::string_view button) { return Part(button).Get<Button>()->interactable(); }
    // Which of the three trades can be pressed, as "1 10 100".
    static std::string EnabledTrades() {
        std::string enabled;
        for (const char* count : {"1", "10", "100"}) {
            if (Enabled(std::string("btn_exchange_") + count))
                enabled += enabled.empty() ? count : " " + std::string(count);
        }
        return enabled;
    }
    double StoredNumber(ItemID id) const {
        const std::string stored = Stored(PlayerTable::user_inventory, Format("i_{0}", static_cast<int>(id)));
        return stored == "null" ? 0 : std::stod(stored);
    }
};

// Holding exactly a trade's price is enough, and one less is not.
TEST_F(ExchangeTest, EachTradeCanBePressedExactlyWhenItsPriceIsHeld) {
    for (const auto& [coins, enabled] : std::map<double, std::string>{
             {9, ""}, {10, "1"}, {99, "1"}, {100, "1 10"}, {999, "1 10"}, {1000, "1 10 100"}}) {
        SCOPED_TRACE(coins);
        Open(coins);
        EXPECT_EQ(EnabledTrades(), enabled);
        EXPECT_EQ(CanExchangeOnce(), coins >= 10) << "the main screen's dot";
        EXPECT_EQ(TextOf("txt_item_count"), Format("{0}", coins));
        CloseAll();
    }
}

// A trade pays its price, grants every roll once under one line for each item, and stores both together.
TEST_F(ExchangeTest, ATradeIsPaidGrantedShownAndStoredTogether) {
    ReplaceChart("exchange_list", R"(exchange_id,goods_id,goods_count,exchange_prob
                                   0,1,100,1
                                   0,100,3,0
                                   0,1,5,1)");
    RecordedEvents events;
    Open(1005);
    EXPECT_EQ(TextOf("txt_expire"), Phrase("UI/exchange/nolimit"));
    const double gems = user()[ItemID::cash];
    ASSERT_TRUE(page()->OnClickExchange(100));

    EXPECT_EQ(user()[kCoin], 5);
    ASSERT_EQ(page()->rewards.size(), 1U) << "the whetstones weigh nothing";
    const double won = page()->rewards[0].count;
    // Each of the two rows of gems pays its own amount, and each won some of the hundred rolls.
    const int large = static_cast<int>((won - 500) / 95);
    EXPECT_EQ(won, large * 100 + (100 - large) * 5);
    EXPECT_TRUE(large > 0 && large < 100) << large;
    EXPECT_EQ(user()[ItemID::cash], gems + won);
    EXPECT_EQ(user()[ItemID::weapon_upgrade], 0);
    ASSERT_TRUE(Opened<DisplayRewardPage>());

    Skip(1);
    EXPECT_EQ(StoredNumber(kCoin), 5);
    EXPECT_EQ(StoredNumber(ItemID::cash), gems + won);
    EXPECT_TRUE(std::ranges::count(events.lines,
                                   Format("log_exchange_per char_lv={0} account_lv={1} box_id=1005 "
                                          "get_reward=1 get_reward_count={2} keep_goods=5 use_goods=1000",
                                          user().total_rir_level(), user().account_level(), won)))
        << testing::PrintToString(events.lines);
}

// With no prize that can be won, or no permanent pool, nothing can be pressed and nothing is paid.
TEST_F(ExchangeTest, APoolThatCannotGiveAnythingIsClosed) {
    for (const char* prizes : {"exchange_id,goods_id,goods_count,exchange_prob\n0,1,5,0\n1,1,5,10",
                               "exchange_id,goods_id,goods_count,exchange_prob"}) {
        ReplaceChart("exchange_list", prizes);
        Open(1000);
        EXPECT_EQ(EnabledTrades(), "");
        EXPECT_FALSE(page()->OnClickExchange(1));
        EXPECT_FALSE(Part("btn_exchange_1/btn_short").active()) << "it is not a shortage";
        EXPECT_FALSE(CanExchangeOnce());
        EXPECT_EQ(user()[kCoin], 1000);
        EXPECT_FALSE(Opened<DisplayRewardPage>());
        CloseAll();
    }
    ReplaceChart("exchange",
                 "exchange_id,start_date,end_date,goods_id,goods_count\n1,2029-01-01,2029-02-01,1006,1");
    Open(1000);
    EXPECT_EQ(TextOf("exchange_panel/txt_title"), Phrase("UI/exchange/closed"));
    EXPECT_EQ(EnabledTrades(), "");
    EXPECT_FALSE(page()->OnClickExchange(1));
}

// The event is found in the device's time zone, shows its own row's end, is logged as the event's, and the
// page reopens on it; once it is over, the page falls back to the permanent pool.
TEST_F(ExchangeTest, TheEventTabOpensWhileItsDatesHoldTheLocalTime) {
    ReplaceChart("exchange", R"(exchange_id,start_date,end_date,goods_id,goods_count
                              0,2026-01-01,2040-01-01,1005,10
                              1,2029-01-01 12:00,2029-01-31 23:59:59,1006,1
                              1,2030-01-01 12:00,2030-01-31 23:59:59,1006,1)");
    ReplaceChart("exchange_list", "exchange_id,goods_id,goods_count,exchange_prob\n0,1,5,10\n1,100,7,10");
    const Ticks utc = TrueTime::Now();
    Open(0, 1);
    EXPECT_FALSE(Part("tab_events").Get<Toggle>()->interactable()) << "it is 09:00 in London";
    EXPECT_FALSE(CanExchangeOnce());
    CloseAll();

    TrueTime::main().SetTime(utc, 4 * kTicksPerHour);
    RecordedEvents events;
    Open(0, 1);
    ASSERT_TRUE(Part("tab_events").Get<Toggle>()->interactable());
    EXPECT_TRUE(CanExchangeOnce());
    Part("tab_events").Get<Toggle>()->SetOn(true);
    EXPECT_EQ(page()->event_id, 1);
    EXPECT_EQ(TextOf("txt_expire"), Phrase("UI/exchange/limit", "2030-01-31 23:59:59"));
    EXPECT_EQ(EnabledTrades(), "1");
    ASSERT_TRUE(page()->OnClickExchange(1));
    EXPECT_EQ(user()[ItemID::weapon_upgrade], 7);
    EXPECT_EQ(user()[kTicket], 0);
    EXPECT_EQ(events.lines.size(), 1U);
    EXPECT_TRUE(events.lines.at(0).starts_with("log_exchange_roll ")) << events.lines.at(0);
    CloseAll();
    Open(0, 1);
    EXPECT_EQ(page()->category, ExchangePage::Category::events);
    CloseAll();

    TrueTime::main().SetTime(utc + 31 * kTicksPerDay, 4 * kTicksPerHour);
    Open(0, 1);
    EXPECT_EQ(page()->category, ExchangePage::Category::exchange);
    EXPECT_EQ(page()->event_id, -1);
}

// The main screen's button stays away until the exchange opens, then opens the centre, and dots a trade that
// can be paid within a moment.
TEST_F(ExchangeTest, TheMainScreensButtonAppearsWithTheExchangeAndDotsWhatCanBePaid) {
    const int unlock =
        static_cast<int>(ChartAssistant::main().content_lock.At(ContentID::exchange).lock_value);
    user().set_stage(unlock - 1);
    user().Set(kCoin, 10);
    StageSettingDesign::selected = &ChartAssistant::main().stage_setting.front();
    OpenPage<Hud>(SafeAreaType::hud_safe_area);
    Skip(2);
    const auto hud = [](std::string_view path) { return Opened<Hud>()->object().Find(path); };
    EXPECT_FALSE(hud("btn_exchange")->active());

    user().set_stage(unlock);
    Project::main().on_content_unlock.Raise(0);
    Skip(2);
    ASSERT_TRUE(hud("btn_exchange")->active());
    EXPECT_TRUE(hud("dot_exchange")->active());
    user().Set(kCoin, 9);
    Skip(2);
    EXPECT_FALSE(hud("dot_exchange")->active());

    hud("btn_exchange")->Get<Button>()->Click();
    Skip(0.5);
    EXPECT_TRUE(page());
}

}  // namespace
}  // namespace ember
