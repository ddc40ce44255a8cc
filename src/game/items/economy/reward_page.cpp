/*
 * Runs a result page from locked to closable: PreBind blocks both ways out, OpenComplete starts
 * the controller's Setup, and Reveal waits for that work before it rolls in the lines and unlocks
 * the page.
 */
#include "game/items/economy/reward_page.h"

namespace ember {
namespace {

const ComponentClass<RewardPage> kClass;

}  // namespace

void RewardPage::PreBind() {
    btn_bg_close->set_interactable(false);
    btn_close->SetVisible(false);
    const std::string icon = controller().SuspenseIcon();
    spinner->SetActive(icon.empty());
    suspense->SetActive(!icon.empty());
    if (!icon.empty()) img_suspense->set_sprite(AtlasAssistant::GetIcon(icon));
    scroll->Clear();
}

void RewardPage::OpenComplete() {
    Start(Reveal(UIAssistant::main().Start(controller().Setup())));
}

Routine RewardPage::Reveal(RoutineHandle working) {
    co_await working;
    spinner->SetActive(false);
    suspense->SetActive(false);
    // Setup has ended here, so the result can be copied; an empty one unlocks the page at once.
    co_await RollInLines(*scroll, Rewards(controller().result));
    btn_bg_close->set_interactable(true);
    btn_close->SetVisible(true);
}

}  // namespace ember
