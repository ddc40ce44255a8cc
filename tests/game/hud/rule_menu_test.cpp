/*
 * Drives the HUD's play button and the hub page behind it through taps, as a player would. A test
 * sets the stage, opens the HUD without a fight, and opens the hub from it; after that it looks up
 * buttons, dots and locks by name in the page's objects. The stage decides what is unlocked and
 * the ticket amounts decide which dots are lit, so tests change those on the shared player and
 * then wait, or raise on_content_unlock, before they look. Leading to a mode closes the hub, which
 * is why a test that visits several modes opens it again each time.
 */
#include "game/hud/menus/rule_menu.h"

#include <gmock/gmock.h>

#include "game/data/chart_assistant.h"
#include "game/data/ids/content_id.h"
#include "game/hud/hud.h"
#include "game/modes/agit/agit_pages.h"
#include "game/modes/brother_dungeon/brother_dungeon_pages.h"
#include "game/modes/damage_dungeon/damage_pages.h"
#include "game/modes/defence/defence_pages.h"
#include "game/modes/entry.h"
#include "game/modes/huge_boss/huge_boss_pages.h"
#include "game/server/current_user.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

// The play button that leads to the modes, and the hub that it opens.
class RuleMenuTest : public PlayerTest {
protected:
    // The first stage at which btn_play shows; at 40 it is still hidden.
    static constexpr int kPlayStage = 41;

    static CurrentUser& user() { return CurrentUser::main(); }

    // Without a fight, so that nothing else changes the player.
    static void OpenHud(int stage) {
        // The stage is set before the page opens, so that the HUD starts out with the right
        // buttons shown.
        user().set_stage(stage);
        StageSettingDesign::selected = &ChartAssistant::main().stage_setting.front();
        OpenPage<Hud>(SafeAreaType::hud_safe_area);
    }
    static bool ShownInHud(std::string_view name) { return Opened<Hud>()->object().Find(name)->active(); }

    // Needs an open HUD. A failed wait is recorded but does not stop the test, and the result is
    // then null or a page still opening, so callers wrap the call in ASSERT_TRUE before they use
    // Hub().
    RuleMenu* OpenHub() {
        Tap(Opened<Hud>(), "btn_play");
        EXPECT_TRUE(WaitUntil(
            [] { return Opened<RuleMenu>() && Opened<RuleMenu>()->state() == Page::State::Opened; }));
        return Opened<RuleMenu>();
    }
    static Object& Hub() { return Opened<RuleMenu>()->object(); }
};

TEST_F(RuleMenuTest, ThePlayButtonOpensAtItsChapterAndQueuesItsTutorialOnce) {
    OpenHud(kPlayStage - 1);
    Wait(0.5);
    EXPECT_FALSE(ShownInHud("btn_play"));

    user().set_stage(kPlayStage);
    // Raised twice on purpose: the second signal finds the button already open and must not queue
    // its tutorial again, so the count below stays 1.
    Project::main().on_content_unlock.Raise(0);
    Project::main().on_content_unlock.Raise(0);
    EXPECT_TRUE(ShownInHud("btn_play"));
    const auto& queue = UIAssistant::main().unlock_contents;
    EXPECT_EQ(std::ranges::count(queue, static_cast<int>(ContentID::play_menu)), 1);
}

TEST_F(RuleMenuTest, TheDotShowsTheTicketsOfTheModesThatCanBePlayed) {
    OpenHud(kPlayStage);
    struct Case {
        ItemID item;
        bool dot;
    };
    for (const Case& c :
         {Case{ItemID::drug_ticket, true}, Case{ItemID::agit_ticket, true},
          Case{ItemID::special_dungeon_ticket, true}, Case{ItemID::cube, true}, Case{ItemID::spin, false}}) {
        SCOPED_TRACE(NameOf(c.item));
        // The dot follows the tickets with a delay. This wait lets it go out after the previous
        // case set its ticket back to 0; without it the assertion below could see the old light.
        Wait(2.1);
        ASSERT_FALSE(ShownInHud("dot_play"));
        user().Set(c.item, 1);
        Wait(2.1);
        EXPECT_EQ(ShownInHud("dot_play"), c.dot);
        // The dot and HoldsModeTicket must agree for each item; spin is the counterexample, held
        // but no ticket to a mode.
        EXPECT_EQ(HoldsModeTicket(), c.dot);
        user().Set(c.item, 0);
    }
}

TEST_F(RuleMenuTest, ThePlayButtonFoldsTheBubbleAndEndsATutorialStep) {
    OpenHud(kPlayStage);
    Wait(0.5);
    // Counts over both taps below, the one on btn_menu and the one on btn_play, which gives the 2
    // at the end.
    int steps = 0;
    const Subscription counting = Project::on_complete_tutorial.Subscribe([&] { ++steps; });
    Tap(Opened<Hud>(), "btn_menu");
    ASSERT_TRUE(ShownInHud("bubble"));
    ASSERT_TRUE(OpenHub());
    EXPECT_EQ(Hub().parent(), &UIAssistant::main().LayerOf(SafeAreaType::middle_safe_area));
    EXPECT_FALSE(ShownInHud("bubble"));
    EXPECT_FALSE(Project::main().open_bubble);
    EXPECT_EQ(steps, 2);
}

