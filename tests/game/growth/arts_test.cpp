/*
 * Checks drawing arts at two depths: the pick functions alone on a four-row table, and the whole
 * path from a tap on the upgrade page to the new levels, the charge, the reward page and the
 * stored tables. The page tests set levels in memory first and then call Prepare, which stores
 * them, unlocks the art tab and opens it. Draw then taps a button and waits out the reveal. A test
 * with several rounds closes the pages between them, so that each round opens the tab on its own
 * levels. The last test leaves draws aside and opens the description page directly.
 */
#include "engine/canvas/widgets.h"
#include "engine/scene/scene.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/content_id.h"
#include "game/data/ids/quest_id.h"
#include "game/growth/arts/art_descript_page.h"
#include "game/growth/arts/art_draw.h"
#include "game/growth/arts/art_reward_page.h"
#include "game/growth/entry.h"
#include "game/growth/upgrade_page.h"
#include "game/items/ability_assistant.h"
#include "game/items/quest_item.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "game/shop/short_of_cash/shop_ads_page.h"
#include "game/ui/widgets/item_counter.h"
#include "tests/game/support/recorded_events.h"
#include "tests/game/support/test_charts.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

// Picks on small tables, with nobody signed in.
class ArtPicks : public testing::Test {
protected:
    // The built content is loaded first, so that the small art table set next replaces its art
    // rows. Arts 1, 2 and 3 then have 2 + 5 + 3 = 10 levels between them, and art 4, with the
    // other type_flag, has 4 of its own.
    ArtPicks() {
        charts.UseBuiltContent();
        charts.Set("art", "art_id,maxlevel,type_flag\n1,2,1\n2,5,1\n3,3,1\n4,4,2");
        CurrentUser::SetMain(std::make_unique<CurrentUser>());
        // The result of the subscript is dropped; the loop is there for the lookup itself, once
        // for each row of the table above.
        for (const int id : {1, 2, 3, 4}) CurrentUser::main()[ArtID{id}];
    }
    // The destructor's body runs before the members are destroyed, so the user goes while the
    // charts still exist, and no later test finds this user.
    ~ArtPicks() override { CurrentUser::SetMain(nullptr); }

    TestCharts charts;
    Scene scene;
};

// Art 2 has no weight and art 3 no row, yet both count among the levels left; the draw stops once art 1 is
// full instead of drawing for ever, and the id 0 of no row is never picked.
TEST_F(ArtPicks, TheDrawStopsWhenNothingLeftHasAWeight) {
    charts.Set("art_buy_list", "art_id,percent\n1,5\n2,0\n4,9");
    EXPECT_EQ(ArtLevelsLeft(ArtCategory::art), 10);
    // Ten picks are asked for and two come back: the result has one entry for each level, and art
    // 1 has room for two.
    EXPECT_EQ(PickArts(ArtCategory::art, 10), (std::vector<int>{1, 1}));
    CurrentUser::main()[ArtID{1}].set_level(2);
    EXPECT_TRUE(PickArts(ArtCategory::art, 10).empty());
    // Round brackets make a vector of four copies of 4; braces would make the two elements 4 and
    // 4. Art 4 has four levels, so a request for 100 ends there.
    EXPECT_EQ(PickArts(ArtCategory::hq_art, 100), (std::vector<int>(4, 4)))
        << "only rare arts, up to their max";
}

// An art that fills up in the middle of a draw is picked no more, and every other pick still counts.
TEST_F(ArtPicks, AnArtThatFillsUpMidDrawIsPickedNoMore) {
    // The huge weight makes it all but certain that art 1 fills up early in the draw. The request
    // for ten equals the levels left, 2 + 5 + 3, so the counts below hold for any random order.
    charts.Set("art_buy_list", "art_id,percent\n1,1000000\n2,1\n3,1");
    const std::vector<int> picks = PickArts(ArtCategory::art, 10);
    EXPECT_EQ(std::ranges::count(picks, 1), 2);
    EXPECT_EQ(std::ranges::count(picks, 2), 5);
    EXPECT_EQ(std::ranges::count(picks, 3), 3);
}

constexpr int kLast = 1;  // the ordinary art that the tests leave unfinished

class ArtsTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
    // Hands out the user's own item, so set_level on it changes the user in memory; Prepare is
    // what stores the levels.
    static ArtItem& art(int id) { return user()[ArtID{id}]; }
    static int max_level(int id) { return art(id).art_design().max_level; }
    // The price of one level. The tests pass {} for ordinary draws, which is the enum's zero
    // value, and multiply the result by the number of levels bought.
    static double price(ArtCategory category) { return ArtBuyRow(category).purchase_count; }

    // Every ordinary art at its maximum but one, which has `level`; so every draw raises that one.
    static void FinishAllBut(int level) {
        for (const ArtDesign& design : ChartAssistant::main().art) {
            if (!design.is_high_quality) art(design.id).set_level(design.max_level);
        }
        // Comes after the loop, because the loop has just put this art at its maximum as well.
        art(kLast).set_level(level);
    }

    // Call this after setting levels and with the pages closed. It stores what is in memory,
    // refreshes the abilities, and only then unlocks and opens the tab, so that the page is built
    // from the finished state.
    void Prepare(double gems) {
        user().Set(ItemID::cash, gems);
        TableParam levels;
        // Each held art goes into the saved table by its key, those at level 0 included, so the
        // stored table matches memory before the draw.
        for (const ArtItem& held : user().art_inventory) levels.Set(held.key(), held.level());
        Save({PlayerTable::user_inventory, {PlayerTable::user_art, levels}});
        AbilityAssistant::main().Refresh();
        // The tab opens with its content.
        user().set_stage(static_cast<int>(ChartAssistant::main().content_lock.At(ContentID::art).lock_value));
        // Raised once the stage has reached the lock's value and before the page opens, so that
        // whatever listens sees the tab as unlocked.
        Project::main().on_content_unlock.Raise(0);
        OpenUpgradePage();
        ChooseUpgradeTab(UpgradeTab::art);
        Skip(0.5);
    }

    // Looks the page up afresh on each call, so it still works after the pages were closed and
    // reopened. The upgrade page must be open.
    static Object& tab() { return *Opened<UpgradePage>()->object().Find("art"); }
    static std::string TextOf(Object& root, const char* path) { return root.Find(path)->Get<Text>()->text(); }
    static bool Enabled(Object& root, const char* path) {
        return root.Find(path)->Get<Button>()->IsInteractable();
    }

    // Taps a draw and waits for its reward page to have revealed everything.
    void Draw(const char* button) {
        // The button is looked up on the upgrade page, not on the reward page. A draw that is
        // refused goes through here too, and the test then checks that no reward page came.
        Tap(Opened<UpgradePage>(), button);
        Skip(4);
    }

    // Reads the saved table rather than memory, so the save must have had time to finish before
    // the call.
    int StoredLevel(int id) const { return std::stoi(Stored(PlayerTable::user_art, art(id).key())); }
    double StoredGems() const { return std::stod(Stored(PlayerTable::user_inventory, "i_1")); }
};

TEST_F(ArtsTest, TheLargerDrawsAreCappedByTheLevelsLeftAndEndAtMax) {
    // Three levels are left in all, so the draws of 10 and of 100 both shrink to 3, in their
    // labels as well as their prices.
    FinishAllBut(max_level(kLast) - 3);
    Prepare(10000);
    EXPECT_EQ(TextOf(tab(), "btn_purchase_10/txt_label"), "Draw x3");
    EXPECT_EQ(TextOf(tab(), "btn_purchase_100/txt_label"), "Draw x3");
    EXPECT_EQ(TextOf(tab(), "btn_purchase_100/txt_price"), ItemCounter::Count(ItemID::cash, 3 * price({})));

    Draw("btn_purchase_100");
    ArtRewardPage* reward = Opened<ArtRewardPage>();
    ASSERT_TRUE(reward);
    // The result has one entry for each art, not for each level: three levels of the same art make
    // one entry whose levels is 3.
    ASSERT_EQ(reward->result().size(), 1u);
    EXPECT_EQ(reward->result()[0].levels, 3);
    EXPECT_EQ(art(kLast).level(), max_level(kLast));
    EXPECT_EQ(user()[ItemID::cash], 10000 - 3 * price({}));
    // The draws again are over too: off, and free of any price.
    EXPECT_FALSE(Enabled(reward->object(), "btn_purchase_1"));
    EXPECT_EQ(TextOf(reward->object(), "btn_purchase_10/txt_price"), "0");
    // With no level left the label goes back to the full size instead of reading x0, while the
    // price beside it falls to 0.
    EXPECT_EQ(TextOf(reward->object(), "btn_purchase_10/txt_label"), "Draw x10");

    // The page is closed by its button and given a second to go, so that the next checks read the
    // tab beneath it.
    Tap(reward, "btn_ok");
    Skip(1);
    EXPECT_FALSE(Opened<ArtRewardPage>());
    for (const char* button : {"btn_purchase_1", "btn_purchase_10", "btn_purchase_100"}) {
        EXPECT_FALSE(Enabled(tab(), button)) << button;
    }
    EXPECT_EQ(TextOf(tab(), "btn_purchase_1/txt_price"), "MAX");
    EXPECT_EQ(TextOf(tab(), "btn_purchase_100/txt_label"), "Draw x100");
    EXPECT_EQ(StoredLevel(kLast), max_level(kLast));
}

