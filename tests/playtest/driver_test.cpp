/*
 * Runs playtest scripts through the driver against a small canvas of real widgets. FakeGame tells
 * the driver which pages are shown and keeps one row as JSON, while the canvas fixture supplies
 * the scene and the log of events. Play returns an empty string when a script runs through and the
 * error's text when it stops, so most tests pair a script with the words expected back. Others
 * check the dump, the simulated clock and the random play.
 */
#include "tools/playtest/driver.h"

#include <nlohmann/json.hpp>

#include "tests/engine/canvas/canvas_stage.h"
#include "tools/playtest/paths.h"

namespace ember::playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The canvas's children are its pages, and one table has one row.
class FakeGame : public Game {
public:
    std::vector<ShownPage> ShownPages() const override {
        std::vector<ShownPage> pages;
        // The canvas is the last child of the scene's root. Inactive pages are left out, and a
        // page's flag stays false until the time reaches opens_at, so a test can delay it.
        for (Object* page : Scene::main().root().children().back()->children()) {
            if (page->active()) pages.push_back({page, Time::main().now >= opens_at});
        }
        return pages;
    }
    bool ConfirmsQuit(const Object& control) const override { return control.name == "btn_quit"; }
    std::string Row(const std::string&) override { return row.dump(); }
    void SetColumn(const std::string&, const std::string& column, const std::string& json) override {
        row[column] = nlohmann::json::parse(json);
    }
    void SendMail(const std::string&, int, double) override {}
    void SetFault(const std::string&, int, std::optional<int>) override {}

    double opens_at = 0;
    nlohmann::json row = nlohmann::json::object();
};

class Playtest : public CanvasStage {
protected:
    Playtest() {
        // Offer must be defined before the dialog is shown, because the list names it as its cell.
        Define("Offer",
               "<row><text name='txt_name'/><Button name='btn_buy' size='200 96' text='Buy'/></row>");
        Show(R"(<Dialog name="ShopPage" height="1000">
                  <text name="txt_gold" text="Gold: &lt;color=#ff0000&gt;12&lt;/color&gt;"/> <Field name="field"/>
                  <list name="offers" cell="Offer" cell-height="120"/> <Button name="btn_quit"/>
                  <Button name="btn_far" floating="true" position="0 5000"/>
                </Dialog>
                <Popup name="NoticePage" active="false"/>)");
        // Row 0 has its Buy button disabled. Script paths count rows from 1, so that row is
        // Offer[1] and the first one that can be bought is Offer[2].
        Get<ListView>("offers").SetCount(30, [](Object& cell, int index) {
            cell.Find("txt_name")->Get<Text>()->set_text("Offer " + std::to_string(index));
            cell.Find("btn_buy")->Get<Button>()->set_interactable(index > 0);
        });
        Step();
    }

