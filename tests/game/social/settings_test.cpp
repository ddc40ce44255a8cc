/*
 * Drives the settings and power saving pages inside a running game. A test opens a page, works the
 * controls it finds by object name, and checks the effect where it lands: the engine's frame rate,
 * the current user, the stored preferences or the links handed to the platform. Both fixtures wait
 * for their page to open before returning a reference to it. That reference belongs to one
 * opening, so after a close or a restart the page is fetched again.
 */
#include <cstdlib>

#include "engine/canvas/widgets.h"
#include "engine/engine.h"
#include "game/core/localization_assistant.h"
#include "game/server/current_user.h"
#include "game/server/user_utils.h"
#include "game/social/entry.h"
#include "game/social/power_saving/power_saving_page.h"
#include "game/social/settings/setting_page.h"
#include "game/ui/reading/reading_page.h"
#include "platform/platform.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class SettingsTest : public PlayerTest {
protected:
    // The tab is chosen by the number of its enum value, so the order of `Category` has to match
    // the order of the tabs in the "menu" strip.
    SettingPage& OpenOnTab(SettingPage::Category tab) {
        OpenSettings();
        EXPECT_TRUE(WaitUntil([] { return Opened<SettingPage>() != nullptr; }));
        SettingPage& page = *Opened<SettingPage>();
        page.object().Find("menu")->Get<TabStrip>()->Choose(static_cast<int>(tab));
        return page;
    }
    static Toggle& Switch(const Page& page, std::string_view name) {
        return *page.object().Find(name)->Get<Toggle>();
    }
    // The label is looked up beneath the switch's own object, as every switch names its label
    // "txt_switch".
    static std::string SwitchText(const Page& page, std::string_view name) {
        return page.object().Find(name)->Find("txt_switch")->Get<Text>()->text();
    }
};

TEST_F(SettingsTest, GameSwitchesTakeEffectAtOnceAndStayAfterARestart) {
    SettingPage& page = OpenOnTab(SettingPage::Category::game);
    EXPECT_TRUE(Switch(page, "tgl_bgm").is_on());
    EXPECT_FALSE(Switch(page, "tgl_quality").is_on());

    // The frame rate is read straight after the switch, with no frame in between: the option has
    // to act by itself and not when the page closes.
    Switch(page, "tgl_quality").SetOn(true);
    EXPECT_EQ(Engine::main().target_frame_rate, 30);
    EXPECT_EQ(SwitchText(page, "tgl_quality"), Phrase("UI/setting/on"));
    Switch(page, "tgl_bgm").SetOn(false);
    Switch(page, "tgl_fx").SetOn(false);
    Switch(page, "tgl_damage").SetOn(false);
    EXPECT_EQ(SwitchText(page, "tgl_bgm"), Phrase("UI/setting/off"));

    // A pause writes the device profile; the page itself writes nothing.
    UserUtils::WriteProfileOnDevice(CurrentUser::main());
    // What is checked from here on has been through the device profile. `page` belongs to the game
    // before the restart and is not used again.
    Restart();
    const CurrentUser& user = CurrentUser::main();
    EXPECT_TRUE(user.device.low_quality_mode);
    EXPECT_FALSE(user.device.bgm_play);
    EXPECT_FALSE(user.device.fx_play);
    EXPECT_FALSE(user.device.show_damage);
    // No settings page is open yet, so the start itself has to apply the kept option.
    EXPECT_EQ(Engine::main().target_frame_rate, 30);

    SettingPage& again = OpenOnTab(SettingPage::Category::game);
    EXPECT_TRUE(Switch(again, "tgl_quality").is_on()) << "the switches show the kept options";
    EXPECT_FALSE(Switch(again, "tgl_bgm").is_on());
    Switch(again, "tgl_quality").SetOn(false);
    EXPECT_EQ(Engine::main().target_frame_rate, 60);
}

TEST_F(SettingsTest, NightMessagesNeedPushAndStayOffWhenPushReturns) {
    SettingPage& page = OpenOnTab(SettingPage::Category::notification);
    Toggle& push = Switch(page, "tgl_push");
    Toggle& night = Switch(page, "tgl_night_push");
    // Both must begin on, or the switch-off below would prove nothing.
    ASSERT_TRUE(push.is_on());
    ASSERT_TRUE(night.is_on());

    // Turning push off does three things to night messages: the switch goes off, it is locked, and
    // the user's option is cleared.
    push.SetOn(false);
    EXPECT_FALSE(night.is_on());
    EXPECT_FALSE(night.IsInteractable());
    EXPECT_FALSE(CurrentUser::main().device.enable_night_push);

    // Push coming back only unlocks the night switch. The earlier choice is not restored.
    push.SetOn(true);
    EXPECT_TRUE(night.IsInteractable());
    EXPECT_FALSE(night.is_on()) << "the player turns it on again";
    night.SetOn(true);
    EXPECT_TRUE(CurrentUser::main().device.enable_night_push);
    Wait(1);
}