TEST_F(ArtsTest, ARewardLineShowsTheLevelsGainedFromBeforeToAfter) {
    struct Case {
        int before;
        const char* button;
        const char* count;
        const char* before_text;
        bool arrow;
        const char* after_text;
    };
    const int top = max_level(kLast);
    // The case table keeps raw pointers into this string and the next one, so both must outlive
    // it.
    const std::string near_top = Format("<color=#FF0000>Lv.{0}</color>", top - 2);
    const std::string at_top = Format("<size=25><color=#FF0000>Lv.{0}\n(MAX)</color></size>", top);
    // From level 0 there is no earlier level to show, so the first text holds the level reached
    // and the arrow stays hidden: 0 + 10 reads Lv.10. From level 2 both ends are shown, Lv.2 and
    // Lv.12. From two below the top a draw of ten is cut to +2 and ends at MAX. A single level
    // leaves the count empty.
    const Case cases[] = {
        {0, "btn_purchase_1", "", "<color=#FFFFFF>Lv.1</color>", false, ""},
        {0, "btn_purchase_10", "+10", "<color=#FFFFFF>Lv.10</color>", false, ""},
        {2, "btn_purchase_10", "+10", "<color=#FFFFFF>Lv.2</color>", true,
         "<size=30><color=#FFFFFF>Lv.12</color></size>"},
        {top - 2, "btn_purchase_10", "+2", near_top.c_str(), true, at_top.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " " << c.button);
        // The page of the round before must go first, or its tab would still be open when this
        // round sets its own levels.
        UIAssistant::main().CloseAll();
        FinishAllBut(c.before);
        Prepare(100000);
        Draw(c.button);
        ArtRewardPage* reward = Opened<ArtRewardPage>();
        ASSERT_TRUE(reward);
        Object& line = *reward->object().Find("ArtRewardCell");
        EXPECT_EQ(TextOf(line, "txt_count"), c.count);
        EXPECT_EQ(TextOf(line, "txt_before_level"), c.before_text);
        EXPECT_EQ(line.Find("arrow")->active(), c.arrow);
        // Without an arrow the second text is not part of what the line tells, so it is left
        // unchecked.
        if (c.arrow) EXPECT_EQ(TextOf(line, "txt_after_level"), c.after_text);
        EXPECT_EQ(TextOf(line, "txt_name"), Phrase(Format("art/{0}/name", kLast)));
    }
}

// Every level is one quest step: the first makes an art owned, the others raise it.
TEST_F(ArtsTest, ADrawCountsOneQuestStepForEachLevel) {
    // No level is set beforehand, so the arts start at 0 and each art in the result is newly
    // owned. The count of new arts below depends on that.
    Prepare(100000);
    // The counters are compared as differences, so steps counted before the draw do not matter.
    const double owned = user()[QuestID::retention_art].count();
    const double raised = user()[QuestID::levelup_art].count();
    RecordedEvents events;
    Draw("btn_purchase_10");
    ArtRewardPage* reward = Opened<ArtRewardPage>();
    ASSERT_TRUE(reward);
    int news = 0;
    int levels = 0;
    std::string ids;
    std::string now;
    for (const ArtGain& gain : reward->result()) {
        ++news;
        levels += gain.levels;
        ids += Format("{0},", gain.id);
        // The log is expected to give the level each art has now, not the levels it gained.
        now += Format("{0},", art(gain.id).level());
        EXPECT_FALSE(art(gain.id).art_design().is_high_quality);
    }
    EXPECT_EQ(levels, 10);
    EXPECT_EQ(user()[QuestID::retention_art].count() - owned, news);
    // Ten levels that fall on four arts, for example, count as four new arts and six raises.
    EXPECT_EQ(user()[QuestID::levelup_art].count() - raised, 10 - news);

    // Drops the comma after the last entry, so that the lists read like 1,3,7 as they do in the
    // log.
    ids.pop_back();
    now.pop_back();
    const auto logged = std::ranges::find_if(
        events.lines, [](const std::string& line) { return line.starts_with("log_art_buy"); });
    ASSERT_NE(logged, events.lines.end());
    // The closing space makes the level list end here; without it a longer list with the same
    // beginning would match too.
    EXPECT_NE(logged->find(" type=1 art_id=" + ids + " art_lv=" + now + " "), std::string::npos) << *logged;
    EXPECT_NE(logged->find(Format("use_cash={0}", static_cast<int>(10 * price({})))), std::string::npos);
}