    // What went wrong, or nothing.
    std::string Play(const std::string& lines) {
        std::istringstream script(lines);
        try {
            // The folder is the base for include, which is why a test writes its included script
            // there. Only a std::runtime_error becomes text; any other exception fails the test.
            driver.RunScript(script, "script", data.path());
            return "";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    TemporaryFolder data;
    SimulatedClock clock{data.path(), std::nullopt};
    FakeGame game;
    std::ostringstream output;
    // The driver is built from the members above it, so it has to be declared after them.
    Driver driver{game, clock, 1, output};
};

TEST_F(Playtest, AScriptDrivesTheRealWidgets) {
    Watch({"btn_bgClose", "btn_close"});
    // CellAt(1) is the second row. Both tap-first, which passes over the disabled first button,
    // and the tap on Offer[2] end here.
    subscriptions += Get<ListView>("offers").CellAt(1)->Find("btn_buy")->Get<Button>()->clicked.Subscribe(
        [this] { events.push_back("second"); });
    // The colour tags in the gold text do not count for expect. NoticePage is hidden, so its tap
    // is skipped, and repeat alone accounts for the two btn_close events. The line after quit is
    // no command, so an empty result also proves that quit ends the script.
    EXPECT_EQ(Play(R"(# A comment.
        expect ShopPage/txt_gold Gold: 12
        expect-not ShopPage/txt_gold 13
        expect-disabled ShopPage/btn_buy
        tap-first ShopPage/btn_buy
        tap ShopPage/Offer[2]/btn_buy
        tap ShopPage/btn_bgClose
        if-shown NoticePage tap ShopPage/btn_close
        repeat 2 tap ShopPage/btn_close
        tap ShopPage/field
        type two words!
        key backspace
        expect ShopPage/field two words
        expect-not ShopPage/field !
        drag ShopPage/offers 0 -125
        expect ShopPage/txt_name Offer 2
        wheel ShopPage/offers 2
        expect ShopPage/txt_name Offer 5
        set user_profile stage [1, 2]
        expect-row user_profile stage [1,2]
        quit
        never reached)"),
              "");
    EXPECT_THAT(events, ElementsAre("second", "second", "btn_bgClose", "btn_close", "btn_close"));
}

TEST_F(Playtest, AFailureNamesItsLineAndReason) {
    // The script includes itself, which must be reported instead of recursing.
    WriteFile(data.path() / "sub/loop.play", "include loop.play");
    const std::pair<std::string, std::string> cases[] = {
        {"\ndance", "script:2: dance\n  there is no command"},
        {"wait", "SECONDS is missing"},
        {"wait soon", "not a number"},
        {"back twice", "too much"},
        {"tap NoticePage", "is not shown"},
        {"tap ShopPage/btn_far", "off screen"},
        {"tap ShopPage/btn_buy[0]", "from 1"},
        {"expect ShopPage/txt_gold 99", "it reads \"Gold: 12\""},
        {"until NoticePage 1", "did not happen in 1 s"},
        {"until-gone ShopPage 1", "did not happen"},
        {"type hello", "no text field"},
        {"expect-row user_profile stage 3", "holds null"},
        {"set user_profile stage {", "not JSON"},
        {"include missing.play", "cannot read"},
        {"include sub/loop.play", "includes itself"},
    };
    for (const auto& [script, reason] : cases) EXPECT_THAT(Play(script), HasSubstr(reason));
    // The notice now lies over the shop, so the tap is refused and the message names the widget
    // that covers the button.
    Find("NoticePage").SetActive(true);
    EXPECT_THAT(Play("tap ShopPage/btn_quit"), HasSubstr("NoticePage/btn_bgClose"));
}

TEST_F(Playtest, EveryDumpedPathFindsJustItsWidget) {
    ASSERT_EQ(Play("dump"), "");
    const auto dump = nlohmann::json::parse(output.str());
    EXPECT_EQ(dump["pages"], nlohmann::json({"ShopPage"}));
    std::map<std::string, nlohmann::json> widgets;
    for (const auto& widget : dump["widgets"]) {
        widgets[widget["path"]] = widget;
        // Names such as btn_buy repeat in every row, so a dumped path needs its row index to lead
        // back to a single widget.
        EXPECT_EQ(FindShown(widget["path"].get<std::string>()).size(), 1u) << widget;
    }
    EXPECT_EQ(widgets.at("ShopPage/Offer[1]/btn_buy")["enabled"], false);
    EXPECT_FALSE(widgets.contains("ShopPage/btn_far"));

    Watch({"btn_close"});
    const std::vector<int> rect = widgets.at("ShopPage/btn_close")["rect"];
    // Two units in from the corner of the dumped rect still hits the button, so dump and tap-at
    // share the same coordinates.
    EXPECT_EQ(Play(fmt::format("tap-at {} {}", rect[0] + 2, rect[1] + 2)), "");
    EXPECT_THAT(events, ElementsAre("btn_close"));
}

TEST_F(Playtest, TheClockMovesWithTheFramesAndOutlivesTheRun) {
    const Ticks start = clock.UtcNow();
    // The page is ready only after 2 s, so until takes 2, wait adds 3 and suspend 100, which makes
    // 105. The tolerance leaves room for whole frames.
    game.opens_at = 2;
    ASSERT_EQ(Play("until ShopPage/txt_gold\nwait 3\nsuspend 100"), "");
    EXPECT_NEAR(TicksToSeconds(clock.UtcNow() - start), 105, 0.05);
    EXPECT_NEAR(Time::main().unscaled_now, 105, 0.1);
    // A clock opened on the same folder goes on from the saved time, unless a start is given,
    // which then wins.
    EXPECT_EQ(SimulatedClock(data.path(), std::nullopt).UtcNow(), clock.UtcNow());
    EXPECT_EQ(SimulatedClock(data.path(), start).UtcNow(), start);
}

TEST_F(Playtest, TheMonkeyTouchesEverythingButTheQuitButton) {
    Watch({"btn_quit", "btn_close"});
    ASSERT_EQ(Play("monkey 300"), "");
    // Each alone would also hold for an empty list, so Contains makes sure that something was
    // tapped.
    EXPECT_THAT(events, testing::AllOf(testing::Contains("btn_close"), testing::Each("btn_close")));
    EXPECT_NE(Get<TextField>("field").text(), "");
}

}  // namespace
}  // namespace ember::playtest
