/*
 * Drives the mech's growth against a test player: parts bought with cogs, then stat raises, then
 * the limit break paid in cash. A test sets balances and owned parts through the fixture, calls a
 * step function or clicks its button, and compares the shared CurrentUser with the columns read
 * back through Stored. The helpers that prepare state also save it and let time pass, so a later
 * step starts from settled data. Lookups on the page work only once the hangar page has been
 * opened.
 */
#include "engine/canvas/widgets.h"
#include "game/core/project.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/content_id.h"
#include "game/growth/entry.h"
#include "game/growth/hangar/hangar_page.h"
#include "game/growth/hangar/parts/parts_purchase.h"
#include "game/growth/hangar/reinforce/reinforce_steps.h"
#include "game/growth/hangar/reinforce/zodo_skill_cell.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/not_enough_page.h"
#include "game/items/zodo_items.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "game/shop/short_of_cash/shop_ads_page.h"
#include "tests/game/support/recorded_events.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

constexpr PartsID kParts[] = {PartsID::parts_head, PartsID::parts_cockpit, PartsID::parts_body,
                              PartsID::parts_leg};

class HangarTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
    static ZodoSkillItem& stat(ZodoSkillID id) { return user()[id]; }
    static ZodoMaxupItem& maxup() { return user().zodo_maxup_item(); }
    static double cogs() { return user()[ItemID::special_dungeon_02]; }
    static double PriceOf(PartsID id) { return PartPrice(id)->amount; }

    // Sets both balances outright, so leaving out the cash resets it to zero: Hold(1e15) means
    // plenty of cogs and no cash. The save and the second that follows keep this setup apart from
    // the writes a test looks at.
    void Hold(double cogs, double cash = 0) {
        user().Set(ItemID::special_dungeon_02, cogs);
        user().Set(ItemID::cash, cash);
        Save(PlayerTable::user_inventory);
        Skip(1);
    }

    // Grants parts without paying for them. It only adds, so a part owned earlier stays owned when
    // the list leaves it out. The refresh comes after the flags are set because AbilityAssistant
    // is what the tests ask whether the mech is whole.
    void OwnParts(std::initializer_list<PartsID> parts) {
        for (const PartsID id : parts) user().Set(id, true);
        Save(PlayerTable::user_zodo);
        AbilityAssistant::main().Refresh();
        Skip(1);
    }

    // Moves the player to the stage that the content lock names and announces the unlock before
    // opening, so the page opens for a player who has reached the mech. The half second lets the
    // opening settle before anything is looked up.
    void OpenHangar() {
        const auto& locks = ChartAssistant::main().content_lock;
        user().set_stage(static_cast<int>(locks.At(ContentID::zodo).lock_value));
        Project::main().on_content_unlock.Raise(0);
        OpenHangarPage();
        Skip(0.5);
    }
    static HangarPage* page() { return Opened<HangarPage>(); }
    // Throws with the missing path in the message, so a renamed node fails the test by name
    // instead of through a null dereference.
    static Object& Find(std::string_view path) {
        Object* found = page()->object().Find(path);
        if (!found) throw std::runtime_error("no " + std::string(path));
        return *found;
    }
    // The list is short: the stat's row is brought into view first.
    static ZodoSkillCell& CellOf(ZodoSkillID id) {
        // Rows count from zero and ids from one, so the stat with id 3 is on row 2.
        Find("reinforce/scroll").Get<ListView>()->JumpTo(static_cast<int>(id) - 1);
        for (ZodoSkillCell* cell : page()->object().GetAllInChildren<ZodoSkillCell>()) {
            if (cell->item() == id) return *cell;
        }
        throw std::logic_error("the stat is not in view");
    }
    // Finds the cell again on each call, because CellOf scrolls the list and an earlier cell may
    // no longer show the same stat.
    static Object& PartOf(ZodoSkillID id, std::string_view name) { return *CellOf(id).object().Find(name); }

    std::string StoredZodo(const std::string& column) const { return Stored(PlayerTable::user_zodo, column); }
    double StoredCogs() const { return std::stod(Stored(PlayerTable::user_inventory, "i_202")); }
};