TEST_F(ArtsTest, TheRareKindStaysLockedUntilEveryOrdinaryArtIsFinished) {
    // One ordinary art at level 0 is enough to keep the rare kind locked.
    FinishAllBut(0);
    Prepare(100000);
    tab().Find("toggle_hq_art")->Get<Toggle>()->SetOn(true);
    EXPECT_TRUE(tab().Find("locked")->active());
    EXPECT_FALSE(Enabled(tab(), "btn_purchase_1"));
    // The button is disabled, so the tap does nothing; the wait gives a reward page time to appear
    // if the tap had counted.
    Draw("btn_purchase_1");
    EXPECT_FALSE(Opened<ArtRewardPage>());
    EXPECT_EQ(user()[ItemID::cash], 100000);

    // The toggle is not touched again after this, so the second half also shows that the chosen
    // kind outlives the closing of the page.
    UIAssistant::main().CloseAll();
    FinishAllBut(max_level(kLast));
    Prepare(100000);
    EXPECT_FALSE(tab().Find("locked")->active()) << "the tab reopens on the kind shown last";
    EXPECT_TRUE(Enabled(tab(), "btn_purchase_10"));
    Draw("btn_purchase_10");
    ArtRewardPage* reward = Opened<ArtRewardPage>();
    ASSERT_TRUE(reward);
    for (const ArtGain& gain : reward->result()) EXPECT_TRUE(art(gain.id).art_design().is_high_quality);
    EXPECT_EQ(user()[ItemID::cash], 100000 - 10 * price(ArtCategory::hq_art));
}

TEST_F(ArtsTest, ADrawThatCannotBePaidOffersCashAndChangesNothing) {
    // One gem short of ten levels, though enough for a single one: the draw is refused whole
    // rather than cut to what can be paid.
    Prepare(price({}) * 10 - 1);
    Draw("btn_purchase_10");
    EXPECT_TRUE(Opened<ShopAdsPage>());
    EXPECT_FALSE(Opened<ArtRewardPage>());
    EXPECT_EQ(user()[ItemID::cash], price({}) * 10 - 1);
    for (const ArtItem& held : user().art_inventory) EXPECT_EQ(held.level(), 0) << held.key();
    EXPECT_TRUE(Enabled(tab(), "btn_purchase_1")) << "the tab takes taps again";
}

TEST_F(ArtsTest, TheDescriptionTellsTheLevelAndWhatTheLastLevelAdded) {
    using View = ArtDescriptPage::View;
    // Sets the level before opening the page, so that the page is built from it. The pointer is to
    // the page just shown, and most checks use it at once.
    const auto show = [](int level, View view) {
        art(kLast).set_level(level);
        return &ArtDescriptPage::Show(kLast, view)->object();
    };
    const int top = max_level(kLast);
    EXPECT_EQ(TextOf(*show(0, View::plain), "txt_level"), "Lv.0");
    EXPECT_EQ(TextOf(*show(3, View::plain), "txt_level"), "Lv.3");
    EXPECT_FALSE(show(3, View::plain)->Find("arrow")->active());
    EXPECT_EQ(TextOf(*show(top, View::plain), "txt_level"), "Lv.MAX");
    // The reward view tells the step just made, so at the top it names the level below it and then
    // MAX, with three tabs between them for the arrow.
    EXPECT_EQ(TextOf(*show(top, View::reward), "txt_level"), Format("Lv.{0}\t\t\tLv.MAX", top - 1));

    // The first level has no gain to show; a later one shows the last level's bonus alone.
    EXPECT_EQ(TextOf(*show(1, View::reward), "txt_ability_value"),
              Format("<color=#FFFFFF>{0}</color>", art(kLast).GetAbilityText(0)));
    Object& page = *show(4, View::reward);
    EXPECT_TRUE(page.Find("arrow")->active());
    EXPECT_EQ(TextOf(page, "txt_level"), "Lv.3\t\t\tLv.4");
    // What level 4 added over level 3. The page must show this difference in its second line, not
    // the whole bonus again.
    const double step = art(kLast).GetAbility(4) - art(kLast).GetAbility(3);
    EXPECT_EQ(TextOf(page, "txt_ability_value"),
              Format("{0}\n<color=#FBDB00>({1})</color>", art(kLast).GetAbilityText(0),
                     art(kLast).GetAbilityText(step)));
}

}  // namespace
}  // namespace ember
