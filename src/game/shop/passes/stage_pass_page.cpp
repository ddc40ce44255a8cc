/*
 * Runs the pass page: its tabs, the ladder of steps, the purchase button and the claims. A chosen
 * tab goes through ShowTab, which fills the whole page from PassKinds and StepsOf. After that a
 * timer keeps the dots, progress, price and rows current, and a delivered purchase reopens the
 * tab. Show must be the way in, as it applies the daily resets before anything is drawn.
 */
#include "game/shop/passes/stage_pass_page.h"

#include "game/core/project.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/server/current_user.h"
#include "game/server/daily_resets.h"
#include "game/server/online.h"
#include "game/shop/passes/pass_claims.h"
#include "game/shop/products/product.h"
#include "game/shop/purchase/purchase_page.h"
#include "game/shop/purchase/store_assistant.h"

namespace ember {
namespace {

const ComponentClass<StagePassPage> kClass;

constexpr double kRedDotSeconds = 1;

std::string ProductIdOf(PassType type) {
    const PassListDesign* product = ChartAssistant::main().pass_list.Find(type);
    return product ? Online::ProductID(product->id_google, product->id_apple) : std::string();
}

}  // namespace

void StagePassPage::Show() {
    CurrentUser& user = CurrentUser::main();
    // Both resets come before the page opens, so that its first drawing does not use yesterday's
    // flags and counts.
    DailyPlayTimePassReset(user);
    DailyKillCountPassReset(user);
    OpenPage<StagePassPage>(SafeAreaType::front_safe_area);
}

void StagePassPage::Bind() {
    // The day the page belongs to; RefreshRedDot compares against it to notice a new one.
    opend_ticks_ = TrueTime::NowLocal();
    disposer += menu->chosen.Subscribe([this](int index) { ShowTab(index); });
    disposer += OnClick(btn_purchase, [this] { OnClickPurchase(); });
    disposer += StoreAssistant::main().delivered.Subscribe([this](const std::string&) { Refresh(); });
}

void StagePassPage::AfterBind() {
    menu->Reopen();
}

void StagePassPage::OnEnable() {
    Page::OnEnable();
    Start(Every(kRedDotSeconds, [this] { RefreshRedDot(); }));
}

void StagePassPage::Refresh() {
    if (IsOpen()) menu->Reopen();
}

PassType StagePassPage::CurrentType() const {
    const auto& kinds = PassKinds();
    const int index = menu->current();
    // An index outside the table counts as the first pass, so callers need no check of their own.
    return index >= 0 && index < static_cast<int>(kinds.size()) ? kinds[index].type : kinds.front().type;
}

void StagePassPage::ShowTab(int index) {
    const PassType type = PassKinds().at(index).type;
    txt_descript->set_text(Phrase(Format("UI/pass/{0}/msg1", static_cast<int>(type))));
    ShowProduct(type);
    ShowMission(type);
    std::vector<PassStepRef> steps;
    // Only type and id go to the list; the cell looks the record up when it draws.
    for (const PassItem* step : StepsOf(type)) steps.push_back({type, step->id});
    scroll->SetItems(std::move(steps));
    scroll->JumpTo(0);
    RefreshRedDot();
}

// A product that the store does not list cannot be bought, and shows no price.
void StagePassPage::ShowProduct(PassType type) {
    const bool bought = CurrentUser::main()[type];
    btn_purchase->SetVisible(!bought);
    owned->SetActive(bought);
    const std::optional<std::string> price = StorePriceText(ProductIdOf(type));
    txt_price->set_text(price.value_or("-"));
    // The button is also held back while another purchase is running. The timer calls this again,
    // so it comes back once that ends or the store lists the product.
    btn_purchase->set_interactable(price.has_value() && !Online::main().purchasing());
}

void StagePassPage::ShowMission(PassType type) {
    switch (type) {
        case PassType::play_time:
            txt_mission->set_text(Format("{0}:\n{1}", Phrase("UI/playtime_title"),
                                         Phrase("pass/500/mission", ProgressOf(type))));
            break;
        case PassType::kill_count:
            txt_mission->set_text(
                Format("{0}:\n{1}", Phrase("ui/sp_stage/popup/mon_kill"), ProgressOf(type)));
            break;
        // A chapter pass leaves the old text in place, which does no harm because the line is
        // hidden below.
        default:
            break;
    }
    txt_mission->SetVisible(KindOf(type).daily);
}

void StagePassPage::OnRewardClicked(const PassStepRef& step, PassRewardType track) {
    // An advertisement may outlast the page, so the callback holds a Ref and tests it before use,
    // then asks whether the page is still open.
    ClaimPassReward(step.type, step.id, track, [page = Ref(this)] {
        if (page && page->IsOpen()) page->scroll->Refresh();
    });
    // Shows an immediate claim at once; the advertisement's payment comes later and is drawn by
    // the callback.
    scroll->Refresh();
}

void StagePassPage::OnClickPurchase() {
    const PassType type = CurrentType();
    // A tap can arrive before the button is hidden for a pass just bought.
    if (CurrentUser::main()[type]) return;
    PurchasePage::ShowPass(type);
}

void StagePassPage::RefreshRedDot() {
    if (!IsOpen()) return;
    if (TrueTime::IsNextDay(opend_ticks_)) Close();
    const auto& kinds = PassKinds();
    const auto tabs = menu->object().children();
    // Stops at the shorter of table and tab strip, so a difference in length reads past neither.
    for (size_t index = 0; index < kinds.size() && index < tabs.size(); ++index) {
        tabs[index]->Find("red_dot")->SetActive(HasClaimableStep(kinds[index].type));
    }
    // Today's minutes and kills go on growing while the page is open, and open further steps.
    const PassType type = CurrentType();
    ShowMission(type);
    ShowProduct(type);
    // The rows are refreshed where they stand. Going through ShowTab would jump the list back to
    // the top every second.
    scroll->Refresh();
}

}  // namespace ember
