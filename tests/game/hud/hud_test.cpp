/*
 * Drives the real HUD page and reads its state back from named objects such as sliders, texts and
 * indicators. Some tests open the page alone and feed it their own gains or commits, while others
 * run the main stage up to its boss and kill it through the normal hit path. Effects are spread
 * over frames, so a check comes after a wait that is long enough for the effect, or short enough
 * to catch the state before it. The stage selection, session, screen and current user are shared
 * state that the tests set directly.
 */
#include "game/hud/hud.h"

#include <algorithm>

#include "engine/canvas/layout.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/battle/actors/gauge.h"
#include "game/battle/actors/rir.h"
#include "game/battle/rule/rule.h"
#include "game/core/localization_assistant.h"
#include "game/core/pool_assistant.h"
#include "game/core/session.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/content_id.h"
#include "game/data/ids/skill_id.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/skill_item.h"
#include "game/server/current_user.h"
#include "game/server/profile_assistant.h"
#include "game/ui/reading/reading_page.h"
#include "platform/platform.h"
#include "tests/game/support/recorded_events.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class HudTest : public PlayerTest {
protected:
    // Without a fight, so that only the test's own events arrive.
    static void OpenHud() {
        // The selection is a pointer into the chart's rows, so it holds just as long as those rows
        // stay in place.
        StageSettingDesign::selected = &ChartAssistant::main().stage_setting.front();
        OpenPage<Hud>(SafeAreaType::hud_safe_area);
    }

    void FightBoss() {
        // The boss comes in the round after the normal ones: with a normal_count of 5, the round
        // is set to 6. It has to be set before the stage runs, and the wait ends when the rule has
        // reached its waiting mode with the HUD open.
        CurrentUser::main().set_round(ChartAssistant::main().stage_setting.front().normal_count + 1);
        Project::RunMainStage();
        ASSERT_TRUE(WaitUntil([] { return Opened<Hud>() && IRule::Current()->mode() == RuleMode::wait; }));
        ASSERT_TRUE(IRule::Current()->boss);
    }

    static void KillBoss() {
        Monster& boss = *IRule::Current()->boss;
        // So little health is left that one ordinary hit kills, which sends the death through
        // OnHit as in play instead of faking its result.
        boss.ability.hp = 0.001;
        boss.OnHit(AttackType::attack, AttackSubjectType::rir);
    }

    static Object* Find(std::string_view path) { return Opened<Hud>()->object().Find(path); }
    static bool GaugeShown() { return Find("boss_gauge_indicator")->active(); }
    static double ValueOf(std::string_view slider) { return Find(slider)->Get<Slider>()->value(); }
};

TEST_F(HudTest, EveryCreditThatRaisesTheLevelIsAnnouncedOnceAlthoughTheNextCutsItsFillShort) {
    OpenHud();
    const RecordedEvents events;
    const AccountLevelDesign& third = ChartAssistant::main().account_level.At(3);

    // The first gain reaches the third level, and the second arrives 0.1 seconds later, while the
    // slider is still filling. It adds half of the level's span, so with a span from 100 to 300 it
    // would be 100 and the slider must come to rest at 0.5.
    CurrentUser::main().GainExp(third.min);
    Wait(0.1);
    CurrentUser::main().GainExp((third.max - third.min) / 2);
    Wait(3);

    EXPECT_EQ(
        std::ranges::count_if(
            events.lines, [](const std::string& line) { return line.starts_with("log_account_levelup"); }),
        1);
    EXPECT_EQ(Find("txt_level")->Get<Text>()->text(), "Lv.3");
    EXPECT_DOUBLE_EQ(ValueOf("slr_exp"), 0.5);
}

// The periodic save queues the buffs' clocks, which the buffs' strip hears of: it redraws once the save is
// made, and starts no change of its own inside it.
TEST_F(HudTest, ThePeriodicSaveIsOneWriteWhileTheBuffsShow) {
    line().Inject(FaultTransport::Fault::none, 0, 0, "rows/write");
    OpenHud();
    Wait(0.5);
    // Counted after the HUD has settled, so that requests made by opening it stay out of the
    // difference.
    const int sent = line().sent();
    ProfileAssistant::main().BackEndTableUpdate();
    Wait(0.5);
    EXPECT_EQ(line().sent(), sent + 1);
}

