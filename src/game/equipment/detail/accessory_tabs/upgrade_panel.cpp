/*
 * Shows the chance and cost of an accessory's upgrade and runs a try on each tap. Show stores the
 * accessory's id, and the click handler looks the accessory up again by it, hands it to TryUpgrade
 * and reports the outcome in a toast at the button's height.
 */
#include "game/equipment/detail/accessory_tabs/upgrade_panel.h"

#include "game/core/atlas_assistant.h"
#include "game/equipment/accessory_upgrades.h"
#include "game/items/accessory_item.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"
#include "game/ui/toast.h"

namespace ember {
namespace {

const ComponentClass<UpgradePanel> kClass;

}  // namespace

void UpgradePanel::OnCreate() {
    clicks_ += OnClick(btn_upgrade, [this] { OnClickUpgrade(); });
}

void UpgradePanel::Show(const AccessoryItem& accessory) {
    accessory_id_ = accessory.id;
    // Null when the accessory has no upgrade row; the chance and the prices are then hidden.
    const AccessoryUpgradeDesign* row = accessory.upgrade_design();
    // Truncated, as the table is read: 9550 is 95%.
    txt_success_rate->set_text(
        Format("{0} {1}%", Phrase("acc/upgrade_prob"), row ? row->probability / 100 : 0));
    txt_success_rate->SetVisible(row != nullptr);
    btn_upgrade->set_interactable(CanUpgrade(accessory));
    const bool complete = accessory.IsComplete();
    prices->SetActive(!complete && row);
    txt_upgrade->set_text(Phrase(complete ? "UI/weapon/popup/stat/btn_lvup_complete" : "acc/upgrade"));
    // The row is dereferenced from here on, so a piece without one has to leave first.
    if (complete || !row) return;
    material->Show(static_cast<ItemID>(row->item_id), row->item_count);
    // The spare copy that every try takes.
    copy->ShowText("1");
    Image* picture = copy->object().Find("img_goods")->Get<Image>();
    picture->set_sprite(AtlasAssistant::GetIcon(Format("acc_{0}", accessory.id)));
    // A piece that is not owned appears as a black silhouette.
    picture->color = accessory.retention() ? Color{} : Color{0, 0, 0};
    picture->SetVisible(true);
}

void UpgradePanel::OnClickUpgrade() {
    AccessoryItem& accessory = CurrentUser::main().GetAccessory(accessory_id_);
    const double y = btn_upgrade->object().WorldPosition().y;
    switch (TryUpgrade(accessory)) {
        case UpgradeTry::refused:
            // No toast here, since nothing was tried.
            return;
        case UpgradeTry::succeeded:
            burst->Play();
            // The level is read after the try, so the message names the level just reached.
            return Toast::Show(y, Phrase("acc/upgrade/success", accessory.level()));
        case UpgradeTry::failed:
            return Toast::Show(y, Phrase("acc/upgrade/fail"));
    }
}

}  // namespace ember