TEST_F(HangarTest, PartsAreBoughtInAnyOrderAndOnlyTheFourthCompletesTheMech) {
    double total = 0;
    for (const PartsID id : kParts) total += PriceOf(id);
    // The balance is the exact sum of the four prices. A repeated purchase that charged again
    // would leave too little for the last part.
    Hold(total);
    int completions = 0;
    Subscriptions watch;
    // Counts the changes to the mech's table that arrive while all four parts are owned. The count
    // must be 0 before each purchase and 1 at the end, so completion is announced once and not
    // early. The lambda holds a reference to completions, which is declared before watch and so
    // outlives it.
    watch += CurrentUser::main().changed.Subscribe([&](const PlayerChange& change) {
        if (change.table == PlayerTable::user_zodo && CurrentUser::main().OwnsEveryPart()) ++completions;
    });

    // Differs from the order of kParts, so a rule that wanted the parts in sequence would fail on
    // the first purchase.
    const PartsID order[] = {PartsID::parts_leg, PartsID::parts_head, PartsID::parts_body,
                             PartsID::parts_cockpit};
    for (const PartsID id : order) {
        EXPECT_FALSE(AbilityAssistant::main().zodo_unlock());
        EXPECT_EQ(completions, 0);
        ASSERT_TRUE(BuyPart(id));
        EXPECT_FALSE(BuyPart(id)) << "a part is bought once";
    }
    EXPECT_TRUE(AbilityAssistant::main().zodo_unlock());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(cogs(), 0) << "holding exactly the price is enough";
    // Gives the saves time to arrive before the stored columns are read.
    Skip(2);
    for (const PartsID id : kParts) EXPECT_EQ(StoredZodo(NameOf(id)), "1") << NameOf(id);
    EXPECT_EQ(StoredCogs(), 0);
}

TEST_F(HangarTest, APartShortOfCogsChangesNothingAndLeadsToTheDefence) {
    const double price = PriceOf(PartsID::parts_body);
    ASSERT_EQ(PartPrice(PartsID::parts_body)->item, ItemID::special_dungeon_02) << "parts are priced in cogs";
    // One cog below the price is the closest balance that must still be refused.
    Hold(price - 1);
    EXPECT_FALSE(BuyPart(PartsID::parts_body));
    EXPECT_FALSE(user()[PartsID::parts_body]);
    EXPECT_EQ(cogs(), price - 1);
    // A shortage of cogs leads to NotEnoughPage, while the limit break's shortage of cash leads to
    // ShopAdsPage. Checking both pages keeps the two routes apart.
    EXPECT_TRUE(Opened<NotEnoughPage>());
    EXPECT_FALSE(Opened<ShopAdsPage>());
    // An id outside the four parts yields an empty price, and BuyPart has to refuse it rather than
    // read an amount that is not there.
    EXPECT_FALSE(PartPrice(PartsID{9})) << "a part without a row";
    EXPECT_FALSE(BuyPart(PartsID{9}));
}

