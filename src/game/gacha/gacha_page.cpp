/*
 * Shows the chosen summon track and passes the player's clicks on to the GachaController. Choosing
 * a tab, a change of the user's data or a change of language refreshes the controls, while a timer
 * keeps the free draw's countdown and the red dots current. The handlers read track() when they
 * run, so they act on the tab that is open then.
 */
#include "game/gacha/gacha_page.h"

#include "game/core/localization_assistant.h"
#include "game/gacha/entry.h"
#include "game/gacha/gacha_controller.h"
#include "game/gacha/levels/gacha_exp_reward_page.h"
#include "game/gacha/rates/gacha_information_page.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<GachaPage> kClass;

constexpr double kTimerSeconds = 0.5;

}  // namespace

void OpenGacha() {
    OpenPage<GachaPage>(SafeAreaType::front_safe_area);
}

void OpenGacha(GachaCategory tab) {
    OpenPage<GachaPage>(SafeAreaType::front_safe_area, [tab](GachaPage& page) { page.ShowTrack(tab); });
}

void GachaPage::Bind() {
    GachaController& summons = Resolve<GachaController>();
    disposer += menu->chosen.Subscribe([this](int) {
        Refresh();
        // The level bar is set here and not in Refresh. A refresh during a summon thus leaves the
        // old level standing until completed makes the bar rise from it.
        level_bar->Show(track().item());
    });
    disposer +=
        draws->clicked.Subscribe([&summons](const GachaRequest& request) { summons.Summon(request); });
    disposer += OnClick(btn_ads, [this, &summons] { summons.Summon(GachaRequest::Ads(track())); });
    disposer += OnClick(btn_rate_information, [this] { GachaInformationPage::Show(track()); });
    disposer += OnClick(btn_exp_reward, [this] { GachaExpRewardPage::Show(track()); });
    disposer += summons.completed.Subscribe([this](int before) { level_bar->Rise(track().item(), before); });
    disposer += CurrentUser::main().refreshed.Subscribe([this] { Refresh(); });
    disposer += LocalizationAssistant::main().refresh.Subscribe([this] { Refresh(); });
}

void GachaPage::OnEnable() {
    // A cooldown runs out without any signal, so the button and its countdown are polled twice a
    // second.
    Start(Every(kTimerSeconds, [this] { RefreshFreeDraws(); }));
}

void GachaPage::Refresh() {
    wallet->Show(track());
    draws->Show(track());
    RefreshFreeDraws();
}

void GachaPage::RefreshFreeDraws() {
    const GachaItem& item = track().item();
    const bool ready = !item.schedule().IsPlaying();
    btn_ads->set_interactable(ready);
    ads_dot->SetActive(ready);
    txt_ads_count->set_text(Phrase("gacha/summon_count", item.ads_design().reward_count));
    txt_ads_price->set_text(ready ? Phrase("UI/gacha/ad_btn") : item.schedule().GetTimer());
    exp_reward_dot->SetActive(item.next_reward() != nullptr);

    for (const GachaTrack& each : GachaTrack::All()) {
        // The tabs are found by position, so the menu's children have to keep the order of
        // GachaCategory: weapon is child 0 and pendant is child 3.
        const Object* tab = menu->object().children()[static_cast<int>(each.category)];
        tab->Find("red_dot")->SetActive(each.HasSomethingToTake());
    }
}

}  // namespace ember
