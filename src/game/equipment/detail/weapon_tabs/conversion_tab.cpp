/*
 * Lets the player choose how many batches of spare copies to convert, and previews the result.
 * Show draws the cards for one batch and sets the selector's range; ShowAmount redraws what
 * depends on the chosen number, both after Show and on each change of the selector. A tap goes
 * through ConvertCopies, and success leads back to Show with the new counts.
 */
#include "game/equipment/detail/weapon_tabs/conversion_tab.h"

#include <algorithm>

#include "game/core/atlas_assistant.h"
#include "game/equipment/conversion.h"
#include "game/items/economy/reward_item.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"
#include "game/ui/toast.h"

namespace ember {
namespace {

const ComponentClass<ConversionTab> kClass;

// The frame of an empty card.
constexpr int kEmptyGrade = 4;
constexpr double kEmptyOpacity = 0.35;

}  // namespace

void ConversionTab::OnCreate() {
    clicks_ += amount->on_value_changed.Subscribe([this](int) { ShowAmount(); });
    clicks_ += OnClick(btn_convert, [this] { OnClickConvert(); });
}

void ConversionTab::Show(const WeaponItem& weapon, bool setup) {
    weapon_id_ = weapon.id;
    const WeaponDesign& row = weapon.weapon_design();
    const int spare = weapon.count();
    for (Object* card : materials->children()) {
        // With 3 spare copies and a mix_count of 5, five cards show and the first three are
        // filled. Cards are told apart by their position among the children.
        const bool filled = card->SiblingIndex() < spare;
        // At least one card stays, even for a row without a batch size.
        card->SetActive(card->SiblingIndex() < std::max(1, row.mix_count));
        Object* frame = card->Find("bg");
        frame->Get<Image>()->set_sprite(
            AtlasAssistant::GetIcon(Format("ui_cell_{0}", filled ? row.grade : kEmptyGrade)));
        // Faded, so that a slot still to fill does not read as a fault.
        frame->opacity = filled ? 1 : kEmptyOpacity;
        card->Find("img_empty")->SetActive(!filled);
        Object* picture = card->Find("img_icon");
        picture->SetActive(filled);
        picture->Get<Image>()->set_sprite(AtlasAssistant::GetIcon(Format("wp_{0}", weapon.id)));
    }
    const char* color = spare < row.mix_count ? "#FF4D5E" : "#FFFFFF";
    txt_material_count->set_text(Format("<color={0}>{1}/{2}</color>", color, spare, row.mix_count));
    // Zero batches will do, since the kind of goods does not depend on the number.
    img_result->set_sprite(
        AtlasAssistant::GetIcon(RewardItem::Goods(ConversionOf(weapon, 0).goods, 0).IconName()));
    if (setup) {
        amount->Setup(ConversionsAvailable(weapon));
    } else {
        // Keeps the player's choice where the new range allows it, unlike Setup, which starts it
        // afresh.
        amount->Limit(ConversionsAvailable(weapon));
    }
    ShowAmount();
}

void ConversionTab::ShowAmount() {
    const WeaponItem& weapon = CurrentUser::main()[weapon_id_];
    // With no batch chosen this gives an amount and a price of 0, shown beside a greyed picture.
    const Conversion conversion = ConversionOf(weapon, amount->current());
    const bool some = amount->current() > 0;
    arrow_on->SetActive(some);
    arrow_off->SetActive(!some);
    img_result->grey = !some;
    txt_result_count->set_text("+" + Phrase("UI/inven/box/popup/count", ToText(conversion.amount)));
    price->Show(conversion.price.item, conversion.price.amount);
}

void ConversionTab::OnClickConvert() {
    WeaponItem& weapon = CurrentUser::main()[weapon_id_];
    // Worked out before the exchange, for the toast: Show resets the selector afterwards.
    const Conversion conversion = ConversionOf(weapon, amount->current());
    // A choice of 0 is passed on too, since ConvertCopies is what explains the shortage.
    if (!ConvertCopies(weapon, amount->current())) return;
    burst->Play();
    Toast::Show(btn_convert->object().WorldPosition().y,
                RewardItem::Goods(conversion.goods, 0).Name() + " +" +
                    Phrase("UI/inven/box/popup/count", ToText(conversion.amount)));
    // After a conversion the amount starts at the new most.
    Show(weapon, /*setup=*/true);
}

}  // namespace ember
