/*
 * Keeps the figures on the power-saving cover: what each item gained or lost, the stage and the
 * elapsed time. While the page is bound, ItemCounter's signal brings each change to Refresh, which
 * adds it to inventory_ and hands the list only the ids; a cell then asks the page for its sum
 * through Collected. PreBind starts the sums and the clock afresh, Open starts the repeating timer
 * and Unbind stops it.
 */
#include "game/social/power_saving/power_saving_page.h"

#include <algorithm>

#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/data/rows/stage_rows.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

const ComponentClass<PowerSavingPage> kClass;

// Flags that the shop sets, not earnings.
bool IsShown(ItemID id) {
    return id != ItemID::remove_ads && id != ItemID::auto_ufo && id != ItemID::remove_buff_ads;
}

class PowerSavingCell final : public Cell<ItemID> {
    void UpdateContent(const ItemID& id) override {
        img_icon->set_sprite(AtlasAssistant::GetIcon(NameOf(id)));
        txt_count->set_text(ItemCounter::Count(id, Context<PowerSavingPage>().Collected(id)));
    }

    Field<Image> img_icon{this, "img_icon"};
    Field<Text> txt_count{this, "txt_count"};
};

const ComponentClass<PowerSavingCell> kCell;

}  // namespace

double PowerSavingPage::Collected(ItemID id) const {
    const auto found = std::ranges::find(inventory_, id, &std::pair<ItemID, double>::first);
    return found == inventory_.end() ? 0 : found->second;
}

std::string PowerSavingPage::ElapsedText(Ticks elapsed) {
    // A negative span, as after a clock that moved back, shows as 00:00, and parts of a second are
    // dropped. With 3725 seconds, hours is 1, the minutes are 62 % 60 = 2 and the seconds 5, so
    // the text is "01:02:05".
    const Ticks seconds = std::max<Ticks>(0, elapsed) / kTicksPerSecond;
    const Ticks hours = seconds / 3600;
    if (hours == 0) return Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
    return Format("{0:00}:{1:00}:{2:00}", hours, seconds / 60 % 60, seconds % 60);
}

void PowerSavingPage::PreBind() {
    inventory_.clear();
    scroll->SetItems(std::vector<ItemID>());
    scroll->JumpTo(0);
    slr_unlock->set_value(0);
    start_ticks_ = TrueTime::Now();
    // Must follow the new start_ticks_, or the text would still count from the previous opening.
    RefreshTimer();
}

void PowerSavingPage::Open() {
    Page::Open();
    // Once the page is active, or the routine would end with it still hidden.
    Restart(timer_, Every(1, [this] { RefreshTimer(); }));
}

void PowerSavingPage::Bind() {
    disposer +=
        ItemCounter::refresh_inventory.Subscribe([this](ItemID id, double change) { Refresh(id, change); });
    disposer += slr_unlock->released.Subscribe([this](double value) { OnCompleteSlider(value); });
}

void PowerSavingPage::Unbind() {
    timer_.Stop();
    Page::Unbind();
}

void PowerSavingPage::Refresh(ItemID id, double change) {
    if (!IsShown(id)) return;
    const auto found = std::ranges::find(inventory_, id, &std::pair<ItemID, double>::first);
    if (found == inventory_.end()) {
        inventory_.emplace_back(id, change);
    } else {
        // An entry stays once it is made: +5 and then -5 leaves the item listed with 0.
        found->second += change;
    }
    std::vector<ItemID> ids;
    for (const auto& [item, amount] : inventory_) ids.push_back(item);
    scroll->SetItems(std::move(ids));
    scroll->JumpTo(0);
    RefreshStage();
}

void PowerSavingPage::RefreshStage() {
    const StageSettingDesign* stage = StageSettingDesign::selected;
    if (!stage) return;
    const StageChapterDesign* chapter = ChartAssistant::main().stage_chapter.Find(stage->chapter_id);
    // A chapter that the chart does not hold is shown under world 0.
    const int world = chapter ? chapter->world_id : 0;
    CurrentUser& user = CurrentUser::main();
    txt_stage->set_text(Format(
        "{0}  {1}  {2}  {3}", Phrase(Format("world/{0}/name", world)),
        Phrase(Format("chapter/{0}/name", stage->chapter_id)), Phrase("stage/num_stage", user.stage_number()),
        Format("{0:00}/{1}", user.round(), AbilityAssistant::main().MaxRoundInStage())));
}

void PowerSavingPage::RefreshTimer() {
    txt_timer->set_text(ElapsedText(TrueTime::Now() - start_ticks_));
}

void PowerSavingPage::OnCompleteSlider(double value) {
    // At 0.94 the slider springs back to 0 and the cover stays; at 0.95 it closes.
    if (value < kUnlockValue) {
        slr_unlock->set_value(0);
        return;
    }
    UIAssistant::main().Close(*this);
}

}  // namespace ember