TEST_F(SettingsTest, ThePageReopensOnTheLastTab) {
    OpenOnTab(SettingPage::Category::language);
    UIAssistant::main().Close<SettingPage>();
    Wait(1);
    // Opened without `OpenOnTab`, which would choose a tab itself and hide what the page
    // remembered.
    OpenSettings();
    ASSERT_TRUE(WaitUntil([] { return Opened<SettingPage>() != nullptr; }));
    EXPECT_EQ(Opened<SettingPage>()->catetory(), SettingPage::Category::language);
}

TEST_F(SettingsTest, AnotherLanguageRelocalisesTheOpenPageAndIsKept) {
    SettingPage& page = OpenOnTab(SettingPage::Category::language);
    const Text& title = *page.object().Find("txt_title")->Get<Text>();
    const auto choices = page.object().Find("group")->Get<ToggleGroup>()->toggles();
    const SystemLanguage before = LocalizationAssistant::main().current_language;
    int on = 0;
    // Each chosen toggle adds 1, so a sum of 1 rules out both no choice and two at once.
    for (const Toggle* choice : choices) on += choice->is_on();
    EXPECT_EQ(on, 1) << "the current language is the one chosen";

    // Choices are picked by position, so the index depends on the order of the toggles in the
    // group.
    choices[3]->SetOn(true);  // Japanese
    EXPECT_EQ(LocalizationAssistant::main().current_language, SystemLanguage::Japanese);
    // `title` was fetched before the change: the same text object has to be rewritten while the
    // page stays open.
    EXPECT_EQ(title.text(), "設定");
    // Relocalising the page must not flip its other switches.
    EXPECT_EQ(Switch(page, "tgl_bgm").is_on(), CurrentUser::main().device.bgm_play);
    EXPECT_EQ(platform::Current().preferences.GetString("Language"), "Japanese");
    // Had the game started in Japanese, the checks above would pass without any change of
    // language.
    EXPECT_NE(before, SystemLanguage::Japanese);
}

TEST_F(SettingsTest, TheSupportMailEscapesSpacesAsPercentTwenty) {
    // A space becomes %20 and not a plus, a real plus becomes %2B, and é becomes its two UTF-8
    // bytes, C3 and A9.
    EXPECT_EQ(GameSettingController::EscapeURL("a b+c&d=é"), "a%20b%2Bc%26d%3D%C3%A9");
    // The name mixes a space with characters that have a meaning in markup and in a link, to show
    // that they reach the mail as typed.
    CurrentUser::main().name = "A <b>&B";
    const std::string link = GameSettingController::SupportMailLink();
    EXPECT_TRUE(link.starts_with("mailto:support@example.org?subject=")) << link;
    // Mail programs show a plus in a mailto link as a plus, so none may stand for a space.
    EXPECT_EQ(link.find('+'), std::string::npos) << link;
    EXPECT_EQ(link.find(' '), std::string::npos) << link;
    EXPECT_NE(link.find("A%20%3Cb%3E%26B"), std::string::npos) << link;
}