TEST_F(HangarTest, AStatRisesOnlyOnTheWholeMechUpToTheCapAndCostsTheCurveDifference) {
    constexpr ZodoSkillID kId = ZodoSkillID::skill_01;
    const int part = stat(kId).stat_design().parts_id;
    // Guards the cast below: the design's part number becomes a PartsID, and only 1 to 4 name a
    // part.
    ASSERT_TRUE(part >= 1 && part <= 4);
    OwnParts({PartsID{part}});
    Hold(1e15);
    // Two conditions are told apart here. The stat counts as unlocked once its own part is owned,
    // but raising it needs the whole mech. With 1e15 cogs in hand, the price cannot be what
    // refuses.
    EXPECT_TRUE(stat(kId).unlock());
    EXPECT_FALSE(CanRaiseStat(kId)) << "its own part alone is not enough";
    EXPECT_FALSE(RaiseStat(kId));

    OwnParts({kParts[0], kParts[1], kParts[2], kParts[3]});
    const int cap = maxup().limit_level();
    ASSERT_GT(cap, 1);
    // GetPrice takes the level left and the level reached, so this is the cost of the first raise
    // alone. StatPrice must quote the same amount for the next step.
    const double first = stat(kId).GetPrice(0, 1);
    EXPECT_GT(first, 0);
    EXPECT_EQ(StatPrice(kId).amount, first);
    Hold(first);
    ASSERT_TRUE(RaiseStat(kId));
    EXPECT_EQ(cogs(), 0);
    EXPECT_FALSE(RaiseStat(kId)) << "short of cogs";
    EXPECT_EQ(stat(kId).level(), 1);
    EXPECT_TRUE(Opened<NotEnoughPage>());
    // Closes the shortage page so that it is not left open over the raises that follow.
    UIAssistant::main().CloseAll();

    Hold(1e15);
    // Starts at 1 because the first level is already bought. A cap of 10, for example, gives nine
    // raises, from 1 to 10. The balance of 1e15 is below 2 to the power of 53, so whole-number
    // prices subtract from it exactly.
    for (int level = 1; level < cap; ++level) {
        const double before = cogs();
        const double price = stat(kId).GetPrice(level, level + 1);
        ASSERT_TRUE(RaiseStat(kId));
        EXPECT_EQ(cogs(), before - price);
    }
    EXPECT_EQ(stat(kId).level(), cap);
    EXPECT_FALSE(RaiseStat(kId)) << "the cap of the limit-break";
    Skip(2);
    EXPECT_EQ(StoredZodo("skill_01"), std::to_string(cap));
}

TEST_F(HangarTest, OnlyTheNamedStatOpensTheLimitBreakWhichCostsCash) {
    OwnParts({kParts[0], kParts[1], kParts[2], kParts[3]});
    const ZodoMaxUpDesign& row = maxup().design();
    ASSERT_EQ(maxup().level(), 1);
    // Lifts every stat except the named one to the required level. A condition that accepted any
    // stat, or a total over them, would wrongly pass the next check.
    for (const auto& [id, name] : EnumNames(ZodoSkillID{})) {
        if (id != row.unlock_stat_id) stat(id).set_level(row.unlock_stat_count);
    }
    // The cash is exactly the cost, so only the stat condition can hold the limit break back.
    Hold(0, row.unlock_cash_count);
    EXPECT_FALSE(CanLimitBreak()) << "the other stats do not count";
    stat(row.unlock_stat_id).set_level(row.unlock_stat_count);
    EXPECT_TRUE(CanLimitBreak());

    user().Set(ItemID::cash, row.unlock_cash_count - 1);
    EXPECT_FALSE(LimitBreak());
    EXPECT_EQ(maxup().level(), 1);
    EXPECT_TRUE(Opened<ShopAdsPage>());
    UIAssistant::main().CloseAll();

    user().Set(ItemID::cash, row.unlock_cash_count);
    // Read before the break, since limit_level follows the limit-break level and the old value is
    // gone afterwards.
    const int old_cap = maxup().limit_level();
    ASSERT_TRUE(LimitBreak());
    EXPECT_EQ(maxup().level(), 2);
    EXPECT_EQ(user()[ItemID::cash], 0);
    EXPECT_GT(maxup().limit_level(), old_cap);
    // The player holds no cogs at this point, so CanRaiseStat answers for the mech and the cap and
    // not for the price.
    EXPECT_TRUE(CanRaiseStat(row.unlock_stat_id)) << "the cap rose";
    Skip(2);
    EXPECT_EQ(StoredZodo("maxup_level"), "2");
    EXPECT_EQ(Stored(PlayerTable::user_inventory, "i_1"), "0");
}

