/*
 * Draws one row of the mech costume list and sends its clicks to the ZodoCostumeController found
 * around it. The controller answers whether anything changed, and the row plays its bump on a yes.
 * The new state is drawn through the player's refresh signal, not by the click handlers, so other
 * rows, such as the costume worn until now, follow as well.
 */
#include "engine/animation/clip_player.h"
#include "engine/canvas/widgets.h"
#include "game/core/localization_assistant.h"
#include "game/growth/hangar/costumes/zodo_costume_controller.h"
#include "game/growth/hangar/costumes/zodo_costume_steps.h"
#include "game/items/economy/price_label.h"
#include "game/items/zodo_items.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

// One mech costume: its picture, which opens it big, its name and level, its bonus, and the buttons that the
// costume allows: buy it while it is not owned, then level it, and wear it while another is worn. Without the
// whole mech the buttons stay, greyed, and there is no wearing.
class ZodoCostumeCell final : public Cell<ZodoCostumeID> {
    // Sets up the subscriptions once for the cell, not for each costume it shows. The handlers
    // therefore ask item() at the click, which gives the costume that the cell holds by then.
    void Initialize() override {
        // Counters change while the tab is hidden too; a hidden row is drawn when it is shown again.
        subscriptions += CurrentUser::main().refreshed.Subscribe([this] {
            if (object().active()) Redraw();
        });
        subscriptions += LocalizationAssistant::main().refresh.Subscribe([this] {
            if (object().active()) Redraw();
        });
        subscriptions +=
            OnClick(btn_search, [this] { Context<ZodoCostumeController>().OnSearchClicked(item()); });
        subscriptions +=
            OnClick(btn_equip, [this] { Bump(Context<ZodoCostumeController>().OnEquipClicked(item())); });
        subscriptions += OnClick(
            btn_purchase, [this] { Bump(Context<ZodoCostumeController>().OnPurchaseClicked(item())); });
        subscriptions +=
            OnClick(btn_levelup, [this] { Bump(Context<ZodoCostumeController>().OnLevelupClicked(item())); });
    }

    // Sets each part anew for either state, because the same cell may have shown another costume,
    // or this one before it was bought.
    void UpdateContent(const ZodoCostumeID& id) override {
        const ZodoCostumeItem& costume = CurrentUser::main()[id];
        const bool owned = costume.retention();
        const bool usable = ZodoCostumesUsable();
        const int level = costume.level();

        // Level 3 gives Lv.3 before the name; at 0 or below the name stands alone.
        txt_name->set_text(level <= 0 ? costume.name() : Format("Lv.{0} {1}", level, costume.name()));
        img_bg_on->SetVisible(owned);
        img_bg_off->SetVisible(!owned);
        // The id is padded to two digits, so costume 5 takes zodo_05. Both images get the picture,
        // and ownership decides which one is seen.
        const Sprite* picture = AtlasAssistant::GetThumbnail(Format("zodo_{0:00}", static_cast<int>(id)));
        img_icon_on->set_sprite(picture);
        img_icon_off->set_sprite(picture);
        img_icon_on->SetVisible(owned);
        img_icon_off->SetVisible(!owned);
        img_glow->SetVisible(owned);
        txt_ability->set_text(Format("<color=#FBDB00>{0}</color>   <color=#FFFFFF>{1}</color>",
                                     costume.GetAbilityName(), costume.GetAbilityText()));

        const bool worn = CurrentUser::main().zodo_costume_id() == static_cast<int>(id);
        img_equip->SetActive(owned && worn);
        // Needs all three: owned, the mech usable, and another costume worn. While the mech is not
        // usable the button is hidden, not greyed.
        btn_equip->SetVisible(owned && usable && !worn);

        btn_purchase->SetVisible(!owned);
        // The purchase price is asked for only while the costume can still be bought. After that
        // the level button takes over, so the two are never seen together.
        if (!owned) {
            const Price price = ZodoCostumePurchasePrice(id);
            price_purchase->Show(price.item, price.amount);
            // The price stays readable when the purchase is not possible; just the button is
            // disabled.
            btn_purchase->set_interactable(CanBuyZodoCostume(id));
        }

        btn_levelup->SetVisible(owned);
        if (owned) {
            const bool last = costume.is_max_level();
            // At the last level there is no next price, so a phrase takes its place and
            // ZodoCostumeLevelPrice is not called.
            if (last) {
                price_levelup->ShowText(Phrase("UI/weapon/popup/stat/btn_lvup_complete"));
            } else {
                const Price price = ZodoCostumeLevelPrice(id);
                price_levelup->Show(price.item, price.amount);
            }
            // The label names the step: (+1) while a level is left, (MAX) at the last one.
            txt_levelup->set_text(Phrase("ui/zodo/tab/stat") + (last ? " (MAX)" : " (+1)"));
            btn_levelup->set_interactable(CanLevelUpZodoCostume(id));
        }
    }

    // Takes the controller's answer directly, so a refused click plays nothing.
    void Bump(bool changed) {
        if (changed) clips->Play("bump");
    }

    Field<Text> txt_name{this, "txt_name"};
    Field<Image> img_bg_on{this, "img_bg_on"};
    Field<Image> img_bg_off{this, "img_bg_off"};
    Field<Image> img_glow{this, "img_glow"};
    Field<Image> img_icon_on{this, "img_icon_on"};
    Field<Image> img_icon_off{this, "img_icon_off"};
    Field<Object> img_equip{this, "img_equip"};
    Field<Text> txt_ability{this, "txt_ability"};
    Field<Button> btn_search{this, "btn_search"};
    Field<Button> btn_equip{this, "btn_equip"};
    Field<Button> btn_purchase{this, "btn_purchase"};
    // Shares its path with btn_purchase: the button and its price label are two components of one
    // object. The level button below is built the same way.
    Field<PriceLabel> price_purchase{this, "btn_purchase"};
    Field<Button> btn_levelup{this, "btn_levelup"};
    Field<PriceLabel> price_levelup{this, "btn_levelup"};
    Field<Text> txt_levelup{this, "btn_levelup/txt_levelup"};
    Field<ClipPlayer> clips{this, ""};
};

const ComponentClass<ZodoCostumeCell> kClass;

}  // namespace
}  // namespace ember