TEST_F(RuleMenuTest, EachModeShowsItsTicketAndLeadsToItsPageWhilePvPStaysShut) {
    struct Case {
        const char* button;
        // The damage dungeon has none.
        std::optional<ItemID> ticket;
        // Polled by WaitUntil after the tap. Each case names its own page type, so the check has
        // to be a function.
        std::function<bool()> arrived;
    };
    const Case cases[] = {
        {"btn_defence", ItemID::special_dungeon_ticket,
         [] { return Opened<DefenceLevelSelectPage>() != nullptr; }},
        {"btn_brother", ItemID::drug_ticket, [] { return Opened<BrotherDungeonPage>() != nullptr; }},
        {"btn_agit", ItemID::agit_ticket, [] { return Opened<BrotherAgitPage>() != nullptr; }},
        {"btn_damage", std::nullopt, [] { return Opened<DamageDungeonPage>() != nullptr; }},
    };
    OpenHud(kPlayStage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Clearing all three first leaves at most one ticket held, so a dot lit on the wrong card
        // is caught. In the damage dungeon's case none is held, and the three dots must all be
        // dark.
        for (const ItemID ticket : {ItemID::special_dungeon_ticket, ItemID::drug_ticket, ItemID::agit_ticket})
            user().Set(ticket, 0);
        if (c.ticket) user().Set(*c.ticket, 2);
        ASSERT_TRUE(OpenHub());
        for (const char* other : {"btn_defence", "btn_brother", "btn_agit"})
            EXPECT_EQ(Hub().Find(other)->Find("dot")->active(), other == std::string_view(c.button)) << other;
        EXPECT_FALSE(Hub().Find("btn_damage")->Find("dot")->active());
        EXPECT_FALSE(Hub().Find("btn_pvp")->Get<Button>()->IsInteractable());
        // The shut button is tapped as well as queried: half a second later the hub must still be
        // open, so the tap led nowhere.
        Tap(Opened<RuleMenu>(), "btn_pvp");
        Wait(0.5);
        EXPECT_TRUE(Opened<RuleMenu>());

        Tap(Opened<RuleMenu>(), c.button);
        EXPECT_TRUE(WaitUntil(c.arrived));
        Wait(0.5);
        EXPECT_FALSE(Opened<RuleMenu>());
        // All four are closed, whichever one this case opened. A page left open would make its
        // arrived check true before the tap and would lie over the HUD in the next round.
        UIAssistant::main().Close<DefenceLevelSelectPage>();
        UIAssistant::main().Close<BrotherDungeonPage>();
        UIAssistant::main().Close<BrotherAgitPage>();
        UIAssistant::main().Close<DamageDungeonPage>();
        Wait(0.5);
    }
}

TEST_F(RuleMenuTest, TheRaidStaysLockedWithItsPlaceShownUntilItsContentOpens) {
    // Read from the chart, so the test follows the data; the assertion after it makes sure that
    // the raid really is locked at stage 41.
    const int open_at = static_cast<int>(
        ChartAssistant::main().content_lock.At(static_cast<int>(ContentID::huge_boss)).lock_value);
    ASSERT_GT(open_at, kPlayStage);
    OpenHud(kPlayStage);
    user().Set(ItemID::cube, 1);
    ASSERT_TRUE(OpenHub());
    // The same object is looked at before and after the unlock, so the hub must stay open in
    // between and the card must change in place.
    const Object& button = *Hub().Find("btn_huge");
    EXPECT_FALSE(button.Get<Button>()->IsInteractable());
    EXPECT_TRUE(button.Find("img_huge_lock")->active());
    EXPECT_TRUE(button.Find("dot")->active()) << "the locked card still shows its ticket";
    EXPECT_EQ(button.Find("img_huge_lock")->Find("txt_huge_lock")->Get<Text>()->text(),
              Format("{0} {1}", Phrase(Format("chapter/{0}/name", CurrentUser::GetChapter(open_at))),
                     Phrase("stage/num_stage", CurrentUser::GetStageNumber(open_at))));

    user().set_stage(open_at);
    Project::main().on_content_unlock.Raise(0);
    EXPECT_TRUE(button.Get<Button>()->IsInteractable());
    EXPECT_FALSE(button.Find("img_huge_lock")->active());
    Tap(Opened<RuleMenu>(), "btn_huge");
    EXPECT_TRUE(WaitUntil([] { return Opened<HugeBossLevelSelectPage>() != nullptr; }));
    Wait(0.5);
    EXPECT_FALSE(Opened<RuleMenu>());
}

TEST_F(RuleMenuTest, TheTitlesAreInThePlayersLanguage) {
    OpenHud(kPlayStage);
    ASSERT_TRUE(OpenHub());
    // The hub is already open when the language changes, so its titles have to be swapped on the
    // live page.
    LocalizationAssistant::main().LearnLanguage(SystemLanguage::Korean);
    LocalizationAssistant::main().RequiredLocalizationKeys();
    // The codes do not follow the order of the buttons: btn_huge, for example, must show
    // CONTENTS_SP02_Korean, and btn_pvp has a name in place of a number.
    for (const auto& [button, mode] : {std::pair{"btn_defence", "SP01"},
                                       {"btn_brother", "SP03"},
                                       {"btn_huge", "SP02"},
                                       {"btn_damage", "SP04"},
                                       {"btn_agit", "SP05"},
                                       {"btn_pvp", "PvP"}}) {
        const Image* title = Hub().Find(button)->Find("img_title")->Get<Image>();
        EXPECT_EQ(title->sprite(), AtlasAssistant::GetIcon(Format("CONTENTS_{0}_Korean", mode))) << button;
    }
}

}  // namespace
}  // namespace ember
