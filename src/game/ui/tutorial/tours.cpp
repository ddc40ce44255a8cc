/*
 * Runs a guided tour one step at a time over the pages held by UIAssistant. Setup starts the first
 * step as a routine on the tutorial page; each step readies the screen, looks up its controls by
 * path, lights them and then sets `pointing_`, which lets OnNext move on. `step_`, `pointing_` and
 * the held controls belong to the controller, which is reused from tour to tour, so Setup resets
 * the first two and Exit lets go of the controls.
 */
#include "game/ui/tutorial/tours.h"

#include <ranges>

#include "base/log.h"

namespace ember {
namespace {

Page* OpenPageNamed(const std::string& name) {
    const auto& pages = UIAssistant::main().pages();
    const auto found = pages.find(name);
    return found != pages.end() && found->second && found->second->IsOpen() ? found->second.get() : nullptr;
}

// Stricter than OpenPageNamed: the page must also have reached the Opened state.
bool Opened(const std::string& name) {
    const Page* page = OpenPageNamed(name);
    return page && page->state() == Page::State::Opened;
}

// Whether `object` lies below `root` by way of objects of these names, in this order, levels between left
// out.
bool Below(const Object& object, const Object& root, std::span<const std::string_view> names) {
    // Climbs from the parent and matches names from the last to the first. For `a/b/c` the object
    // is `c`, so `b` must turn up before `a`. The climb stops at `root`, whose own name never
    // counts.
    const Object* at = object.parent();
    size_t left = names.size();
    while (left > 0 && at && at != &root) {
        if (at->name == names[left - 1]) --left;
        at = at->parent();
    }
    return left == 0;
}

void Gather(Object& at, std::string_view name, std::vector<Object*>& found) {
    for (Object* child : at.children()) {
        // A hidden child is skipped with its whole subtree, so what is found is shown all the way
        // up to the root.
        if (!child->active()) continue;
        if (child->name == name) found.push_back(child);
        Gather(*child, name, found);
    }
}

// The shown object of that path, highest first and then furthest left.
Object* Locate(Object& root, std::string_view path) {
    std::vector<std::string_view> names;
    for (const auto part : std::views::split(path, '/')) names.emplace_back(part.begin(), part.end());
    if (names.empty()) return nullptr;
    std::vector<Object*> found;
    Gather(root, names.back(), found);
    const std::span<const std::string_view> above(names.data(), names.size() - 1);
    std::erase_if(found, [&](const Object* object) { return !Below(*object, root, above); });
    if (found.empty()) return nullptr;
    return *std::ranges::min_element(found, {}, [](Object* object) {
        const Rect rect = RectOf(*object).WorldRect();
        // The top edge is negated so that the highest comes first, and rounded so that a tiny
        // difference does not split a row: tops of 700.2 and 699.8 both give -700, and the left
        // edge decides.
        return std::pair(-std::round(rect.max.y), rect.min.x);
    });
}

}  // namespace

Page* OpenPopUp() {
    UIAssistant& ui = UIAssistant::main();
    const Object* front = &ui.LayerOf(SafeAreaType::front_safe_area);
    const Object* canvas = &ui.LayerOf(SafeAreaType::main);
    for (const auto& [name, page] : ui.pages()) {
        // The tutorial page asks this every frame to know whether to hide its layout, so a
        // tutorial page must not count as a pop-up itself.
        if (!page || !page->IsOpen() || dynamic_cast<const TutorialPage*>(page.get())) continue;
        if (const Object* layer = page->object().parent(); layer == front || layer == canvas)
            return page.get();
    }
    return nullptr;
}

bool TourCanStart() {
    return !OpenPageNamed("LoadingPage") && Opened("Hud") && Opened("MainMenu") && !OpenPopUp();
}

std::vector<Ref<Object>> Spot::Find() const {
    Page* owner = OpenPageNamed(page);
    if (!owner) return {};
    std::vector<Ref<Object>> objects;
    for (const std::string& path : paths) {
        Object* object = Locate(owner->object(), path);
        if (!object) return {};
        objects.emplace_back(object);
    }
    return objects;
}

void TourController::Setup(TutorialPage& page) {
    step_ = 0;
    pointing_ = false;
    // A fold-out left open, such as the menu's bubble, would lie over what the tour points at.
    UIAssistant::main().onfold.Raise();
    page.ShowTitle(tour().title);
    page.RunStep(Show(&page, 0));
}

void TourController::OnNext(TutorialPage& page) {
    if (!pointing_) return;
    // Cleared before the next step is started, so a second event during its waits is dropped by
    // the check above. With three steps, `step_` goes 0, 1, 2, and the event after that ends the
    // tour.
    pointing_ = false;
    if (step_ + 1 >= static_cast<int>(tour().steps.size())) {
        page.End();
        return;
    }
    ++step_;
    page.RunStep(Show(&page, step_));
}

void TourController::Exit(TutorialPage&) {
    pointing_ = false;
    // The page may close in the middle of a step, when no later Show would give the held controls
    // back.
    Release();
    for (const std::string& name : tour().closes) {
        if (Page* open = OpenPageNamed(name)) UIAssistant::main().Close(*open);
    }
}

Routine TourController::Show(Ref<TutorialPage> page, int index) {
    Release();
    page->ClearStep();
    // This reference is used after every wait below, so the object that tour() returns must
    // outlive the routine.
    const TourStep& step = tour().steps.at(index);
    if (step.before) step.before();
    if (step.delay > 0) co_await Seconds(step.delay);
    if (!step.wait_for.empty()) {
        co_await UntilOrTimeout([name = step.wait_for] { return Opened(name); }, kTourPageWait);
        // The wait ends on the timeout too, so the page is checked again.
        if (!Opened(step.wait_for)) {
            LogInfo("The tour found no {}", step.wait_for);
            page->End();
            co_return;
        }
    }
    if (step.prepare) step.prepare();
    if (step.settle > 0) co_await Seconds(step.settle);
    // The page that has just opened, or the tab just chosen, is laid out by the next frame.
    co_await NextFrame();
    const std::vector<Ref<Object>> target = step.target.Find();
    if (target.empty()) {
        // A list without a cell to point at.
        LogInfo("The tour found nothing to point at on {}", step.target.page);
        page->End();
        co_return;
    }
    page->BringToFront();
    // Unlike the target, a second spot that is not found is left out and the tour goes on.
    if (const std::vector<Ref<Object>> beside = step.beside.Find(); !beside.empty()) {
        for (const Ref<Object>& object : beside) {
            for (Control* control : object->GetAllInChildren<Control>()) {
                held_.emplace_back(control);
                control->set_interactable(false);
            }
        }
        page->Highlight(TutorialPage::Frame::sub, beside);
        if (!step.beside_phrase.empty())
            page->Explain(TutorialPage::Frame::sub, step.beside_phrase, step.beside_arrow);
    }
    page->Highlight(TutorialPage::Frame::main, target);
    page->Explain(TutorialPage::Frame::main, step.phrase, step.arrow);
    // Highlight ends the tour when it cannot track its controls, so the step listens only if the
    // page is still open.
    pointing_ = page->IsOpen();
}

void TourController::Release() {
    // The list is emptied as it is taken, so a repeated call, as from Exit after Show, does
    // nothing.
    for (const Ref<Control>& control : std::exchange(held_, {})) {
        if (control) control->set_interactable(true);
    }
}

}  // namespace ember
