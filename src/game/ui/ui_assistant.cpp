#include "game/ui/ui_assistant.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/template_registry.h"
#include "game/core/pool_assistant.h"
#include "game/ui/title/title_page.h"
#include "game/ui/tutorial/tours.h"
#include "game/ui/tutorial/tutorial_page.h"

namespace ember {
namespace {

const ComponentClass<UIAssistant> kClass;

constexpr double kTutorialGapSeconds = 0.5;
constexpr double kTutorialLeadSeconds = 0.05;

}  // namespace

Routine UIAssistant::SetupAsync() {
    AddUnlockTutorials(tutorials, tutorial_ready);
    TitlePage::Show();
    Start(ShowTutorial());
    co_await NextFrame();
}

Page* UIAssistant::Find(const std::string& class_name) {
    if (const auto known = pages_.find(class_name); known != pages_.end()) return known->second.get();
    Page* page = PoolAssistant::main().Emit<Page>(class_name, *main_canvas);
    if (page) pages_.emplace(class_name, page);
    return page;
}

Page* UIAssistant::FindOpen(const std::string& class_name) const {
    const auto known = pages_.find(class_name);
    return known != pages_.end() && known->second && known->second->IsOpen() ? known->second.get() : nullptr;
}

Page* UIAssistant::Open(const std::string& class_name, OpenOptions options) {
    Page* page = Find(class_name);
    if (!page) {
        LogError("There is no page {}", class_name);
        return nullptr;
    }
    page->FinishClosing();
    if (page->IsOpen() && !options.rebind) return page;

    Object& object = page->object();
    object.SetParent(LayerOf(options.layer));
    if (page->first_sibling) object.SetSiblingIndex(0);
    object.ResetTransform();
    RectOf(object).StretchToParent();

    try {
        if (page->IsBound()) page->Unbind();
        if (options.before_open) options.before_open(*page);
        if (!page->IsBound()) page->SetupBindings();
    } catch (const std::exception& error) {
        LogError("{} cannot open: {}", class_name, error.what());
        page->Close();
        page->Unbind();
        return nullptr;
    }
    if (options.on_closed) page->on_closed_.push_back(std::move(options.on_closed));
    page->Open();
    return page;
}

void UIAssistant::Close(Page& page) {
    if (!page.close_lock) page.Close();
}

void UIAssistant::CloseAll() {
    // A copy, because what runs after a closing may make further pages.
    for (const auto& [name, page] : OrderedMap<std::string, Ref<Page>>(pages_)) {
        if (page && page->IsOpen() && !dynamic_cast<INotRestore*>(page.get()))
            Guarded(name, [&] { page->Close(); });
    }
}

Object& UIAssistant::LayerOf(SafeAreaType layer) const {
    switch (layer) {
        case SafeAreaType::none_safe_area:
            return *none_safe_area;
        case SafeAreaType::hud_safe_area:
            return *hud_safe_area;
        case SafeAreaType::back_safe_area:
            return *back_safe_area;
        case SafeAreaType::middle_safe_area:
            return *middle_safe_area;
        case SafeAreaType::front_safe_area:
            return *front_safe_area;
        default:
            return *main_canvas;
    }
}

bool UIAssistant::TutorialReady(int content) const {
    const auto ready = tutorial_ready.find(content);
    return !tutorials.contains(content) || ready == tutorial_ready.end() || !ready->second || ready->second();
}

Routine UIAssistant::ShowTutorial() {
    while (run_tutorial) {
        // The first in the queue that may come now: on the main screen, with no pop-up over it, and once the
        // player can pay for what it asks. One that waits for the means lets those behind it go first.
        const auto next = std::ranges::find_if(unlock_contents, [this](int id) { return TutorialReady(id); });
        if (next != unlock_contents.end()) {
            const int content = *next;
            unlock_contents.erase(next);
            co_await Seconds(kTutorialLeadSeconds);
            if (tutorials.contains(content) && !TutorialReady(content)) {
                // A pop-up came up meanwhile.
                unlock_contents.push_front(content);
            } else if (tutorials.contains(content)) {
                // A change of scene closes every page, and a tour that it takes away before the player has
                // done anything comes again.
                const Ref<Page> tour = tutorials.at(content)();
                co_await UntilClosed(tour);
                if (const auto* page = dynamic_cast<TutorialPage*>(tour.get()); page && page->interrupted())
                    unlock_contents.push_front(content);
            }
        }
        co_await Seconds(kTutorialGapSeconds);
    }
}

}  // namespace ember