TEST_F(HangarTest, AfterTheLastLimitBreakNothingMoreIsSold) {
    OwnParts({kParts[0], kParts[1], kParts[2], kParts[3]});
    const int last = ZodoMaxupItem::max_level();
    // The level is set before the design is read, because the row with the condition and the cost
    // depends on the current level.
    maxup().set_level(last - 1);
    const ZodoMaxUpDesign& row = maxup().design();
    stat(row.unlock_stat_id).set_level(row.unlock_stat_count);
    // Far more cash than one break should need, so the refusal after the last break comes from
    // completion and not from the balance.
    Hold(0, 1e9);
    ASSERT_TRUE(LimitBreak());
    EXPECT_TRUE(maxup().is_complete());
    EXPECT_FALSE(CanLimitBreak());
    EXPECT_FALSE(LimitBreak());

    OpenHangar();
    Find("tabs/tab_reinforce").Get<Toggle>()->SetOn(true, true);
    Skip(0.5);
    EXPECT_TRUE(Find("maxup/complete").active());
    EXPECT_FALSE(Find("maxup/btn_maxup").active());
    EXPECT_EQ(Find("maxup/txt_descript").Get<Text>()->text(), Phrase("ui/zodo/upgrade/complete_btn"));
}

TEST_F(HangarTest, TheStatRowsCoverWhatCannotBeRaisedAndSayWhy) {
    OwnParts({PartsID::parts_head});
    Hold(1e15);
    OpenHangar();
    Find("tabs/tab_reinforce").Get<Toggle>()->SetOn(true, true);
    Skip(0.5);
    for (ZodoSkillCell* cell : page()->object().GetAllInChildren<ZodoSkillCell>()) {
        const ZodoSkillID id = cell->item();
        SCOPED_TRACE(NameOf(id));
        const int part = stat(id).stat_design().parts_id;
        // Only the head was granted, and its number in the design is 1. Every row tied to part 2,
        // 3 or 4 must therefore show its cover.
        const bool owned = part == 1;
        EXPECT_EQ(PartOf(id, "unlock").active(), !owned);
        if (!owned) {
            // The part's name is itself a phrase whose key is built from the number: part 3 looks
            // up ui/zodo/3/parts_name, and the result fills the lock text.
            EXPECT_EQ(PartOf(id, "unlock/txt_condition").Get<Text>()->text(),
                      Phrase("ui/zodo/upgrade/lock", Phrase(Format("ui/zodo/{0}/parts_name", part))));
        }
        EXPECT_FALSE(PartOf(id, "btn_purchase").Get<Button>()->interactable()) << "the mech is not whole";
    }

    OwnParts({kParts[0], kParts[1], kParts[2], kParts[3]});
    constexpr ZodoSkillID kCapped = ZodoSkillID::skill_02;
    constexpr ZodoSkillID kLast = ZodoSkillID::skill_03;
    // Sets up two different reasons for a cover: kCapped has reached the limit that a further
    // limit break lifts, and kLast has reached the end of its own design.
    stat(kCapped).set_level(maxup().limit_level());
    stat(kLast).set_level(stat(kLast).stat_design().max_level);
    // The levels were set directly on the items, so the rows are told to redraw before they are
    // read.
    CurrentUser::main().refreshed.Raise();
    EXPECT_FALSE(PartOf(ZodoSkillID::skill_01, "btn_cover").active());
    EXPECT_TRUE(PartOf(ZodoSkillID::skill_01, "btn_purchase").Get<Button>()->interactable());
    EXPECT_TRUE(PartOf(kCapped, "btn_cover").active());
    // The 2 is the limit-break level to reach next, as the player is still on level 1.
    EXPECT_EQ(PartOf(kCapped, "btn_cover/txt_condition").Get<Text>()->text(),
              Phrase("ui/zodo/upgrade/lv_lock", 2));
    EXPECT_TRUE(PartOf(kLast, "btn_cover").active());
    EXPECT_EQ(PartOf(kLast, "btn_cover/txt_condition").Get<Text>()->text(),
              Phrase("UI/weapon/popup/stat/btn_lvup_complete"));

    PartOf(ZodoSkillID::skill_01, "btn_purchase").Get<Button>()->Click();
    EXPECT_EQ(stat(ZodoSkillID::skill_01).level(), 1);
    EXPECT_EQ(PartOf(ZodoSkillID::skill_01, "txt_level").Get<Text>()->text(), "Lv1");
}

