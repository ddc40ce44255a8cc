#include "tools/playtest/autoplay/hands.h"

#include "engine/canvas/layout.h"
#include "tools/playtest/paths.h"

namespace ember::playtest {
namespace {

constexpr double kSecondsBetweenTaps = 0.4;
constexpr double kPatienceSeconds = 30;
constexpr int kMostDismissals = 200;
// Well past the power-saving slider's end, from its handle.
constexpr Vec2 kWakeGesture{1200, 0};

bool IsPartOfMainScreen(const Object& page) {
    constexpr std::string_view kNames[] = {"Hud",           "MainMenu",    "UpgradePage",
                                           "EquipmentPage", "WorkoutPage", "TierPage",
                                           "CostumePage",   "HangarPage",  "InventoryPage"};
    return std::ranges::count(kNames, page.name) > 0 || page.name == "ChattingBar";
}

}  // namespace

bool Hands::Sees(std::string_view path) {
    return !FindShown(path).empty();
}

bool Hands::Tap(std::string_view path) {
    return std::ranges::any_of(FindShown(path), [&](const Object* match) { return Tap(*match); });
}

bool Hands::Tap(const Object& object) {
    if (!IsEnabled(object)) return false;
    UpdateLayouts();
    const std::optional<Vec2> point = TouchPoint(object, Gesture::tap);
    if (point) Touch(*point);
    return point.has_value();
}

bool Hands::TapInWorld(std::string_view path) {
    if (!Sees(path)) return false;
    try {
        Touch(RequireTouchPoint(path, Gesture::tap));
        return true;
    } catch (const std::runtime_error&) {
        return false;  // Off screen, or behind a button for now.
    }
}

bool Hands::Scroll(std::string_view path, bool up) {
    if (!Sees(path)) return false;
    const std::optional<Vec2> point = TouchPoint(RequireShown(path), Gesture::drag);
    if (!point) return false;
    Input::main().PointerMove(*point);
    Input::main().Wheel({0, up ? 1.0 : -1.0});
    driver_.Wait(kSecondsBetweenTaps);
    return true;
}

bool Hands::Slide(std::string_view path, Vec2 by) {
    if (!Sees(path)) return false;
    UpdateLayouts();
    const std::optional<Vec2> point = TouchPoint(RequireShown(path), Gesture::drag);
    if (!point) return false;
    driver_.Drag(*point, *point + by);
    driver_.Wait(kSecondsBetweenTaps);
    return true;
}

bool Hands::Await(std::string_view path) {
    WaitUntil([&] { return Sees(path) || Sees("LoadingPage"); }, kPatienceSeconds);
    return Sees(path);
}

bool Hands::WaitUntil(const std::function<bool()>& condition, double seconds) {
    const bool held = driver_.WaitUntil(condition, seconds);
    driver_.Wait(kSecondsBetweenTaps);
    return held;
}

void Hands::ReturnToMainScreen() {
    ReturnTo({});
}

void Hands::ReturnTo(std::string_view page) {
    for (int tries = 0; tries < kMostDismissals; ++tries) {
        std::vector<Game::ShownPage> pages = driver_.game().ShownPages();
        std::erase_if(pages, [&](const Game::ShownPage& shown) {
            return shown.object->name == page || IsPartOfMainScreen(*shown.object);
        });
        // A tour that opened over a pop-up lets nothing but its lights and its skip button be touched, so the
        // pop-up cannot be closed until the tour is skipped.
        if (pages.size() > 1 && pages.back().object->name == "TutorialPage") {
            Dismiss(*pages.back().object);
            continue;
        }
        // A tour lies under the pop-ups that opened after it, and waits for them.
        if (!page.empty() && Sees(page))
            std::erase_if(pages,
                          [](const Game::ShownPage& shown) { return shown.object->name == "TutorialPage"; });
        std::ranges::stable_partition(
            pages, [](const Game::ShownPage& shown) { return shown.object->name == "TutorialPage"; });
        if (pages.empty()) return;
        Dismiss(*pages.back().object);
    }
    Fail("the automatic player cannot get back to the main screen");
}

void Hands::Touch(Vec2 point) {
    driver_.Tap(point);
    driver_.Wait(kSecondsBetweenTaps);
}

void Hands::Dismiss(const Object& page) {
    // An advertisement is watched to its end, the power saving is slid away, and a page without a way out is
    // waited for.
    if (page.name == "PowerSavingPage") {
        if (Slide("PowerSavingPage/slr_unlock/handle", kWakeGesture)) return;
    } else if (page.name != "SandboxAdPage") {
        for (const char* button :
             {"btn_close", "btn_bgClose", "btn_reward", "btn_confirm", "btn_ok", "btn_skip"}) {
            if (Tap(page.name + "/" + button)) return;
        }
    }
    driver_.Wait(kSecondsBetweenTaps);
}

}  // namespace ember::playtest
