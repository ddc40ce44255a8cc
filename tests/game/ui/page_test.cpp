/*
 * Drives small probe pages and the real message page through opening, closing, queued dialogs,
 * held buttons and window resizes. The probes count bindings, completed openings and close
 * callbacks, so a test can tell a repeated call from one that had an effect. Frames pass only in
 * the explicit steps and waits, which lets a test put calls in the middle of an animation.
 */
#include "engine/render/screen.h"
#include "game/ui/controls.h"
#include "game/ui/message/message_page.h"
#include "game/ui/widgets/amount_selector.h"
#include "tests/game/support/test_app.h"

namespace ember {
namespace {

// The count shows whether opening a page again has bound it again.
struct CountingController : Controller {
    void Bind(View&) override { ++bindings; }
    int bindings = 0;
};

struct ProbePage : PageOf<CountingController> {
    void OpenComplete() override { ++completions; }
    // Closing the page must stop this routine during its second wait. The failure would come 5.5
    // seconds after the start, so the test has to run longer than that.
    Routine CloseSoon() {
        co_await Seconds(0.5);
        Close();
        co_await Seconds(5);
        ADD_FAILURE() << "the routine outlived its page";
    }
    int completions = 0;
};

const ComponentClass<ProbePage> kClass;

// Adds nothing of its own, so the layout test sees just what the base page does.
struct TallPage : Page {};

const ComponentClass<TallPage> kTallClass;

class Pages : public AppTest {
protected:
    // Both clips last 0.2 seconds, which leaves time for an opening and a closing to overlap. The
    // selector has the child names that its tests look for.
    Pages() {
        Templates::main().LoadText(R"(<templates><template name="ProbePage"><box class="ProbePage">
            <clip name="Open" length="0.2"/> <clip name="Close" length="0.2"/>
            <box name="Layout"><button name="btn_close"/></box>
            <box name="selector" class="AmountSelector">
              <button name="btn_min"/> <button name="btn_max"/> <text name="txt_amount"/>
              <button name="btn_decrease" class="HoldButton"/> <button name="btn_increase" class="HoldButton"/>
            </box></box></template></templates>)",
                                   "probe.xml");
    }

    // The callback counts closings across all pages a test opens this way.
    Ref<ProbePage> Open(bool rebind = false) {
        return OpenWith<ProbePage, CountingController>(
            SafeAreaType::middle_safe_area, {}, [this] { ++closings; }, rebind);
    }
    static size_t HistorySize() { return UIAssistant::main().History().size(); }
    static Button& ButtonOf(const Page& page, const char* name) {
        return *page.object().Find(name)->Get<Button>();
    }