TEST_F(HangarTest, ThePartsTabFitsABoughtPartAndReopensOnTheTabChosenLast) {
    Hold(PriceOf(PartsID::parts_cockpit));
    OpenHangar();
    EXPECT_TRUE(Find("parts").active()) << "the parts tab the first time";
    EXPECT_TRUE(Find("parts_lock").active());
    EXPECT_FALSE(Find("on_parts_cockpit").active());
    // Recording starts after the page has opened, so the first line can be expected to come from
    // the purchase.
    RecordedEvents events;
    Find("parts_cockpit/btn_buy").Get<Button>()->Click();
    EXPECT_TRUE(user()[PartsID::parts_cockpit]);
    EXPECT_FALSE(Find("parts_cockpit/btn_buy").active());
    EXPECT_TRUE(Find("parts_cockpit/installed").active());
    EXPECT_TRUE(Find("on_parts_cockpit").active()) << "fitted on the mech";
    EXPECT_FALSE(Find("parts_head/installed").active());
    ASSERT_FALSE(events.lines.empty());
    EXPECT_EQ(events.lines.front(), "zodo_parts_unlock 2=1");

    // Leaves the page on the other tab. The reopened page must come back to that tab and not to
    // the parts tab it showed the first time.
    Find("tabs/tab_reinforce").Get<Toggle>()->SetOn(true, true);
    UIAssistant::main().CloseAll();
    Skip(0.5);
    OpenHangarPage();
    Skip(0.5);
    EXPECT_TRUE(Find("reinforce").active());
    EXPECT_FALSE(Find("parts").active());
}

// A second tap while the first raise is still unconfirmed buys a second level, and the service never holds a
// level without its price, whether the first write was lost, applied with its answer lost, or turned away.
TEST_F(HangarTest, ADoubleTapWhileTheFirstRaiseIsUnconfirmedStoresEachLevelWithItsPrice) {
    constexpr ZodoSkillID kRaised = ZodoSkillID::skill_02;
    for (const Fault fault : {Fault::drop_request, Fault::drop_answer, Fault::error, Fault::refuse}) {
        SCOPED_TRACE(static_cast<int>(fault));
        OwnParts({kParts[0], kParts[1], kParts[2], kParts[3]});
        // Each fault starts from the same state. The level goes back to 0 in memory and in the
        // stored column, or the previous round's 2 would be compared with a fresh balance.
        stat(kRaised).set_level(0);
        Save(PlayerTable::user_zodo, TableParam().Set(NameOf(kRaised), 0));
        const double coins = 1e9;
        Hold(coins, 1e6);

        // Injected after Hold has let its own save pass, so the fault meets the write of the raise
        // and not the setup.
        line().Inject(fault, 0, 1);
        ASSERT_TRUE(RaiseStat(kRaised));
        // No time passes between the two calls, so the second raise starts from the level held in
        // memory and pays for the step from 1 to 2.
        ASSERT_TRUE(RaiseStat(kRaised)) << "a double tap buys twice, each paid";
        // Looks every five seconds for half a minute, so states on the way are checked as well as
        // the last one. A stored level of 1 must stand beside 1e9 less the price from 0 to 1, and
        // a level of 2 beside 1e9 less the price from 0 to 2.
        for (int look = 0; look < 6; ++look) {
            Skip(5);
            const std::string stored = StoredZodo(NameOf(kRaised));
            // An unset column reads as the text null, on which std::stoi would throw, so it counts
            // as level 0.
            const int level = stored == "null" ? 0 : std::stoi(stored);
            EXPECT_EQ(StoredCogs(), coins - stat(kRaised).GetPrice(0, level)) << "level " << level;
        }
        EXPECT_EQ(StoredZodo(NameOf(kRaised)), "2");
    }
}

}  // namespace
}  // namespace ember
