/*
 * Runs the art tab: a kind chosen in the menu redraws the prices, the lock and the grid, and a
 * tapped draw button starts a coroutine that plays the effect page and then opens the reward page,
 * where the draw is made and paid for. The menu, prices, lock and grid follow category_.
 * RefreshButton has to come after Refresh, because Refresh may turn on the buttons that
 * RefreshButton turns off for a locked kind.
 */
#include "game/growth/arts/art_controller.h"

#include "base/scope_guard.h"
#include "engine/canvas/pointer.h"
#include "game/growth/arts/art_effect_page.h"
#include "game/growth/arts/art_reward_page.h"
#include "game/growth/upgrade_page.h"
#include "game/hud/entry.h"

namespace ember {
namespace {

const ComponentClass<ArtController> kClass;

}  // namespace

void ArtController::OnEnable() {
    // A draw that a change of scene cut short leaves nothing blocked.
    drawing_ = 0;
    group->interactable = true;
    disposer +=
        menu->chosen.Subscribe([this](int index) { OnValueChangedArt(static_cast<ArtCategory>(index)); });
    disposer += purchase->clicked.Subscribe([this](int count) { OnClickPurchase(count); });
    disposer += OnClick(btn_detail, [] { OpenAbilityDetail(AbilitySource::art); });
    if (UpgradePage* page = object().GetInParents<UpgradePage>()) {
        disposer += page->expander->resized.Subscribe([this] { ReSizeScroll(); });
    }
    // Comes after the subscription to chosen, so that a signal raised by this call is not missed.
    menu->Choose(static_cast<int>(category_));
}

void ArtController::OnDisable() {
    disposer.Clear();
}

void ArtController::RequiredLocalizationKeys() {
    Refresh();
    RefreshButton();
    scroll->Refresh();
}

void ArtController::ReSizeScroll() {
    UpdateLayouts();
    scroll->Refresh();
}

void ArtController::Refresh() {
    purchase->Show(category_, "MAX");
}

void ArtController::RefreshButton() {
    // The high-quality kind opens when every ordinary art is at its maximum.
    const bool open = ArtKindUnlocked(category_);
    locked->SetActive(!open);
    if (!open) purchase->Disable();
}

void ArtController::OnValueChangedArt(ArtCategory category) {
    category_ = category;
    Refresh();
    RefreshButton();
    ShowArts(true);
}

void ArtController::ShowArts(bool jump) {
    std::vector<ArtItem*> owned = ArtsOf(category_);
    // ArtsOf also returns records still at level 0, which are not owned yet.
    std::erase_if(owned, [](const ArtItem* art) { return art->level() <= 0; });
    // The masterpieces may still be locked, so their empty grid asks for no draw.
    txt_empty->key = IsHighQuality(category_) ? "arts/empty_hq" : "arts/empty";
    txt_empty->UpdateLabel();
    scroll->SetItems(std::move(owned));
    if (jump) scroll->JumpTo(0);
}

void ArtController::OnClickPurchase(int gacha_count) {
    Project::on_complete_tutorial.Raise();
    if (gacha_count <= 0 || !ArtKindUnlocked(category_)) return;
    // This checks the full count asked for; DrawArts later charges only for the draws that it
    // makes.
    if (!CheckPrices({ArtDrawPrice(category_, gacha_count)})) return;
    group->interactable = false;
    Start(GetProbabilityArt(category_, gacha_count));
}

Routine ArtController::GetProbabilityArt(ArtCategory category, int gacha_count) {
    ++drawing_;
    // A counter, not a flag: the reward page can start another draw while this routine still waits
    // for that page to close. With two under way, the first to end takes drawing_ from 2 to 1 and
    // the group stays blocked.
    const ScopeGuard done([this] {
        if (--drawing_ <= 0) group->interactable = true;
    });
    co_await UntilClosed(ArtEffectPage::Play(category));
    const Ref<ArtRewardPage> reward =
        ArtRewardPage::OpenFor(category, gacha_count, [this](int count) { OnClickPurchase(count); });
    co_await UntilClosed(reward);
    // The draw may have finished the ordinary arts, so the lock is redrawn along with the grid and
    // prices.
    ShowArts(false);
    Refresh();
    RefreshButton();
}

}  // namespace ember