TEST_F(HudTest, ExperienceBeyondTheLastLevelIsDropped) {
    OpenHud();
    // The gain is exactly the last row's maximum, and none of it may be left over as experience.
    CurrentUser::main().GainExp(ChartAssistant::main().account_level.back().max);
    EXPECT_EQ(CurrentUser::main().exp(), 0);
}

// The notice hears of a find from the player, once the change that credits it is made; other gains make
// none.
TEST_F(HudTest, AFindIsNoticedForAMoment) {
    OpenHud();
    // The second find is 7e12 medals, far above the largest 32-bit int, and the notice must show
    // that limit, 2147483647, not a wrapped number.
    const struct {
        RewardItem find;
        std::string icon, count;
    } finds[] = {
        {{1101, 1, RewardType::weapon}, "wp_1101", "x1"},
        {RewardItem::Goods(ItemID::medal, 7e12), "medal", "x2147483647"},
    };
    for (const auto& [find, icon, count] : finds) {
        ASSERT_TRUE(Commit({.kind = ChangeKind::income, .goods = {find}, .found = true}));
        EXPECT_EQ(Find("getitem_indicator/img_icon")->Get<Image>()->sprite(), AtlasAssistant::GetIcon(icon));
        EXPECT_EQ(Find("getitem_indicator/txt_count")->Get<Text>()->text(), count);
        Wait(2);
        EXPECT_TRUE(Find("getitem_indicator")->children().empty());
    }
    // Here found is not set, so the same kind of item that was just noticed is credited without a
    // notice.
    ASSERT_TRUE(Commit({.goods = {RewardItem::Goods(ItemID::medal, 5)}}));
    EXPECT_TRUE(Find("getitem_indicator")->children().empty());
}

TEST_F(HudTest, ACharactersGaugeGoesBackToThePoolOnlyWhenEmpty) {
    const Lease<Gauge> gauge = PoolAssistant::main().Emit<Gauge>("MonsterGauge");
    gauge->Reset();
    // One part in 1e9 looks empty on screen but is not zero, so the lease must still hold after
    // half a second.
    gauge->Refresh(1, 1e9);
    Wait(0.5);
    ASSERT_TRUE(gauge);
    // A value below zero counts as empty. The gauge is not given back at once: the lease still
    // holds after 0.1 seconds and is gone by 0.3.
    gauge->Refresh(-5, 1e9);
    Wait(0.1);
    EXPECT_TRUE(gauge);
    Wait(0.2);
    EXPECT_FALSE(gauge);
}

TEST_F(HudTest, TheGuideShortcutOpensTheGuideEndsTheTutorialStepAndFoldsTheBubble) {
    std::vector<std::string> opened;
    // Links are recorded instead of opened, so an empty list proves that the guide did not leave
    // the game.
    platform::Current().links = platform::Links([&](const std::string& url) {
        opened.push_back(url);
        return platform::Answered(true);
    });
    CurrentUser::main().set_stage(9);
    OpenHud();
    Wait(0.5);
    int steps = 0;
    // Counts completed steps from here on; the two taps together must give 2.
    const Subscription counting = Project::on_complete_tutorial.Subscribe([&] { ++steps; });
    Tap(Opened<Hud>(), "btn_menu");
    Wait(0.3);
    ASSERT_TRUE(Find("bubble")->active());
    Tap(Opened<Hud>(), "btn_strategy");
    EXPECT_TRUE(opened.empty()) << "the guide is the game's own";
    ASSERT_TRUE(WaitUntil([] { return Opened<ReadingPage>() != nullptr; }));
    const Object& page = Opened<ReadingPage>()->object();
    EXPECT_EQ(page.Find("txt_title")->Get<Text>()->text(), Phrase("reading/guide/title"));
    EXPECT_EQ(page.Find("txt_body")->Get<Text>()->text(), Phrase("reading/guide/body"));
    EXPECT_FALSE(Find("bubble")->active());
    EXPECT_EQ(steps, 2);
}

TEST_F(HudTest, ABossThatDiesUnderItsBannerGetsNoGauge) {
    FightBoss();
    KillBoss();
    // Raised by hand once the boss is dead, so the banner starts over a dead boss. The four
    // seconds that follow would catch a gauge that appears late.
    Project::on_appear_boss.Raise();
    EXPECT_FALSE(GaugeShown());
    Wait(4);
    EXPECT_FALSE(GaugeShown());
}

