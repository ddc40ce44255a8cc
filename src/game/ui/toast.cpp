/*
 * Shows short messages and changes of power as pooled effects on the front layer. Both Show
 * functions take an effect through EmitInFront, fill in its fields and then play it; with no UI
 * they do nothing.
 */
#include "game/ui/toast.h"

#include <algorithm>

#include "game/core/effect.h"
#include "game/core/pool_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

struct ToastEffect final : AnimationEffect {
    Field<Text> txt_message{this, "txt_message"};
};

struct PowerToastEffect final : AnimationEffect {
    Field<Text> txt_power{this, "txt_power"};
    Field<Image> img_arrow_up{this, "img_arrow_up"};
    Field<Image> img_arrow_down{this, "img_arrow_down"};
    Field<Text> txt_difference{this, "txt_difference"};
};

// The names are given because they differ from the type names; EmitInFront asks the pool for the
// same ones.
const ComponentClass<ToastEffect> kToastClass{"Toast"};
const ComponentClass<PowerToastEffect> kPowerToastClass{"PowerToast"};

// Above the title ribbon of the tallest dialog, which a purchase opens while the power rises; with no dialog
// open, on the seam of the fight and the panel, clear of the stage, the boss's gauge and the fighters.
constexpr Vec2 kPowerToastOverDialog(0, 720);
constexpr Vec2 kPowerToastOnSeam(0, -48);

// Looks only at the front layer. Page hides itself when its closing clip has ended, so a dialog
// that is still closing counts as open.
bool DialogOpen() {
    const Object& front = UIAssistant::main().LayerOf(SafeAreaType::front_safe_area);
    return std::ranges::any_of(front.GetAllInChildren<Page>(),
                               [](const Page* page) { return page->object().active(); });
}

// Returns null while there is no UI, so callers must check before they touch the effect.
template <class T>
T* EmitInFront(const std::string& name) {
    if (!UIAssistant::Exists()) return nullptr;
    return PoolAssistant::main().Emit<T>(name, UIAssistant::main().LayerOf(SafeAreaType::front_safe_area));
}

}  // namespace

void Toast::Show(double y, const std::string& message) {
    auto* toast = EmitInFront<ToastEffect>("Toast");
    if (!toast) return;
    // `y` is a height in world coordinates; the toast is always centred at x = 0.
    toast->object().SetWorldPosition({0, y});
    toast->txt_message->set_text(message);
    toast->Play();
}

void PowerToast::Show(int before, int after) {
    auto* toast = EmitInFront<PowerToastEffect>("PowerToast");
    if (!toast) return;
    // Set on every call, since a pooled effect may come back with the place, arrows and colour of
    // its last use.
    RectOf(*toast).set_anchored_position(DialogOpen() ? kPowerToastOverDialog : kPowerToastOnSeam);
    toast->txt_power->set_text(Format("POWER {0}", CoinConverter::Convert(after)));
    // Two strict comparisons, so equal values show neither arrow.
    toast->img_arrow_up->SetVisible(before < after);
    toast->img_arrow_down->SetVisible(after < before);
    // Subtracted as double, since the difference of two ints may not fit in an int. From 1000 to
    // 900 it is -100, shown in red with the down arrow.
    toast->txt_difference->set_text(CoinConverter::Convert(static_cast<double>(after) - before));
    toast->txt_difference->color = before < after ? Color{0, 1, 0} : Color{1, 0, 0};
    toast->Play();
}

}  // namespace ember
