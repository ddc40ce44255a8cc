/*
 * Drives tabs, a slider and text fields through taps, keys and typed text, then checks their state
 * and the order of their events. The Controls fixture adds keyboard helpers that run a frame after
 * the input, and ShowTabs, which logs the changes of two tabs as text.
 */
#include "tests/engine/canvas/canvas_stage.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Controls : public CanvasStage {
protected:
    void ShowTabs(const std::string& mode) {
        Show("<Tabs toggle-group='" + mode + "'><Tab name='a' on='true'/><Tab name='b'/></Tabs>");
        for (const std::string name : {"a", "b"}) {
            subscriptions += Get<Toggle>(name).changed.Subscribe(
                [this, name](bool on) { events.push_back(name + (on ? " on" : " off")); });
        }
    }
    void Type(const std::string& text) {
        Input::main().TextInput(text);
        Step();
    }
    void Hit(Key key) {
        Input::main().KeyDown(key);
        Step();
    }
};

TEST_F(Controls, TabsTellOfRealChangesOnlyAndTheOldOneGoesOffFirst) {
    ShowTabs("one");
    // Neither tapping the tab that is already on nor switching off one that is already off counts
    // as a change.
    TapOn("a");
    Get<Toggle>("b").SetOn(false);
    EXPECT_THAT(events, IsEmpty());
    TapOn("b");
    EXPECT_THAT(TakeEvents(), ElementsAre("a off", "b on"));
    EXPECT_TRUE(Find("b/on").active());
    EXPECT_FALSE(Find("a/on").active());

    auto& group = Get<ToggleGroup>("tabs");
    subscriptions +=
        group.selection_changed.Subscribe([this](int index) { events.push_back(std::to_string(index)); });
    // Selecting the current tab from code does report: it goes off and on again, and the index
    // follows last.
    group.Select(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("b off", "b on", "1"));
    // Passing false here clears the selection without an event, leaving -1 as the selected index.
    group.SetAllOff(false);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(group.selected(), -1);

    // In this mode a tap on the active tab turns it off; in mode "one" the same tap did nothing.
    ShowTabs("one-or-none");
    TapOn("a");
    EXPECT_THAT(events, ElementsAre("a off"));
}

TEST_F(Controls, AListenerMaySendThePlayerBackToTheOldTab) {
    ShowTabs("one");
    // ShowTabs subscribed its logger first, so "b on" is noted before this listener switches back.
    // The nested change then adds "b off" and "a on".
    subscriptions += Get<Toggle>("b").changed.Subscribe([this](bool on) {
        if (on) Get<Toggle>("a").SetOn(true);
    });
    TapOn("b");
    EXPECT_THAT(events, ElementsAre("a off", "b on", "b off", "a on"));
    EXPECT_EQ(Get<ToggleGroup>("tabs").selected(), 0);
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsEnds) {
    Show("<Slider name='slider' width='472'/>");
    Slider& slider = Get<Slider>("slider");
    std::vector<double> released;
    subscriptions += slider.released.Subscribe([&](double value) { released.push_back(value); });
    // A tap beside the handle brings its centre to the finger. A value of 0.75 at x = 100 means
    // the handle travels 400 of the 472 units.
    Tap({100, 0});
    EXPECT_NEAR(AreaOf("handle").centre().x, 100, 1e-9);
    Press({120, 0});
    EXPECT_DOUBLE_EQ(slider.value(), 0.75) << "a grabbed handle stays put";
    // The finger ends far beyond the slider and above it; the value stops at 1 and the height
    // plays no part.
    MoveTo({500, 300});
    Release();
    EXPECT_THAT(released, ElementsAre(0.75, 1));
    slider.set_value(std::nan(""));
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(Controls, AFieldEditsWholeCharactersWithinItsLimit) {
    Show("<Field name='field' limit='6'/>");
    TextField& field = Get<TextField>("field");
    // Nothing has the focus yet, so this text must not turn up in the field.
    Type("lost");
    TapOn("field");
    EXPECT_TRUE(Input::main().text_area);
    // The line break and tab are dropped. Two steps left put the caret before "<", and backspace
    // removes the whole Korean syllable, not one of its bytes.
    Type("용사\n\t<b");
    Hit(Key::left);
    Hit(Key::left);
    Hit(Key::backspace);
    EXPECT_EQ(field.text(), "용<b");
    // Three characters are present and the limit is 6, yet one flame of two gets in. The limit is
    // therefore not a plain count of characters, and what does not fit is left out whole.
    Type("🔥🔥");
    EXPECT_EQ(field.text(), "용🔥<b");
    EXPECT_FALSE(Find("txt_place_holder").active());

    subscriptions += field.submitted.Subscribe([this](const std::string& text) { events.push_back(text); });
    Hit(Key::enter);
    EXPECT_THAT(events, ElementsAre("용🔥<b"));
    EXPECT_FALSE(Input::main().text_area);
}

TEST_F(Controls, ComposedTextIsShownAndKeptWhenTheFocusLeaves) {
    Show("<Field name='field'/><Button name='send' anchor='bottom'/>");
    TextField& field = Get<TextField>("field");
    subscriptions += Get<Button>("send").clicked.Subscribe([&] { events.push_back(field.text()); });
    TapOn("field");
    Type("안");
    Input::main().TextEditing("녕");
    // During composition backspace must not delete committed text: the field keeps its first
    // syllable while the label shows both.
    Hit(Key::backspace);
    EXPECT_EQ(Get<Text>("value").text(), "안녕");
    EXPECT_EQ(field.text(), "안");
    // The tap takes the focus away, and the composed syllable must be committed before the click
    // listener reads the text.
    TapOn("send");
    EXPECT_THAT(events, ElementsAre("안녕"));
}

TEST_F(Controls, AFieldKeepsItsCaretInViewAndLetsGoWhenHidden) {
    Show("<Field name='field' width='300'/>");
    TapOn("field");
    Type(std::string(80, 'w'));
    for (const Key key : {Key::end, Key::home}) {
        Hit(key);
        // A visible width of 4 means the caret is not clipped, at either end of a text far wider
        // than the field.
        EXPECT_NEAR(VisibleRect(Find("caret")).width(), 4, 1e-6);
    }
    Find("field").SetActive(false);
    EXPECT_FALSE(Input::main().text_area);
}

}  // namespace
}  // namespace ember
