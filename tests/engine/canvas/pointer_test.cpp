/*
 * Checks which widget receives a touch and what follows from press, drag and release. Most tests
 * use the stage's pointer helpers; one feeds raw SDL events instead, and the last queries world
 * colliders directly. Clicks are collected by name, so an empty list shows that a touch was
 * swallowed or hit nothing.
 */
#include <SDL.h>

#include "engine/canvas/event_system.h"
#include "engine/canvas/event_trigger.h"
#include "engine/input/collider.h"
#include "engine/input/sdl_input.h"
#include "tests/engine/canvas/canvas_stage.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Pointer = CanvasStage;

TEST_F(Pointer, TheTopmostTakerGetsTheTap) {
    // A disabled or locked button still takes the tap, so nothing is clicked; an inactive, masked
    // or zero-scaled one lets it through. In the last two cases a 40-unit button at x = 40 begins
    // at 20, yet a tap at 0 reaches it when alone above "under". A button directly under the
    // finger wins over such a near miss.
    const std::pair<std::string, std::string> cases[] = {
        {"<image color='red'/><text text='x'/><gauge/>", "under"},
        {"<button name='over'/>", "over"},
        {"<button name='over' active='false'/>", "under"},
        {"<button name='over' interactable='false'/>", ""},
        {"<button name='over'><Lock/></button>", ""},
        {"<box mask='true' anchor='top' size='10'><button name='over' size='4000'/></box>", "under"},
        {"<box scale='0'><button name='over'/></box>", "under"},
        {"<canvas order='-1'><button name='over'/></canvas>", "under"},
        {"<canvas order='1'><button name='over'/></canvas><box blocks='true'/>", "over"},
        {"<button name='over' size='40' position='40 0'/>", "over"},
        {"<button name='over' size='40'/><button size='40' position='40 0'/>", "over"},
    };
    for (const auto& [body, expected] : cases) {
        Show("<button name='under'/>" + body);
        Watch({"under"});
        // Watch needs its buttons to exist, and the first case has no "over".
        if (canvas->Find("over")) Watch({"over"});
        Tap({0, 0});
        EXPECT_EQ(fmt::format("{}", fmt::join(TakeEvents(), " ")), expected) << body;
    }
}

TEST_F(Pointer, CanvasGroupsSwallowOrPassTouches) {
    Show("<button name='under'/><box name='group' class='CanvasGroup'><button name='over'/></box>");
    Watch({"under", "over"});
    // A group that is not interactable still absorbs the touch: both buttons are hit, but neither
    // is clicked. Only when it stops blocking does "under" get the tap.
    Get<CanvasGroup>("group").interactable = false;
    Tap({0, 0});
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(HitsAt(CanvasToScreen({0, 0})).size(), 2u);
    Get<CanvasGroup>("group").blocks_touches = false;
    Tap({0, 0});
    EXPECT_THAT(events, ElementsAre("under"));
}

TEST_F(Pointer, AButtonSinksUnderTheFingerAndClicksOnlyWhereItWasPressed) {
    Show("<Button name='ok'/>");
    Watch({"ok"});
    const Image& face = Get<Image>("ok");
    Press({0, 0});
    // Must stop on failure, since the next line dereferences the sprite.
    ASSERT_TRUE(face.stand_in);
    EXPECT_EQ(face.stand_in->name, "ui_button_ember_down");
    MoveTo({0, 400});
    EXPECT_FALSE(face.stand_in);
    Release();
    EXPECT_THAT(events, IsEmpty());

    // Movement that stays over the button does not cancel the click, unlike leaving it above.
    Press({0, 0});
    MoveTo({100, 0});
    Release();
    EXPECT_THAT(events, ElementsAre("ok"));

    Get<Button>("ok").set_interactable(false);
    EXPECT_EQ(face.stand_in->name, "ui_button_grey");
}

TEST_F(Pointer, AHandlerMayDestroyItsPageAndAPressedButtonMayVanish) {
    Show("<box name='page'><button name='close'/></box>");
    // The listener destroys the page that holds the very button being clicked. The second tap
    // checks that no trace of it is left to receive input.
    subscriptions += Get<Button>("close").clicked.Subscribe([this] { Find("page").Destroy(); });
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_FALSE(canvas->Find("page"));

    Show("<button name='under'/><button name='over'/>");
    Watch({"under", "over"});
    Press({0, 0});
    // The pressed button is gone when the finger lifts over "under", which must not be clicked
    // because the press did not begin there.
    Find("over").Destroy();
    MoveTo({200, 0});
    Release();
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Pointer, AWindowsClickWithinOneFrameCounts) {
    Show("<button name='corner' anchor='top-left' size='200'/>");
    Watch({"corner"});
    // Both events arrive before a frame is run. The press must remain visible until Step, or a
    // quick click would be lost; the same holds for the escape key, read as back_held.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        FeedInput({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 20, .y = 20}});
    }
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
        FeedInput({.key = {.type = type, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_TRUE(Input::main().back_held());
    EXPECT_TRUE(Input::main().pointer_pressed());
    Step();
    EXPECT_THAT(events, ElementsAre("corner"));
    EXPECT_FALSE(Input::main().back_held());
}

TEST_F(Pointer, ATriggerReportsADragInOrder) {
    Show("<box name='pad' class='EventTrigger'/>");
    using enum EventType;
    std::vector<EventType> seen;
    for (const EventType type :
         {select, pointer_down, begin_drag, drag, pointer_up, pointer_click, end_drag}) {
        subscriptions +=
            Get<EventTrigger>("pad").On(type).Subscribe([&, type](const auto&) { seen.push_back(type); });
    }
    Press({0, 0});
    MoveTo({10, 0});
    MoveTo({100, 0});
    Release();
    // Drag may repeat over several frames, so neighbouring repeats are merged; an event out of
    // order would still show. The listener for pointer_click stays silent, because a drag is not a
    // click.
    EXPECT_THAT(std::vector(seen.begin(), std::unique(seen.begin(), seen.end())),
                ElementsAre(select, pointer_down, begin_drag, drag, pointer_up, end_drag));
}

TEST_F(Pointer, ACollidersBoxFollowsItsObject) {
    // Scale applies to both size and centre: the box is 4 by 2 around 10, 2, covering x from 8 to
    // 12 and y from 1 to 3. The two points probe just inside the upper right corner and just below
    // the lower edge.
    Show("<object name='saucer' position='10 0' scale='2'><collider size='2 1' centre='0 1'/></object>");
    EXPECT_EQ(Collider::AllAt({11.9, 2.9}).size(), 1u);
    EXPECT_THAT(Collider::AllAt({10, 0.9}), IsEmpty());
    Find("saucer").SetActive(false);
    EXPECT_THAT(Collider::AllAt({10, 2}), IsEmpty());
}

}  // namespace
}  // namespace ember
