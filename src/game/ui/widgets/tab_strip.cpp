/*
 * Turns a change of the toggle group's selection into dimmed titles, a switched view and the
 * `chosen` signal. Choose only tells the group; the work happens in Show, which the group's signal
 * calls, so taps and code take the same path.
 */
#include "game/ui/widgets/tab_strip.h"

#include "engine/scene/template_node.h"
#include "engine/scene/template_registry.h"

namespace ember {
namespace {

const ComponentClass<TabStrip> kClass;

constexpr double kDimmedTitle = 0.5;

}  // namespace

void TabStrip::OnLoad(const TemplateNode& node) {
    views_name_ = node.Text("views");
    current_ = node.Integer("first");
    on_selection_ = group_->selection_changed.Subscribe([this](int index) { Show(index); });
}

void TabStrip::Choose(int index) {
    group_->Select(index);
}

std::optional<int> TabStrip::IndexOf(std::string_view name) const {
    const auto& tabs = group_->toggles();
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]->object().name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::string TabStrip::NameOf(int index) const {
    // Throws std::out_of_range for an index without a tab, where IndexOf answers with nothing.
    return group_->toggles().at(index)->object().name;
}

void TabStrip::Show(int index) {
    // Stored before `chosen` is raised, so a subscriber that asks current() gets the new tab.
    current_ = index;
    for (const Toggle* tab : group_->toggles()) {
        if (Object* title = tab->object().Find("txt_label")) title->opacity = tab->is_on() ? 1 : kDimmedTitle;
    }
    if (!views_name_.empty()) {
        const Ref<Object> views = object().parent()->Find(views_name_);
        // The old view goes first, so that what it gives back is there for the new one.
        for (Object* view : views->children()) view->SetActive(false);
        // The index is not checked against the views, so there must be one for every tab.
        views->children()[index]->SetActive(true);
    }
    chosen.Raise(index);
}

}  // namespace ember
