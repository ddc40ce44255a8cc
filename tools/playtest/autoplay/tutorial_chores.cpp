#include "tools/playtest/autoplay/tutorial_chores.h"

#include <optional>
#include <set>

#include "base/log.h"
#include "game/core/project.h"
#include "game/data/ids/newbie_type.h"
#include "game/equipment/gear.h"
#include "game/items/newbie_item.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/ui/tutorial/tours.h"
#include "game/ui/tutorial/tutorial_page.h"
#include "tools/playtest/command.h"

namespace ember::playtest {
namespace {

// No tour has more steps than this; one that goes on is skipped.
constexpr int kMostSteps = 4;
constexpr double kStepSeconds = 6;

TutorialPage* OpenTour() {
    return UIAssistant::main().FindOpen<TutorialPage>();
}

bool StartsAMode(const Object& control) {
    const Page* owner = control.GetInParents<Page>();
    return owner && owner->object().name.ends_with("LevelSelectPage");
}

// The light may hold a row of buttons: the first that can be tapped is.
bool TapLit(Hands& hands, const Object& lit) {
    if (hands.Tap(lit)) return true;
    return std::ranges::any_of(lit.GetAllInChildren<Control>(),
                               [&](const Control* control) { return hands.Tap(control->object()); });
}

// Beyond this a bubble is taken to overlap something, and its tail to miss its light.
constexpr double kSlack = 2;
constexpr double kTailReach = 48;
// How long the equip step may stay undone with the best weapon of its hand worn.
constexpr double kEquipSeconds = 3;

std::optional<Rect> Around(const std::vector<Ref<Object>>& objects) {
    std::optional<Rect> area;
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        const Rect rect = RectOf(*object).WorldRect();
        area = area ? Rect{{std::min(area->min.x, rect.min.x), std::min(area->min.y, rect.min.y)},
                           {std::max(area->max.x, rect.max.x), std::max(area->max.y, rect.max.y)}}
                    : rect;
    }
    return area;
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return !both.empty() && both.width() > kSlack && both.height() > kSlack;
}

// Whether the bubble's one shown tail points at the light: from the edge that it stands on, towards the
// light, and along that edge no further off than its reach.
bool PointsAt(Object& bubble, const Rect& light) {
    const Rect body = RectOf(bubble).WorldRect();
    for (int index = 0; index < 8; ++index) {
        Object* tail = bubble.Find("arrow_" + std::to_string(index));
        if (!tail || !tail->active()) continue;
        const Vec2 at = RectOf(*tail).WorldRect().centre();
        using enum ArrowDirect;
        switch (static_cast<ArrowDirect>(index)) {
            case left_top:
            case top:
            case right_top:
                return light.centre().y > body.max.y && at.x > light.min.x - kTailReach &&
                       at.x < light.max.x + kTailReach;
            case left_bottom:
            case bottom:
            case right_bottom:
                return light.centre().y < body.min.y && at.x > light.min.x - kTailReach &&
                       at.x < light.max.x + kTailReach;
            case left:
                return light.centre().x < body.min.x && at.y > light.min.y - kTailReach &&
                       at.y < light.max.y + kTailReach;
            case right:
                return light.centre().x > body.max.x && at.y > light.min.y - kTailReach &&
                       at.y < light.max.y + kTailReach;
        }
    }
    return false;
}

// What is wrong with the tour on the screen now, if anything.
std::string TourFault() {
    TutorialPage* tour = UIAssistant::main().FindOpen<TutorialPage>();
    if (!tour || tour->state() != Page::State::Opened) return {};
    const Object* layout = tour->object().Find("Layout");
    if (const Page* popup = OpenPopUp(); popup && layout && layout->active())
        return "the tour shows over " + popup->object().name;
    if (!layout || !layout->active()) return {};
    if (Project::main().open_bubble) return "the menu is open behind the tour";

    std::vector<Rect> lights;
    std::vector<std::pair<Object*, Rect>> bubbles;
    for (const auto& [frame, name] : {std::pair(TutorialPage::Frame::main, "main_descript"),
                                      std::pair(TutorialPage::Frame::sub, "sub_descript")}) {
        const std::optional<Rect> light = Around(tour->Lit(frame));
        if (!light) continue;
        lights.push_back(*light);
        Object* bubble = tour->object().Find(name);
        if (!bubble || !bubble->active()) continue;
        if (!PointsAt(*bubble, *light)) return std::string(name) + " does not point at its light";
        bubbles.emplace_back(bubble, RectOf(*bubble).WorldRect());
    }
    for (size_t index = 0; index < bubbles.size(); ++index) {
        const auto& [bubble, area] = bubbles[index];
        for (const Rect& light : lights) {
            if (Overlap(area, light)) return bubble->name + " covers a light";
        }
        for (size_t other = index + 1; other < bubbles.size(); ++other) {
            if (Overlap(area, bubbles[other].second)) return "the tour's bubbles overlap";
        }
    }
    // The main light is what the player is asked to use: one of its controls at least must answer.
    const std::vector<Ref<Object>>& asked = tour->Lit(TutorialPage::Frame::main);
    if (!asked.empty()) {
        bool usable = false;
        for (const Ref<Object>& object : asked) {
            if (!object) continue;
            if (const Control* control = object->Get<Control>(); control && control->interactable())
                usable = true;
            for (const Control* control : object->GetAllInChildren<Control>()) {
                if (control->interactable()) usable = true;
            }
        }
        if (!usable) return "the tour asks for " + asked.front()->name + ", which cannot be used";
    }
    return {};
}

// The beginner step that asks for a weapon, when the best weapon of that hand is worn and it is not done.
bool EquipStepUnmet() {
    CurrentUser& user = CurrentUser::main();
    const NewbieItem& chain = user.newbie_item();
    if (chain.complete()) return false;
    const NewbieDesign& step = chain.design();
    if (step.newbie_type != static_cast<int>(NewbieType::equip_weapon) || chain.count() >= step.need_count)
        return false;
    const GearSlot slot =
        user[step.link_id].weapon_design().type == 1 ? GearSlot::left_weapon : GearSlot::right_weapon;
    const std::vector<Gear> held = Gear::AllFor(slot);
    const bool holds = std::ranges::any_of(held, [](const Gear& gear) { return gear.item().retention(); });
    return holds && !Gear::BetterFor(slot);
}

// After every frame for the rest of the run, the rules that tours keep. The first breach of each is logged
// as an error, which fails the run.
void WatchTours(Driver& driver, const Arguments&) {
    static Subscription watching;
    static std::set<std::string> told;
    static double unmet = 0;
    watching = driver.stepped.Subscribe([](double seconds) {
        if (!CurrentUser::Exists() || !UIAssistant::Exists()) return;
        std::string fault = TourFault();
        unmet = EquipStepUnmet() ? unmet + seconds : 0;
        if (fault.empty() && unmet > kEquipSeconds)
            fault = "the step that asks for a weapon is not met by the best one worn";
        if (!fault.empty() && told.insert(fault).second) LogError("Tour rule broken: {}", fault);
    });
}

const Commands kCommands{{"watch-tours", WatchTours}};

}  // namespace

void FollowTutorial(Hands& hands) {
    for (int step = 0; step < kMostSteps && OpenTour(); ++step) {
        hands.WaitUntil([] { return !OpenTour() || !OpenTour()->Lit(TutorialPage::Frame::main).empty(); },
                        kStepSeconds);
        TutorialPage* tour = OpenTour();
        if (!tour) return;
        const std::vector<Ref<Object>> lit = tour->Lit(TutorialPage::Frame::main);
        if (lit.empty() || !lit.front() || StartsAMode(*lit.front()) || !TapLit(hands, *lit.front())) break;
        // The tap's page opens, and the next step points, or the tour ends.
        hands.WaitUntil([&] { return !OpenTour() || OpenTour()->Lit(TutorialPage::Frame::main) != lit; },
                        kStepSeconds);
    }
    if (OpenTour()) hands.Tap("TutorialPage/btn_skip");
}

}  // namespace ember::playtest
