/*
 * Switches a toggle on or off and, when it goes on, turns off the others under the same nearest
 * ToggleGroup. A tap passes through OnPointerClick to SetOn, which stores the state, redraws,
 * switches the others off and only then tells its own listeners. A group keeps no list of members
 * but searches its descendants on each call.
 */
#include "engine/canvas/toggle.h"

#include "engine/canvas/elements.h"

namespace ember {
namespace {

constexpr double kDisabledOpacity = 0.5;

const WidgetElement<Toggle> kElement{"toggle"};

const TemplateAttribute kGroup{"toggle-group", [](Object& object, const TemplateNode& node) {
                                   object.GetOrAdd<ToggleGroup>().allow_switch_off = node.Choice(
                                       "toggle-group", {{"one", false}, {"one-or-none", true}}, false);
                               }};

}  // namespace

void Toggle::SetOn(bool on, bool notify) {
    // The state is stored before any listener runs, so a listener that calls SetOn with the same
    // value ends here instead of recursing.
    if (std::exchange(on_, on) == on) return;
    Redraw();
    const Ref<ToggleGroup> owner = on ? group() : nullptr;
    const std::vector<Toggle*> members = owner ? owner->toggles() : std::vector<Toggle*>();
    for (Toggle* other : members) {
        // Checks on_ each time round, because a listener of the toggle just switched off may have
        // switched this one off too.
        if (other != this && on_) other->SetOn(false, notify);
    }
    // A listener of another toggle may have switched this one back, and has then told of that.
    if (!notify || on_ != on) return;
    changed.Raise(on);
    if (owner && on_) owner->selection_changed.Raise(std::ranges::find(members, this) - members.begin());
}

ToggleGroup* Toggle::group() const {
    return object().GetInParents<ToggleGroup>();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    const ToggleGroup* owner = group();
    // A tap on the lit toggle of a "one" group wants true again, so SetOn changes nothing;
    // `clicked` is raised all the same.
    const bool wanted = !on_ || (owner && !owner->allow_switch_off);
    if (wanted) used.Raise();
    clicked.Raise();
    SetOn(wanted);
}

void Toggle::OnLoad(const TemplateNode& node) {
    // Assigned directly, so loading raises no `changed` and switches no other toggle off.
    on_ = node.Flag("on");
    Control::OnLoad(node);
}

void Toggle::Redraw() {
    for (Object* child : std::vector(object().children().begin(), object().children().end())) {
        if (child->name == "on") child->SetActive(on_);
        if (child->name == "off") child->SetActive(!on_);
    }
    object().pose.opacity = interactable() ? 1 : kDisabledOpacity;
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    auto found = object().GetAllInChildren<Toggle>(true);
    // A toggle below a nested group belongs to that inner group and is dropped here.
    std::erase_if(found, [this](const Toggle* toggle) { return toggle->group() != this; });
    return found;
}

int ToggleGroup::selected() const {
    const std::vector<Toggle*> members = toggles();
    const auto found = std::ranges::find_if(members, &Toggle::is_on);
    return found == members.end() ? -1 : static_cast<int>(found - members.begin());
}

void ToggleGroup::SetAllOff(bool notify) {
    for (Toggle* toggle : toggles()) toggle->SetOn(false, notify);
}

void ToggleGroup::Select(int index) {
    SetAllOff();
    // An index out of range, -1 included, throws here, after all have gone off.
    toggles().at(index)->SetOn(true);
}

}  // namespace ember