TEST_F(HudTest, TheClockLosesAHundredthEachFrameAndStopsWithPlayAndAtTheBosssDeath) {
    FightBoss();
    // A value below 1 shows that the clock is already running, so the frames counted next all take
    // time off.
    ASSERT_TRUE(WaitUntil([] { return GaugeShown() && ValueOf("slr_time") < 1; }));
    const double before = ValueOf("slr_time");
    for (int frame = 0; frame < 10; ++frame) Step(0.05);
    const double after = ValueOf("slr_time");
    // The slider is a fraction of the boss time, so the difference is scaled back to clock units.
    // Ten frames at 0.01 each give 0.1, although the frames themselves last 0.5 seconds together.
    EXPECT_NEAR((before - after) * AbilityAssistant::main().BossTime(), 0.1, 1e-4);

    Session::current().is_playing = false;
    Wait(0.2);
    EXPECT_EQ(ValueOf("slr_time"), after);
    Session::current().is_playing = true;

    KillBoss();
    Wait(0.1);
    // Read a little after the death, then again 1.2 seconds later: the clock must stand still even
    // while the gauge goes away.
    const double at_death = ValueOf("slr_time");
    Wait(1.2);
    EXPECT_EQ(ValueOf("slr_time"), at_death);
    EXPECT_FALSE(GaugeShown());
}

// The next phase of the skills waits out the pause after the last, however often the player is refreshed
// meanwhile: a kill's gold in that pause does not shorten the cycle.
TEST_F(HudTest, TheSkillsNextPhaseBeginsAfterThePauseWhateverThePlayerGainsInIt) {
    CurrentUser& user = CurrentUser::main();
    // The skill indicator is locked by stage, so the stage is raised to the lock's own value
    // before the HUD opens.
    user.set_stage(
        static_cast<int>(ChartAssistant::main().content_lock.At(ContentID::skill_indicator).lock_value));
    user[SkillID::skill_damage].set_level(1);
    AbilityAssistant& ability = AbilityAssistant::main();
    ability.Refresh();
    OpenHud();
    ASSERT_FALSE(ability.is_skill_cooltime);
    ASSERT_TRUE(WaitUntil([&] { return ability.is_skill_cooltime; }));

    Commit({.kind = ChangeKind::income, .goods = {RewardItem::Goods(ItemID::game_money, 1)}});
    // The flag must outlast the cool time by the pause. With a cool time of 5 seconds it is still
    // set at 5.05 and clear at 5.15, so a refresh that restarts or skips the pause falls outside
    // this window.
    Wait(ability.SkillCoolTime() + 0.05);
    EXPECT_TRUE(ability.is_skill_cooltime) << "the cooling began before the pause was over";
    Wait(0.1);
    EXPECT_FALSE(ability.is_skill_cooltime);
}

// Whatever the screen, the hero stands on the floor above the beginner missions and the chat's ticker, and
// low enough under the stage's strip to leave the fight its room.
TEST_F(HudTest, TheFightStandsClearOfTheHudOnEveryScreen) {
    FightBoss();
    // Gives the top or bottom edge of a HUD part in screen pixels, with y growing upwards. The HUD
    // and the hero are seen by different cameras, so screen space is where they can be compared.
    const auto ui_y = [](std::string_view path, bool top) {
        const Rect rect = RectOf(*Find(path)).WorldRect();
        return Camera::Of(Layer::ui)->WorldToScreen(top ? rect.max : rect.min).y;
    };
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2340}, {1280, 720}, {1440, 3200}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::main().Resize(width, height);
        // The layouts must follow the new size before any edge is read, or the checks would use
        // the last screen's positions.
        UpdateLayouts();
        const double feet =
            Camera::Of(Layer::world)->WorldToScreen(IRule::LivingHero()->object().WorldPosition()).y;
        EXPECT_GT(feet, ui_y("chatting", true));
        EXPECT_GT(feet, ui_y("newbie_indicator", true));
        const double middle = height / 2.0;
        // The feet must stay in the lower half of the space between the middle and the strip. At a
        // height of 960 with the strip's lower edge at 880, that means below 480 + 400 / 2 = 680.
        EXPECT_LT(feet - middle, (ui_y("stage_indicator", false) - middle) / 2);
    }
    // Put back so that nothing afterwards runs on the last case's size.
    Screen::main().Resize(540, 960);
}

}  // namespace
}  // namespace ember
