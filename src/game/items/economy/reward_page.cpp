#include "game/items/economy/reward_page.h"

#include "game/core/audio_assistant.h"

namespace ember {
namespace {

const ComponentClass<RewardPage> kClass;

constexpr double kLineSeconds = 0.025;

}  // namespace

void RewardPage::PreBind() {
    btn_bgClose->set_interactable(false);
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
    if (!controller().result.empty()) PlaySound("box_open");
    Rewards shown;
    for (const RewardItem& line : Rewards(controller().result)) {
        shown.push_back(line);
        scroll->SetItems(shown);
        scroll->ScrollTo(scroll->count(), kLineSeconds, 0.5);
        co_await Seconds(kLineSeconds);
    }
    btn_bgClose->set_interactable(true);
    btn_close->SetVisible(true);
}

}  // namespace ember