    int closings = 0;
};

// The second opening comes before a frame has passed and must not bind again. The close then
// empties the history after one step, well before its 0.2 second clip could end.
TEST_F(Pages, TheHistoryStaysExactWhenOpeningAndClosingOverlap) {
    const auto page = Open();
    Open();
    EXPECT_EQ(page->controller().bindings, 1);
    page->Close();
    Step();
    EXPECT_EQ(HistorySize(), 0u);

    // This opening interrupts the closing. It brings the second binding, and only this opening
    // completes, since the first was closed before its clip had run.
    Open();
    EXPECT_EQ(closings, 1);
    Wait(1);
    EXPECT_EQ(page->state(), Page::State::Opened);
    EXPECT_EQ(page->completions, 1);

    // Asking for a rebind on a page that is already open gives the third binding but no second
    // entry in the history.
    Open(true);
    EXPECT_EQ(page->controller().bindings, 3);
    EXPECT_EQ(HistorySize(), 1u);
    page->btn_close->Click();
    Wait(1);
    EXPECT_EQ(page->state(), Page::State::Closed);
    EXPECT_EQ(HistorySize(), 0u);
}

TEST_F(Pages, APageMayCloseItselfFromItsOwnRoutine) {
    const auto page = Open();
    page->Start(page->CloseSoon());
    // Seven seconds outlast the routine's 0.5 and 5, so a routine that was still alive would
    // report its failure.
    Wait(7);
    EXPECT_FALSE(page->visible());
    EXPECT_FALSE(page->IsBound());
    EXPECT_EQ(closings, 1);
}

TEST_F(Pages, EachCallerGetsItsOwnDialogAndAFatalOneIsNeverLost) {
    const auto notice = ShowMessage(NetworkNotWorkMessage());
    const auto repeat = ShowMessage(NetworkNotWorkMessage());
    const auto question = ShowMessage(LogoutQuestionMessage());
    ShowMessage(BanUserQuitMessage());
    // The wait before the click lets the dialog open, and the one after it lets the answer arrive
    // and the next dialog come up.
    const auto press = [this](const char* button) {
        Wait(1);
        ButtonOf(*UIAssistant::main().Find<MessagePage>(), button).Click();
        Wait(1);
    };

    press("btn_ok");
    EXPECT_EQ(notice.value(), MessageResult::OK);
    // The same press settles the repeated notice, while the different question still waits for its
    // own answer.
    EXPECT_TRUE(repeat.ready());
    EXPECT_FALSE(question.ready());
    press("btn_cancel");
    EXPECT_EQ(question.value(), MessageResult::CANCEL);

    // Closing the page directly is not an answer: no quit is requested, and the dialog must be
    // back for the next press to find its button.
    UIAssistant::main().Find<MessagePage>()->Close();
    EXPECT_FALSE(Scene::main().quit_requested());
    press("btn_ok");
    EXPECT_TRUE(Scene::main().quit_requested());
}

// The order of the cases matters. The pairs are OK and Cancel, and each no-ad notice is expected
// to match the line above it: both buttons after the logout question, Cancel alone after the
// coupon message.
TEST_F(Pages, TheNoAdNoticeKeepsTheButtonsOfTheDialogBeforeIt) {
    const auto shown = [this](const Message& message) {
        ShowMessage(message);
        Wait(1);
        const MessagePage& page = *UIAssistant::main().Find<MessagePage>();
        // Read before the page closes, while the buttons still belong to this message.
        const std::pair buttons{page.object().Find("btn_ok")->active(),
                                page.object().Find("btn_cancel")->active()};
        UIAssistant::main().Find<MessagePage>()->Close();
        Wait(1);
        return buttons;
    };
    EXPECT_EQ(shown(NotLoadedAdsMessage()), std::pair(true, false)) << "OK before any other";
    EXPECT_EQ(shown(LogoutQuestionMessage()), std::pair(true, true));
    EXPECT_EQ(shown(NotLoadedAdsMessage()), std::pair(true, true));
    EXPECT_EQ(shown(InvalidateCouponMessage()), std::pair(false, true));
    EXPECT_EQ(shown(NotLoadedAdsMessage()), std::pair(false, true));
    EXPECT_EQ(shown(NetworkNotWorkMessage()), std::pair(true, false));
}

TEST_F(Pages, AHoldAfterAQuickTapRepeatsAtTheSingleRate) {
    const auto page = Open();
    AmountSelector& selector = *page->object().Find("selector")->Get<AmountSelector>();
    selector.Setup(100, 1);
    // The amount starts at 1, the quick tap makes it 2, and the hold has to add six more in 0.95
    // seconds to reach 8.
    ButtonOf(*page, "btn_min").Click();
    Button& increase = ButtonOf(*page, "btn_increase");
    increase.OnPointerDown({});
    increase.OnPointerUp({});
    increase.OnPointerClick({});
    increase.OnPointerDown({});
    Wait(0.95);
    // Leaving the button ends the hold without a pointer-up. The second that follows would push
    // the amount past 8 if the repeat went on.
    increase.OnPointerExit({});
    Wait(1);
    EXPECT_EQ(selector.current(), 8);
}

TEST_F(Pages, ANewLimitKeepsTheAmountBetweenTheLeastAndTheMost) {
    const auto page = Open();
    AmountSelector& selector = *page->object().Find("selector")->Get<AmountSelector>();
    selector.Setup(5);
    selector.Limit(3);
    EXPECT_EQ(selector.current(), 3);
    // With a limit of zero the least is zero as well, so the minimum button must not raise the
    // amount to one.
    selector.Limit(0);
    EXPECT_EQ(selector.current(), 0);
    ButtonOf(*page, "btn_min").Click();
    EXPECT_EQ(selector.current(), 0) << "nothing to choose";
    selector.Limit(4);
    EXPECT_EQ(selector.current(), 1) << "the least is one once there is any";
}

// The tab pages reach over the fight by their top offset, and a taller screen stretches it (the bottom one
// here as well). A resize of the window must leave exactly what a page made at the new size has, and keep
// what moved the layout meanwhile, as an expander does.
TEST_F(Pages, TheLayoutStretchesWithEveryResizeAsAtAStartAtThatSize) {
    Templates::main().LoadText(R"(<templates><template name="TallPage"><box class="TallPage" offset-min="true"
        offset-max="true"><box name="Layout" inset="0 960 0 156"/></box></template></templates>)",
                               "tall.xml");
    // Tallness is height over width relative to 960 over 540, and at least 1. Here 1000/450 is
    // 1.25 times that, so the insets of 156 and 960 become 195 and 1200.
    Screen::main().Resize(450, 1000);
    const Ref<Page> page = OpenPage<TallPage>(SafeAreaType::back_safe_area);
    RectTransform& layout = RectOf(*page->layout);
    const auto expect_offsets = [&](double bottom, double top) {
        EXPECT_NEAR(layout.offset_min().y, bottom, 1e-9);
        EXPECT_NEAR(layout.offset_max().y, top, 1e-9);
    };
    expect_offsets(195, -1200);

    // Stands for an expander that moves the top edge by 60. That shift must survive each resize
    // unscaled.
    layout.set_offset_max(layout.offset_max() + Vec2(0, 60));
    // The sizes go up and down so that an error would build up. At 450 by 1050 the factor is
    // 1.3125, giving 204.75 below and -1260 + 60 = -1200 above. The wide 1280 by 720 stays at 1.
    for (const auto& [width, height, tallness] :
         {std::tuple{540, 960, 1.0}, {450, 1050, 1.3125}, {1280, 720, 1.0}, {1080, 2340, 1.21875}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::main().Resize(width, height);
        expect_offsets(156 * tallness, -960 * tallness + 60);
    }
    // The resize comes right after the close, so a page that is going away must follow it too: 156
    // and -960 + 60 = -900.
    page->Close();
    Screen::main().Resize(540, 960);
    Wait(1);
    expect_offsets(156, -900);
}

}  // namespace
}  // namespace ember
