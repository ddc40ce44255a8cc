/*
 * Plays the loss of a boss and the page of advice that follows it. The first test loses a real
 * boss round, reads the page and starts the main stage again to see that the page stays away. The
 * second writes the session's defeat fields by hand, so each button can be tried without another
 * fight. The fixture's lookups dereference the open page, so a test waits for PageShown before it
 * uses them.
 */
#include <gmock/gmock.h>

#include "game/equipment/list/equipment_page.h"
#include "game/gacha/gacha_page.h"
#include "game/growth/entry.h"
#include "game/growth/upgrade_page.h"
#include "game/hud/entry.h"
#include "game/modes/defeat/defeat_page.h"
#include "game/modes/entry.h"
#include "tests/game/battle/battle_test.h"
#include "tests/game/support/recorded_events.h"

namespace ember {
namespace {

using testing::HasSubstr;

class DefeatTest : public BattleTest {
protected:
    // The boss comes right after the chapter's normal rounds: a normal_count of 5 makes this 6.
    static int BossRound() { return FirstChapter().normal_count + 1; }
    static Object& Page() { return Opened<DefeatPage>()->object(); }
    // Tests for null first, so it can be polled before the page exists; a page in any state but
    // Opened does not count yet.
    static bool PageShown() {
        const DefeatPage* page = Opened<DefeatPage>();
        return page && page->state() == Page::State::Opened;
    }
    static bool Locked(std::string_view card) { return Page().Find(card)->Find("lock")->active(); }
};

TEST_F(DefeatTest, ALostBossIsToldOnceAtTheNextSetUpWithWhereItWon) {
    RecordedEvents events;
    Fight(3, BossRound());
    rule().RequestLose();
    ASSERT_TRUE(WaitUntil(PageShown));
    EXPECT_FALSE(user().device.is_boss);
    EXPECT_THAT(Page().Find("txt_stage")->Get<Text>()->text(),
                HasSubstr(Format("Stage 3  {0:00}/{0}", BossRound())));
    EXPECT_EQ(std::ranges::count(events.lines, "log_boss_fail char_lv=1 account_lv=1 chapter=1 stage=3"), 1);
    // The weapons open at the next stage; summons have opened at this one.
    EXPECT_TRUE(Locked("btn_weapon"));
    EXPECT_FALSE(Locked("btn_gacha"));

    Opened<DefeatPage>()->Close();
    Project::RunMainStage();
    AwaitNextLevel();
    Wait(1);
    EXPECT_FALSE(Opened<DefeatPage>());
}

TEST_F(DefeatTest, EachAdviceLeadsThereClosesThePageAndIsReportedOnce) {
    struct Case {
        const char* button;
        int parts_id;
        std::function<bool()> arrived;
    };
    const Case cases[] = {
        {"btn_levelup", 1,
         [] {
             const UpgradePage* growth = Opened<UpgradePage>();
             return growth && growth->object().Find("levelup")->active();
         }},
        {"btn_weapon", 2, [] { return Opened<EquipmentPage>() != nullptr; }},
        {"btn_gacha", 3, [] { return Opened<GachaPage>() != nullptr; }},
    };
    // Stage 9 lies past the stages that open weapons and summons, so no button is locked.
    Fight(9, 1, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ChooseUpgradeTab(UpgradeTab::information);
        const int growth_closings = Opened<UpgradePage>()->closings();
        // Set again in each pass, because a loss is told only once.
        user().session.defeat_boss = true;
        user().session.defeat_world = 1;
        user().session.defeat_chapter = 1;
        user().session.defeat_stage = 9;
        OpenDefeatPageIfLost();
        ASSERT_TRUE(WaitUntil(PageShown));
        // Recording begins after the page is up, so the exact match below sees the tap's line
        // alone.
        RecordedEvents events;
        Tap(Opened<DefeatPage>(), c.button);
        Wait(0.5);
        EXPECT_TRUE(c.arrived());
        EXPECT_FALSE(Opened<DefeatPage>());
        EXPECT_THAT(
            events.lines,
            testing::ElementsAre(Format(
                "log_boss_fail_click char_lv=1 account_lv=1 chapter=1 stage=9 parts_id={0}", c.parts_id)));
        if (c.parts_id == 1)
            EXPECT_EQ(Opened<UpgradePage>()->closings(), growth_closings) << "no second page";

        // Back to the growth page for the next case.
        if (GachaPage* gacha = Opened<GachaPage>()) gacha->Close();
        SwitchMainTab(MainTab::upgrade);
        Wait(0.5);
    }
}

}  // namespace
}  // namespace ember