// The outside pages stand under one address that an operator sets; the documents are the game's own.
TEST_F(SettingsTest, OutsidePagesFollowTheSiteSettingAndTheDocumentsOpenInTheGame) {
    std::vector<std::string> opened;
    // Takes the place of the platform's link opener: each address is noted and reported as opened.
    platform::Current().links = platform::Links([&](const std::string& url) {
        opened.push_back(url);
        return platform::Answered(true);
    });
    // The value has a port, a path and a closing slash, so that the checks below cover how each of
    // them is treated.
    setenv("EMBERSTRIDE_SITE", "https://play.test:8080/ember/", 1);
    SettingPage& game = OpenOnTab(SettingPage::Category::game);
    for (const char* button : {"btn_cafe", "btn_notice", "btn_mail"})
        game.object().Find(button)->Get<Button>()->Click();
    // The variable belongs to the whole process, so it is cleared as soon as the clicks are done
    // and before an assertion can leave the test.
    unsetenv("EMBERSTRIDE_SITE");
    ASSERT_EQ(opened.size(), 3u);
    // The port and path are kept and the closing slash is not doubled; the language and the page's
    // name follow.
    EXPECT_EQ(opened[0], "https://play.test:8080/ember/en/community");
    EXPECT_EQ(opened[1], "https://play.test:8080/ember/en/news");
    // The mail address takes only the host from the setting, without the port or the path.
    EXPECT_TRUE(opened[2].starts_with("mailto:support@play.test?subject=")) << opened[2];

    struct Case {
        const char* button;
        const char* title;
    };
    SettingPage& information = OpenOnTab(SettingPage::Category::information);
    for (const Case& tried :
         {Case{"btn_terms", "reading/terms/title"}, Case{"btn_policy", "reading/policy/title"},
          Case{"btn_privacy", "reading/privacy/title"}}) {
        information.object().Find(tried.button)->Get<Button>()->Click();
        ASSERT_TRUE(WaitUntil([] { return Opened<ReadingPage>() != nullptr; })) << tried.button;
        ReadingPage& page = *Opened<ReadingPage>();
        EXPECT_EQ(page.object().Find("txt_title")->Get<Text>()->text(), Phrase(tried.title));
        // Long enough to tell a document's text from a missing one or a bare phrase key.
        EXPECT_GT(page.object().Find("txt_body")->Get<Text>()->text().size(), 200u);
        page.Close();
        // The next round waits for an open reading page, and would be satisfied by this one if it
        // were still there.
        ASSERT_TRUE(WaitUntil([] { return !Opened<ReadingPage>(); }));
    }
    // Still the three from before: none of the documents went out as a link.
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(SettingsTest, ThePowerSavingButtonClosesTheSettingsFirst) {
    SettingPage& page = OpenOnTab(SettingPage::Category::game);
    page.object().Find("btn_saving")->Get<Button>()->Click();
    // Checked with no frame in between, as the click itself closes the settings. The cover may
    // take a while to appear.
    EXPECT_FALSE(page.IsOpen());
    ASSERT_TRUE(WaitUntil([] { return Opened<PowerSavingPage>() != nullptr; }));
}

class PowerSavingTest : public PlayerTest {
protected:
    // Waits for the `Opened` state and not just for the page to exist. The null check comes first
    // because the state can only be asked of a page that is there.
    PowerSavingPage& Cover() {
        OpenPowerSaving();
        EXPECT_TRUE(WaitUntil([] {
            return Opened<PowerSavingPage>() && Opened<PowerSavingPage>()->state() == Page::State::Opened;
        }));
        return *Opened<PowerSavingPage>();
    }
    static std::string Timer(const Page& page) {
        return page.object().Find("txt_timer")->Get<Text>()->text();
    }
};

TEST_F(PowerSavingTest, TheTimerCountsHoursPastADay) {
    // The hours appear only from 3600 seconds on: 59 * 60 + 59 = 3599 still reads "59:59". They do
    // not wrap at a day, so 25 hours read "25:00:00".
    const std::pair<Ticks, const char*> cases[] = {{0, "00:00"},
                                                   {(59 * 60 + 59) * kTicksPerSecond, "59:59"},
                                                   {3600 * kTicksPerSecond, "01:00:00"},
                                                   {25 * 3600 * kTicksPerSecond, "25:00:00"}};
    for (const auto& [elapsed, text] : cases) EXPECT_EQ(PowerSavingPage::ElapsedText(elapsed), text);
}

TEST_F(PowerSavingTest, ItSumsWhatWasEarnedSinceThisOpeningOnly) {
    PowerSavingPage& page = Cover();
    EXPECT_EQ(Timer(page), "00:00");
    EXPECT_TRUE(page.inventory().empty());

    CurrentUser::main().Add(ItemID::game_money, 1500);
    CurrentUser::main().Add(ItemID::cash, 3);
    CurrentUser::main().Add(ItemID::game_money, 500);
    CurrentUser::main().Add(ItemID::cash, -1);
    // These three are added like the goods above but must not be listed, which is why the size
    // below stays at 2.
    for (const ItemID flag : {ItemID::remove_ads, ItemID::auto_ufo, ItemID::remove_buff_ads}) {
        CurrentUser::main().Add(flag, 1);
    }
    ASSERT_EQ(page.inventory().size(), 2);
    // Gains of one item share an entry: 1500 + 500 = 2000.
    EXPECT_EQ(page.inventory()[0], std::make_pair(ItemID::game_money, 2000.0));
    // A negative amount is taken off the sum: 3 - 1 = 2.
    EXPECT_EQ(page.inventory()[1], std::make_pair(ItemID::cash, 2.0));
    Wait(2);
    EXPECT_EQ(Timer(page), "00:02");

    // The slider lifts the cover only from 0.95 on.
    Slider& slider = *page.object().Find("slr_unlock")->Get<Slider>();
    // Plays a drag by hand: the value is set and then `released` is raised with the same figure.
    // At 0.94 the slider falls back to 0 and the cover stays.
    slider.set_value(0.94);
    slider.released.Raise(0.94);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_TRUE(page.IsOpen());
    slider.set_value(0.95);
    slider.released.Raise(0.95);
    EXPECT_FALSE(page.IsOpen());
    Wait(1);

    // Earned between two openings, so it must not show up in the next one.
    CurrentUser::main().Add(ItemID::game_money, 7);
    PowerSavingPage& again = Cover();
    EXPECT_TRUE(again.inventory().empty()) << "nothing carries over, not even what came while it was closed";
    EXPECT_EQ(Timer(again), "00:00");
}

}  // namespace
}  // namespace ember
